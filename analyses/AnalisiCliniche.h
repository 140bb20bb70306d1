#pragma once
#include "shell/FinestraBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmAnalisiCliniche : public FinestraBase
{
    Q_OBJECT
public:
    explicit TfrmAnalisiCliniche(QWidget *parent = nullptr);
    QPushButton *cmdEsci;
    QPushButton *cmdTrova;
    QPushButton *cmdFile;
    QPushButton *btnImpEsame;
    QPushButton *cmdListino;
    QPushButton *cmdStampa;
    QPushButton *cmdEsporta;
    QPushButton *cmdGuida;
    QLineEdit *txtPaziente;
    QLineEdit *txtCodFisc;
    QLineEdit *txtData;
    QLineEdit *txtDataRef;
    QLabel *lblFile;
};
