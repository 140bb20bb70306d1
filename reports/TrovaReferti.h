#pragma once
#include "shell/DialogoBase.h"

class QLineEdit;
class QPushButton;

class TfrmTrovaReferti : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmTrovaReferti(QWidget *parent = nullptr);

    QPushButton *btnChiudi;
};
