#pragma once
#include "shell/DialogoBase.h"

class QLineEdit;
class QPushButton;

class TfrmStampaAnalisi : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmStampaAnalisi(QWidget *parent = nullptr);

    QPushButton *btnChiudi;
};
