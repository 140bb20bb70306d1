#pragma once
// The report card. This module holds the routing of the card's doors to
// the other report screens.
#include "shell/FinestraBase.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmReferti : public FinestraBase
{
    Q_OBJECT
public:
    explicit TfrmReferti(QWidget *parent = nullptr);
    QPushButton *cmdEsci;
    QToolButton *impPaziente;
    QPushButton *cmdTrova;
    QPushButton *cmdFile;
    QPushButton *cmdNumerazione;
    QPushButton *cmdDuplica;
    QPushButton *cmdEsporta;
    QPushButton *cmdGuida;
    QToolButton *btnCodFisc;
    QLineEdit *txtPaziente, *txtCodFisc, *txtSesso, *txtDataNasc, *txtRecapito, *txtTessera, *txtAsl;
    QLabel *lblFile;
    std::array<QLabel *, 6> allegati; // lblFile01..lblFile03, lblDesc01..lblDesc03

    void impPazienteClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdNumerazioneClick();
    void cmdDuplicaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void btnCodFiscClick();
};
