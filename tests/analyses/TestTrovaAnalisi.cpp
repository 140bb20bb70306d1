// The analysis search and the alarming results on the real windows:
// criteria, sorted lines, counter, find, print, failures, and the chosen
// analysis handed over.
#include "ArchivioAnalisiProva.h"
#include "analyses/Allarmanti.h"
#include "analyses/AnalisiCliniche.h"
#include "analyses/RigaAnalisi.h"
#include "analyses/SchedaAnalisi.h"
#include "analyses/TrovaAnalisi.h"
#include "printing/ServizioStampa.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "app/Instradamento.h"
#include "shell/Schermi.h"
#include "support/ArchivioGuasto.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace ArchivioAnalisiProva;

namespace {
// Two records give the same line but differ in report number and notes;
// the later one must win.
QList<QByteArray> archivioDiProva()
{
    // doppio1 comes from the helper, while doppio2 is built field by field with the same date,
    // exam, result and outcome, plus a report number, notes and the "Sì" flag.
    QByteArray doppio1 = analisi("12/03/2014", "Glicemia", "95", "NELLA NORMA");
    QByteArray doppio2 = record({{"Paziente", "Rossi Mario"}, {"NumRef", "R-9"}, {"Data", "12/03/2014"},
                                 {"Esame", "Glicemia"}, {"Risultato", "95"}, {"UM", "mg/dl"}, {"Rife", "70-110"},
                                 {"Esito", "NELLA NORMA"}, {"Note", "ripetere"}, {"Allarme", "S\xEC"}});
    // Positions count from 1 in this order: Azotemia 1, doppio1 2, Colesterolo 3, Emocromo 4,
    // doppio2 5, Trigliceridi 6. Trigliceridi's flag has a trailing blank and Emocromo's is "No".
    return {
        analisi("05/01/2015", "Azotemia", "40", "NELLA NORMA"),
        doppio1,
        analisi("28/12/2014", "Colesterolo totale", "260", "FUORI NORMA", "S\xEC"),
        analisi("12/03/2014", "Emocromo con formula leucocitaria completa", "11", "FUORI NORMA", "No"),
        doppio2,
        analisi("13/03/2014", "Trigliceridi", "120", "NELLA NORMA", "S\xEC "),
    };
}

// Gathers every schedaScelta emission: the positions in the order they were emitted, and the bytes
// of the last record.
struct Scelta {
    QList<int> posizioni;
    QByteArray ultimo;
};
} // namespace

class TestTrovaAnalisi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init();
    void cleanup();

    void apertura();
    void cerca_data();
    void cerca();
    void trovaNellaLista();
    void erroreDiRicerca();
    void sceltaUltimaUguale();
    void sceltaTagSconosciuto();
    void sceltaEsameLungo();
    void stampa();
    void allarmanti();
    void allarmantiStampaEScelta();
    void allarmantiIllegibili_data();
    void allarmantiIllegibili();
    void sceltaInterrotta_data();
    void sceltaInterrotta();
    void dallaScheda();

private:
    template <typename T>
    T *apri(T *w);
    void doppioClic(ListaFissa *l, int riga);
    // The archive file name follows the pattern that percorsoArchivio gives for this patient's
    // code, placed inside the test folder.
    QString archivio() const { return m_cartella->file(QStringLiteral("Paziente_CF_RSSMRA80A01H501U.asl")); }
    QStringList stampate();
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
    // Both windows are deleted and reset to null in cleanup, so each test starts with neither.
    TfrmTrovaAnalisi *t = nullptr;
    TfrmAllarmanti *a = nullptr;
    Scelta m_scelta;
};

void TestTrovaAnalisi::init()
{
    m_cartella = new Supporto::CartellaProva;
    m_schermi = new Supporto::SchermiProva;
    // Every test starts from the six-record archive. The card points at it through lblFile, and
    // the patient name is set with blanks around it, which printed titles show trimmed.
    scriviArchivio(archivio(), archivioDiProva());
    Schermi::analisiCliniche()->lblFile->setText(archivio());
    Schermi::analisiCliniche()->txtPaziente->setText(QStringLiteral(" Rossi Mario "));
    m_scelta = {};
}

void TestTrovaAnalisi::cleanup()
{
    delete t;
    t = nullptr;
    delete a;
    a = nullptr;
    delete m_schermi;
    delete m_cartella;
}

template <typename T>
T *TestTrovaAnalisi::apri(T *w)
{
    // Only the search window gets the tag "analisicliniche" in lblMemory; sceltaTagSconosciuto
    // shows that a different tag makes a choice emit nothing.
    if constexpr (std::is_same_v<T, TfrmTrovaAnalisi>)
        w->lblMemory->setText(QStringLiteral("analisicliniche"));
    // The positions list is appended to rather than replaced, so a line backed by two records
    // shows up as two entries.
    QObject::connect(w, &T::schedaScelta, w, [this](const QByteArray &r, int p) {
        m_scelta.posizioni << p;
        m_scelta.ultimo = r;
    });
    w->show();
    // Key clicks and focus checks need an active window; if activation fails, the test only warns.
    QApplication::setActiveWindow(w);
    if (!QTest::qWaitForWindowActive(w))
        qWarning("window not active");
    return w;
}

void TestTrovaAnalisi::doppioClic(ListaFissa *l, int riga)
{
    const QModelIndex i = l->model()->index(riga, 0);
    l->scrollTo(i);
    const QPoint p = l->visualRect(i).center();
    // A single click selects the row first, then the double click lands on the same point of the
    // viewport.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
}

QStringList TestTrovaAnalisi::stampate()
{
    // Collects the text rows of every txtRiepilogo element, page by page, in print order.
    QStringList r;
    for (const PaginaStampata &p : ServizioStampa::ultimaStampa().pagine)
        for (const Elemento &e : p.elementi)
            if (e.nome == QLatin1String("txtRiepilogo"))
                for (const RigaStampata &riga : e.righe)
                    r << riga.testo;
    return r;
}

void TestTrovaAnalisi::apertura()
{
    t = apri(new TfrmTrovaAnalisi);
    QCOMPARE(t->windowTitle(), QStringLiteral(" Trova analisi cliniche in archivio"));
    // On opening, only the criteria panel shows, and the list panel and wait label stay hidden.
    QVERIFY(t->panAvvio->isVisible());
    QVERIFY(!t->panContainer->isVisible());
    QVERIFY(!t->lblAttendere->isVisible());
    QCOMPARE(QApplication::focusWidget(), t->txtNumRef);
    QVERIFY(t->findChild<QFrame *>(QStringLiteral("effNumRef"))->isVisible());
    // Return moves focus through the criteria in this order and wraps back to txtNumRef. Each
    // focused box shows its eff frame, and the box it leaves loses its frame, as the effNote check
    // shows.
    const char *ordine[] = {"txtDataRef", "txtData",       "txtEsame", "txtRisultato", "txtUM",
                            "txtEsito",   "txtCommento", "txtFirmatario", "txtNote",  "txtNumRef"};
    for (const char *n : ordine) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(n));
        const QString eff = QStringLiteral("eff") + QString::fromLatin1(n).mid(3);
        QVERIFY2(t->findChild<QFrame *>(eff)->isVisible(), n);
    }
    QVERIFY(!t->findChild<QFrame *>(QStringLiteral("effNote"))->isVisible());
    // The wait label is already visible between press and release, and the list panel appears once
    // the click completes.
    QTest::mousePress(t->btnCerca, Qt::LeftButton);
    QVERIFY(t->lblAttendere->isVisible());
    QTest::mouseRelease(t->btnCerca, Qt::LeftButton);
    QVERIFY(t->panContainer->isVisible());
    QCOMPARE(QApplication::focusWidget(), t->txtTrova);
    // After the search, Return in txtTrova only moves focus to btnTrova; no line gets selected, so
    // corrente stays -1.
    QTest::keyClicks(t->txtTrova, QStringLiteral("azo"));
    QTest::keyClick(t->txtTrova, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), t->btnTrova);
    QCOMPARE(t->lstRecords->corrente(), -1);
    QCOMPARE(t->lstRecords->font().family(), QStringLiteral("Courier New"));
    QVERIFY(t->lstRecords->sizeHintForColumn(0) >= 1600);
}

void TestTrovaAnalisi::cerca_data()
{
    QTest::addColumn<QStringList>("criteri"); // name=value, typed
    QTest::addColumn<QStringList>("chiavi");  // "date exam" of the listed lines, in list order
    QTest::addColumn<QString>("conta");
    // Each key is the line's date as yyyymmdd and its exam cut to 28 columns, so "Emocromo con
    // formula leucoci" is the first 28 characters of the name. The lines are sorted by date, and
    // on 12/03 Emocromo comes before Glicemia. The last column is the number of criteria used.
    QTest::newRow("no criteria: everything, chronological")
        << QStringList{}
        << QStringList{"20140312 Emocromo con formula leucoci", "20140312 Glicemia", "20140312 Glicemia",
                       "20140313 Trigliceridi", "20141228 Colesterolo totale", "20150105 Azotemia"}
        << "0";
    QTest::newRow("sample date, one day")
        << QStringList{"txtData=12/03/2014"}
        << QStringList{"20140312 Emocromo con formula leucoci", "20140312 Glicemia", "20140312 Glicemia"} << "1";
    // Criteria match as substrings, so "2014" keeps every line from that year and drops the 2015
    // Azotemia.
    QTest::newRow("sample date, a year")
        << QStringList{"txtData=2014"}
        << QStringList{"20140312 Emocromo con formula leucoci", "20140312 Glicemia", "20140312 Glicemia",
                       "20140313 Trigliceridi", "20141228 Colesterolo totale"}
        << "1";
    // Matching ignores case: "fuori" finds "FUORI NORMA", and "NORMA" is contained in both
    // outcomes.
    QTest::newRow("fuori") << QStringList{"txtEsito=fuori"}
                           << QStringList{"20140312 Emocromo con formula leucoci", "20141228 Colesterolo totale"} << "1";
    QTest::newRow("norma: both outcomes") << QStringList{"txtEsito=NORMA"}
                                          << QStringList{"20140312 Emocromo con formula leucoci", "20140312 Glicemia",
                                                         "20140312 Glicemia", "20140313 Trigliceridi",
                                                         "20141228 Colesterolo totale", "20150105 Azotemia"}
                                          << "1";
    // The typed trailing blank is kept, so "glicemia " needs a blank after the word and finds
    // nothing.
    QTest::newRow("trailing blank: a field ending with the word is not found")
        << QStringList{"txtEsame=glicemia "} << QStringList{} << "1";
    // Every filled criterion must match; only doppio2 has notes containing "rip", and it gives a
    // single Glicemia line.
    QTest::newRow("AND: notes and exam") << QStringList{"txtNote=rip", "txtEsame=glic"}
                                         << QStringList{"20140312 Glicemia"} << "2";
    // A box holding only blanks is neither counted nor applied, and "26" matches the result 260.
    QTest::newRow("blank-only box is not counted")
        << QStringList{"txtCommento=   ", "txtRisultato=26"} << QStringList{"20141228 Colesterolo totale"} << "1";
}

void TestTrovaAnalisi::cerca()
{
    QFETCH(QStringList, criteri);
    QFETCH(QStringList, chiavi);
    QFETCH(QString, conta);
    t = apri(new TfrmTrovaAnalisi);
    for (const QString &c : criteri) {
        // Each criterion is split at its first '=' into the box name and the text to type.
        const int u = c.indexOf(QLatin1Char('='));
        auto *e = t->findChild<QLineEdit *>(c.left(u));
        e->setFocus();
        QTest::keyClicks(e, c.mid(u + 1));
    }
    QTest::mouseClick(t->btnCerca, Qt::LeftButton);
    QVERIFY(Messaggi::registro().isEmpty());
    QCOMPARE(t->lblConta->text(), conta);
    QStringList visti;
    for (const QString &r : t->lstRecords->righe())
        visti << (r.mid(5, 8) + QLatin1Char(' ') + r.mid(33, 28).trimmed());
    QCOMPARE(visti, chiavi);
    // lblTrovate counts the listed lines, while lblConta counts the criteria used.
    QCOMPARE(t->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(chiavi.size()));
    QVERIFY(!t->panAvvio->isVisible());
}

void TestTrovaAnalisi::trovaNellaLista()
{
    t = apri(new TfrmTrovaAnalisi);
    QTest::mouseClick(t->btnCerca, Qt::LeftButton);
    // Glicemia, Glicemia, Trigliceridi, then round to the first again.
    QTest::keyClicks(t->txtTrova, QStringLiteral("GLIC"));
    QList<int> passi;
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(t->btnTrova, Qt::LeftButton);
        passi << t->lstRecords->corrente();
    }
    // Each find starts after the current line and ignores case, so "GLIC" hits both Glicemia
    // lines, then Trigliceridi (which contains "glic"), then wraps to row 1.
    QCOMPARE(passi, (QList<int>{1, 2, 3, 1}));
    // Empty list: the message, nothing selected.
    delete t;
    t = apri(new TfrmTrovaAnalisi);
    QTest::keyClicks(t->txtEsame, QStringLiteral("nessuno"));
    QTest::mouseClick(t->btnCerca, Qt::LeftButton);
    QCOMPARE(t->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
    QTest::keyClicks(t->txtTrova, QStringLiteral("x"));
    QTest::mouseClick(t->btnTrova, Qt::LeftButton);
    // Searching an empty list gives one message and selects nothing.
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].testo,
             QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

void TestTrovaAnalisi::erroreDiRicerca()
{
    // A folder in place of the archive file makes the read fail.
    QFile::remove(archivio());
    QVERIFY(QDir().mkpath(archivio()));
    t = apri(new TfrmTrovaAnalisi);
    QTest::mouseClick(t->btnCerca, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[0].testo,
             QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
                            "possedere i privilegi di scrittura nella cartella di installazione del programma."));
    // After the failure the criteria panel stays, the list panel stays hidden, and the wait label
    // is left showing.
    QVERIFY(t->panAvvio->isVisible());
    QVERIFY(!t->panContainer->isVisible());
    QVERIFY(t->lblAttendere->isVisible());
}

void TestTrovaAnalisi::sceltaUltimaUguale()
{
    t = apri(new TfrmTrovaAnalisi);
    // "12/03" lists three lines, and row 1 is the first of the two identical Glicemia lines.
    QTest::keyClicks(t->txtData, QStringLiteral("12/03"));
    QTest::mouseClick(t->btnCerca, Qt::LeftButton);
    doppioClic(t->lstRecords, 1); // the first of the two equal Glicemia lines
    QVERIFY(!t->isVisible());
    // A choice closes the window and empties its list.
    QCOMPARE(t->lstRecords->conta(), 0);
    // Records 2 and 5 give the same line, and both are emitted in archive order; the last emission
    // carries record 5, which is why its notes read "ripetere".
    QCOMPARE(m_scelta.posizioni, (QList<int>{2, 5}));
    QCOMPARE(SchedaAnalisi::leggi(m_scelta.ultimo, TSchedaAnalisi::Note), QStringLiteral("ripetere"));
}

void TestTrovaAnalisi::sceltaTagSconosciuto()
{
    t = apri(new TfrmTrovaAnalisi);
    // The tag is compared with case: with a capital A the window still closes, but nothing is
    // emitted.
    t->lblMemory->setText(QStringLiteral("Analisicliniche"));
    QTest::mouseClick(t->btnCerca, Qt::LeftButton);
    doppioClic(t->lstRecords, 0);
    QVERIFY(!t->isVisible());
    QVERIFY(m_scelta.posizioni.isEmpty());
    // Blanks around the tag are removed.
    delete t;
    t = apri(new TfrmTrovaAnalisi);
    t->lblMemory->setText(QStringLiteral(" analisicliniche "));
    QTest::mouseClick(t->btnCerca, Qt::LeftButton);
    // Row 5 is Azotemia, the latest date, and it is record 1 in the archive.
    doppioClic(t->lstRecords, 5);
    QCOMPARE(m_scelta.posizioni, QList<int>{1});
}

void TestTrovaAnalisi::sceltaEsameLungo()
{
    t = apri(new TfrmTrovaAnalisi);
    QTest::keyClicks(t->txtEsame, QStringLiteral("completa"));
    QTest::mouseClick(t->btnCerca, Qt::LeftButton);
    QCOMPARE(t->lstRecords->conta(), 1);
    // The line cuts the exam at 28 columns, so "completa" is missing from it, yet the search reads
    // the whole field and finds it. Choosing the line gives record 4.
    QVERIFY(!t->lstRecords->riga(0).contains(QLatin1String("completa")));
    doppioClic(t->lstRecords, 0);
    QCOMPARE(m_scelta.posizioni, QList<int>{4});
}

void TestTrovaAnalisi::stampa()
{
    t = apri(new TfrmTrovaAnalisi);
    QTest::keyClicks(t->txtEsito, QStringLiteral("fuori"));
    QTest::mouseClick(t->btnCerca, Qt::LeftButton);
    // The destination is set only around the print click and then cleared.
    ServizioStampa::destinazionePdf(m_cartella->file(QStringLiteral("lista.pdf")));
    QTest::mouseClick(t->btnStampa, Qt::LeftButton);
    ServizioStampa::destinazionePdf(QString());
    const Elemento *titolo = ServizioStampa::ultimaStampa().pagine.value(0).trova(QStringLiteral("txtTitolo"));
    QVERIFY(titolo);
    // The title takes the patient name from the card, trimmed.
    QCOMPARE(titolo->righe.value(0).testo, QStringLiteral("Riepilogo analisi cliniche di Rossi Mario"));
    // Printed rows match the listed lines one for one, in the same order.
    QCOMPARE(stampate(), t->lstRecords->righe());
}

void TestTrovaAnalisi::allarmanti()
{
    a = apri(new TfrmAllarmanti);
    QCOMPARE(a->windowTitle(), QStringLiteral(" Riepilogo esami clinici con risultati allarmanti"));
    QStringList visti;
    for (const QString &r : a->lstRecords->righe())
        visti << (r.mid(5, 8) + QLatin1Char(' ') + r.mid(33, 28).trimmed());
    // "Sì" with a blank after it still counts; "No" never does.
    QCOMPARE(visti, (QStringList{"20140312 Glicemia", "20140313 Trigliceridi", "20141228 Colesterolo totale"}));
    QCOMPARE(QApplication::focusWidget(), a->txtTrova);
    QTest::keyClicks(a->txtTrova, QStringLiteral("colest"));
    QTest::mouseClick(a->btnTrova, Qt::LeftButton);
    // The find for "colest" selects index 2, the third listed line.
    QCOMPARE(a->lstRecords->corrente(), 2);
}

void TestTrovaAnalisi::allarmantiStampaEScelta()
{
    a = apri(new TfrmAllarmanti);
    ServizioStampa::destinazionePdf(m_cartella->file(QStringLiteral("allarmi.pdf")));
    QTest::mouseClick(a->btnStampa, Qt::LeftButton);
    ServizioStampa::destinazionePdf(QString());
    const Elemento *titolo = ServizioStampa::ultimaStampa().pagine.value(0).trova(QStringLiteral("txtTitolo"));
    QCOMPARE(titolo->righe.value(0).testo,
             QStringLiteral("Riepilogo esami clinici di Rossi Mario con risultati allarmanti"));
    QCOMPARE(stampate(), a->lstRecords->righe());
    // Row 0 is the Glicemia line, which comes from records 2 and 5.
    doppioClic(a->lstRecords, 0);
    QVERIFY(!a->isVisible());
    QCOMPARE(a->lstRecords->conta(), 0);
    // Both Glicemia records give this line; the later, flagged one wins.
    QCOMPARE(m_scelta.posizioni, (QList<int>{2, 5}));
}

// An archive of n analyses of which those at the given indexes are
// alarming; large enough to be read in more than one block.
static QList<QByteArray> archivioGrande(int n, const QList<int> &allarmanti)
{
    QList<QByteArray> r;
    // The day cycles from 01 to 28, padded to two digits (i = 30 gives 30 % 28 + 1 = 3, that is
    // "03/01/2014"). Only the listed indexes get the "Sì" flag.
    for (int i = 0; i < n; ++i)
        r << analisi(QByteArray::number(i % 28 + 1).rightJustified(2, '0') + "/01/2014",
                     "Esame " + QByteArray::number(i), "5", "NELLA NORMA", allarmanti.contains(i) ? "S\xEC" : "No");
    return r;
}

void TestTrovaAnalisi::allarmantiIllegibili_data()
{
    // The records of the archive (0: a folder where the archive should be),
    // the record from which reading fails, the exams listed.
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("guastoDa");
    QTest::addColumn<QStringList>("esami");
    QTest::newRow("cartella al posto del file") << 0 << -1 << QStringList{};
    QTest::newRow("guasto nel primo blocco") << 6 << 3 << QStringList{};
    // Reading fails from record 900 of 1000, so the flags at 10 and 500 are read and the one at
    // 950 is lost; the 6-record case fails within the first block and lists nothing.
    QTest::newRow("guasto a met\u00E0 lettura") << 1000 << 900 << QStringList{"Esame 10", "Esame 500"};
}

void TestTrovaAnalisi::allarmantiIllegibili()
{
    // Never an empty or short list that passes for the whole archive: the
    // lines read stay, under one plain message.
    QFETCH(int, n);
    QFETCH(int, guastoDa);
    QFETCH(QStringList, esami);
    QFile::remove(archivio());
    // With n == 0, a folder stands where the archive should be.
    if (n == 0)
        QVERIFY(QDir().mkpath(archivio()));
    else
        scriviArchivio(archivio(), archivioGrande(n, {10, 500, 950}));
    // From here on, reading the archive fails starting at record guastoDa.
    ArchivioGuasto::DaRecord guasto(guastoDa);
    a = apri(new TfrmAllarmanti);
    // QTRY waits for the single message, since reading may end after the window has shown.
    QTRY_COMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[0].testo, ArchivioGuasto::testoElenco);
    QStringList visti;
    for (const QString &r : a->lstRecords->righe())
        visti << r.mid(33, 28).trimmed();
    // Sorting makes the check independent of the list order; the window stays open showing the
    // partial list.
    visti.sort();
    QCOMPARE(visti, esami);
    QVERIFY(a->isVisible());
}

void TestTrovaAnalisi::sceltaInterrotta_data()
{
    QTest::addColumn<bool>("allarmanti");
    QTest::newRow("risultati allarmanti") << true;
    QTest::newRow("ricerca") << false;
}

void TestTrovaAnalisi::sceltaInterrotta()
{
    // The archive fails after the chosen analysis was handed over but
    // before the scan reached its end: what was handed over stays on the
    // card and the user is told.
    QFETCH(bool, allarmanti);
    // There are 1000 records and only index 10 is flagged, so the line for "Esame 10" is the one
    // chosen.
    scriviArchivio(archivio(), archivioGrande(1000, {10}));
    ListaFissa *lista = nullptr;
    QWidget *finestra = nullptr;
    if (allarmanti) {
        a = apri(new TfrmAllarmanti);
        lista = a->lstRecords;
        finestra = a;
    } else {
        t = apri(new TfrmTrovaAnalisi);
        // "Esame 10" also matches Esame 100 to 109, so the row is found by the line's content, not
        // by its number.
        QTest::keyClicks(t->txtEsame, QStringLiteral("Esame 10"));
        QTest::mouseClick(t->btnCerca, Qt::LeftButton);
        lista = t->lstRecords;
        finestra = t;
    }
    // The expected line is built from the same record that archivioGrande makes at index 10, then
    // looked up in the list.
    const int riga = lista->righe().indexOf(RigaAnalisi::riga(archivioGrande(11, {10})[10].constData()));
    QVERIFY(riga >= 0);
    // Reading fails from record 900, after the chosen record (index 10) has been handed over.
    ArchivioGuasto::DaRecord guasto(900);
    doppioClic(lista, riga);
    QVERIFY(!finestra->isVisible());
    // Index 10 is position 11, since positions count from 1.
    QCOMPARE(m_scelta.posizioni, QList<int>{11});
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Messaggio);
    // This message is testo, not testoElenco, which allarmantiIllegibili expects when the list
    // itself is cut short.
    QCOMPARE(Messaggi::registro()[0].testo, ArchivioGuasto::testo);
}

void TestTrovaAnalisi::dallaScheda()
{
    // The card opens both lists and shows the chosen analysis: every field,
    // the alarm box, and the position, so a later save overwrites it.
    TfrmAnalisiCliniche *c = Schermi::analisiCliniche();
    Schermi::passa(c, nullptr);
    QApplication::setActiveWindow(c);
    // The interceptor runs this lambda on the dialog the card opens; the cast matches the window
    // that cmdTrova opens, checked through its lblMemory tag.
    Modale::intercetta([this](QDialog *d) {
        auto *s = static_cast<TfrmTrovaAnalisi *>(d);
        QCOMPARE(s->lblMemory->text(), QStringLiteral("analisicliniche"));
        QTest::keyClicks(s->txtData, QStringLiteral("12/03/2014"));
        QTest::mouseClick(s->btnCerca, Qt::LeftButton);
        // Row 2 on 12/03/2014 is the second identical Glicemia line; records 2 and 5 are both
        // emitted, and the card ends on the last one.
        doppioClic(s->lstRecords, 2);
    });
    QTest::mouseClick(c->cmdTrova, Qt::LeftButton);
    // Position 5, the notes, the report number and the checked alarm box all come from doppio2.
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("5"));
    QCOMPARE(c->findChild<QLineEdit *>(QStringLiteral("txtNote"))->text(), QStringLiteral("ripetere"));
    QCOMPARE(c->findChild<QLineEdit *>(QStringLiteral("txtNumRef"))->text(), QStringLiteral("R-9"));
    QVERIFY(c->findChild<QCheckBox *>(QStringLiteral("chkAllarme"))->isChecked());

    Modale::intercetta([this](QDialog *d) {
        auto *s = static_cast<TfrmAllarmanti *>(d);
        QCOMPARE(s->lstRecords->conta(), 3);
        // The alarming list has three lines, and row 2 is Colesterolo totale, record 3.
        doppioClic(s->lstRecords, 2); // Colesterolo totale, record 3
    });
    QTest::mouseClick(c->cmdListino, Qt::LeftButton);
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("3"));
    QCOMPARE(c->findChild<QLineEdit *>(QStringLiteral("txtEsame"))->text(), QStringLiteral("Colesterolo totale"));
    // Neither choice produced a message.
    QVERIFY(Messaggi::registro().isEmpty());
}

QTEST_MAIN(TestTrovaAnalisi)
#include "TestTrovaAnalisi.moc"
