#pragma once
#include "shell/FinestraBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmClienti : public FinestraBase
{
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget *parent = nullptr);
    QPushButton *cmdEsci;
    QPushButton *cmdTrova;
    QPushButton *cmdFile;
    QPushButton *cmdCartella;
    QPushButton *cmdRicontatta;
    QPushButton *cmdEsporta;
    QPushButton *cmdGuida;
    QPushButton *btnCodFisc;
    QPushButton *btnPartitaIva;

    QLabel *lblFile;
};
