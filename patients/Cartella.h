#pragma once
// The free folder of one patient card, "Paziente_" + the record position
// (carried in lblMemory) under the program folder: created when first
// opened and shown in the desktop's file manager.
#include "shell/DialogoBase.h"

class QPushButton;

class TfrmCartella : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmCartella(QWidget *parent = nullptr);

    QPushButton *btnApriCartella;
    QPushButton *btnChiudi;

    void btnApriCartellaClick();
};
