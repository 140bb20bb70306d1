/*
 * Builds and drives the results summary request screen. The year box is mirrored into the two
 * interval year labels, Enter moves the focus along a fixed chain of fields, and the pick lists
 * change only through their drop-down or by being cleared. Visualizza packs the fields into a
 * RichiestaRiepilogo::Richiesta. On a refusal it shows the message and focuses the named field;
 * otherwise it makes sure the archive folder exists, stores the patient's archive path in lblFile
 * and opens TfrmRiepLavoro modally. The patient search dialog can fill the codice fiscale from a
 * chosen record.
 */
#include "summary/MenuRiepLavoro.h"

#include "analyses/SchedaAnalisi.h"
#include "patients/SchedaPaziente.h"
#include "patients/TrovaClienti.h"
#include "shell/Finestre.h"
#include "shell/Messaggi.h"
#include "shell/Pitture.h"
#include "shell/RegoleCampo.h"
#include "shell/Schermi.h"
#include "storage/Orologio.h"
#include "storage/Testo.h"
#include "summary/RichiestaRiepilogo.h"
#include "summary/RiepLavoro.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

namespace {
using Finestre::testo;

// No item is selected at start, so currentText is empty and controlla refuses the list until the
// user picks one.
QComboBox *lista(QWidget *padre, const QString &nome, const QString &accessibile, const QStringList &voci)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(nome);
    c->setAccessibleName(accessibile);
    c->addItems(voci);
    c->setCurrentIndex(-1);
    c->setMaxVisibleItems(12);
    return c;
}
} // namespace

TfrmMenuRiepLavoro::TfrmMenuRiepLavoro(QWidget *parent)
    : FinestraBase(parent, QStringLiteral("TfrmMenuRiepLavoro"),
                   QStringLiteral(" Morvanti 3.0 - Riepilogo Risultati Esami"))
{
    txtAnno = Finestre::nomina(new QLineEdit(this), QStringLiteral("txtAnno"), QStringLiteral("Anno"));
    // Four digits at most; controlla then demands exactly four characters.
    txtAnno->setMaxLength(4);
    // One rule for typed, pasted, dropped and composed text.
    RegoleCampo::applica(txtAnno, RegoleCampo::Caratteri::SoloCifre);
    txtAnno->setFixedWidth(70);
    txtCodFisc = Finestre::nomina(new QLineEdit(this), QStringLiteral("txtCodFisc"),
                                  QStringLiteral("Codice fiscale paziente"));
    txtCodFisc->setMaxLength(16);
    RegoleCampo::applica(txtCodFisc, RegoleCampo::Caratteri::CifreELettere, true);
    txtCodFisc->setMinimumWidth(220);
    impPaziente = Finestre::immagine(this, QStringLiteral("impPaziente"), Pitture::riquadro(1, QSize(40, 26)),
                                     QStringLiteral("Importa paziente dall'anagrafica"));
    txtEsame = Finestre::nomina(new QLineEdit(this), QStringLiteral("txtEsame"), QStringLiteral("Esame"));
    txtEsame->setMaxLength(120);
    txtEsame->setMinimumWidth(420);
    // The same shared lists feed both the start and the end boxes, so both offer 01-31 and the
    // twelve month names.
    const QStringList &g = RichiestaRiepilogo::giorni();
    const QStringList &m = RichiestaRiepilogo::mesi();
    txtGiornoInizio = lista(this, QStringLiteral("txtGiornoInizio"), QStringLiteral("Giorno di inizio intervallo"), g);
    txtMeseInizio = lista(this, QStringLiteral("txtMeseInizio"), QStringLiteral("Mese di inizio intervallo"), m);
    txtGiornoFine = lista(this, QStringLiteral("txtGiornoFine"), QStringLiteral("Giorno di fine intervallo"), g);
    txtMeseFine = lista(this, QStringLiteral("txtMeseFine"), QStringLiteral("Mese di fine intervallo"), m);
    btnVisualizza = Finestre::pulsante(this, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza riepilogo"));
    btnEsci = Finestre::pulsante(this, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    for (QPushButton *b : {btnVisualizza, btnEsci})
        b->setMinimumWidth(150);

    // The ANNO text is only a starting value; annoChange replaces it with the trimmed year as soon
    // as the box changes.
    lblAnnoInizio = new QLabel(QStringLiteral("ANNO"), this);
    lblAnnoInizio->setObjectName(QStringLiteral("lblAnnoInizio"));
    lblAnnoFine = new QLabel(QStringLiteral("ANNO"), this);
    lblAnnoFine->setObjectName(QStringLiteral("lblAnnoFine"));
    for (QLabel *l : {lblAnnoInizio, lblAnnoFine}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        // As wide as four digits whatever is typed, so the screen does not
        // shift while the year is edited.
        l->setMinimumWidth(QFontMetrics(f).horizontalAdvance(QStringLiteral("0000")) + 4);
    }
    lblDataInizio = Finestre::etichettaNascosta(this, QStringLiteral("lblDataInizio"));
    lblDataFine = Finestre::etichettaNascosta(this, QStringLiteral("lblDataFine"));
    lblFile = Finestre::etichettaNascosta(this, QStringLiteral("lblFile"));
    lblFile->setText(QStringLiteral("FilePath"));
    // Shown by eventFilter on a press of Visualizza and hidden again once the request is refused
    // or the summary closes.
    lblAttendere = new QLabel(QStringLiteral("Caricamento riepilogo in corso. Attendere..."), this);
    lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    lblAttendere->setStyleSheet(QStringLiteral("color: #b22222; font-weight: bold;"));
    lblAttendere->hide();

    auto *dati = new QGridLayout;
    dati->setHorizontalSpacing(10);
    dati->setVerticalSpacing(10);
    auto etichetta = [&](const QString &t, QWidget *buddy, int riga) {
        auto *l = new QLabel(t, this);
        l->setBuddy(buddy);
        dati->addWidget(l, riga, 0, Qt::AlignRight);
    };
    etichetta(QStringLiteral("Anno:"), txtAnno, 0);
    dati->addWidget(txtAnno, 0, 1, Qt::AlignLeft);
    etichetta(QStringLiteral("Codice fiscale paziente:"), txtCodFisc, 1);
    auto *cf = new QHBoxLayout;
    cf->addWidget(txtCodFisc);
    cf->addWidget(impPaziente);
    cf->addStretch();
    dati->addLayout(cf, 1, 1);
    etichetta(QStringLiteral("Esame:"), txtEsame, 2);
    dati->addWidget(txtEsame, 2, 1);

    // One group for each end of the interval: the day list, the month list and the label mirroring
    // the year, which cannot be edited there.
    auto gruppo = [&](const QString &titolo, QComboBox *giorno, QComboBox *mese, QLabel *anno) {
        auto *b = new QGroupBox(titolo, this);
        auto *h = new QHBoxLayout(b);
        auto *lg = new QLabel(QStringLiteral("Giorno:"), b);
        lg->setBuddy(giorno);
        auto *lm = new QLabel(QStringLiteral("Mese:"), b);
        lm->setBuddy(mese);
        h->addWidget(lg);
        h->addWidget(giorno);
        h->addSpacing(12);
        h->addWidget(lm);
        h->addWidget(mese);
        h->addSpacing(12);
        h->addWidget(anno);
        h->addStretch();
        return b;
    };
    auto *intervallo = new QHBoxLayout;
    intervallo->addWidget(gruppo(QStringLiteral(" Data inizio intervallo: "), txtGiornoInizio, txtMeseInizio, lblAnnoInizio));
    intervallo->addWidget(gruppo(QStringLiteral(" Data fine intervallo: "), txtGiornoFine, txtMeseFine, lblAnnoFine));

    auto *tasti = new QHBoxLayout;
    tasti->addWidget(lblAttendere);
    tasti->addStretch();
    tasti->addWidget(btnVisualizza);
    tasti->addWidget(btnEsci);

    QVBoxLayout *dentro = Finestre::schermataConPannello(
        this, QStringLiteral("Riepilogo Risultati Esami"),
        QStringLiteral("E' possibile visualizzare il riepilogo per intervallo di tempo dei risultati delle analisi "
                       "cliniche relative a ciascun paziente."),
        nullptr, QStringLiteral("panRichiesta"));
    dentro->setSpacing(12);
    dentro->addWidget(testo(this, QStringLiteral("Compilare i campi sottostanti e premere il pulsante Visualizza "
                                                 "riepilogo."), true));
    dentro->addWidget(testo(this, QStringLiteral("Indicare l'anno solare di interesse, il codice fiscale del paziente "
                                                 "e l'esame da riepilogare.")));
    dentro->addWidget(testo(this, QStringLiteral("Per ottenere il riepilogo di tutte le analisi del paziente, lasciare "
                                                 "in bianco il campo riservato all'esame.")));
    dentro->addLayout(dati);
    dentro->addWidget(testo(this, QStringLiteral("Indicare l'intervallo di tempo relativo al periodo da riepilogare "
                                                 "in base alla data dei prelievi.")));
    dentro->addLayout(intervallo);
    dentro->addLayout(tasti);

    // Enter order, which is also the tab order.
    QWidget *ordine[] = {txtAnno, txtCodFisc, impPaziente, txtEsame, txtGiornoInizio, txtMeseInizio,
                         txtGiornoFine, txtMeseFine, btnVisualizza, btnEsci};
    // Each widget is chained to the next, so Tab follows the same order as the Enter jumps in
    // eventFilter.
    for (size_t i = 1; i < std::size(ordine); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);
    // The seven data fields get the filter for the Enter jumps; impPaziente and btnEsci keep their
    // own key handling.
    for (QWidget *w : {static_cast<QWidget *>(txtAnno), static_cast<QWidget *>(txtCodFisc),
                       static_cast<QWidget *>(txtEsame), static_cast<QWidget *>(txtGiornoInizio),
                       static_cast<QWidget *>(txtMeseInizio), static_cast<QWidget *>(txtGiornoFine),
                       static_cast<QWidget *>(txtMeseFine)})
        w->installEventFilter(this);
    // Filtered only to catch the mouse press that shows lblAttendere.
    btnVisualizza->installEventFilter(this);

    connect(txtAnno, &QLineEdit::textChanged, this, &TfrmMenuRiepLavoro::annoChange);
    // Every change, including text set by the patient search, runs the codice fiscale through
    // RegoleCampo::riscrivi again.
    connect(txtCodFisc, &QLineEdit::textChanged, this, [this] { RegoleCampo::riscrivi(txtCodFisc, true, true); });
    connect(impPaziente, &QToolButton::clicked, this, &TfrmMenuRiepLavoro::impPazienteClick);
    connect(btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepLavoro::btnVisualizzaClick);
    connect(btnEsci, &QPushButton::clicked, this, &FinestraBase::chiudi);
}

void TfrmMenuRiepLavoro::showEvent(QShowEvent *e)
{
    FinestraBase::showEvent(e);
    // Shows caused by the window system, such as restoring a minimized window, keep what was
    // typed; only a show made by the program resets the form.
    if (e->spontaneous())
        return;
    // Prefills the current year and clears everything else, so each opening starts from a blank
    // request.
    txtAnno->setText(QString::number(Orologio::oggi().year()));
    txtCodFisc->clear();
    txtEsame->clear();
    for (QComboBox *c : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine})
        c->setCurrentIndex(-1);
    // Called directly because setText emits textChanged only when the text differs, and the labels
    // must match even when the year is unchanged.
    annoChange();
    lblAttendere->hide();
    txtCodFisc->setFocus();
}

void TfrmMenuRiepLavoro::annoChange()
{
    const QString anno = Testo::trim(txtAnno->text());
    // Both labels carry the same year, and they become annoInizio and annoFine of the request, so
    // both interval dates fall in that one year.
    lblAnnoInizio->setText(anno);
    lblAnnoFine->setText(anno);
}

bool TfrmMenuRiepLavoro::tastoLista(QComboBox *lista, QKeyEvent *k)
{
    // Returning true swallows the key. Every key not listed is swallowed, so typed letters, Up,
    // Home or the Page keys cannot change the pick, and a value comes only from the opened list.
    switch (k->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // Backspace and Delete put the list back to no item, which controlla then reports as
        // missing.
        lista->setCurrentIndex(-1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_F4:
        // These keys pass through to the list's own handling.
        return false;
    case Qt::Key_Down:
        // Alt+Down opens the list; Down on its own (and Alt+Up) would pick.
        return !(k->modifiers() & Qt::AltModifier);
    default:
        return true;
    }
}

bool TfrmMenuRiepLavoro::eventFilter(QObject *o, QEvent *e)
{
    // The label is shown and painted at once, before the click runs the checks and the modal
    // summary that would otherwise delay its paint. Returning false lets the button still receive
    // the press.
    if (o == btnVisualizza && e->type() == QEvent::MouseButtonPress) {
        lblAttendere->show();
        lblAttendere->repaint();
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return FinestraBase::eventFilter(o, e);
    auto *k = static_cast<QKeyEvent *>(e);
    QWidget *dopo = nullptr;
    // Each filtered field names the widget that Enter moves to, ending at Visualizza; any other
    // object falls back to the base filter.
    if (o == txtAnno)
        dopo = txtCodFisc;
    else if (o == txtCodFisc)
        dopo = txtEsame;
    else if (o == txtEsame)
        dopo = txtGiornoInizio;
    else if (o == txtGiornoInizio)
        dopo = txtMeseInizio;
    else if (o == txtMeseInizio)
        dopo = txtGiornoFine;
    else if (o == txtGiornoFine)
        dopo = txtMeseFine;
    else if (o == txtMeseFine)
        dopo = btnVisualizza;
    if (!dopo)
        return FinestraBase::eventFilter(o, e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // Enter is consumed after the jump, so the field itself never receives it.
        dopo->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (auto *c = qobject_cast<QComboBox *>(o))
        return tastoLista(c, k);
    // In the line edits every other key edits the text as usual.
    return false;
}

void TfrmMenuRiepLavoro::impPazienteClick()
{
    // The lambda receives the dialog: it sets lblMemory to riepilogo and connects pazienteScelto,
    // so the chosen record's CodFisc field replaces txtCodFisc.
    Schermi::modale<TfrmTrovaClienti>(this, [this](TfrmTrovaClienti *t) {
        t->lblMemory->setText(QStringLiteral("riepilogo"));
        connect(t, &TfrmTrovaClienti::pazienteScelto, this, [this](const QByteArray &r) {
            txtCodFisc->setText(SchedaPaziente::leggi(r.constData(), TSchedaPaziente::CodFisc));
        });
    });
}

void TfrmMenuRiepLavoro::btnVisualizzaClick()
{
    // Cleared first and refilled below from the check result, so the labels never keep dates from
    // an earlier press.
    lblDataInizio->clear();
    lblDataFine->clear();
    // Aggregate order must follow the fields of Richiesta: anno, annoInizio, annoFine, codFisc,
    // then the start day and month and the end day and month. The exam box is not checked.
    RichiestaRiepilogo::Richiesta r{txtAnno->text(),
                                    lblAnnoInizio->text(),
                                    lblAnnoFine->text(),
                                    txtCodFisc->text(),
                                    txtGiornoInizio->currentText(),
                                    txtMeseInizio->currentText(),
                                    txtGiornoFine->currentText(),
                                    txtMeseFine->currentText()};
    const RichiestaRiepilogo::Esito esito = RichiestaRiepilogo::controlla(r);
    // Set even on a refusal, with whatever dates were built before the failing check.
    lblDataInizio->setText(esito.dataInizio);
    lblDataFine->setText(esito.dataFine);
    if (!esito.valida) {
        lblAttendere->hide();
        if (esito.avviso)
            Messaggi::avviso(this, esito.messaggio);
        else
            Messaggi::messaggio(this, esito.messaggio);
        using C = RichiestaRiepilogo::Campo;
        QWidget *campo = nullptr;
        // Nessuno, used when the dates are out of order, leaves the focus where it was.
        switch (esito.campo) {
        case C::Anno: campo = txtAnno; break;
        case C::CodFisc: campo = txtCodFisc; break;
        case C::GiornoInizio: campo = txtGiornoInizio; break;
        case C::MeseInizio: campo = txtMeseInizio; break;
        case C::GiornoFine: campo = txtGiornoFine; break;
        case C::MeseFine: campo = txtMeseFine; break;
        case C::Nessuno: break;
        }
        if (campo)
            campo->setFocus();
        return;
    }
    // mkpath also succeeds when the folder already exists; it fails only when the folder cannot be
    // made.
    if (!QDir().mkpath(SchedaAnalisi::cartellaArchivi())) {
        lblAttendere->hide();
        Messaggi::messaggio(this, QStringLiteral("Attenzione: il file di archivio non risulta accessibile."));
        return;
    }
    // The archive path follows from the codice fiscale as typed; it is stored before the summary
    // screen opens.
    lblFile->setText(SchedaAnalisi::percorsoArchivio(txtCodFisc->text()));
    Schermi::modale<TfrmRiepLavoro>(this);
    lblAttendere->hide();
}
