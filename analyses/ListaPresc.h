#pragma once
#include "shell/DialogoBase.h"

class QLineEdit;
class QPushButton;

class TfrmListaPresc : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmListaPresc(QWidget *parent = nullptr);

    QPushButton *btnChiudi;
};
