/*
 * The report card window. It shows one fixed-size record of the chosen year's archive. Loading,
 * saving, navigation, position and attachments are left to a SchedaCard, which calls back into
 * riempi, mostra and svuota to copy between the record and the widgets. The office header comes
 * from the settings on each real show and is written back when the window closes. New reports get
 * a number proposed from the stored numbering and the archive's count. The search, emergency and
 * numbering screens open modally, and the first two hand a chosen record back through
 * mostraScheda.
 */
#include "reports/Referti.h"

#include "checks/ApriControllo.h"
#include "patients/AllegaCartella.h"
#include "patients/TrovaClienti.h"
#include "reports/ExpReferti.h"
#include "reports/Numerazione.h"
#include "reports/NumerazioneReferti.h"
#include "reports/RefertiEmergenze.h"
#include "reports/RtfReferto.h"
#include "reports/TestiReferti.h"
#include "reports/TrovaReferti.h"
#include "shell/Guida.h"
#include "shell/Messaggi.h"
#include "shell/OpenURL.h"
#include "shell/SchedaCard.h"
#include "shell/Schermi.h"
#include "storage/Archivio.h"
#include "storage/Formati.h"
#include "storage/Orologio.h"
#include "storage/Testo.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

using R = TSchedaReferto;
using SchedaReferto::CampoR;

TfrmReferti::TfrmReferti(QWidget *parent)
    : FinestraBase(parent, QStringLiteral("TfrmReferti"), QStringLiteral(" Morvanti 3.0 - Archivio referti"))
{
    // The widgets must exist first, because lblPosizione and the fields are handed to SchedaCard
    // below.
    costruisci();

    // The bindings let SchedaCard reach the archive path, the record size and the copying between
    // record and screen without knowing this window.
    SchedaCard::Legami l;
    l.percorso = [this] { return percorsoArchivio(); };
    l.dimensione = R::Dimensione;
    l.riempi = [this](QByteArray &r) { riempi(r); };
    l.mostra = [this](const QByteArray &r) { mostra(r); };
    l.svuota = [this] { svuota(); };
    l.primoCampo = [this] { return txtEstremiRic; };
    l.erroreSalva = Messaggi::Tipo::Messaggio;
    m_scheda = new SchedaCard(this, lblPosizione, l);
    // The six attachment labels are created by SchedaCard. The named pointers alias them in record
    // order.
    allegati = m_scheda->allegati();
    lblFile01 = allegati[0];
    lblFile02 = allegati[1];
    lblFile03 = allegati[2];
    lblDesc01 = allegati[3];
    lblDesc02 = allegati[4];
    lblDesc03 = allegati[5];

    // Runs after m_scheda and the attachment labels are set.
    collega();
}

QString TfrmReferti::percorsoArchivio() const { return lblFile->text(); }

// ---- record <-> screen ----------------------------------------------------

void TfrmReferti::riempi(QByteArray &r) const
{
    // Field by field in record order, texts exactly as on the screen.
    for (const auto &c : SchedaReferto::campi)
        SchedaReferto::scrivi(r, c.campo, campo(c.campo)->text());
    // Sections go through testoSezione, so an untouched section keeps the exact text it was read
    // with.
    for (int i = 0; i < 6; ++i)
        SchedaReferto::scrivi(r, SchedaReferto::sezioni[i].campo, testoSezione(i));
    // The emergency box is stored as a yes or no text flag.
    SchedaReferto::scrivi(r, R::Emergenza, Flag::testo(chkEmergenza->isChecked()));
    // The six attachment fields are numbered one after another from File01, so File01 + i steps
    // through them.
    for (int i = 0; i < 6; ++i)
        SchedaReferto::scrivi(r, CampoR(R::File01 + i), allegati[i]->text());
}

QString TfrmReferti::testoSezione(int i) const
{
    // Typed text is stored as the editor holds it; a section left as it was
    // shown keeps the bytes it was read with.
    const QString t = sezioni[i]->toPlainText();
    // The comparison is with what the editor showed, not with what was read. A section read with
    // CR LF shows LF, and if left untouched its original CR LF text is written back.
    return t == m_sezioniMostrate[i] ? m_sezioniLette[i] : t;
}

void TfrmReferti::mostra(const QByteArray &r)
{
    for (const auto &c : SchedaReferto::campi)
        campo(c.campo)->setText(SchedaReferto::leggi(r, c.campo));
    // The order matters: keep the raw text, load the editor, then record what the editor made of
    // it.
    for (int i = 0; i < 6; ++i) {
        m_sezioniLette[i] = SchedaReferto::leggi(r, SchedaReferto::sezioni[i].campo);
        sezioni[i]->setPlainText(m_sezioniLette[i]);
        m_sezioniMostrate[i] = sezioni[i]->toPlainText();
    }
    // Neither "Sì" nor "No": the box stays as it was.
    const int flag = Flag::leggi(SchedaReferto::leggi(r, R::Emergenza));
    // Flag::leggi gives 1 for yes, 0 for no and a negative value for anything else.
    if (flag >= 0)
        chkEmergenza->setChecked(flag == 1);
    for (int i = 0; i < 6; ++i)
        allegati[i]->setText(SchedaReferto::leggi(r, CampoR(R::File01 + i)));
}

void TfrmReferti::svuota()
{
    // Everything but the office header and the place.
    for (QLineEdit *e : m_campi)
        if (e != txtStudioMedico && e != txtIntRigo02 && e != txtIntRigo03 && e != txtIntRigo04 && e != txtLuogo)
            e->clear();
    // The amount restarts as "0,00" rather than empty.
    txtImporto->setText(QStringLiteral("0,00"));
    for (QPlainTextEdit *t : sezioni)
        t->clear();
    // With both copies empty, an untyped section is saved as an empty text.
    m_sezioniLette = {};
    m_sezioniMostrate = {};
    chkEmergenza->setChecked(false);
    // The card always reopens on the first section.
    mostraSezione(0);
}

void TfrmReferti::mostraScheda(const QByteArray &record, int posizione)
{
    // Fills the card through mostra and sets lblPosizione. The section on view is not changed.
    m_scheda->mostraRecord(record, posizione);
}

// ---- showing and closing --------------------------------------------------

void TfrmReferti::showEvent(QShowEvent *e)
{
    FinestraBase::showEvent(e);
    // A spontaneous show, such as a restore, must not reload the header or clear the card.
    if (e->spontaneous())
        return;
    // The header is read fresh from the settings each time the window really opens.
    const NumerazioneReferti::Intestazione i = NumerazioneReferti::leggiIntestazione();
    txtStudioMedico->setText(i.denominazione);
    txtIntRigo02->setText(i.rigo2);
    txtIntRigo03->setText(i.rigo3);
    txtIntRigo04->setText(i.rigo4);
    txtLuogo->setText(i.luogo);
    // Starts on an empty card. svuota leaves the five header fields just set.
    m_scheda->nuova();
}

void TfrmReferti::FormClose()
{
    // The header is taken from the screen and written even when unchanged.
    const NumerazioneReferti::Intestazione i{txtStudioMedico->text(), txtIntRigo02->text(), txtIntRigo03->text(),
                                             txtIntRigo04->text(), txtLuogo->text()};
    // A settings file that cannot be written is reported; the card closes anyway.
    if (!NumerazioneReferti::scriviIntestazione(i))
        Messaggi::errore(this, NumerazioneReferti::testoErroreImpostazioni);
    FinestraBase::FormClose();
}

// ---- buttons --------------------------------------------------------------

void TfrmReferti::cmdNuovoClick()
{
    const NumerazioneReferti::Numerazione n = NumerazioneReferti::leggi();
    // The hidden labels mirror the stored numbering as read.
    lblInizio->setText(n.inizio);
    lblSolare->setText(n.annoSolare);
    int conta = 0;
    // The archive is opened only to count its reports, and that count feeds the proposed number.
    try {
        TArchivio a;
        a.Apri(percorsoArchivio(), R::Dimensione);
        conta = a.Conta();
        a.Chiudi();
    } catch (const std::exception &) {
        // On an archive failure the method returns before nuova, so the card on screen is left as
        // it was.
        m_scheda->erroreArchivio();
        return;
    }
    // The card is cleared before the number is proposed, so an unusable start leaves an empty
    // card.
    m_scheda->nuova();
    // For example, stored start "1" and 10 reports give "11", plus "/" and the year when the flag
    // is set.
    const std::optional<QString> numero = NumerazioneReferti::proponi(n, conta, Orologio::oggi().year());
    if (!numero) {
        // A start number that is not a whole number: the card stays cleared.
        m_scheda->erroreArchivio();
        return;
    }
    txtNumFatt->setText(*numero);
    const QDateTime adesso = Orologio::adesso();
    // Date and start time come from the same instant.
    txtData->setText(Formati::data(adesso.date()));
    txtOraInizio->setText(Formati::ora(adesso.time()));
    txtEstremiRic->setFocus();
}

void TfrmReferti::cmdSalvaClick()
{
    struct Controllo {
        QLineEdit *campo;
        const char16_t *testo;
    };
    const Controllo obbligatori[] = {
        {txtStudioMedico,
         u"Attenzione: per salvare il referto è necessario indicare la denominazione dello Studio Medico."},
        {txtNumFatt, u"Attenzione: per salvare la scheda è necessario indicare il numero progressivo del referto."},
        {txtData, u"Attenzione: per salvare la scheda è necessario indicare la data di emissione del referto."},
        {txtTipologia, u"Attenzione: per salvare il referto è necessario indicare la tipologia di prestazione."},
        {txtPaziente, u"Attenzione: per salvare il referto è necessario indicare il nome del Paziente."},
        {txtCodFisc, u"Attenzione: per salvare il referto è necessario indicare il codice fiscale del Paziente."},
    };
    // Fields are checked in the listed order. Only the first empty one is reported and focused.
    for (const Controllo &c : obbligatori) {
        if (Testo::vuotoTrim(c.campo->text())) {
            Messaggi::avviso(this, QString::fromUtf16(c.testo));
            c.campo->setFocus();
            return;
        }
    }
    // An empty amount is saved as "0,00".
    if (Testo::vuotoTrim(txtImporto->text()))
        txtImporto->setText(QStringLiteral("0,00"));
    // The date is checked for validity only after every required field is present.
    if (!SchedaReferto::dataValida(txtData->text())) {
        Messaggi::avviso(this, QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la "
                                              "scheda è necessario indicare una data valida nel formato gg/mm/anno."));
        txtData->setFocus();
        return;
    }
    // Writing, and reporting any failure, is left to SchedaCard.
    m_scheda->salva();
}

void TfrmReferti::cmdPrimoClick() { m_scheda->naviga(NavigazioneScheda::Pulsante::Primo); }
void TfrmReferti::cmdIndietroClick() { m_scheda->naviga(NavigazioneScheda::Pulsante::Indietro); }
void TfrmReferti::cmdAvantiClick() { m_scheda->naviga(NavigazioneScheda::Pulsante::Avanti); }
void TfrmReferti::cmdUltimoClick() { m_scheda->naviga(NavigazioneScheda::Pulsante::Ultimo); }

void TfrmReferti::impPazienteClick()
{
    Schermi::modale<TfrmTrovaClienti>(this, [this](TfrmTrovaClienti *t) {
        // "referti" tells the patient search which screen asked for it.
        t->lblMemory->setText(QStringLiteral("referti"));
        // Copies seven patient fields from the chosen raw record. The other report fields stay as
        // typed.
        connect(t, &TfrmTrovaClienti::pazienteScelto, this, [this](const QByteArray &r) {
            using P = TSchedaPaziente;
            const char *d = r.constData();
            txtPaziente->setText(SchedaPaziente::leggi(d, P::Paziente));
            txtCodFisc->setText(SchedaPaziente::leggi(d, P::CodFisc));
            txtSesso->setText(SchedaPaziente::leggi(d, P::Sesso));
            txtDataNasc->setText(SchedaPaziente::leggi(d, P::DataNasc));
            txtRecapito->setText(SchedaPaziente::leggi(d, P::Recapito));
            txtTessera->setText(SchedaPaziente::leggi(d, P::Tessera));
            txtAsl->setText(SchedaPaziente::leggi(d, P::ASL));
        });
    });
}

void TfrmReferti::cmdTrovaClick()
{
    Schermi::modale<TfrmTrovaReferti>(this, [this](TfrmTrovaReferti *t) {
        t->lblMemory->setText(QStringLiteral("referti"));
        // A chosen report is shown through mostraScheda, as from the emergency list.
        connect(t, &TfrmTrovaReferti::schedaScelta, this, &TfrmReferti::mostraScheda);
    });
}

void TfrmReferti::cmdFileClick()
{
    // The six attachment labels are passed so the chosen files land in the card's record fields.
    TfrmAllegaCartella::apri(this, QStringLiteral("referti"), allegati);
}

void TfrmReferti::cmdNumerazioneClick()
{
    Schermi::modale<TfrmNumerazione>(this, [](TfrmNumerazione *n) {
        // "referti" makes the dialog load and store the report numbering. Without it, Apply writes
        // nothing.
        n->lblMemory->setText(QStringLiteral("referti"));
        n->setWindowTitle(QStringLiteral(" Impostazione inizio numerazione referti"));
    });
}

void TfrmReferti::cmdDuplicaClick()
{
    Schermi::modale<TfrmRefertiEmergenze>(this, [this](TfrmRefertiEmergenze *d) {
        // The emergency list returns its choice the same way the search does.
        connect(d, &TfrmRefertiEmergenze::schedaScelta, this, &TfrmReferti::mostraScheda);
    });
}
void TfrmReferti::cmdEsportaClick() { Schermi::modale<TfrmExpReferti>(this); }

void TfrmReferti::cmdGuidaClick()
{
    TfrmGuida::mostra(this, TestiReferti::titoloGuida(), TestiReferti::testoGuida());
}

void TfrmReferti::btnCodFiscClick() { ApriControllo::apri(this, Testo::trim(txtCodFisc->text())); }

void TfrmReferti::cmdStampaClick()
{
    // Nothing is created unless the user confirms.
    if (!Messaggi::domanda(this, RtfReferto::testoDomandaCrea))
        return;
    RtfReferto::Valori v;
    // The document uses the text as shown on screen. Sections are not mapped back to their stored
    // bytes here.
    for (const auto &c : SchedaReferto::campi)
        v[c.campo] = campo(c.campo)->text();
    for (int i = 0; i < 6; ++i)
        v[SchedaReferto::sezioni[i].campo] = sezioni[i]->toPlainText();
    // When the document cannot be written, the method stops before asking whether to open it.
    if (!RtfReferto::scrivi(v)) {
        Messaggi::messaggio(this, RtfReferto::testoErrore);
        return;
    }
    if (Messaggi::domanda(this, RtfReferto::testoDomandaApri))
        TMisc::Open(QLatin1Char('"') + RtfReferto::percorso() + QLatin1Char('"'));
}

void TfrmReferti::impDataClick() { txtData->setText(Formati::data(Orologio::oggi())); }
void TfrmReferti::impOraInizioClick() { txtOraInizio->setText(Formati::ora(Orologio::adesso().time())); }
void TfrmReferti::impOraFineClick() { txtOraFine->setText(Formati::ora(Orologio::adesso().time())); }

void TfrmReferti::mostraSezione(int k)
{
    for (int i = 0; i < 6; ++i) {
        // Exactly one section is visible with its title, and its button is checked. For example, k
        // = 2 shows the third section and hides the other five.
        pannelli[i]->setVisible(i == k);
        titoli[i]->setVisible(i == k);
        pulsantiSezione[i]->setChecked(i == k);
    }
    sezioni[k]->setFocus();
}

// ---- input rules ----------------------------------------------------------

bool TfrmReferti::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        const bool invio = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Enter leaves a section for the top of the ring: no line breaks.
        if (invio && std::find(sezioni.begin(), sezioni.end(), o) != sezioni.end()) {
            txtStudioMedico->setFocus(Qt::TabFocusReason);
            return true;
        }
    } else if (e->type() == QEvent::FocusOut && o == txtImporto) {
        txtImporto->setText(SchedaReferto::normalizzaImporto(txtImporto->text()));
    }
    return FinestraBase::eventFilter(o, e);
}
