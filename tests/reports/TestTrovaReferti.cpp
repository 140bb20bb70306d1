// The report search on the real window: criteria panel, search, list in
// file order, find in list, print, failures and the hand-over of the
// chosen report.
#include "FixtureReferti.h"
#include "SupportoListe.h"
#include "reports/Referti.h"
#include "reports/TrovaReferti.h"
#include "reports/TrovaRefertiRisultati.h"
#include "shell/Messaggi.h"
#include "app/Instradamento.h"
#include "shell/Schermi.h"
#include "support/ArchivioGuasto.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace FixtureReferti;

namespace {
// At forty-eight characters, its first 30 are all the list shows of either record that uses it.
const QByteArray tipoLungo = "Ecografia addominale completa con studio doppler";
// File order is not alphabetical; records 4 and 5 differ only after the
// 30th character of the type and in fields the line does not show.
QList<QByteArray> archivioDiProva()
{
    // The rows in consegna count these records from 1. ROSSI MARIO is records 1 and 3, with the
    // same fiscal code. Records 4 and 5 share number, date, patient and amount, and only record 5
    // has Emergenza.
    return {
        record({{"NumFatt", "3/2025"}, {"Data", "12/03/2025"}, {"Tipologia", "Visita"}, {"Paziente", "ROSSI MARIO"},
                {"CodFisc", "RSSMRA80A01H501U"}, {"Importo", "80,00"}, {"MedicoRef", "Dr. Neri"}}),
        record({{"NumFatt", "7/2025"}, {"Data", "12/03/2025"}, {"Tipologia", "Visita"}, {"Paziente", "Bianchi Anna"},
                {"Importo", "50,00"}, {"EstremiRic", "Prot. 44"}}),
        record({{"NumFatt", "1/2024"}, {"Data", "12/03/2024"}, {"Tipologia", "Visita"}, {"Paziente", "ROSSI MARIO"},
                {"CodFisc", "RSSMRA80A01H501U"}, {"Importo", "80,00"}, {"Asl", "RM1"}}),
        record({{"NumFatt", "9/2025"}, {"Data", "01/04/2025"}, {"Tipologia", tipoLungo + " e colore"},
                {"Paziente", "Verdi Lia"}, {"Importo", "120,00"}, {"Diagnosi", "prima"}}),
        record({{"NumFatt", "9/2025"}, {"Data", "01/04/2025"}, {"Tipologia", tipoLungo},
                {"Paziente", "Verdi Lia"}, {"Importo", "120,00"}, {"Diagnosi", "seconda"}, {"Emergenza", "S\xEC"}}),
    };
}
} // namespace

// Drives the real search window with mouse and keys. init gives each test its own folder, screens
// and archive, apri creates the window, and cleanup deletes the window, the screens and the folder
// before the next test.
class TestTrovaReferti : public QObject
{
    Q_OBJECT
private slots:
    // Prepares the application once, before the first test.
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init();
    void cleanup();

    void apertura();
    void cerca_data();
    void cerca();
    void rigaDellEsempio();
    void trovaNellaLista();
    void listaVuota();
    void archivioMancante();
    void erroreDiRicerca();
    void consegna_data();
    void consegna();
    void consegnaConErrore_data();
    void consegnaConErrore();
    void stampa();

private:
    // The default tag is the one whose rows below get reports handed over.
    TfrmTrovaReferti *apri(const QString &tag = QStringLiteral("referti"));
    void cercaCon(const QStringList &criteri);
    QString archivio() const { return m_cartella->file(QStringLiteral("2025.ref")); }
    QStringList numeri() const;
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
    // The window under test, replaced by each call to apri.
    TfrmTrovaReferti *t = nullptr;
};

// The archive path goes into the report screen's lblFile, where the search window finds the file
// it reads; the five records are then written to that file.
void TestTrovaReferti::init()
{
    m_cartella = new Supporto::CartellaProva;
    m_schermi = new Supporto::SchermiProva;
    Schermi::referti()->lblFile->setText(archivio());
    scriviArchivio(archivio(), archivioDiProva());
}

// t is set back to null so the next apri does not delete it a second time; the window goes before
// the screens and the folder.
void TestTrovaReferti::cleanup()
{
    delete t;
    t = nullptr;
    delete m_schermi;
    delete m_cartella;
}

// The tag in lblMemory decides whether the chosen report is handed over: in the rows below, "
// referti " works and "Referti" hands nothing. The window is made active so keys reach it; if that
// fails the test only warns and goes on.
TfrmTrovaReferti *TestTrovaReferti::apri(const QString &tag)
{
    delete t;
    t = new TfrmTrovaReferti;
    t->lblMemory->setText(tag);
    t->show();
    QApplication::setActiveWindow(t);
    if (!QTest::qWaitForWindowActive(t))
        qWarning("window not active");
    return t;
}

// Types each criterion into its box (name=text), moving with Enter, and
// presses Cerca.
void TestTrovaReferti::cercaCon(const QStringList &criteri)
{
    for (const QString &c : criteri) {
        // Only the first '=' divides the name from the text, so the text may hold '=' itself.
        const int u = c.indexOf(QLatin1Char('='));
        auto *e = t->findChild<QLineEdit *>(c.left(u));
        e->setFocus();
        QTest::keyClicks(e, c.mid(u + 1));
    }
    QTest::mouseClick(t->btnCerca, Qt::LeftButton);
}

// Characters 8 to 22 of each line hold the report number right after "Ref. n. ", padded with
// blanks, hence the trim.
QStringList TestTrovaReferti::numeri() const
{
    QStringList r;
    for (const QString &riga : t->lstRecords->righe())
        r << riga.mid(8, 15).trimmed();
    return r;
}

void TestTrovaReferti::apertura()
{
    apri();
    // The title starts with a blank.
    QCOMPARE(t->windowTitle(), QStringLiteral(" Trova referti in archivio"));
    QVERIFY(t->panAvvio->isVisible());
    QVERIFY(!t->panContainer->isVisible());
    QVERIFY(!t->lblAttendere->isVisible());
    QVERIFY(!t->lblConta->isVisible());
    // Before any search the count label speaks of an "elenco"; after a search it speaks of a
    // "riepilogo".
    QCOMPARE(t->lblTrovate->text(), QStringLiteral("Il presente elenco contiene 0 schede."));
    // The window opens with the focus on the number box and that box's frame shown.
    QCOMPARE(QApplication::focusWidget(), t->txtNumFatt);
    auto *eff = t->findChild<QFrame *>(QStringLiteral("effNumFatt"));
    QVERIFY(eff && eff->isVisible());
    // Enter moves through the ten boxes in a circle, the frame following.
    const char *ordine[] = {"txtTipologia", "txtPaziente",  "txtCodFisc", "txtData", "txtEstremiRic",
                            "txtMedicoRic", "txtTessera",   "txtAsl",     "txtMedicoRef", "txtNumFatt"};
    // Each frame is named "eff" plus the box name without its "txt". On every Enter, the frame of
    // the box just left hides and the frame of the box reached shows.
    for (const char *n : ordine) {
        QWidget *prima = QApplication::focusWidget();
        QTest::keyClick(prima, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(n));
        QVERIFY(!t->findChild<QFrame *>(QStringLiteral("eff") + prima->objectName().mid(3))->isVisible());
        QVERIFY(t->findChild<QFrame *>(QStringLiteral("eff") + QString::fromLatin1(n + 3))->isVisible());
    }
    // No length limit on the criteria.
    QCOMPARE(t->txtTipologia->maxLength(), 32767);
    // The wait label appears as soon as the button goes down.
    QTest::mousePress(t->btnCerca, Qt::LeftButton);
    QVERIFY(t->lblAttendere->isVisible());
    QTest::mouseRelease(t->btnCerca, Qt::LeftButton);
    // Releasing the button runs the search, which swaps the criteria panel for the list.
    QVERIFY(t->panContainer->isVisible());
    QVERIFY(!t->panAvvio->isVisible());
    // Enter in the find box moves to the find button without pressing it.
    QCOMPARE(QApplication::focusWidget(), t->txtTrova);
    QTest::keyClicks(t->txtTrova, QStringLiteral("rossi"));
    QTest::keyClick(t->txtTrova, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), t->btnTrova);
    // -1 means no line is selected: Enter only moved the focus and did not search.
    QCOMPARE(t->lstRecords->corrente(), -1);
    QCOMPARE(t->lstRecords->font().family(), QStringLiteral("Courier New"));
    // The list uses a fixed-width font and is wide enough for whole lines.
    QVERIFY(t->lstRecords->sizeHintForColumn(0) >= 1600);
    // Closing empties the list and hides the wait label.
    QTest::mouseClick(t->btnChiudi, Qt::LeftButton);
    QVERIFY(!t->isVisible());
    QCOMPARE(t->lstRecords->conta(), 0);
    QVERIFY(!t->lblAttendere->isVisible());
}

// A criterion matches anywhere in the record's fields, not only in the line shown, ignoring case,
// and every criterion given must match. A leading blank is part of the text, so " mario" matches
// "ROSSI MARIO" but " rossi" does not. conta is what lblConta shows: the number of criteria that
// are not blank, or "0" with none.
void TestTrovaReferti::cerca_data()
{
    QTest::addColumn<QStringList>("criteri");
    QTest::addColumn<QStringList>("numeri"); // in list order
    QTest::addColumn<QString>("conta");
    QTest::newRow("no criteria: every report, in file order")
        << QStringList{} << QStringList{"3/2025", "7/2025", "1/2024", "9/2025", "9/2025"} << "0";
    QTest::newRow("rossi and 2025") << QStringList{"txtPaziente=rossi", "txtData=2025"} << QStringList{"3/2025"}
                                    << "2";
    QTest::newRow("leading blank must match with it")
        << QStringList{"txtPaziente= mario"} << QStringList{"3/2025", "1/2024"} << "1";
    QTest::newRow("leading blank before the first word") << QStringList{"txtPaziente= rossi"} << QStringList{} << "1";
    QTest::newRow("blanks only are not counted")
        << QStringList{"txtTessera=  ", "txtEstremiRic=PROT"} << QStringList{"7/2025"} << "1";
    QTest::newRow("type beyond the 30 characters shown")
        << QStringList{"txtTipologia=e colore"} << QStringList{"9/2025"} << "1";
    QTest::newRow("fields outside the line") << QStringList{"txtAsl=rm", "txtCodFisc=h501"} << QStringList{"1/2024"}
                                             << "2";
    QTest::newRow("reporting doctor") << QStringList{"txtMedicoRef=NERI"} << QStringList{"3/2025"} << "1";
    QTest::newRow("number") << QStringList{"txtNumFatt=/2025"}
                            << QStringList{"3/2025", "7/2025", "9/2025", "9/2025"} << "1";
}

// Each search must pass without a message, list the numbers in file order and move the focus to
// the find box.
void TestTrovaReferti::cerca()
{
    QFETCH(QStringList, criteri);
    QFETCH(QStringList, numeri);
    QFETCH(QString, conta);
    apri();
    cercaCon(criteri);
    QVERIFY(Messaggi::registro().isEmpty());
    QCOMPARE(t->lblConta->text(), conta);
    QCOMPARE(this->numeri(), numeri);
    QCOMPARE(t->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(numeri.size()));
    QVERIFY(t->panContainer->isVisible());
    QCOMPARE(QApplication::focusWidget(), t->txtTrova);
}

// Each column is padded to a fixed width, the empty fiscal code included, and the amount comes
// last after the euro sign.
void TestTrovaReferti::rigaDellEsempio()
{
    apri();
    cercaCon({QStringLiteral("txtPaziente=bianchi")});
    QCOMPARE(t->lstRecords->righe(),
             QStringList{QStringLiteral("Ref. n. 7/2025         "
                                        "  Data: 12/03/2025"
                                        "  Tipo: Visita                        "
                                        "  Paz. Bianchi Anna                  "
                                        "  C.F.                 "
                                        "  \u20AC 50,00")});
}

void TestTrovaReferti::trovaNellaLista()
{
    apri();
    cercaCon({});
    t->txtTrova->setText(QStringLiteral("ROSSI"));
    QList<int> passi;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(t->btnTrova, Qt::LeftButton);
        passi << t->lstRecords->corrente();
    }
    QCOMPARE(passi, (QList<int>{0, 2, 0}));
    // A new key starts again from the top; no match keeps the selection.
    t->txtTrova->setText(QStringLiteral("verdi"));
    QTest::mouseClick(t->btnTrova, Qt::LeftButton);
    QCOMPARE(t->lstRecords->corrente(), 3);
    t->txtTrova->setText(QStringLiteral("zzz"));
    QTest::mouseClick(t->btnTrova, Qt::LeftButton);
    QCOMPARE(t->lstRecords->corrente(), 3);
    // Neither the wrap nor the miss produces a message.
    QVERIFY(Messaggi::registro().isEmpty());
}

// Find on an empty list is refused with one plain message.
void TestTrovaReferti::listaVuota()
{
    apri();
    cercaCon({QStringLiteral("txtPaziente=nessuno")});
    QCOMPARE(t->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
    t->txtTrova->setText(QStringLiteral("x"));
    QTest::mouseClick(t->btnTrova, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[0].testo,
             QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    // Enter on the list with nothing to choose just closes.
    t->lstRecords->setFocus();
    QTest::keyClick(t->lstRecords, Qt::Key_Return);
    QTest::mouseClick(t->btnChiudi, Qt::LeftButton);
    QVERIFY(!t->isVisible());
}

// A missing archive is no error: the search lists nothing, shows no message and leaves an empty
// archive file in its place.
void TestTrovaReferti::archivioMancante()
{
    QFile::remove(archivio());
    apri();
    cercaCon({});
    QVERIFY(Messaggi::registro().isEmpty());
    QCOMPARE(t->lstRecords->conta(), 0);
    QVERIFY(QFile::exists(archivio()));
    QCOMPARE(QFileInfo(archivio()).size(), 0);
}

// A folder at the archive path makes the search fail with one message and only an OK button. The
// criteria panel stays, with the typed text still in it.
void TestTrovaReferti::erroreDiRicerca()
{
    QFile::remove(archivio());
    QVERIFY(QDir().mkpath(archivio()));
    apri();
    cercaCon({QStringLiteral("txtPaziente=rossi")});
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[0].testo,
             QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
                            "possedere i privilegi di scrittura nella cartella di installazione del programma."));
    QCOMPARE(Messaggi::registro()[0].pulsanti, QStringList{"OK"});
    QVERIFY(t->panAvvio->isVisible());
    QVERIFY(!t->panContainer->isVisible());
    QCOMPARE(t->txtPaziente->text(), QStringLiteral("rossi"));
}

// riga counts list lines from 0, and posizioni counts archive records from 1. Choosing either
// 9/2025 line hands over records 4 and 5 in file order, since their lines are equal. Found by
// "colore", record 4 is alone in the list, yet record 5, with the same line, follows it.
void TestTrovaReferti::consegna_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("criteri");
    QTest::addColumn<int>("riga");
    QTest::addColumn<QList<int>>("posizioni");
    QTest::newRow("one report") << "referti" << QStringList{} << 1 << QList<int>{2};
    QTest::newRow("tag with blanks around it") << "  referti " << QStringList{} << 2 << QList<int>{3};
    QTest::newRow("equal lines: both handed, the later last") << "referti" << QStringList{} << 3 << QList<int>{4, 5};
    QTest::newRow("the other equal line too") << "referti" << QStringList{} << 4 << QList<int>{4, 5};
    QTest::newRow("found by the part not shown: still the later")
        << "referti" << QStringList{"txtTipologia=colore"} << 0 << QList<int>{4, 5};
    QTest::newRow("unknown tag hands nothing") << "Referti" << QStringList{} << 1 << QList<int>{};
}

// Consegne collects what the window hands over. A double click hands over and closes the window,
// and each handed record must equal the whole fixture record at its position less one.
void TestTrovaReferti::consegna()
{
    QFETCH(QString, tag);
    QFETCH(QStringList, criteri);
    QFETCH(int, riga);
    QFETCH(QList<int>, posizioni);
    apri(tag);
    SupportoListe::Consegne c;
    c.ascolta(t);
    cercaCon(criteri);
    SupportoListe::doppioClic(t->lstRecords, riga);
    QVERIFY(!t->isVisible());
    QCOMPARE(c.posizioni, posizioni);
    const QList<QByteArray> tutti = archivioDiProva();
    for (int i = 0; i < posizioni.size(); ++i)
        QCOMPARE(c.record[i], tutti[posizioni[i] - 1]); // the whole record
    QVERIFY(Messaggi::registro().isEmpty());
}

void TestTrovaReferti::consegnaConErrore_data()
{
    // The line chosen, from which record reading fails (-1: the archive has
    // become a folder), and the reports handed over before the failure.
    QTest::addColumn<int>("riga");
    QTest::addColumn<int>("guastoDa");
    QTest::addColumn<QList<int>>("posizioni");
    QTest::newRow("archivio sparito") << 1 << -1 << QList<int>{};
    QTest::newRow("guasto prima dell'ultima riga uguale") << 3 << 4 << QList<int>{4};
}

void TestTrovaReferti::consegnaConErrore()
{
    // The scan cannot reach the end of the archive: what was handed over
    // stays, and the user is told, since a later equal report may be missing.
    QFETCH(int, riga);
    QFETCH(int, guastoDa);
    QFETCH(QList<int>, posizioni);
    apri();
    SupportoListe::Consegne c;
    c.ascolta(t);
    cercaCon({});
    // The folder replaces the archive only after the search, so the list is already filled and the
    // failure comes at hand-over.
    if (guastoDa < 0) {
        QFile::remove(archivio());
        QVERIFY(QDir().mkpath(archivio()));
    }
    // Set up after the list is filled, so only the reading done at hand-over meets the failure.
    ArchivioGuasto::DaRecord guasto(guastoDa);
    t->lstRecords->setFocus();
    t->lstRecords->seleziona(riga);
    // Enter on a selected line hands over just as a double click does.
    QTest::keyClick(t->lstRecords, Qt::Key_Return);
    QVERIFY(!t->isVisible());
    QCOMPARE(c.posizioni, posizioni);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[0].testo, ArchivioGuasto::testo);
}

// The search for 2025 lists four records. Printing goes to a PDF in the test folder, and stampato
// gives back the printed lines and title, which must be the list's lines in order.
void TestTrovaReferti::stampa()
{
    apri();
    cercaCon({QStringLiteral("txtData=2025")});
    const QStringList righe = t->lstRecords->righe();
    QCOMPARE(righe.size(), 4);
    ServizioStampa::destinazionePdf(m_cartella->file(QStringLiteral("lista.pdf")));
    QTest::mouseClick(t->btnStampa, Qt::LeftButton);
    // The destination is cleared at once, so later printing is not sent to this file.
    ServizioStampa::destinazionePdf(QString());
    QString titolo;
    QCOMPARE(SupportoListe::stampato(titolo), righe);
    QCOMPARE(titolo, QStringLiteral("Riepilogo referti in archivio"));
    QVERIFY(Messaggi::registro().isEmpty());
}

// The real windows need a full GUI application.
QTEST_MAIN(TestTrovaReferti)
#include "TestTrovaReferti.moc"
