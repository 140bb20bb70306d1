#pragma once
#include "shell/DialogoBase.h"

class QLineEdit;
class QPushButton;

class TfrmTrovaAnalisi : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmTrovaAnalisi(QWidget *parent = nullptr);

    QPushButton *btnChiudi;
};
