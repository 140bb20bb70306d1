#pragma once
#include "shell/DialogoBase.h"

class QLineEdit;
class QPushButton;

class TfrmCartella : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmCartella(QWidget *parent = nullptr);

    QPushButton *btnChiudi;
};
