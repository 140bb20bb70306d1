#pragma once
#include "shell/DialogoBase.h"

class QLineEdit;
class QPushButton;

class TfrmImportaPresc : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmImportaPresc(QWidget *parent = nullptr);

    QPushButton *btnChiudi;
};
