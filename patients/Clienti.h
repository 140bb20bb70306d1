#pragma once
// The patient card: one patient record of Pazienti.pro at a time.
#include "patients/SchedaPaziente.h"
#include "shell/FinestraBase.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class SchedaCard;
class SegnoCodFisc;

class TfrmClienti : public FinestraBase
{
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget *parent = nullptr);

    // Input controls, in tab order.
    QLineEdit *txtPaziente;
    QLineEdit *txtDataNasc;
    QLineEdit *txtComuneNasc;
    QComboBox *txtProvNasc;
    QLineEdit *txtSesso;
    QLineEdit *txtRecapito;
    QLineEdit *txtIndirizzoRes;
    QComboBox *txtProvRes;
    QLineEdit *txtComuneRes;
    QLineEdit *txtCapRes;
    QLineEdit *txtProfessione;
    QLineEdit *txtASL;
    QLineEdit *txtTelCasa;
    QLineEdit *txtTelUff;
    QLineEdit *txtTelCel;
    QLineEdit *txtFax;
    QLineEdit *txtEmail;
    QLineEdit *txtCodFisc;
    QLineEdit *txtTessera;
    QLineEdit *txtGruppo;
    QLineEdit *txtPartitaIva;
    QLineEdit *txtVaccinazioni;
    QLineEdit *txtPatologie;
    QLineEdit *txtAllergie;
    QLineEdit *txtFarmaci;
    QLineEdit *txtInterventi;
    QLineEdit *txtProtesi;
    QLineEdit *txtHandicap;
    QLineEdit *txtQuestioni;
    QCheckBox *chkRicontatta;
    QLineEdit *txtNote;

    QLabel *lblPosizione;
    QLabel *lblFile01, *lblFile02, *lblFile03;
    QLabel *lblDesc01, *lblDesc02, *lblDesc03;
    QLabel *panInfo;

    QPushButton *cmdNuovo;
    QPushButton *cmdDuplica;
    QPushButton *cmdSalva;
    QPushButton *cmdFile;
    QPushButton *cmdCartella;
    QPushButton *cmdTrova;
    QPushButton *cmdStampa;
    QPushButton *cmdPDF;
    QPushButton *cmdRicontatta;
    QPushButton *cmdStoria;
    QPushButton *cmdEsporta;
    QPushButton *cmdGuida;
    QPushButton *cmdEsci;
    QToolButton *cmdPrimo;
    QToolButton *cmdIndietro;
    QToolButton *cmdAvanti;
    QToolButton *cmdUltimo;
    QPushButton *btnEmail;
    QPushButton *btnCodFisc;
    QPushButton *btnPartitaIva;
    QPushButton *btnCalcolaCodFisc; // computes the code from the card's data
    SegnoCodFisc *lblVerificaCodFisc; // does the code agree with the card?

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdCartellaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdRicontattaClick();
    void cmdStoriaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void btnEmailClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCalcolaCodFiscClick();

    // Shows a record chosen in a list that serves the card (patient search,
    // patients to recontact): every field, the flag, the attachments and
    // the 1-based position.
    void mostraScheda(const QByteArray &record, int posizione);

    static const QStringList &province(); // the 112 codes of the two lists

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void costruisci();
    void collega();
    void riempi(QByteArray &record) const;
    void mostra(const QByteArray &record);
    void svuota();

    SchedaCard *m_scheda = nullptr;
    std::array<QWidget *, 30> m_campi{};
};
