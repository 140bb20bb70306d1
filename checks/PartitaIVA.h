#pragma once
#include "shell/DialogoBase.h"

class QLineEdit;
class QPushButton;

class TfrmPartitaIva : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *parent = nullptr);
    QLineEdit *txtPartitaIva;
    QPushButton *btnChiudi;
};
