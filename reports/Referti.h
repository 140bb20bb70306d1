#pragma once
#include "shell/FinestraBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmReferti : public FinestraBase
{
    Q_OBJECT
public:
    explicit TfrmReferti(QWidget *parent = nullptr);
    QPushButton *cmdEsci;
    QPushButton *impPaziente;
    QPushButton *cmdTrova;
    QPushButton *cmdFile;
    QPushButton *cmdNumerazione;
    QPushButton *cmdDuplica;
    QPushButton *cmdEsporta;
    QPushButton *cmdGuida;
    QPushButton *btnCodFisc;
    QLineEdit *txtPaziente;
    QLineEdit *txtCodFisc;
    QLineEdit *txtSesso;
    QLineEdit *txtDataNasc;
    QLineEdit *txtRecapito;
    QLineEdit *txtTessera;
    QLineEdit *txtAsl;
    QLabel *lblFile;
};
