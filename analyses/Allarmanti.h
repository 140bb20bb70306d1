#pragma once
#include "shell/DialogoBase.h"

class QLineEdit;
class QPushButton;

class TfrmAllarmanti : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmAllarmanti(QWidget *parent = nullptr);

    QPushButton *btnChiudi;
};
