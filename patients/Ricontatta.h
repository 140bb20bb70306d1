#pragma once
#include "shell/DialogoBase.h"

class QLineEdit;
class QPushButton;

class TfrmRicontatta : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget *parent = nullptr);

    QPushButton *btnChiudi;
};
