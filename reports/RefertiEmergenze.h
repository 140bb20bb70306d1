#pragma once
#include "shell/DialogoBase.h"

class QLineEdit;
class QPushButton;

class TfrmRefertiEmergenze : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmRefertiEmergenze(QWidget *parent = nullptr);

    QPushButton *btnChiudi;
};
