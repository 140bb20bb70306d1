#pragma once
#include "shell/DialogoBase.h"

class QLineEdit;
class QPushButton;

class TfrmExpAnalisi : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmExpAnalisi(QWidget *parent = nullptr);

    QPushButton *cmdGuida;
    QPushButton *cmdEsci;
    void cmdGuidaClick();
};
