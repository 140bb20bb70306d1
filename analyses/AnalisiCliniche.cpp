/*
 * Runs the analysis card window, which edits one record of the patient's analysis archive at a
 * time in the fields that costruisci creates. The generic card work (new, duplicate, save,
 * navigation, attachments) lives in SchedaCard, which calls back through the Legami lambdas.
 * riempi copies the screen into a record, mostra copies a record onto the screen, and svuota
 * clears it. Modal dialogs for search, alarming results, frequent exams and dates send their
 * choice back through signals, either into mostraScheda or straight into fields. The date fields
 * are read-only, and an event filter turns typing in them into the date picker.
 */
#include "analyses/AnalisiCliniche.h"

#include "analyses/Andamento.h"

#include "analyses/Allarmanti.h"
#include "analyses/Calendario.h"
#include "analyses/EsamiFrequenti.h"
#include "analyses/ExpAnalisi.h"
#include "analyses/ImportaPresc.h"
#include "analyses/SchedaAnalisi.h"
#include "analyses/StampaAnalisi.h"
#include "analyses/TrovaAnalisi.h"
#include "patients/AllegaCartella.h"
#include "shell/Evidenzia.h"
#include "shell/Guida.h"
#include "shell/Messaggi.h"
#include "shell/SchedaCard.h"
#include "shell/Schermi.h"
#include "storage/Testo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

using A = TSchedaAnalisi;
using SchedaAnalisi::leggi;
using SchedaAnalisi::scrivi;

TfrmAnalisiCliniche::TfrmAnalisiCliniche(QWidget *parent)
    : FinestraBase(parent, QStringLiteral("TfrmAnalisiCliniche"), QStringLiteral(" Morvanti 3.0 - Analisi Cliniche"))
{
    // Must run first, because the lambdas, SchedaCard and collega all use the widgets it creates,
    // and SchedaCard receives lblPosizione below.
    costruisci();

    SchedaCard::Legami l;
    // The path is read again at each call, so a path written into lblFile after construction is
    // still the one used.
    l.percorso = [this] { return lblFile->text(); };
    // The record length SchedaCard works with, taken from the analysis record layout.
    l.dimensione = A::Dimensione;
    l.riempi = [this](QByteArray &r) { riempi(r); };
    l.mostra = [this](const QByteArray &r) { mostra(r); };
    l.svuota = [this] { svuota(); };
    // Duplicate leaves the focus on the sample date; Clear all moves it on.
    l.primoCampo = [this] { return txtData; };
    m_scheda = new SchedaCard(this, lblPosizione, l);
    // SchedaCard owns the six attachment labels. The named pointers are aliases into that array:
    // the three files first, then the three descriptions.
    allegati = m_scheda->allegati();
    lblFile01 = allegati[0];
    lblFile02 = allegati[1];
    lblFile03 = allegati[2];
    lblDesc01 = allegati[3];
    lblDesc02 = allegati[4];
    lblDesc03 = allegati[5];

    // Wiring comes last, once allegati and every widget exist.
    collega();
}

void TfrmAnalisiCliniche::collega()
{
    const QList<QWidget *> ordine = {txtNumRef, txtDataRef, txtData, txtEsame, txtRisultato, txtUM, txtRife,
                                     txtEsito, txtCommento, txtFirmatario, txtNote, chkAllarme, txtPaziente,
                                     txtCodFisc};
    // Chains the 14 widgets in pairs, 13 calls from txtNumRef through txtCodFisc; the last widget
    // does not wrap back to the first.
    for (int i = 0; i + 1 < ordine.size(); ++i)
        setTabOrder(ordine[i], ordine[i + 1]);
    // The frequent exams import sits between the exam and the result for
    // Tab, and F4 opens it from anywhere on the card.
    setTabOrder(txtEsame, btnImpEsame);
    // Together with the line above, this has to follow the loop. It replaces the loop's direct
    // txtEsame to txtRisultato link with a detour through btnImpEsame.
    setTabOrder(btnImpEsame, txtRisultato);

    // Enter moves the focus along the card (the dates open the picker instead).
    const std::pair<QLineEdit *, QWidget *> invio[] = {
        {txtPaziente, txtCodFisc}, {txtCodFisc, txtNumRef},     {txtNumRef, txtDataRef},
        {txtEsame, txtRisultato},  {txtRisultato, txtUM},       {txtUM, txtRife},
        {txtRife, txtEsito},       {txtCommento, txtFirmatario}, {txtFirmatario, txtNote},
        {txtNote, txtPaziente}};
    // txtEsito is left out because a combo box has no returnPressed, so its Enter is handled in
    // eventFilter. The dates are left out too, and txtNote wraps back to the read-only patient
    // field.
    for (const auto &[da, a] : invio) {
        // A local copy is taken for the capture. The connection uses the target widget as its
        // context, so it ends when that widget is destroyed.
        QWidget *dopo = a;
        connect(da, &QLineEdit::returnPressed, dopo, [dopo] { dopo->setFocus(Qt::TabFocusReason); });
    }

    // Each field gets the name of its effect label by swapping its three-letter prefix; for
    // example, txtNumRef gives effNumRef. The checkbox has no effect label.
    for (QWidget *w : ordine)
        if (w != chkAllarme)
            Evidenzia::collega(w, QStringLiteral("eff") + w->objectName().mid(3));
    // The two date fields and the outcome box are routed through eventFilter below.
    for (QObject *o : {static_cast<QObject *>(txtDataRef), static_cast<QObject *>(txtData),
                       static_cast<QObject *>(txtEsito)})
        o->installEventFilter(this);

    // Every button goes to its own slot; Esci uses the base window's chiudi.
    connect(cmdNuovo, &QPushButton::clicked, this, &TfrmAnalisiCliniche::cmdNuovoClick);
    connect(cmdDuplica, &QPushButton::clicked, this, &TfrmAnalisiCliniche::cmdDuplicaClick);
    connect(cmdSalva, &QPushButton::clicked, this, &TfrmAnalisiCliniche::cmdSalvaClick);
    connect(cmdTrova, &QPushButton::clicked, this, &TfrmAnalisiCliniche::cmdTrovaClick);
    connect(cmdFile, &QPushButton::clicked, this, &TfrmAnalisiCliniche::cmdFileClick);
    connect(cmdStampa, &QPushButton::clicked, this, &TfrmAnalisiCliniche::cmdStampaClick);
    connect(cmdPrimo, &QToolButton::clicked, this, &TfrmAnalisiCliniche::cmdPrimoClick);
    connect(cmdIndietro, &QToolButton::clicked, this, &TfrmAnalisiCliniche::cmdIndietroClick);
    connect(cmdAvanti, &QToolButton::clicked, this, &TfrmAnalisiCliniche::cmdAvantiClick);
    connect(cmdUltimo, &QToolButton::clicked, this, &TfrmAnalisiCliniche::cmdUltimoClick);
    connect(cmdEsporta, &QPushButton::clicked, this, &TfrmAnalisiCliniche::cmdEsportaClick);
    connect(cmdListino, &QPushButton::clicked, this, &TfrmAnalisiCliniche::cmdListinoClick);
    connect(cmdAndamento, &QPushButton::clicked, this, &TfrmAnalisiCliniche::cmdAndamentoClick);
    connect(cmdGuida, &QPushButton::clicked, this, &TfrmAnalisiCliniche::cmdGuidaClick);
    connect(cmdEsci, &QPushButton::clicked, this, &FinestraBase::chiudi);
    connect(btnCancella, &QToolButton::clicked, this, &TfrmAnalisiCliniche::btnCancellaClick);
    connect(btnImpEsame, &QToolButton::clicked, this, &TfrmAnalisiCliniche::btnImpEsameClick);

    // The patient card's shortcuts, where the action is the same.
    SchedaCard::scorciatoia(cmdNuovo, QKeySequence(Qt::CTRL | Qt::Key_N));
    SchedaCard::scorciatoia(cmdDuplica, QKeySequence(Qt::CTRL | Qt::Key_D));
    SchedaCard::scorciatoia(cmdSalva, QKeySequence(Qt::CTRL | Qt::Key_S));
    SchedaCard::scorciatoia(btnImpEsame, QKeySequence(Qt::Key_F4));
    SchedaCard::scorciatoia(cmdTrova, QKeySequence(Qt::CTRL | Qt::Key_F));
    SchedaCard::scorciatoia(cmdStampa, QKeySequence(Qt::CTRL | Qt::Key_P));
    // Navigation uses Alt with Home, PageUp, PageDown and End, which leaves those keys unmodified
    // for the line edits.
    SchedaCard::scorciatoia(cmdPrimo, QKeySequence(Qt::ALT | Qt::Key_Home));
    SchedaCard::scorciatoia(cmdIndietro, QKeySequence(Qt::ALT | Qt::Key_PageUp));
    SchedaCard::scorciatoia(cmdAvanti, QKeySequence(Qt::ALT | Qt::Key_PageDown));
    SchedaCard::scorciatoia(cmdUltimo, QKeySequence(Qt::ALT | Qt::Key_End));
    SchedaCard::scorciatoia(cmdGuida, QKeySequence(Qt::Key_F1));
    SchedaCard::scorciatoia(cmdAndamento, QKeySequence(Qt::CTRL | Qt::Key_G));
}

// ---- record <-> screen ----------------------------------------------------

void TfrmAnalisiCliniche::riempi(QByteArray &r) const
{
    // Writes every field into the record passed in, the read-only patient fields included; each
    // value goes to its Campo in r.
    scrivi(r, A::Paziente, txtPaziente->text());
    scrivi(r, A::CodFisc, txtCodFisc->text());
    scrivi(r, A::NumRef, txtNumRef->text());
    scrivi(r, A::DataRef, txtDataRef->text());
    scrivi(r, A::Data, txtData->text());
    scrivi(r, A::Esame, txtEsame->text());
    scrivi(r, A::Risultato, txtRisultato->text());
    scrivi(r, A::UM, txtUM->text());
    scrivi(r, A::Rife, txtRife->text());
    // The combo's current text is whatever was typed or picked, so an outcome outside the two list
    // items is stored as typed.
    scrivi(r, A::Esito, txtEsito->currentText());
    scrivi(r, A::Commento, txtCommento->text());
    scrivi(r, A::Firmatario, txtFirmatario->text());
    scrivi(r, A::Note, txtNote->text());
    // The box is stored as the text Flag::testo gives for checked or unchecked.
    scrivi(r, A::Allarme, Flag::testo(chkAllarme->isChecked()));
    // Relies on the six attachment fields following File01 consecutively in Campo, in the same
    // order as allegati.
    for (int i = 0; i < 6; ++i)
        scrivi(r, A::Campo(A::File01 + i), allegati[i]->text());
}

void TfrmAnalisiCliniche::mostra(const QByteArray &r)
{
    txtPaziente->setText(leggi(r, A::Paziente));
    txtCodFisc->setText(leggi(r, A::CodFisc));
    txtNumRef->setText(leggi(r, A::NumRef));
    txtDataRef->setText(leggi(r, A::DataRef));
    txtData->setText(leggi(r, A::Data));
    txtEsame->setText(leggi(r, A::Esame));
    txtRisultato->setText(leggi(r, A::Risultato));
    txtUM->setText(leggi(r, A::UM));
    txtRife->setText(leggi(r, A::Rife));
    // Clears any index left by the previous record before the stored text goes in. The box then
    // shows only this record's outcome, even one that is not in the list.
    txtEsito->setCurrentIndex(-1);
    txtEsito->setEditText(leggi(r, A::Esito));
    txtCommento->setText(leggi(r, A::Commento));
    txtFirmatario->setText(leggi(r, A::Firmatario));
    txtNote->setText(leggi(r, A::Note));
    // Neither "Sì" nor "No": the box stays as it was.
    const int flag = Flag::leggi(leggi(r, A::Allarme));
    // Any non-negative result other than 1 unchecks the box.
    if (flag >= 0)
        chkAllarme->setChecked(flag == 1);
    for (int i = 0; i < 6; ++i)
        allegati[i]->setText(leggi(r, A::Campo(A::File01 + i)));
}

void TfrmAnalisiCliniche::svuota()
{
    // Every field but the patient's name and codice fiscale.
    for (QLineEdit *e : {txtNumRef, txtDataRef, txtData, txtEsame, txtRisultato, txtUM, txtRife, txtCommento,
                         txtFirmatario, txtNote})
        e->clear();
    // The index is cleared first and then the edit text, so neither a list item nor typed text
    // remains.
    txtEsito->setCurrentIndex(-1);
    txtEsito->clearEditText();
    chkAllarme->setChecked(false);
}

// Forwards the record and its position to SchedaCard, so SchedaCard is what updates the card. The
// search and alarming dialogs connect their schedaScelta here.
void TfrmAnalisiCliniche::mostraScheda(const QByteArray &record, int posizione)
{
    m_scheda->mostraRecord(record, posizione);
}

QString TfrmAnalisiCliniche::percorsoArchivio() const { return lblFile->text(); }
QString TfrmAnalisiCliniche::nomePaziente() const { return txtPaziente->text(); }
QString TfrmAnalisiCliniche::codiceFiscale() const { return txtCodFisc->text(); }

// ---- showing --------------------------------------------------------------

void TfrmAnalisiCliniche::showEvent(QShowEvent *e)
{
    // The base handling runs before the card is reset.
    FinestraBase::showEvent(e);
    // Every showing opens on a new card (not a restore from the task bar);
    // the patient and the archive stay as the selection screen wrote them.
    if (!e->spontaneous())
        btnCancellaClick();
}

// ---- buttons --------------------------------------------------------------

void TfrmAnalisiCliniche::cmdNuovoClick()
{
    // The next result of the same report: report number and date, sample
    // date and signer stay.
    for (QLineEdit *e : {txtEsame, txtRisultato, txtUM, txtRife, txtCommento, txtNote})
        e->clear();
    txtEsito->setCurrentIndex(-1);
    txtEsito->clearEditText();
    chkAllarme->setChecked(false);
    // Attachment names and descriptions are cleared too, and the empty lblPosizione marks the card
    // as new.
    for (QLabel *l : allegati)
        l->clear();
    lblPosizione->clear();
    // Focus goes to the exam, the first field left to fill for the next result.
    txtEsame->setFocus();
}

void TfrmAnalisiCliniche::btnCancellaClick()
{
    // SchedaCard resets the card, then the focus goes to the report number, the head of the Tab
    // chain.
    m_scheda->nuova();
    txtNumRef->setFocus();
}

void TfrmAnalisiCliniche::cmdDuplicaClick() { m_scheda->duplica(); }

void TfrmAnalisiCliniche::cmdSalvaClick()
{
    // Each check pairs the field to focus, its current text and the warning to show when that text
    // is blank.
    struct Controllo {
        QWidget *campo;
        QString testo;
        const char16_t *messaggio;
    };
    // Checked in this order, and only the first blank field is reported. For example, a filled
    // report number with no report date warns about the date, focuses txtDataRef and saves
    // nothing. Unit, reference, comment, signer, notes and alarm may stay empty.
    const Controllo controlli[] = {
        {txtNumRef, txtNumRef->text(), u"Attenzione: per salvare la scheda è necessario indicare il numero del referto."},
        {txtDataRef, txtDataRef->text(), u"Attenzione: per salvare la scheda è necessario indicare la data del referto."},
        {txtData, txtData->text(), u"Attenzione: per salvare la scheda è necessario indicare la data del prelievo."},
        {txtEsame, txtEsame->text(), u"Attenzione: per salvare la scheda è necessario indicare l'esame clinico effettuato."},
        {txtRisultato, txtRisultato->text(),
         u"Attenzione: per salvare la scheda è necessario indicare il risultato dell'esame clinico."},
        {txtEsito, txtEsito->currentText(),
         u"Attenzione: per salvare la scheda è necessario indicare l'esito dell'esame clinico."},
    };
    for (const Controllo &c : controlli) {
        if (Testo::vuotoTrim(c.testo)) {
            // The UTF-16 literal keeps the accented warning text exact.
            Messaggi::avviso(this, QString::fromUtf16(c.messaggio));
            c.campo->setFocus();
            return;
        }
    }
    // Reached only when all six checks pass; SchedaCard does the writing from here.
    m_scheda->salva();
}

// The four arrows only pass which button was pressed, and SchedaCard works out which record to
// show.
void TfrmAnalisiCliniche::cmdPrimoClick() { m_scheda->naviga(NavigazioneScheda::Pulsante::Primo); }
void TfrmAnalisiCliniche::cmdIndietroClick() { m_scheda->naviga(NavigazioneScheda::Pulsante::Indietro); }
void TfrmAnalisiCliniche::cmdAvantiClick() { m_scheda->naviga(NavigazioneScheda::Pulsante::Avanti); }
void TfrmAnalisiCliniche::cmdUltimoClick() { m_scheda->naviga(NavigazioneScheda::Pulsante::Ultimo); }

void TfrmAnalisiCliniche::cmdTrovaClick()
{
    // The search gets the tag analisicliniche in lblMemory, the same tag cmdFileClick passes to
    // the attachment dialog. Its choice arrives through mostraScheda.
    Schermi::modale<TfrmTrovaAnalisi>(this, [this](TfrmTrovaAnalisi *t) {
        t->lblMemory->setText(QStringLiteral("analisicliniche"));
        connect(t, &TfrmTrovaAnalisi::schedaScelta, this, &TfrmAnalisiCliniche::mostraScheda);
    });
}

void TfrmAnalisiCliniche::cmdFileClick()
{
    // The attachment dialog gets the six labels themselves, so whatever it writes into them is
    // what riempi later saves.
    TfrmAllegaCartella::apri(this, QStringLiteral("analisicliniche"), allegati);
}

void TfrmAnalisiCliniche::btnImpEsameClick()
{
    Schermi::modale<TfrmImportaPresc>(this, [this](TfrmImportaPresc *d) {
        // The chosen entry sets the exam name, unit and reference range; the other fields are left
        // as they are.
        connect(d, &TfrmImportaPresc::esameImportato, this, [this](const EsamiFrequenti::Voce &v) {
            txtEsame->setText(v.esame);
            txtUM->setText(v.um);
            txtRife->setText(v.rife);
            // What is left to type is the result.
            txtRisultato->setFocus(Qt::TabFocusReason);
        });
    });
}

void TfrmAnalisiCliniche::cmdListinoClick()
{
    // The dialog emits once per matching record, so mostraScheda can run several times in a row
    // and the card ends on the last record sent.
    Schermi::modale<TfrmAllarmanti>(this, [this](TfrmAllarmanti *a) {
        connect(a, &TfrmAllarmanti::schedaScelta, this, &TfrmAnalisiCliniche::mostraScheda);
    });
}

void TfrmAnalisiCliniche::cmdAndamentoClick()
{
    // Opens the trend window for the archive, the patient and the exam now on the card; an empty
    // exam field is passed as it is.
    TfrmAndamento::apri(this, percorsoArchivio(), txtPaziente->text(), txtEsame->text());
}
// Print and export open their dialogs with no setup.
void TfrmAnalisiCliniche::cmdStampaClick() { Schermi::modale<TfrmStampaAnalisi>(this); }
void TfrmAnalisiCliniche::cmdEsportaClick() { Schermi::modale<TfrmExpAnalisi>(this); }

void TfrmAnalisiCliniche::cmdGuidaClick()
{
    TfrmGuida::mostra(this, SchedaAnalisi::titoloGuida(), SchedaAnalisi::testoGuida());
}

// ---- keys -----------------------------------------------------------------

void TfrmAnalisiCliniche::apriCalendario(QLineEdit *campo, const QString &tasto)
{
    // The tag travels with the picker and comes back with dataImportata, which is how the handler
    // below knows which field to write.
    const QString tag = campo == txtData ? QStringLiteral("analisi_data") : QStringLiteral("analisi_dataref");
    Schermi::modale<TfrmCalendario>(this, [&](TfrmCalendario *c) {
        c->lblMemory->setText(tag);
        // The picker opens on the field's date, with the key typed already in its entry.
        c->prepara(campo->text(), tasto);
        // Any other tag is ignored, so a date only ever lands in one of the two fields.
        connect(c, &TfrmCalendario::dataImportata, this, [this](const QString &chi, const QString &data) {
            if (chi == QLatin1String("analisi_dataref"))
                txtDataRef->setText(data);
            else if (chi == QLatin1String("analisi_data"))
                txtData->setText(data);
        });
    });
}

bool TfrmAnalisiCliniche::eventFilter(QObject *o, QEvent *e)
{
    // Only key presses on the two date fields are handled here. The fields are read-only, so this
    // is how the user changes them.
    if ((o == txtData || o == txtDataRef) && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        auto *campo = static_cast<QLineEdit *>(o);
        switch (k->key()) {
        // Moving the focus and modifiers pressed alone are not typing.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
            // Returning false lets these keys reach the field, so Tab still moves the focus on.
            return false;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            // Backspace and Delete empty the date outright, and the key is consumed.
            campo->clear();
            return true;
        default:
            break;
        }
        // Copying the date changes nothing.
        if (k->matches(QKeySequence::Copy) || k->matches(QKeySequence::SelectAll))
            return false;
        // Every other key opens the picker with the key's text; for example, typing 1 opens it
        // already holding 1. Enter lands here too, since it is not listed above.
        apriCalendario(campo, k->text());
        // The key is consumed, so the read-only field never sees it.
        return true;
    }
    if (o == txtEsito) {
        if (e->type() == QEvent::FocusIn) {
            // The list selection is dropped, the text stays.
            const QString t = txtEsito->currentText();
            txtEsito->setCurrentIndex(-1);
            txtEsito->setEditText(t);
        } else if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(e)->key();
            // The combo has no returnPressed, so Enter is caught here and moves on to the comment,
            // as the invio table does for line edits; the event is consumed.
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                txtCommento->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    // Everything not consumed above goes on to the base filter, including the outcome box's
    // FocusIn.
    return FinestraBase::eventFilter(o, e);
}
