#pragma once
// The analysis card: one record of the chosen patient's analysis archive at
// a time, on the shared card pieces.
#include "shell/FinestraBase.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class SchedaCard;

class TfrmAnalisiCliniche : public FinestraBase
{
    Q_OBJECT
public:
    explicit TfrmAnalisiCliniche(QWidget *parent = nullptr);

    // Fields, in record order.
    QLineEdit *txtPaziente;
    QLineEdit *txtCodFisc;
    QLineEdit *txtNumRef;
    QLineEdit *txtDataRef;
    QLineEdit *txtData;
    QLineEdit *txtEsame;
    QLineEdit *txtRisultato;
    QLineEdit *txtUM;
    QLineEdit *txtRife;
    QComboBox *txtEsito;
    QLineEdit *txtCommento;
    QLineEdit *txtFirmatario;
    QLineEdit *txtNote;
    QCheckBox *chkAllarme;

    QLabel *lblFile;      // the patient's archive, written by the selection screen
    QLabel *lblPosizione; // 1-based position of the record shown, empty for a new card
    QLabel *lblFile01, *lblFile02, *lblFile03;
    QLabel *lblDesc01, *lblDesc02, *lblDesc03;
    std::array<QLabel *, 6> allegati; // the six labels above, in that order
    QLabel *panInfo;

    QPushButton *cmdNuovo;
    QPushButton *cmdDuplica;
    QPushButton *cmdSalva;
    QPushButton *cmdTrova;
    QPushButton *cmdFile;
    QPushButton *cmdStampa;
    QToolButton *cmdPrimo;
    QToolButton *cmdIndietro;
    QToolButton *cmdAvanti;
    QToolButton *cmdUltimo;
    QPushButton *cmdEsporta;
    QPushButton *cmdListino;
    QPushButton *cmdAndamento;
    QPushButton *cmdGuida;
    QPushButton *cmdEsci;
    QToolButton *btnCancella;
    QToolButton *btnImpEsame;

    // Shows a stored analysis chosen elsewhere (search, alarming results):
    // every field, the alarm box, the attachments and lblPosizione.
    void mostraScheda(const QByteArray &record, int posizione);
    // The archive the card works on (lblFile) and the patient shown.
    QString percorsoArchivio() const;
    QString nomePaziente() const;
    QString codiceFiscale() const;

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void btnCancellaClick();
    void btnImpEsameClick();
    void cmdListinoClick();
    void cmdAndamentoClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void costruisci();
    void collega();
    void riempi(QByteArray &record) const;
    void mostra(const QByteArray &record);
    void svuota();
    void apriCalendario(QLineEdit *campo, const QString &tasto);

    SchedaCard *m_scheda = nullptr;
};
