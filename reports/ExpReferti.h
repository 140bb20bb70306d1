#pragma once
#include "shell/DialogoBase.h"

class QLineEdit;
class QPushButton;

class TfrmExpReferti : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmExpReferti(QWidget *parent = nullptr);

    QPushButton *cmdGuida;
    QPushButton *cmdEsci;
    void cmdGuidaClick();
};
