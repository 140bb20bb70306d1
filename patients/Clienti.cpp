/*
 * Runs the patient card window. The constructor builds the controls, then gives SchedaCard the
 * archive path, the record size and callbacks to fill, show and clear the screen, and takes back
 * its six attachment labels. SchedaCard runs new, duplicate, save and navigation, using riempi to
 * turn the screen into a record and mostra to turn a record into the screen. Both walk
 * SchedaPaziente::controlli by the same index as m_campi. The button handlers check the fields
 * they need and then open modal tools through Schermi::modale, passing data in a setup lambda. The
 * search and recontact lists send a chosen record back through mostraScheda.
 */
#include "patients/Clienti.h"

#include "checks/ApriControllo.h"
#include "checks/CalcolaCodFisc.h"
#include "checks/PartitaIVA.h"
#include "patients/AllegaCartella.h"
#include "patients/Cartella.h"
#include "patients/ExpClienti.h"
#include "patients/Ricontatta.h"
#include "patients/StampaClienti.h"
#include "patients/Storia.h"
#include "patients/TestiClienti.h"
#include "patients/TrovaClienti.h"
#include "shell/Guida.h"
#include "shell/Messaggi.h"
#include "shell/OpenURL.h"
#include "shell/SchedaCard.h"
#include "shell/RegoleCampo.h"
#include "shell/Schermi.h"
#include "storage/CartellaProgramma.h"
#include "storage/Testo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

using P = TSchedaPaziente;

TfrmClienti::TfrmClienti(QWidget *parent)
    : FinestraBase(parent, QStringLiteral("TfrmClienti"), QStringLiteral(" Morvanti 3.0 - Anagrafica Pazienti"))
{
    // Must come first: SchedaCard is handed lblPosizione and txtPaziente, and riempi and mostra
    // index m_campi, and all of these are created here.
    costruisci();

    SchedaCard::Legami l;
    l.percorso = [] { return CartellaProgramma::file(QStringLiteral("Pazienti.pro")); };
    l.dimensione = P::Dimensione;
    l.riempi = [this](QByteArray &r) { riempi(r); };
    l.mostra = [this](const QByteArray &r) { mostra(r); };
    l.svuota = [this] { svuota(); };
    l.primoCampo = [this] { return txtPaziente; };
    // lblPosizione becomes the card's position display; an empty text there means the card is not
    // yet in the archive (see cmdCartellaClick).
    m_scheda = new SchedaCard(this, lblPosizione, l);
    const auto &a = m_scheda->allegati();
    // The six labels are the card's attachments: three file names, then three descriptions, in the
    // order that riempi and mostra map to File01 + 0..5.
    lblFile01 = a[0];
    lblFile02 = a[1];
    lblFile03 = a[2];
    lblDesc01 = a[3];
    lblDesc02 = a[4];
    lblDesc03 = a[5];

    collega();
    // Print and PDF are wired here; collega connects the other buttons.
    connect(cmdStampa, &QPushButton::clicked, this, &TfrmClienti::cmdStampaClick);
    connect(cmdPDF, &QPushButton::clicked, this, &TfrmClienti::cmdPDFClick);
}

const QStringList &TfrmClienti::province()
{
    // Split once, on the first call, from a space-separated list; both province combo boxes load
    // it in this order.
    static const QStringList p = QStringLiteral(
        "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN FC FE "
        "FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA NO NU OG OR OT PA PC PD "
        "PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA "
        "VB VC VE VI VR VT VV").split(QLatin1Char(' '));
    return p;
}

namespace {
// A combo box gives its current text, which may be typed rather than picked. Any widget that is
// neither kind gives an empty string.
QString testoDi(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    return {};
}

// On a combo box this sets the edit text, not the index, so a value that is not in the list still
// shows. Other widget types are left as they are.
void imposta(QWidget *w, const QString &t)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(t);
    else if (auto *c = qobject_cast<QComboBox *>(w))
        c->setEditText(t);
}
} // namespace

// ---- record <-> screen ----------------------------------------------------

void TfrmClienti::riempi(QByteArray &r) const
{
    // Field by field in record order: the 30 inputs, the flag, the attachments.
    for (std::size_t i = 0; i < SchedaPaziente::controlli.size(); ++i)
        SchedaPaziente::scrivi(r, SchedaPaziente::controlli[i].campo, testoDi(m_campi[i]));
    // The recontact flag comes after the 30 inputs and is stored as text through Flag::testo.
    SchedaPaziente::scrivi(r, P::Ricontatta, Flag::testo(chkRicontatta->isChecked()));
    const auto &a = m_scheda->allegati();
    // Relies on the six attachment fields following File01 in the enum, matching a[0..5].
    for (int i = 0; i < 6; ++i)
        SchedaPaziente::scrivi(r, SchedaPaziente::CampoP(P::File01 + i), a[i]->text());
}

void TfrmClienti::mostra(const QByteArray &r)
{
    // Each field goes back into the widget at the same index it was read from, because controlli
    // and m_campi share indexes.
    for (std::size_t i = 0; i < SchedaPaziente::controlli.size(); ++i)
        imposta(m_campi[i], SchedaPaziente::leggi(r, SchedaPaziente::controlli[i].campo));
    // Neither "Sì" nor "No": the box stays as it was.
    const int flag = Flag::leggi(SchedaPaziente::leggi(r, P::Ricontatta));
    // Only 1 ticks the box; 0 clears it.
    if (flag >= 0)
        chkRicontatta->setChecked(flag == 1);
    const auto &a = m_scheda->allegati();
    for (int i = 0; i < 6; ++i)
        a[i]->setText(SchedaPaziente::leggi(r, SchedaPaziente::CampoP(P::File01 + i)));
}

void TfrmClienti::svuota()
{
    // Every input, both province lists without a selection, the check box.
    SchedaCard::svuotaControlli({this});
}

// The search and recontact dialogs' pazienteScelto signals are connected here.
void TfrmClienti::mostraScheda(const QByteArray &record, int posizione)
{
    m_scheda->mostraRecord(record, posizione);
}

// ---- showing --------------------------------------------------------------

void TfrmClienti::showEvent(QShowEvent *e)
{
    // The base handler runs first.
    FinestraBase::showEvent(e);
    // Every showing opens on an empty new card (not a restore from the task
    // bar, nor the way back from the patient's history).
    if (!e->spontaneous() && !ripresa())
        m_scheda->nuova();
}

// ---- buttons --------------------------------------------------------------

void TfrmClienti::cmdNuovoClick() { m_scheda->nuova(); }

void TfrmClienti::cmdDuplicaClick() { m_scheda->duplica(); }

void TfrmClienti::cmdSalvaClick()
{
    struct Controllo {
        bool fallito;
        QWidget *campo;
        const char16_t *testo;
    };
    // Checked in this order, and only the first failure is reported. An empty code stops at the
    // third rule; a 15-character code passes the first three and fails the length rule.
    const Controllo controlli[] = {
        {Testo::vuotoTrim(txtPaziente->text()), txtPaziente,
         u"Attenzione: per salvare la scheda è necessario indicare il nome del paziente."},
        {Testo::vuotoTrim(txtRecapito->text()), txtRecapito,
         u"Attenzione: per salvare la scheda è necessario indicare il recapito telefonico preferenziale del paziente."},
        {Testo::vuotoTrim(txtCodFisc->text()), txtCodFisc,
         u"Attenzione: per salvare la scheda è necessario indicare il codice fiscale del paziente."},
        {txtCodFisc->text().size() != 16, txtCodFisc,
         u"Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."},
    };
    for (const Controllo &c : controlli) {
        if (c.fallito) {
            Messaggi::avviso(this, QString::fromUtf16(c.testo));
            c.campo->setFocus();
            return;
        }
    }
    // Reached only when no rule failed.
    m_scheda->salva();
}

void TfrmClienti::cmdPrimoClick() { m_scheda->naviga(NavigazioneScheda::Pulsante::Primo); }
void TfrmClienti::cmdIndietroClick() { m_scheda->naviga(NavigazioneScheda::Pulsante::Indietro); }
void TfrmClienti::cmdAvantiClick() { m_scheda->naviga(NavigazioneScheda::Pulsante::Avanti); }
void TfrmClienti::cmdUltimoClick() { m_scheda->naviga(NavigazioneScheda::Pulsante::Ultimo); }

void TfrmClienti::cmdTrovaClick()
{
    Schermi::modale<TfrmTrovaClienti>(this, [this](TfrmTrovaClienti *t) {
        // lblMemory tells the shared search dialog which archive it serves.
        t->lblMemory->setText(QStringLiteral("clienti"));
        connect(t, &TfrmTrovaClienti::pazienteScelto, this, &TfrmClienti::mostraScheda);
    });
}

void TfrmClienti::cmdFileClick()
{
    // The dialog works directly on the card's own six attachment labels.
    TfrmAllegaCartella::apri(this, QStringLiteral("clienti"), m_scheda->allegati());
}

void TfrmClienti::cmdCartellaClick()
{
    if (lblPosizione->text().isEmpty()) {
        Messaggi::avviso(this, QStringLiteral("Attenzione: l'associazione di una cartella ad un paziente pu\u00F2 "
                                              "avvenire soltanto dopo che la scheda \u00E8 stata inserita in archivio."));
        return;
    }
    // The trimmed position becomes the folder dialog's lblMemory.
    const QString posizione = Testo::trim(lblPosizione->text());
    Schermi::modale<TfrmCartella>(this, [&](TfrmCartella *d) { d->lblMemory->setText(posizione); });
}

void TfrmClienti::cmdStampaClick() { StampaClienti::stampa(this); }

void TfrmClienti::cmdPDFClick() { StampaClienti::pdf(this); }

void TfrmClienti::cmdRicontattaClick()
{
    Schermi::modale<TfrmRicontatta>(this, [this](TfrmRicontatta *r) {
        connect(r, &TfrmRicontatta::pazienteScelto, this, &TfrmClienti::mostraScheda);
    });
}

void TfrmClienti::cmdStoriaClick()
{
    // Refused only when both are blank; either the name or the code is enough.
    if (Testo::vuotoTrim(txtPaziente->text()) && Testo::vuotoTrim(txtCodFisc->text())) {
        Messaggi::avviso(this, QStringLiteral("Attenzione: per visualizzare la storia clinica \u00E8 necessario "
                                              "indicare il nome o il codice fiscale del paziente."));
        txtPaziente->setFocus();
        return;
    }
    // The untrimmed texts are passed on.
    TfrmStoria::apri(this, txtPaziente->text(), txtCodFisc->text());
}

void TfrmClienti::cmdEsportaClick() { Schermi::modale<TfrmExpClienti>(this); }

void TfrmClienti::cmdGuidaClick()
{
    TfrmGuida::mostra(this, TestiClienti::titoloGuida(), TestiClienti::testoGuida());
}

void TfrmClienti::btnEmailClick()
{
    // The trimmed address is wrapped in double quotes as a mailto: link.
    TMisc::Open(QStringLiteral("\"mailto:") + Testo::trim(txtEmail->text()) + QLatin1Char('"'));
}

void TfrmClienti::btnCodFiscClick() { ApriControllo::apri(this, Testo::trim(txtCodFisc->text())); }

void TfrmClienti::btnPartitaIvaClick()
{
    const QString v = Testo::trim(txtPartitaIva->text());
    Schermi::modale<TfrmPartitaIva>(this, [&](TfrmPartitaIva *d) { d->txtPartitaIva->setText(v); });
}

void TfrmClienti::btnCalcolaCodFiscClick()
{
    // Takes a snapshot of the card's data for the dialog. impostaDestinazione gives it txtCodFisc
    // as the field that receives the computed code.
    const TfrmCalcolaCodFisc::DatiScheda dati{txtPaziente->text(), txtDataNasc->text(), txtComuneNasc->text(),
                                              txtProvNasc->currentText(), txtSesso->text()};
    Schermi::modale<TfrmCalcolaCodFisc>(this, [&](TfrmCalcolaCodFisc *d) {
        d->precompila(dati);
        d->impostaDestinazione(txtCodFisc);
    });
}

// ---- input rules ----------------------------------------------------------

bool TfrmClienti::eventFilter(QObject *o, QEvent *e)
{
    // Installed in collega on the two province lists and txtEmail.
    auto *prov = qobject_cast<QComboBox *>(o);
    if (prov && (prov == txtProvNasc || prov == txtProvRes)) {
        if (e->type() == QEvent::FocusIn) {
            // Typing must not be replaced by a list item.
            const QString t = prov->currentText();
            // Clearing the index cuts the link to a list item, and setEditText puts the typed text
            // back. For example, a typed "Mi" stays "Mi".
            prov->setCurrentIndex(-1);
            prov->setEditText(t);
        } else if (e->type() == QEvent::FocusOut) {
            // Same rewrite as on editTextChanged in collega, run again when focus leaves.
            RegoleCampo::riscrivi(prov->lineEdit(), true, true);
        } else if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(e)->key();
            // Enter follows the tab order: from the birth province to the sex, from the residence
            // province to the residence town. Returning true keeps the combo box from handling the
            // key. Combo boxes are not covered by the returnPressed links in collega.
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                (prov == txtProvNasc ? static_cast<QWidget *>(txtSesso) : txtComuneRes)->setFocus();
                return true;
            }
        }
    }
    // The same rewrite as on every change, done once more when the field loses focus.
    if (o == txtEmail && e->type() == QEvent::FocusOut)
        RegoleCampo::riscrivi(txtEmail, false, true);
    // All other events go to the base class.
    return FinestraBase::eventFilter(o, e);
}
