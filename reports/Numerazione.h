#pragma once
#include "shell/DialogoBase.h"

class QLineEdit;
class QPushButton;

class TfrmNumerazione : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget *parent = nullptr);

    QPushButton *btnChiudi;
};
