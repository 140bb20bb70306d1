/*
 * Builds the window that lists one patient's analysis results for an interval and fills it each
 * time it is opened. On a show event that the program itself triggers, carica reads the search
 * criteria from the TfrmMenuRiepLavoro window and passes them to RichiestaRiepilogo::carica. It
 * then puts the returned rows in lstRecords and sets the interval and total labels. Any load error
 * or unreadable dates are reported afterwards, through a queued call. Find and print work on the
 * rows already loaded. Closing goes through done, which empties the list and hides the menu's
 * lblAttendere.
 */
#include "summary/RiepLavoro.h"

#include "analyses/RigaAnalisi.h"
#include "printing/StampaLista.h"
#include "shell/FigureScheda.h"
#include "shell/Finestre.h"
#include "shell/Guida.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "shell/Pitture.h"
#include "shell/SchedaCard.h"
#include "shell/Schermi.h"
#include "storage/Formati.h"
#include "storage/ListaRighe.h"
#include "storage/Testo.h"
#include "summary/MenuRiepLavoro.h"
#include "summary/RichiestaRiepilogo.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

namespace {
// The find key of this list lasts for the whole run of the program.
ListaRighe::TrovaInLista &ricercaDelProgramma()
{
    // A function-local static is built on the first call and kept until the program ends. Every
    // TfrmRiepLavoro hands this same object to its list through condividiRicerca.
    static ListaRighe::TrovaInLista r;
    return r;
}

// Makes a label owned by padre, so Qt deletes it along with the window. The object name is set so
// findChild can reach it.
QLabel *etichetta(QWidget *padre, const QString &nome, const QString &t, bool grassetto = false)
{
    auto *l = new QLabel(t, padre);
    l->setObjectName(nome);
    // QLabel::font returns a copy, so the bold flag only takes effect once the changed font is set
    // back with setFont.
    if (grassetto) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}
} // namespace

TfrmRiepLavoro::TfrmRiepLavoro(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmRiepLavoro"));
    setWindowTitle(QStringLiteral(" Morvanti 3.0 - Riepilogo Risultati Esami"));
    // Qt::Window makes this QDialog a top-level window with the usual window decorations.
    setWindowFlags(Qt::Window);
    setProperty("principale", true);
    Finestre::esceConPropriPulsanti(this);
    setStyleSheet(QStringLiteral("TfrmRiepLavoro { background: #e9f0f8; }"));

    txtTrova = Finestre::nomina(new QLineEdit(this), QStringLiteral("txtTrova"),
                                QStringLiteral("Testo da cercare nell'elenco"));
    btnTrova = Finestre::pulsante(this, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    btnTrova->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Trova, 18)));
    // The text stays empty until carica puts the patient's tax code here.
    titTipologia = etichetta(this, QStringLiteral("titTipologia"), QString(), true);
    lblIntervallo = etichetta(this, QStringLiteral("lblIntervallo"), QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa"), true);
    lstRecords = new ListaFissa(this);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    lstRecords->setAccessibleName(QStringLiteral("Riepilogo delle analisi cliniche"));
    lstRecords->larghezzaVoci(1600);
    lstRecords->mostraIntere(RigaAnalisi::caratteriVisibili, 40);
    lstRecords->condividiRicerca(&ricercaDelProgramma());
    lblTotCosti = etichetta(this, QStringLiteral("lblTotCosti"), QStringLiteral("0"), true);
    btnStampa = Finestre::pulsante(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa riepilogo"));
    btnStampa->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Stampa, 18)));
    btnEsci = Finestre::uscita(Finestre::pulsante(this, QStringLiteral("btnEsci"), QStringLiteral("Esci")));
    // All three buttons get the same 150-pixel minimum width, so they line up at the same size.
    for (QPushButton *b : {btnTrova, btnStampa, btnEsci})
        b->setMinimumWidth(150);
    imgGuida = Finestre::immagine(this, QStringLiteral("imgGuida"), Pitture::icona(Pitture::Icona::Guida, 32),
                                  QStringLiteral("Guida"));
    // This hidden label counts the filled criteria, from 0 to 2. Example: a tax code with a blank
    // exam gives "1".
    lblConta = Finestre::etichettaNascosta(this, QStringLiteral("lblConta"));

    auto *alto = new QHBoxLayout;
    auto *istruzioni = new QVBoxLayout;
    istruzioni->addWidget(etichetta(this, QStringLiteral("lblRigo01"),
                                    QStringLiteral("Immettere una o pi\u00F9 parole consecutive presenti nella scheda "
                                                   "in elenco da cercare e premere il pulsante Trova."),
                                    true));
    istruzioni->addWidget(etichetta(this, QStringLiteral("lblRigo02"),
                                    QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                                                   "ricerca, fare di nuovo clic su Trova.")));
    // Stretch factor 1 lets the instructions take all spare width, which keeps the guide icon at
    // the right edge.
    alto->addLayout(istruzioni, 1);
    alto->addWidget(imgGuida, 0, Qt::AlignTop);
    auto *trova = new QHBoxLayout;
    trova->addWidget(txtTrova, 1);
    trova->addWidget(btnTrova);
    auto *dati = new QHBoxLayout;
    dati->addWidget(etichetta(this, QStringLiteral("lblTipologia"), QStringLiteral("Codice fiscale paziente:")));
    dati->addWidget(titTipologia);
    dati->addSpacing(40);
    dati->addWidget(etichetta(this, QStringLiteral("infIntervallo"), QStringLiteral("Intervallo selezionato:")));
    dati->addWidget(lblIntervallo);
    dati->addStretch();
    auto *basso = new QHBoxLayout;
    basso->addWidget(etichetta(this, QStringLiteral("infTotKmPercorsi"), QStringLiteral("Totale analisi cliniche:")));
    basso->addWidget(lblTotCosti);
    basso->addStretch();
    basso->addWidget(btnStampa);
    basso->addWidget(btnEsci);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(16, 12, 16, 12);
    v->setSpacing(8);
    v->addLayout(alto);
    v->addLayout(trova);
    v->addLayout(dati);
    // The list is the only item with stretch 1 in the outer layout, so it takes all the extra
    // height when the window grows.
    v->addWidget(lstRecords, 1);
    v->addLayout(basso);

    // The four calls chain the keyboard order txtTrova, btnTrova, lstRecords, btnStampa, btnEsci.
    setTabOrder(txtTrova, btnTrova);
    setTabOrder(btnTrova, lstRecords);
    setTabOrder(lstRecords, btnStampa);
    setTabOrder(btnStampa, btnEsci);
    // Enter in the search field does not search by itself; it only moves the focus to btnTrova.
    // Passing btnTrova as the context object drops the connection if that button is destroyed.
    connect(txtTrova, &QLineEdit::returnPressed, btnTrova, [this] { btnTrova->setFocus(Qt::TabFocusReason); });
    connect(btnTrova, &QPushButton::clicked, this, &TfrmRiepLavoro::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmRiepLavoro::btnStampaClick);
    // Esci accepts the dialog, so closing always goes through the done override below.
    connect(btnEsci, &QPushButton::clicked, this, &QDialog::accept);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmRiepLavoro::imgGuidaClick);
    SchedaCard::scorciatoia(btnStampa, QKeySequence(Qt::CTRL | Qt::Key_P));
    SchedaCard::scorciatoia(imgGuida, QKeySequence(Qt::Key_F1));
}

void TfrmRiepLavoro::showEvent(QShowEvent *e)
{
    // The base class runs first, so the window is already being shown when the list is loaded.
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when the window is restored
    // from minimised. Skipping them stops a restore from reloading the list and resetting the find
    // position.
    if (!e->spontaneous())
        carica();
}

void TfrmRiepLavoro::carica()
{
    const TfrmMenuRiepLavoro *m = Schermi::istanza<TfrmMenuRiepLavoro>();
    // If no menu window exists, the method returns before touching any widget, so the list keeps
    // whatever it held before.
    if (!m)
        return;
    const QString codFisc = Testo::trim(m->txtCodFisc->text());
    // A blank tax code is shown as "- - -". The same text then goes into the print title.
    titTipologia->setText(codFisc.isEmpty() ? QStringLiteral("- - -") : codFisc);
    const QString inizio = Testo::trim(m->lblDataInizio->text());
    const QString fine = Testo::trim(m->lblDataFine->text());
    const RichiestaRiepilogo::Caricamento c =
        RichiestaRiepilogo::carica(Testo::trim(m->lblFile->text()), m->txtCodFisc->text(), m->txtEsame->text(),
                                   Formati::leggiData(inizio), Formati::leggiData(fine));
    // bool-to-int sums the filled criteria. Example: tax code and exam both filled give 1 + 1 =
    // "2".
    lblConta->setText(QString::number(int(!codFisc.isEmpty()) + int(!Testo::vuotoTrim(m->txtEsame->text()))));
    lstRecords->imposta(c.righe, true);
    // The total is always the number of lines shown.
    lblIntervallo->setText(QStringLiteral("Dal   ") + inizio + QStringLiteral("   al   ") + fine);
    lblTotCosti->setText(QString::number(lstRecords->conta()));
    // The focus goes to the search field, so the user can type a key as soon as the list appears.
    txtTrova->setFocus();
    // What went wrong is told once the list is on screen, so the user reads
    // it over the summary it concerns.
    const bool errore = c.errore;
    // The result is copied into locals so the queued lambda captures plain values, not a reference
    // to c, which goes out of scope when carica returns.
    const int illeggibili = c.dateIlleggibili;
    if (errore || illeggibili > 0)
        QMetaObject::invokeMethod(
            this,
            [this, errore, illeggibili] {
                if (errore)
                    Messaggi::messaggio(this,
                                        QStringLiteral("Attenzione: il file di archivio non risulta accessibile."));
                if (illeggibili > 0)
                    Messaggi::avviso(this, RichiestaRiepilogo::avvisoDateIlleggibili(illeggibili));
            },
            Qt::QueuedConnection);
}

void TfrmRiepLavoro::done(int r)
{
    // The rows are released on every way out: accept, reject or close.
    lstRecords->svuota();
    if (TfrmMenuRiepLavoro *m = Schermi::istanza<TfrmMenuRiepLavoro>())
        m->lblAttendere->hide();
    // The base done is called last, once the cleanup is finished; only then does the dialog hide
    // and leave its event loop.
    QDialog::done(r);
}

// Each click passes the current text to the list's trova.
void TfrmRiepLavoro::btnTrovaClick() { lstRecords->trova(txtTrova->text()); }

void TfrmRiepLavoro::btnStampaClick()
{
    // An empty list is refused before the confirmation question, so the user is not asked about a
    // print that cannot happen.
    if (lstRecords->conta() == 0) {
        Messaggi::avviso(this, QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna "
                                              "voce."));
        return;
    }
    if (!Messaggi::domanda(this, QStringLiteral("Si vuole stampare il presente riepilogo?")))
        return;
    // The title and the three footer lines take their values from the labels as displayed, so the
    // printout matches the screen. Example: the total line reads "TOTALE ANALISI CLINICHE:   "
    // followed by the count in lblTotCosti.
    StampaLista::stampa(this,
                        QStringLiteral("Riepilogo analisi cliniche - Codice fiscale paziente: ") +
                            Testo::trim(titTipologia->text()),
                        lstRecords->righe(),
                        {QStringLiteral("- - - - - - - - - - - - - - - -"),
                         QStringLiteral("INTERVALLO SELEZIONATO:    ") + Testo::trim(lblIntervallo->text()),
                         QStringLiteral("TOTALE ANALISI CLINICHE:   ") + Testo::trim(lblTotCosti->text())});
}

QString TfrmRiepLavoro::testoGuida()
{
    // The "\r\n\r\n" between the first two parts starts a new paragraph. The later parts are
    // joined with no separator, so each begins with a leading space where one is needed.
    return QStringLiteral(
               "L'applicazione Riepilogo Risultati Esami consente di ottenere il riepilogo dei risultati delle analisi "
               "cliniche relative a ciascun paziente in un certo intervallo di tempo. A tal fine, \u00E8 sufficiente "
               "indicare il codice fiscale del paziente e, se si desidera, una tipologia di esame clinico. Fatto ci\u00F2, "
               "bisogna selezionare la data di inizio e quella di fine intervallo e premere il pulsante Visualizza "
               "riepilogo. Per ottenere il riepilogo di tutte le analisi effettuate dal paziente in un determinato "
               "arco di tempo, \u00E8 necessario lasciare vuoto il campo di testo riservato all'esame.")
           + QStringLiteral("\r\n\r\n")
           + QStringLiteral("Il riepilogo che si ottiene visualizza un elenco in ordine cronologico di tutti gli esami "
                            "medici a cui si \u00E8 sottoposto il paziente nell'intervallo di tempo")
           + QStringLiteral(" prescelto, riportandone il numero totale in calce e indicando, per ciascuno di essi, la "
                            "data del prelievo, il tipo di analisi, il risultato ottenuto, l'unit\u00E0 di misura, i "
                            "valori di riferimento")
           + QStringLiteral(" e l'esito dell'esame (nella norma o fuori norma). Tale riepilogo pu\u00F2 essere stampato "
                            "su carta facendo clic sull'apposito pulsante.");
}

void TfrmRiepLavoro::imgGuidaClick()
{
    // The window title passed here and the static help text are shown together in the guide
    // window.
    TfrmGuida::mostra(this, QStringLiteral("Applicazione Riepilogo Risultati Esami."), testoGuida());
}
