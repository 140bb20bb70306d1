// The report export on the real window: the preview grid, its read-only
// and editable columns, the file byte for byte, the status band and help.
#include "FixtureReferti.h"
#include "reports/ExpReferti.h"
#include "reports/Referti.h"
#include "shell/GrigliaEsportazione.h"
#include "shell/Guida.h"
#include "app/Instradamento.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "shell/OpenURL.h"
#include "shell/Schermi.h"
#include "support/ArchivioGuasto.h"
#include "support/FoglioAtteso.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace FixtureReferti;

namespace {
// The fixed start of every export: an HTML page declared as windows-1252, with Excel workbook
// options that name the sheet. It ends by opening the table and the header row. Files are compared
// to it byte for byte.
const QByteArray testa =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>Riepilogo Referti</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head>"
    "<body><table x:str><tr>";

// Builds the 19 header cells, bold and left-aligned, each with its width, and closes the header
// row. "Modalit\xE0" holds à as one byte, as the charset declared in testa requires.
QByteArray intestazione()
{
    const std::pair<QByteArray, int> celle[] = {
        {"Referto n.", 200},           {"Data emissione", 180},      {"Luogo", 250},
        {"Ora inizio", 180},           {"Ora fine", 180},            {"Estremi richiesta", 250},
        {"Medico richiedente", 250},   {"Tipologia prestazione", 250}, {"Cognome e nome Paziente", 250},
        {"Sesso", 100},                {"Data di nascita", 180},     {"Codice fiscale", 200},
        {"Recapito preferenziale", 250}, {"Tessera sanitaria n.", 250}, {"ASL di provenienza", 250},
        {"Importo in euro", 200},      {"Modalit\xE0 di pagamento", 250}, {"Medico refertatore", 250},
        {"Emergenza", 100}};
    QByteArray r;
    for (const auto &[titolo, larghezza] : celle)
        r += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(larghezza) + ">"
             + titolo + "</td>";
    return r + "</tr>";
}

// The dates, the times and the amount are values; every other cell is
// kept as typed.
const QList<int> valori = {1, 3, 4, 10, 15};

// Cells at indices 1, 3, 4, 10 and 15 (date of issue, start time, end time, date of birth, amount)
// go through cellaValore; every other index goes through cellaTesto.
QByteArray riga(const QList<QByteArray> &celle)
{
    QByteArray r = "<tr>";
    for (int c = 0; c < celle.size(); ++c)
        r += valori.contains(c) ? FoglioAtteso::cellaValore(celle[c]) : FoglioAtteso::cellaTesto(celle[c]);
    return r + "</tr>";
}

const QByteArray coda = "</table></body></html>";

// The first record fills every exported field, plus StudioMedico, Sintomi and File01, which the
// export does not write. The second has blanks around its number, type and patient and an '&' in
// the payment field. The third stores an empty Emergenza.
QList<QByteArray> tre()
{
    return {
        record({{"StudioMedico", "Studio Neri"}, {"NumFatt", "1/2025"}, {"Data", "02/01/2025"}, {"Luogo", "Roma"},
                {"OraInizio", "09:00"}, {"OraFine", "09:30"}, {"EstremiRic", "Prot. 1"}, {"MedicoRic", "Dr. Bruni"},
                {"Tipologia", "Visita"}, {"Importo", "50,00"}, {"Paziente", "Rossi Mario"}, {"Sesso", "M"},
                {"DataNasc", "01/01/1980"}, {"CodFisc", "RSSMRA80A01H501U"}, {"Recapito", "06 1234"},
                {"Tessera", "8038000"}, {"Asl", "RM1"}, {"Pagamento", "Contanti"}, {"MedicoRef", "Dr. Neri"},
                {"Sintomi", "febbre"}, {"Emergenza", "S\xEC"}, {"File01", "eco.pdf"}}),
        record({{"NumFatt", " 2/2025 "}, {"Data", "03/01/2025"}, {"Tipologia", "Ecografia  "},
                {"Paziente", "  Nicol\xF2 Ren\xE8"}, {"Importo", "0,00"}, {"Pagamento", "Bonifico & assegno"}}),
        record({{"NumFatt", "3/2025"}, {"Data", "04/01/2025"}, {"Paziente", "Verdi Lia"}, {"Emergenza", ""}}),
    };
}

// The expected file for tre(). The second row is trimmed and its '&' becomes "&amp;". Its flag is
// "No" because record() writes that unless told otherwise, while the third row's empty flag stays
// empty. pazientePrimo lets cellaModificata put its edited name in the first row.
QByteArray fileTre(const QByteArray &pazientePrimo = "Rossi Mario")
{
    return testa + intestazione()
           + riga({"1/2025", "02/01/2025", "Roma", "09:00", "09:30", "Prot. 1", "Dr. Bruni", "Visita", pazientePrimo,
                   "M", "01/01/1980", "RSSMRA80A01H501U", "06 1234", "8038000", "RM1", "50,00", "Contanti",
                   "Dr. Neri", "S\xEC"})
           + riga({"2/2025", "03/01/2025", "", "", "", "", "", "Ecografia", "Nicol\xF2 Ren\xE8", "", "", "", "", "",
                   "", "0,00", "Bonifico &amp; assegno", "", "No"})
           + riga({"3/2025", "04/01/2025", "", "", "", "", "", "", "Verdi Lia", "", "", "", "", "", "", "", "", "",
                   ""})
           + coda;
}
} // namespace

// Each test writes an archive into a fresh folder, then opens a new export window. Before each
// click it queues the answers for the questions the click asks, and afterwards it checks the
// Messaggi log, the written file and TMisc::aperti.
class TestExpReferti : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    // Each test gets a new test folder and new screens, and the reports screen's lblFile gets the
    // archive path. The export window shown later reads the archive found at that path.
    void init();
    void cleanup();

    void griglia();
    void esportaTre();
    void esportaArchivioVuoto();
    void cellaModificata();
    void celleTestoEValore_data();
    void celleTestoEValore();
    void colonneInSolaLettura();
    void esportaFallita_data();
    void esportaFallita();
    void letturaInterrotta_data();
    void letturaInterrotta();
    void barraDiStatoEGuida();

private:
    TfrmExpReferti *apri();
    void esporta(bool apriDopo);
    QString archivio() const { return m_cartella->file(QStringLiteral("2025.ref")); }
    QString file() const { return m_cartella->file(QStringLiteral("Referti.xls")); }
    void scrivi(int riga, int colonna, const QString &testo);
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
    TfrmExpReferti *t = nullptr;
};

void TestExpReferti::init()
{
    m_cartella = new Supporto::CartellaProva;
    m_schermi = new Supporto::SchermiProva;
    Schermi::referti()->lblFile->setText(archivio());
}

// The window is deleted first, then the screens and the folder, the reverse of their creation.
void TestExpReferti::cleanup()
{
    delete t;
    t = nullptr;
    delete m_schermi;
    delete m_cartella;
}

// A second call replaces any window still open. If the window does not become active, only a
// warning is printed and the test goes on.
TfrmExpReferti *TestExpReferti::apri()
{
    delete t;
    t = new TfrmExpReferti;
    t->show();
    QApplication::setActiveWindow(t);
    if (!QTest::qWaitForWindowActive(t))
        qWarning("window not active");
    return t;
}

// The export asks two questions in turn: whether to export now, answered yes, and whether to open
// the file, answered with apriDopo.
void TestExpReferti::esporta(bool apriDopo)
{
    Messaggi::prossimaRisposta(true);
    Messaggi::prossimaRisposta(apriDopo);
    QTest::mouseClick(t->cmdEsporta, Qt::LeftButton);
}

// Types into a cell as a user does: click on it, type, Enter.
void TestExpReferti::scrivi(int riga, int colonna, const QString &testo)
{
    GrigliaEsportazione *g = t->grdRecords;
    const QModelIndex i = g->model()->index(riga, colonna);
    g->scrollTo(i);
    // The click selects the cell and gives the grid focus, so the keys below go to the grid.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    // The first key opens the cell's editor; the others go to the editor.
    QTest::keyClicks(QApplication::focusWidget(), testo.left(1));
    QTest::keyClicks(QApplication::focusWidget(), testo.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), g); // the editor commits and closes on the next turn
}

// The grid has 20 columns, one more than the file. Column 0 numbers the rows 1, 2, 3, and every
// field sits one column to the right of its file index: the patient is 9, the payment mode 17, the
// flag 19.
void TestExpReferti::griglia()
{
    scriviArchivio(archivio(), tre());
    apri();
    QCOMPARE(t->windowTitle(), QStringLiteral(" Esporta archivio referti in Microsoft Excel"));
    const QAbstractItemModel *m = t->grdRecords->model();
    QCOMPARE(m->rowCount(), 3);
    QCOMPARE(m->columnCount(), 20);
    QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
    QCOMPARE(m->headerData(17, Qt::Horizontal).toString(), QStringLiteral("Modalit\u00E0 di pagamento"));
    QCOMPARE(t->grdRecords->columnWidth(0), 60);
    QCOMPARE(t->grdRecords->columnWidth(10), 80);
    QCOMPARE(t->grdRecords->columnWidth(14), 200);
    QStringList numeri, emergenze;
    for (int r = 0; r < 3; ++r) {
        numeri << m->index(r, 0).data().toString();
        emergenze << m->index(r, 19).data().toString();
    }
    QCOMPARE(numeri, (QStringList{"1", "2", "3"}));
    QCOMPARE(emergenze, (QStringList{"S\u00EC", "No", ""}));
    QCOMPARE(m->index(1, 9).data().toString(), QStringLiteral("Nicol\u00F2 Ren\u00E8")); // trimmed
    QVERIFY(t->grdRecords->alternatingRowColors());
}

// The first export is answered no to the open question, so nothing is opened. The second is
// answered yes, and the file path is recorded wrapped in double quotes.
void TestExpReferti::esportaTre()
{
    scriviArchivio(archivio(), tre());
    apri();
    esporta(false);
    QCOMPARE(Supporto::leggiFile(file()), fileTre());
    QCOMPARE(Messaggi::registro().size(), 2);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Domanda);
    QCOMPARE(Messaggi::registro()[0].testo,
             QStringLiteral("L'esportazione dei dati in Excel pu\u00F2 richiedere diversi minuti a seconda del numero "
                            "di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"));
    QCOMPARE(Messaggi::registro()[1].testo,
             QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il "
                            "file di Excel?"));
    QVERIFY(TMisc::aperti().isEmpty());
    // Yes to the second question opens the file.
    esporta(true);
    QCOMPARE(TMisc::aperti(), QStringList{QLatin1Char('"') + file() + QLatin1Char('"')});
}

// With no archive the grid shows 10 empty rows. The export writes them as 10 rows of 19 empty
// cells, each empty value cell still going through cellaValore.
void TestExpReferti::esportaArchivioVuoto()
{
    apri(); // no archive yet: it is created empty
    QCOMPARE(QFileInfo(archivio()).size(), 0);
    QCOMPARE(t->grdRecords->model()->rowCount(), 10);
    QCOMPARE(t->grdRecords->model()->index(0, 0).data().toString(), QString());
    esporta(false);
    QByteArray atteso = testa + intestazione();
    for (int r = 0; r < 10; ++r)
        atteso += riga(QList<QByteArray>(19));
    atteso += coda;
    QCOMPARE(Supporto::leggiFile(file()), atteso);
}

// The edited cell reaches the file, while the archive stays byte for byte as it was. The edit
// lives only in the grid.
void TestExpReferti::cellaModificata()
{
    scriviArchivio(archivio(), tre());
    const QByteArray prima = Supporto::leggiFile(archivio());
    apri();
    scrivi(0, 9, QStringLiteral("Rossi Mario Jr."));
    QCOMPARE(t->grdRecords->model()->index(0, 9).data().toString(), QStringLiteral("Rossi Mario Jr."));
    esporta(false);
    QCOMPARE(Supporto::leggiFile(file()), fileTre("Rossi Mario Jr."));
    QCOMPARE(Supporto::leggiFile(archivio()), prima);
}

// Strings that a spreadsheet could read as numbers stay text cells: a leading zero, 20 digits, a
// thousands dot. Only the date, the time and the amount are value cells. The column is the file's
// index, one less than the grid's.
void TestExpReferti::celleTestoEValore_data()
{
    // The field, what it holds, the header cell (from 0) it lands in, and
    // the bytes of that cell in the file.
    QTest::addColumn<QByteArray>("campo");
    QTest::addColumn<QByteArray>("valore");
    QTest::addColumn<int>("colonna");
    QTest::addColumn<QByteArray>("cella");
    using FoglioAtteso::cellaTesto;
    using FoglioAtteso::cellaValore;
    QTest::newRow("numero di referto") << QByteArray("NumFatt") << QByteArray("7/2025") << 0 << cellaTesto("7/2025");
    QTest::newRow("recapito con lo zero iniziale")
        << QByteArray("Recapito") << QByteArray("0612345678") << 12 << cellaTesto("0612345678");
    QTest::newRow("tessera di 20 cifre")
        << QByteArray("Tessera") << QByteArray("80380000000000000001") << 13 << cellaTesto("80380000000000000001");
    QTest::newRow("punto delle migliaia")
        << QByteArray("EstremiRic") << QByteArray("1.250") << 5 << cellaTesto("1.250");
    QTest::newRow("data di emissione") << QByteArray("Data") << QByteArray("02/01/2025") << 1
                                       << cellaValore("02/01/2025");
    QTest::newRow("ora di inizio") << QByteArray("OraInizio") << QByteArray("09:30") << 3 << cellaValore("09:30");
    QTest::newRow("importo") << QByteArray("Importo") << QByteArray("80,00") << 15 << cellaValore("80,00");
}

void TestExpReferti::celleTestoEValore()
{
    QFETCH(QByteArray, campo);
    QFETCH(QByteArray, valore);
    QFETCH(int, colonna);
    QFETCH(QByteArray, cella);
    scriviArchivio(archivio(), {record({{"Paziente", "Rossi Mario"}, {campo.constData(), valore}})});
    apri();
    esporta(false);
    // The cells of the first data row of the written file; a full row has 19.
    const QList<QByteArray> celle = FoglioAtteso::celle(Supporto::leggiFile(file()), 0);
    QCOMPARE(celle.size(), 19);
    QCOMPARE(celle[colonna], cella);
    QCOMPARE(celle[8], FoglioAtteso::cellaTesto("Rossi Mario"));
}

// The grid's columns 0, 2, 4, 6 and 7 are read-only: the row number, the date of issue, the start
// time, the request details and the referring doctor. Every other column can be edited.
void TestExpReferti::colonneInSolaLettura()
{
    scriviArchivio(archivio(), tre());
    apri();
    const QAbstractItemModel *m = t->grdRecords->model();
    const QList<int> solaLettura = {0, 2, 4, 6, 7};
    for (int c = 0; c < 20; ++c)
        QCOMPARE(bool(m->flags(m->index(0, c)) & Qt::ItemIsEditable), !solaLettura.contains(c));
    // Typing into the read-only date cell leaves the value as it was read.
    scrivi(0, 2, QStringLiteral("31/12/2025"));
    QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("02/01/2025"));
}

void TestExpReferti::esportaFallita_data()
{
    QTest::addColumn<bool>("protetto");
    QTest::newRow("a folder where the file should go") << false;
    // A rename over it would go through (for root too): the mode decides.
    QTest::newRow("a read-only file from an earlier export") << true;
}

// In both cases the open question is answered yes, yet the second message is the failure notice
// and nothing is opened. A read-only file from an earlier export keeps its old content.
void TestExpReferti::esportaFallita()
{
    QFETCH(bool, protetto);
    scriviArchivio(archivio(), tre());
    if (protetto) {
        // Read-only for owner, group and others, so only the file mode blocks the write.
        Supporto::scriviFile(file(), "vecchio");
        QVERIFY(QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    } else {
        QVERIFY(QDir().mkpath(file()));
    }
    apri();
    esporta(true);
    QCOMPARE(Messaggi::registro().size(), 2);
    QCOMPARE(Messaggi::registro()[1].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[1].testo,
             QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file "
                            "di Excel non sia gi\u00E0 aperto."));
    QVERIFY(TMisc::aperti().isEmpty());
    if (protetto)
        QCOMPARE(Supporto::leggiFile(file()), QByteArray("vecchio"));
}

void TestExpReferti::letturaInterrotta_data()
{
    // From which record reading fails (-1: the archive is a folder), the
    // grid's rows and the report numbers read into it.
    QTest::addColumn<int>("guastoDa");
    QTest::addColumn<int>("righe");
    QTest::addColumn<QStringList>("numeri");
    QTest::newRow("cartella al posto del file") << -1 << 10 << QStringList{};
    // Reads fail from record 2 (counting from 0), so the grid has 3 rows: the first two filled and
    // the third empty.
    QTest::newRow("guasto a met\u00E0 lettura") << 2 << 3 << QStringList{"1/2025", "2/2025", ""};
}

void TestExpReferti::letturaInterrotta()
{
    // A grid that could not be filled whole says so when shown, and again
    // before the file is written.
    QFETCH(int, guastoDa);
    QFETCH(int, righe);
    QFETCH(QStringList, numeri);
    if (guastoDa < 0)
        QVERIFY(QDir().mkpath(archivio()));
    else
        scriviArchivio(archivio(), tre());
    ArchivioGuasto::DaRecord guasto(guastoDa);
    apri();
    // The warning comes after the window is shown, so the log is polled until it holds one entry.
    QTRY_COMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[0].testo, ArchivioGuasto::testoGriglia);
    const QAbstractItemModel *m = t->grdRecords->model();
    QCOMPARE(m->rowCount(), righe);
    QStringList letti;
    // Column 1 holds the report number; column 0 is the row counter.
    for (int r = 0; r < numeri.size(); ++r)
        letti << m->index(r, 1).data().toString();
    QCOMPARE(letti, numeri);
    esporta(false);
    // Four entries in all: the warning when the window is shown, the warning again, the export
    // question, and one more after the export.
    QCOMPARE(Messaggi::registro().size(), 4);
    QCOMPARE(Messaggi::registro()[1].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[1].testo, ArchivioGuasto::testoGriglia);
    QCOMPARE(Messaggi::registro()[2].tipo, Messaggi::Tipo::Domanda);
    // One <tr> for each grid row plus the header row: 4 for three rows, 11 for the folder case's
    // ten empty rows.
    QCOMPARE(int(Supporto::leggiFile(file()).count("<tr>")), righe + 1);
}

// Hovering a button shows its hint in panInfo; the grid and the gap between the buttons clear it.
// F1 opens the help dialog, which is caught through Modale, read, and rejected.
void TestExpReferti::barraDiStatoEGuida()
{
    apri();
    QCOMPARE(t->panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    const std::pair<QWidget *, QString> tasti[] = {
        {t->cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel.")},
        {t->cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto. (F1)")},
        {t->cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro.")}};
    for (const auto &[w, testo] : tasti) {
        QTest::mouseMove(w);
        QCOMPARE(t->panInfo->text(), testo);
        QTest::mouseMove(t->grdRecords->viewport());
        QCOMPARE(t->panInfo->text(), QString());
        // Going back onto the button first makes sure that the clearing checked next comes from
        // the gap and not from the grid.
        QTest::mouseMove(w);
        QTest::mouseMove(t, QPoint(t->width() / 2, t->cmdEsci->geometry().center().y())); // between the buttons
        QCOMPARE(t->panInfo->text(), QString());
    }
    QString titolo, testo;
    Modale::intercetta([&](QDialog *d) {
        auto *g = static_cast<TfrmGuida *>(d);
        titolo = g->lblTitolo->text();
        testo = g->txtGuida->toPlainText();
        d->reject();
    });
    QTest::keyClick(t, Qt::Key_F1);
    QCOMPARE(titolo, QStringLiteral("Esportazione archivio referti in Microsoft Excel."));
    QCOMPARE(testo.count(QStringLiteral("\n\n")), 2);
    QVERIFY(testo.startsWith(QStringLiteral("Il pulsante Esporta archivio consente")));
    QVERIFY(testo.contains(QStringLiteral("un file in formato XLS contenente")));
    QCOMPARE(TfrmExpReferti::testoGuida().count(QStringLiteral("\r\n\r\n")), 2);
    QTest::mouseClick(t->cmdEsci, Qt::LeftButton);
    // Esci hides the window.
    QVERIFY(!t->isVisible());
}

// QTEST_MAIN with a full application, since these tests show windows and send mouse and key
// events.
QTEST_MAIN(TestExpReferti)
#include "TestExpReferti.moc"
