#pragma once
#include "shell/DialogoBase.h"

class QLineEdit;
class QPushButton;

class TfrmExpClienti : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget *parent = nullptr);

    QPushButton *cmdGuida;
    QPushButton *cmdEsci;
    void cmdGuidaClick();
};
