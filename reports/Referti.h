#pragma once
// The report card: one report of the chosen year's archive at a time, the
// office header, the numbering of new reports, the six sections, the RTF
// document and the doors to the other report screens.
#include "reports/SchedaReferto.h"
#include "shell/FinestraBase.h"

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class SchedaCard;

class TfrmReferti : public FinestraBase
{
    Q_OBJECT
public:
    explicit TfrmReferti(QWidget *parent = nullptr);

    // The 22 single-line fields, in record order.
    QLineEdit *txtStudioMedico, *txtIntRigo02, *txtIntRigo03, *txtIntRigo04;
    QLineEdit *txtNumFatt, *txtData, *txtLuogo, *txtOraInizio, *txtOraFine;
    QLineEdit *txtEstremiRic, *txtMedicoRic, *txtTipologia, *txtImporto;
    QLineEdit *txtPaziente, *txtSesso, *txtDataNasc, *txtCodFisc, *txtRecapito, *txtTessera, *txtAsl;
    QLineEdit *txtPagamento, *txtMedicoRef;
    // The six sections: text, panel, title and the button that shows it.
    QPlainTextEdit *txtSintomi, *txtReferto, *txtEsami, *txtInterventi, *txtFarmaci, *txtDiagnosi;
    std::array<QPlainTextEdit *, 6> sezioni{};
    std::array<QFrame *, 6> pannelli{};  // panSintomi ...
    std::array<QLabel *, 6> titoli{};    // tmpSintomi ...
    std::array<QPushButton *, 6> pulsantiSezione{}; // cmdSintomi ...
    QCheckBox *chkEmergenza;

    QLabel *lblFile;      // path of the open year's archive
    QLabel *lblPosizione;
    QLabel *lblInizio, *lblSolare;
    QLabel *lblFile01, *lblFile02, *lblFile03;
    QLabel *lblDesc01, *lblDesc02, *lblDesc03;
    std::array<QLabel *, 6> allegati{}; // the six above, in record order
    QLabel *panInfo;

    QPushButton *cmdNuovo, *cmdSalva, *cmdTrova, *cmdDuplica, *cmdFile, *cmdStampa, *cmdEsporta;
    QPushButton *cmdNumerazione, *cmdGuida, *cmdEsci;
    QToolButton *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo;
    QToolButton *impData, *impOraInizio, *impOraFine, *impPaziente, *btnCodFisc;

    // The archive the card works on (the hidden lblFile).
    QString percorsoArchivio() const;
    // Shows a stored report chosen in a list that serves the card (report
    // search, emergency list): every field, the flag, the attachments, and
    // lblPosizione := the 1-based position. The section on view stays.
    void mostraScheda(const QByteArray &record, int posizione);

    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdTrovaClick();
    void cmdDuplicaClick();
    void cmdFileClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdNumerazioneClick();
    void cmdGuidaClick();
    void impDataClick();
    void impOraInizioClick();
    void impOraFineClick();
    void impPazienteClick();
    void btnCodFiscClick();
    void mostraSezione(int k); // 0..5: cmdSintomi ... cmdDiagnosi

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void FormClose() override;

private:
    void costruisci();
    void collega();
    void riempi(QByteArray &record) const;
    void mostra(const QByteArray &record);
    void svuota();
    // What each section held when the record was shown, and what its editor
    // made of it: the editor turns a no-break space into a blank and CR LF
    // into a line feed, so a section left unchanged is saved as it was read.
    std::array<QString, 6> m_sezioniLette, m_sezioniMostrate;
    QLineEdit *campo(SchedaReferto::CampoR c) const { return m_campi[c]; }
    QString testoSezione(int i) const;

    SchedaCard *m_scheda = nullptr;
    std::array<QLineEdit *, 22> m_campi{};
};
