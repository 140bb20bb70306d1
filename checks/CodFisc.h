#pragma once
#include "shell/DialogoBase.h"

class QLineEdit;
class QPushButton;

class TfrmCodFisc : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *parent = nullptr);
    QLineEdit *txtCodFisc;
    QPushButton *btnChiudi;
};
