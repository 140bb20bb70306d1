// The patient export on the real screen: the preview grid filled from the
// archive, the file compared byte for byte with the expected envelope, an
// edited cell, the hints and the help.
#include "FixturePazienti.h"
#include "patients/Clienti.h"
#include "patients/ExpClienti.h"
#include "shell/GrigliaEsportazione.h"
#include "shell/Guida.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "shell/OpenURL.h"
#include "app/Instradamento.h"
#include "shell/Schermi.h"
#include "support/ArchivioGuasto.h"
#include "support/FoglioAtteso.h"
#include "support/Supporto.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace FixturePazienti;

namespace {

const QList<QPair<QByteArray, int>> intestazioni = {
    {"Paziente", 250},          {"Data di nascita", 200},      {"Comune di nascita", 250},
    {"Tel. preferenziale", 250}, {"Indirizzo di residenza", 300}, {"Comune di residenza", 250},
    {"Professione", 250},       {"Tel. casa", 250},            {"Tel. ufficio", 250},
    {"Tel. cellulare", 250},    {"Fax", 250},                  {"E-mail", 250},
    {"Codice fiscale", 250},    {"Partita IVA", 250},          {"Tessera sanitaria n.", 400},
    {"ASL", 250},               {"Vaccinazioni", 400},         {"Patologie", 400},
    {"Allergie e intolleranze", 400}, {"Farmaci assunti", 400}, {"Interventi subiti", 400},
    {"Protesi", 400},           {"Handicap psicomotori", 400}, {"Questioni in sospeso", 400},
    {"Note", 400}};

QByteArray atteso(const QList<QList<QByteArray>> &righe)
{
    // Each inner list holds the 25 file cells of one row, in the order of intestazioni and already
    // escaped as they appear in the file; a grid column c lands in file cell c - 1, because the
    // grid has an extra numbering column 0.
    return FoglioAtteso::file("Archivio Pazienti", intestazioni, righe, {1}); // the date of birth is a value
}

// One row of 25 empty cells, one per header, which the tests fill by file index before passing it
// to atteso.
QList<QByteArray> vuota() { return QList<QByteArray>(25); }

// A double click on a grid cell, through the viewport.
void doppioClic(QAbstractItemView *g, int riga, int colonna)
{
    const QModelIndex i = g->model()->index(riga, colonna);
    // Column 25 may lie outside the viewport, and the rectangle of a cell that is not shown would
    // give a point outside it, so the cell is scrolled in first.
    g->scrollTo(i);
    const QPoint p = g->visualRect(i).center();
    // The single click makes the cell current before the double click, as the first half of a real
    // double click does.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
}

} // namespace

// Each slot runs between init and cleanup, so each gets its own test folder and screens and starts
// from the patient card.
class TestExpClienti : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init();
    void cleanup();

    void grigliaEFile();
    void archivioVuoto();
    void cellaModificata();
    void celleTestoEValore_data();
    void celleTestoEValore();
    void letturaInterrotta_data();
    void letturaInterrotta();
    void suggerimentiEGuida();

private:
    // Opens the export from the patient card and runs the body on it.
    void apri(const std::function<void(TfrmExpClienti *)> &corpo);
    QString file() const { return m_cartella->file(QStringLiteral("Pazienti.xls")); }
    // Created in init and deleted in cleanup, so no state passes from one test to the next.
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
};

void TestExpClienti::init()
{
    m_cartella = new Supporto::CartellaProva;
    m_schermi = new Supporto::SchermiProva;
    // Brings up the patient card before each test, so that apri can click its Esporta button.
    Schermi::passa(Schermi::istanza<TfrmClienti>(), nullptr);
}

void TestExpClienti::cleanup()
{
    delete m_schermi;
    delete m_cartella;
}

void TestExpClienti::apri(const std::function<void(TfrmExpClienti *)> &corpo)
{
    // A QVERIFY that fails inside the lambda returns only from the lambda, so eseguito stays false
    // and the check after the click fails the test.
    bool eseguito = false;
    // The body runs inside the interception, while the export dialog is open; the check after the
    // click shows that this happens before mouseClick returns.
    Modale::intercetta([&](QDialog *d) {
        auto *e = qobject_cast<TfrmExpClienti *>(d);
        QVERIFY(e);
        // Pointer moves reach the top window under the pointer: keep the
        // maximised card from lying under the dialog.
        Schermi::istanza<TfrmClienti>()->hide();
        // Focus, key clicks and QApplication::focusWidget below depend on the dialog being the
        // active window.
        QApplication::setActiveWindow(e);
        QVERIFY(QTest::qWaitForWindowActive(e));
        corpo(e);
        eseguito = true;
    });
    QTest::mouseClick(Schermi::istanza<TfrmClienti>()->cmdEsporta, Qt::LeftButton);
    QVERIFY(eseguito);
}

void TestExpClienti::grigliaEFile()
{
    // The first record has spaces around the name, a Latin-1 byte in the town and characters in
    // Note that the file must escape; the second has only a name and a tax code.
    scriviArchivio(m_cartella->file(QStringLiteral("Pazienti.pro")),
                   {record({{"Paziente", "  Rossi Mario "}, {"DataNasc", "01/02/1980"}, {"ComuneNasc", "Roma"},
                            {"ComuneRes", "Forl\xEC"}, {"ProvRes", "FC"}, {"Tessera", "T123"}, {"Gruppo", "0+"},
                            {"Note", "pressione < 140 & \"ok\""}, {"Ricontatta", "S\xEC"}}),
                    record({{"Paziente", "Bianchi Anna"}, {"CodFisc", "BNCNNA70A41H501X"}})});
    apri([&](TfrmExpClienti *e) {
        const ModelloGriglia *m = e->grdRecords->modello();
        QCOMPARE(m->rowCount(), 2);
        // Grid column 0 numbers the rows, and columns 1 to 25 match the 25 file headers.
        QCOMPARE(m->columnCount(), 26);
        // The grid header differs from the file header for the same data, "Comune di nascita".
        QCOMPARE(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Comune / Stato estero di nascita"));
        QCOMPARE(e->grdRecords->columnWidth(25), 350);
        QCOMPARE(e->grdRecords->verticalHeader()->defaultSectionSize(), 21);
        QCOMPARE(m->testo(0, 0), QStringLiteral("1"));
        QCOMPARE(m->testo(1, 0), QStringLiteral("2"));
        QCOMPARE(m->testo(0, 1), QStringLiteral("Rossi Mario"));
        // The grid keeps the trailing space of the joined birth place, while the file cell is
        // trimmed: "Roma " becomes "Roma".
        QCOMPARE(m->testo(0, 3), QStringLiteral("Roma "));
        // The byte \xEC is read as ì, and town and province are joined by one space.
        QCOMPARE(m->testo(0, 6), QStringLiteral("Forlì FC"));
        QCOMPARE(m->testo(0, 15), QStringLiteral("T123 - Gruppo: 0+"));
        // With no card number and no group, only the joining text is left; the file trims it to "-
        // Gruppo:".
        QCOMPARE(m->testo(1, 15), QStringLiteral(" - Gruppo: "));
        QCOMPARE(m->testo(1, 13), QStringLiteral("BNCNNA70A41H501X"));

        // Two answers are queued: the first for the question before the file is written, the
        // second for the offer to open it, here accepted, so the last check expects the file among
        // those opened.
        Messaggi::prossimaRisposta(true);
        Messaggi::prossimaRisposta(true);
        QTest::mouseClick(e->cmdEsporta, Qt::LeftButton);
    });
    QList<QByteArray> r1 = vuota(), r2 = vuota();
    r1[0] = "Rossi Mario";
    r1[1] = "01/02/1980";
    r1[2] = "Roma";
    r1[5] = "Forl\xEC FC";
    r1[14] = "T123 - Gruppo: 0+";
    r1[24] = "pressione &lt; 140 &amp; &quot;ok&quot;";
    r2[0] = "Bianchi Anna";
    r2[12] = "BNCNNA70A41H501X";
    r2[14] = "- Gruppo:";
    QCOMPARE(Supporto::leggiFile(file()), atteso({r1, r2}));
    // The opened path is wrapped in double quotes.
    QCOMPARE(TMisc::aperti(), QStringList{QLatin1Char('"') + file() + QLatin1Char('"')});
}

void TestExpClienti::archivioVuoto()
{
    apri([&](TfrmExpClienti *e) {
        // With no archive the grid still shows 10 rows, and column 0 numbers only rows that hold a
        // record.
        QCOMPARE(e->grdRecords->modello()->rowCount(), 10);
        QCOMPARE(e->grdRecords->modello()->testo(0, 0), QString());
        Messaggi::prossimaRisposta(true);
        Messaggi::prossimaRisposta(false);
        QTest::mouseClick(e->cmdEsporta, Qt::LeftButton);
    });
    QCOMPARE(Supporto::leggiFile(file()), atteso(QList<QList<QByteArray>>(10, vuota())));
    // The second answer was no, so nothing is opened.
    QVERIFY(TMisc::aperti().isEmpty());
    // The missing archive was created empty.
    QVERIFY(QFile::exists(m_cartella->file(QStringLiteral("Pazienti.pro"))));
}

void TestExpClienti::cellaModificata()
{
    const QString archivio = m_cartella->file(QStringLiteral("Pazienti.pro"));
    scriviArchivio(archivio, {record({{"Paziente", "Rossi Mario"}, {"Note", "vecchia"}})});
    // The archive bytes taken before editing show at the end that edits in the grid change only
    // the export, never the archive.
    const QByteArray prima = Supporto::leggiFile(archivio);
    apri([&](TfrmExpClienti *e) {
        GrigliaEsportazione *g = e->grdRecords;
        // Note (editable): double click, type, Enter.
        doppioClic(g, 0, 25);
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit *>(editor));
        // Ctrl+A selects the old text "vecchia", so the typed text replaces it instead of adding
        // to it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        // The spaces and angle brackets reach the file trimmed and escaped: "nuova &lt;nota&gt;".
        QTest::keyClicks(editor, QStringLiteral("  nuova <nota>  "));
        QTest::keyClick(editor, Qt::Key_Return);
        // Paziente (read-only): a double click opens no editor and keys change nothing.
        doppioClic(g, 0, 1);
        QVERIFY(!qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xyz"));
        QCOMPARE(g->modello()->testo(0, 1), QStringLiteral("Rossi Mario"));
        // Questioni (editable), typed without a double click.
        g->setCurrentIndex(g->model()->index(0, 24));
        // A printable key on an editable current cell opens the editor with that key already in
        // it, so "r" followed by "ichiamare" gives "richiamare".
        QTest::keyClicks(g, QStringLiteral("r"));
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ichiamare"));
        // Exporting with the editor still open takes what it holds.
        Messaggi::prossimaRisposta(true);
        Messaggi::prossimaRisposta(false);
        QTest::mouseClick(e->cmdEsporta, Qt::LeftButton);
    });
    QList<QByteArray> r = vuota();
    r[0] = "Rossi Mario";
    // Even an empty card number leaves the trimmed joining text in cell 14.
    r[14] = "- Gruppo:";
    r[23] = "richiamare";
    r[24] = "nuova &lt;nota&gt;";
    QCOMPARE(Supporto::leggiFile(file()), atteso({r}));
    QCOMPARE(Supporto::leggiFile(archivio), prima);
}

void TestExpClienti::celleTestoEValore_data()
{
    // The field, what it holds, the header cell (from 0) it lands in, and
    // the bytes of that cell in the file.
    QTest::addColumn<QByteArray>("campo");
    QTest::addColumn<QByteArray>("valore");
    QTest::addColumn<int>("colonna");
    QTest::addColumn<QByteArray>("cella");
    using FoglioAtteso::cellaTesto;
    // colonna is a file index, one less than the grid column; every row but the last must stay a
    // text cell even where the content looks like a number, a date-free amount or a thousands
    // figure.
    QTest::newRow("partita IVA con lo zero iniziale")
        << QByteArray("PartitaIva") << QByteArray("07654320634") << 13 << cellaTesto("07654320634");
    QTest::newRow("telefono con lo zero iniziale")
        << QByteArray("TelCasa") << QByteArray("0612345678") << 7 << cellaTesto("0612345678");
    QTest::newRow("numero di 20 cifre")
        << QByteArray("Fax") << QByteArray("80380000000000000001") << 10 << cellaTesto("80380000000000000001");
    QTest::newRow("punto delle migliaia in una nota")
        << QByteArray("Note") << QByteArray("piastrine 250.000") << 24 << cellaTesto("piastrine 250.000");
    QTest::newRow("numero con il punto delle migliaia")
        << QByteArray("Questioni") << QByteArray("1.250") << 23 << cellaTesto("1.250");
    QTest::newRow("importo in un testo libero")
        << QByteArray("Patologie") << QByteArray("80,00") << 17 << cellaTesto("80,00");
    QTest::newRow("data di nascita, un valore")
        << QByteArray("DataNasc") << QByteArray("01/02/1980") << 1 << FoglioAtteso::cellaValore("01/02/1980");
}

void TestExpClienti::celleTestoEValore()
{
    QFETCH(QByteArray, campo);
    QFETCH(QByteArray, valore);
    QFETCH(int, colonna);
    QFETCH(QByteArray, cella);
    scriviArchivio(m_cartella->file(QStringLiteral("Pazienti.pro")),
                   {record({{"Paziente", "Rossi Mario"}, {campo.constData(), valore}})});
    apri([&](TfrmExpClienti *e) {
        Messaggi::prossimaRisposta(true);
        Messaggi::prossimaRisposta(false);
        QTest::mouseClick(e->cmdEsporta, Qt::LeftButton);
    });
    // Parses the cells of the first data row of the written file.
    const QList<QByteArray> celle = FoglioAtteso::celle(Supporto::leggiFile(file()), 0);
    QCOMPARE(celle.size(), 25);
    QCOMPARE(celle[colonna], cella);
    // Confirms that the parsed row is the record written, not the header.
    QCOMPARE(celle[0], FoglioAtteso::cellaTesto("Rossi Mario"));
}

void TestExpClienti::letturaInterrotta_data()
{
    // The records of the archive (0: a folder where the archive should be),
    // the record from which reading fails, the grid's rows and those filled.
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("guastoDa");
    QTest::addColumn<int>("righe");
    QTest::addColumn<int>("piene");
    // With no records the grid falls back to the 10 empty rows of archivioVuoto; with 300 records
    // it has one row per record even though only 236 are filled.
    QTest::newRow("cartella al posto del file") << 0 << -1 << 10 << 0;
    QTest::newRow("guasto a met\u00E0 lettura") << 300 << 270 << 300 << 236; // one block of 236 records read
}

void TestExpClienti::letturaInterrotta()
{
    // A grid that could not be filled whole says so when shown, and again
    // before the file is written.
    QFETCH(int, n);
    QFETCH(int, guastoDa);
    QFETCH(int, righe);
    QFETCH(int, piene);
    const QString archivio = m_cartella->file(QStringLiteral("Pazienti.pro"));
    if (n == 0) {
        // A directory at the archive path makes the archive impossible to open as a file.
        QVERIFY(QDir().mkpath(archivio));
    } else {
        QList<QByteArray> r;
        for (int i = 0; i < n; ++i)
            r << record({{"Paziente", "Paziente " + QByteArray::number(i)}});
        scriviArchivio(archivio, r);
    }
    // The object lives to the end of the test, so reading fails from record guastoDa on for the
    // whole time the dialog is open.
    ArchivioGuasto::DaRecord guasto(guastoDa);
    apri([&](TfrmExpClienti *e) {
        // The message arrives once the dialog is shown, so the check polls the event loop until it
        // appears.
        QTRY_COMPARE(Messaggi::registro().size(), 1);
        QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Messaggio);
        QCOMPARE(Messaggi::registro()[0].testo, ArchivioGuasto::testoGriglia);
        const ModelloGriglia *m = e->grdRecords->modello();
        QCOMPARE(m->rowCount(), righe);
        int lette = 0;
        // Counts filled rows from the top up to the first empty Paziente cell.
        while (lette < righe && !m->testo(lette, 1).isEmpty())
            ++lette;
        QCOMPARE(lette, piene);
        if (piene > 0)
            QCOMPARE(m->testo(piene - 1, 1), QStringLiteral("Paziente %1").arg(piene - 1));
        Messaggi::prossimaRisposta(true);
        Messaggi::prossimaRisposta(false);
        QTest::mouseClick(e->cmdEsporta, Qt::LeftButton);
    });
    // The log holds the message on showing, the same message repeated before writing, and then the
    // questions answered by the two queued replies.
    QCOMPARE(Messaggi::registro().size(), 4);
    QCOMPARE(Messaggi::registro()[1].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[1].testo, ArchivioGuasto::testoGriglia);
    QCOMPARE(Messaggi::registro()[2].tipo, Messaggi::Tipo::Domanda);
    // The file holds what the grid holds, once the user has been told.
    const QByteArray byte = Supporto::leggiFile(file());
    // One <tr> for the header plus one for each grid row, filled or empty: 300 rows give 301.
    QCOMPARE(int(byte.count("<tr>")), righe + 1);
    if (piene > 0)
        QCOMPARE(FoglioAtteso::celle(byte, piene - 1).value(0),
                 FoglioAtteso::cellaTesto("Paziente " + QByteArray::number(piene - 1)));
}

void TestExpClienti::suggerimentiEGuida()
{
    QString guida;
    apri([&](TfrmExpClienti *e) {
        QCOMPARE(e->panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
        // Hovering each button shows a hint starting with its text; moving onto the grid clears
        // the panel, so each hint is seen to come from its own button.
        const QList<QPair<QPushButton *, QString>> casi = {
            {e->cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel.")},
            {e->cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
            {e->cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro.")}};
        for (const auto &[b, testo] : casi) {
            QTest::mouseMove(b);
            QTRY_VERIFY(e->panInfo->text().startsWith(testo));
            QTest::mouseMove(e->grdRecords->viewport());
            QTRY_COMPARE(e->panInfo->text(), QString());
        }
        // Every push button and the grid must expose a non-empty accessible name; the widget's
        // objectName identifies the one that fails.
        for (QWidget *w : e->findChildren<QWidget *>())
            if (qobject_cast<QPushButton *>(w) || w == e->grdRecords)
                QVERIFY2(!QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty(),
                         qPrintable(w->objectName()));
        // A second interception, set inside the first body, catches the help dialog that cmdGuida
        // opens; closing it lets the click return.
        Modale::intercetta([&](QDialog *d) {
            auto *g = qobject_cast<TfrmGuida *>(d);
            QVERIFY(g);
            // Title and text are joined with '|' so one string checks both after the dialog has
            // gone.
            guida = g->lblTitolo->text() + QLatin1Char('|') + g->txtGuida->toPlainText();
            d->close();
        });
        QTest::mouseClick(e->cmdGuida, Qt::LeftButton);
    });
    QVERIFY2(guida.startsWith(QStringLiteral("Esportazione archivio pazienti in Microsoft Excel.|Il pulsante Esporta "
                                            "archivio consente")), qPrintable(guida));
    QVERIFY(guida.contains(QStringLiteral("un file in formato XLS contenente")));
}

QTEST_MAIN(TestExpClienti)
#include "TestExpClienti.moc"
