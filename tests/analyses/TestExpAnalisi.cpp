// The analysis export on the real screen, opened from the card: the
// 13-column grid, and the file byte for byte for three records and for an
// empty archive.
#include "ArchivioAnalisiProva.h"
#include "analyses/AnalisiCliniche.h"
#include "analyses/ExpAnalisi.h"
#include "app/Instradamento.h"
#include "shell/GrigliaEsportazione.h"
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
#include <QPushButton>
#include <QTest>

using namespace ArchivioAnalisiProva;

namespace {
// The 12 header texts of the exported sheet with the width passed for each. The grid has one more
// column in front for the row number.
const QList<QPair<QByteArray, int>> intestazioni = {
    {"Referto n.", 250}, {"Data referto", 200}, {"Data prelievo", 200}, {"Esame", 280},
    {"Risultato", 250},  {"U.M.", 250},         {"Valori di riferimento", 280}, {"Esito", 250},
    {"Commento", 400},   {"Firmatario referto", 250}, {"Note", 400}, {"Risultato allarmante", 200}};

QByteArray atteso(const QList<QList<QByteArray>> &righe)
{
    // {1, 2} are the indices of "Data referto" and "Data prelievo". celleTestoEValore checks that
    // only these are value cells.
    return FoglioAtteso::file("Analisi Cliniche", intestazioni, righe, {1, 2}); // the two dates are values
}
} // namespace

class TestExpAnalisi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init();
    void cleanup();
    void treSchede();
    void archivioVuoto();
    void celleTestoEValore_data();
    void celleTestoEValore();
    void letturaInterrotta_data();
    void letturaInterrotta();

private:
    // Clicks the card's export button and runs corpo inside the modal export dialog that this
    // opens. Modale::intercetta hands over the dialog, and the card is hidden and the dialog
    // activated so clicks reach it. eseguito makes the test fail if no dialog appeared.
    void apri(const std::function<void(TfrmExpAnalisi *)> &corpo);
    QString archivio() const { return m_cartella->file(QStringLiteral("Paziente_CF_RSSMRA80A01H501U.asl")); }
    QString file() const { return m_cartella->file(QStringLiteral("Analisi_Cliniche.xls")); }
    // Both are created in init and deleted in cleanup, so every test starts with a new folder and
    // new screens.
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
};

void TestExpAnalisi::init()
{
    m_cartella = new Supporto::CartellaProva;
    m_schermi = new Supporto::SchermiProva;
    // The card reads its archive from the path in lblFile, so it must point into this test's
    // folder before any screen opens.
    Schermi::analisiCliniche()->lblFile->setText(archivio());
}

void TestExpAnalisi::cleanup()
{
    // The screens go first, while the folder they use still exists.
    delete m_schermi;
    delete m_cartella;
}

void TestExpAnalisi::apri(const std::function<void(TfrmExpAnalisi *)> &corpo)
{
    bool eseguito = false;
    Modale::intercetta([&](QDialog *d) {
        auto *e = qobject_cast<TfrmExpAnalisi *>(d);
        QVERIFY(e);
        Schermi::analisiCliniche()->hide();
        QApplication::setActiveWindow(e);
        QVERIFY(QTest::qWaitForWindowActive(e));
        corpo(e);
        eseguito = true;
    });
    TfrmAnalisiCliniche *c = Schermi::analisiCliniche();
    c->show();
    QTest::mouseClick(c->cmdEsporta, Qt::LeftButton);
    QVERIFY(eseguito);
}

void TestExpAnalisi::treSchede()
{
    // The first record has a blank-padded exam name. The second has characters needing escapes and
    // non-ASCII bytes. The third has almost every field missing.
    scriviArchivio(archivio(),
                   {analisi("07/04/2014", " Glicemia ", "95"),
                    record({{"NumRef", "R-2"}, {"Data", "08/04/2014"}, {"Esame", "Colesterolo"},
                            {"Esito", "FUORI NORMA"}, {"Note", "dieta < 30 g & \"grassi\""}, {"Allarme", "S\xEC"},
                            {"Commento", "Unit\xE0 da rivedere"}, {"Firmatario", "Dott. Verdi"}}),
                    record({{"Esame", "Vuota"}, {"Allarme", "??"}})});
    apri([&](TfrmExpAnalisi *e) {
        QCOMPARE(e->windowTitle(), QStringLiteral(" Esporta archivio analisi cliniche in Microsoft Excel"));
        QCOMPARE(e->panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
        const ModelloGriglia *m = e->grdRecords->modello();
        QCOMPARE(m->rowCount(), 3);
        QCOMPARE(m->columnCount(), 13);
        QCOMPARE(m->headerData(12, Qt::Horizontal).toString(), QStringLiteral("Risultato allarmante"));
        QCOMPARE(e->grdRecords->columnWidth(11), 350);
        // Column 0 holds the 1-based row number, so grid row 2 shows "3".
        QCOMPARE(m->testo(2, 0), QStringLiteral("3"));
        // " Glicemia " is shown trimmed.
        QCOMPARE(m->testo(0, 4), QStringLiteral("Glicemia"));
        QCOMPARE(m->testo(1, 12), QStringLiteral("S\u00EC"));
        QCOMPARE(m->testo(0, 12), QStringLiteral("No"));
        Messaggi::prossimaRisposta(true);
        // Two queued answers, one for each question the export asks. archivioVuoto answers false
        // to the second, and then no file is opened, so this second true is what opens it.
        Messaggi::prossimaRisposta(true);
        QTest::mouseClick(e->cmdEsporta, Qt::LeftButton);
    });
    // Referral date, unit, values and outcome were not passed explicitly here, so they come from
    // the analisi helper.
    QList<QByteArray> r1 = {"R-1", "07/04/2014", "07/04/2014", "Glicemia", "95", "mg/dl", "70-110",
                            "NELLA NORMA", "", "", "", "No"};
    QList<QByteArray> r2 = {"R-2", "", "08/04/2014", "Colesterolo", "", "", "", "FUORI NORMA",
                            "Unit\xE0 da rivedere", "Dott. Verdi", "dieta &lt; 30 g &amp; &quot;grassi&quot;", "S\xEC"};
    QList<QByteArray> r3 = {"", "", "", "Vuota", "", "", "", "", "", "", "", "??"};
    QCOMPARE(Supporto::leggiFile(file()), atteso({r1, r2, r3}));
    // The exported file is handed over for opening, with its path in double quotes.
    QCOMPARE(TMisc::aperti(), QStringList{QLatin1Char('"') + file() + QLatin1Char('"')});
}

void TestExpAnalisi::archivioVuoto()
{
    apri([&](TfrmExpAnalisi *e) {
        // With no archive records the grid still shows 10 rows, and the file gets 10 rows of 12
        // empty cells.
        QCOMPARE(e->grdRecords->modello()->rowCount(), 10);
        Messaggi::prossimaRisposta(true);
        // Declining the second question leaves the file written but not opened.
        Messaggi::prossimaRisposta(false);
        QTest::mouseClick(e->cmdEsporta, Qt::LeftButton);
    });
    QCOMPARE(Supporto::leggiFile(file()), atteso(QList<QList<QByteArray>>(10, QList<QByteArray>(12))));
    QVERIFY(TMisc::aperti().isEmpty());
    // After exporting with an empty archive, the archive path exists as a file.
    QVERIFY(QFile::exists(archivio()));
}

void TestExpAnalisi::celleTestoEValore_data()
{
    // The field, what it holds, the header cell (from 0) it lands in, and
    // the bytes of that cell in the file.
    QTest::addColumn<QByteArray>("campo");
    QTest::addColumn<QByteArray>("valore");
    QTest::addColumn<int>("colonna");
    QTest::addColumn<QByteArray>("cella");
    using FoglioAtteso::cellaTesto;
    // A leading zero, a 20-digit number, thousands dots, decimal commas, ranges and amounts all
    // stay text cells with their bytes as held.
    QTest::newRow("numero di referto con lo zero iniziale")
        << QByteArray("NumRef") << QByteArray("00179") << 0 << cellaTesto("00179");
    QTest::newRow("numero di 20 cifre")
        << QByteArray("NumRef") << QByteArray("80380000000000000005") << 0 << cellaTesto("80380000000000000005");
    QTest::newRow("risultato con il punto delle migliaia")
        << QByteArray("Risultato") << QByteArray("250.000") << 4 << cellaTesto("250.000");
    QTest::newRow("risultato con la virgola") << QByteArray("Risultato") << QByteArray("1,25") << 4 << cellaTesto("1,25");
    QTest::newRow("valori di riferimento")
        << QByteArray("Rife") << QByteArray("150.000 - 450.000") << 6 << cellaTesto("150.000 - 450.000");
    QTest::newRow("importo in un commento") << QByteArray("Commento") << QByteArray("80,00") << 8 << cellaTesto("80,00");
    // Only the two date fields produce value cells.
    QTest::newRow("data del prelievo")
        << QByteArray("Data") << QByteArray("07/04/2014") << 2 << FoglioAtteso::cellaValore("07/04/2014");
    QTest::newRow("data del referto")
        << QByteArray("DataRef") << QByteArray("08/04/2014") << 1 << FoglioAtteso::cellaValore("08/04/2014");
}

void TestExpAnalisi::celleTestoEValore()
{
    QFETCH(QByteArray, campo);
    QFETCH(QByteArray, valore);
    QFETCH(int, colonna);
    QFETCH(QByteArray, cella);
    // A single record with the exam set, so the checked field is the only other value in the row.
    scriviArchivio(archivio(), {record({{"Esame", "Piastrine"}, {campo.constData(), valore}})});
    apri([&](TfrmExpAnalisi *e) {
        Messaggi::prossimaRisposta(true);
        Messaggi::prossimaRisposta(false);
        QTest::mouseClick(e->cmdEsporta, Qt::LeftButton);
    });
    // Cells of the first data row of the file. There are 12 because the grid's row-number column
    // is not exported, so colonna uses header indices.
    const QList<QByteArray> celle = FoglioAtteso::celle(Supporto::leggiFile(file()), 0);
    QCOMPARE(celle.size(), 12);
    QCOMPARE(celle[colonna], cella);
    // The exam in cell 3 shows the row was read with the right alignment.
    QCOMPARE(celle[3], FoglioAtteso::cellaTesto("Piastrine"));
}

void TestExpAnalisi::letturaInterrotta_data()
{
    // The records of the archive (0: a folder where the archive should be),
    // the record from which reading fails, the grid's rows and those filled.
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("guastoDa");
    QTest::addColumn<int>("righe");
    QTest::addColumn<int>("piene");
    // With a folder in the archive's place, reading fails at once and the grid keeps 10 empty
    // rows.
    QTest::newRow("cartella al posto del file") << 0 << -1 << 10 << 0;
    // Reading proceeds in blocks of 419. The fault at record 900 falls in the third block (838 to
    // 1256), so only 2 × 419 = 838 rows are filled.
    QTest::newRow("guasto a met\u00E0 lettura") << 1000 << 900 << 1000 << 838; // two blocks of 419 read
}

void TestExpAnalisi::letturaInterrotta()
{
    // A grid that could not be filled whole says so when shown, and again
    // before the file is written.
    QFETCH(int, n);
    QFETCH(int, guastoDa);
    QFETCH(int, righe);
    QFETCH(int, piene);
    if (n == 0) {
        // Creates a directory at the archive's path, which is what makes reading fail for this
        // row.
        QVERIFY(QDir().mkpath(archivio()));
    } else {
        QList<QByteArray> r;
        for (int i = 0; i < n; ++i)
            r << record({{"Esame", "Esame " + QByteArray::number(i)}});
        scriviArchivio(archivio(), r);
    }
    // Makes archive reading fail from record guastoDa on, for as long as guasto lives, which
    // covers the whole export.
    ArchivioGuasto::DaRecord guasto(guastoDa);
    apri([&](TfrmExpAnalisi *e) {
        // Waits, because the warning can arrive after the dialog is already active.
        QTRY_COMPARE(Messaggi::registro().size(), 1);
        QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Messaggio);
        QCOMPARE(Messaggi::registro()[0].testo, ArchivioGuasto::testoGriglia);
        const ModelloGriglia *m = e->grdRecords->modello();
        QCOMPARE(m->rowCount(), righe);
        int lette = 0;
        // Counts the leading rows with a non-empty exam column (4). This stops at the first row
        // that was not filled.
        while (lette < righe && !m->testo(lette, 4).isEmpty())
            ++lette;
        QCOMPARE(lette, piene);
        Messaggi::prossimaRisposta(true);
        Messaggi::prossimaRisposta(false);
        QTest::mouseClick(e->cmdEsporta, Qt::LeftButton);
    });
    // The warning when the grid is shown, the same warning before writing, and then the questions
    // answered above.
    QCOMPARE(Messaggi::registro().size(), 4);
    QCOMPARE(Messaggi::registro()[1].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[1].testo, ArchivioGuasto::testoGriglia);
    QCOMPARE(Messaggi::registro()[2].tipo, Messaggi::Tipo::Domanda);
    // One <tr> per grid row plus the header row, so rows left empty are still exported.
    QCOMPARE(int(Supporto::leggiFile(file()).count("<tr>")), righe + 1);
}

QTEST_MAIN(TestExpAnalisi)
#include "TestExpAnalisi.moc"
