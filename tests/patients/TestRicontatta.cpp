// The patients to recontact on the real screens: listing after ticking and
// unticking on the card, the flag rule, the line, find in list, the print,
// and the double click that brings the patient onto the card.
#include "FixturePazienti.h"
#include "patients/Clienti.h"
#include "patients/Ricontatta.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace FixturePazienti;

namespace {
// Builds the expected list line. Each field is padded or cut to a fixed width (26, 15, 16 and 25
// characters, truncate on) between fixed labels, and the questioni text goes last, unpadded.
QString riga(const QString &paziente, const QString &tel, const QString &cf, const QString &tessera,
             const QString &questioni)
{
    return paziente.leftJustified(26, QLatin1Char(' '), true) + QStringLiteral("  Tel. ")
           + tel.leftJustified(15, QLatin1Char(' '), true) + QStringLiteral("  CF: ")
           + cf.leftJustified(16, QLatin1Char(' '), true) + QStringLiteral("  Tessera n. ")
           + tessera.leftJustified(25, QLatin1Char(' '), true) + QStringLiteral("  ") + questioni;
}

// Scrolls the row into view, clicks once to make it current, then double clicks at the centre of
// its rectangle.
void doppioClic(ListaFissa *l, int i)
{
    const QModelIndex indice = l->model()->index(i, 0);
    l->scrollTo(indice);
    const QPoint p = l->visualRect(indice).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
}

// n patients "Paziente i", those at the given indexes to recontact; more
// than one block of reading for n of a few hundred.
QList<QByteArray> molti(int n, const QList<int> &daRicontattare)
{
    // Only the indexes in daRicontattare get the flag value the other tests use for a listed
    // patient; every other patient gets "No".
    QList<QByteArray> r;
    for (int i = 0; i < n; ++i)
        r << record({{"Paziente", "Paziente " + QByteArray::number(i)},
                     {"Ricontatta", daRicontattare.contains(i) ? "S\xEC" : "No"}});
    return r;
}
} // namespace

class TestRicontatta : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before any test.
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init();
    void cleanup();

    void spuntaETogli();
    void soloIlFlagSi();
    void trovaEStampa();
    void doppioClicSullaScheda();
    void archivioIllegibile_data();
    void archivioIllegibile();
    void sceltaInterrotta();

private:
    // Opens the list from the patient card and runs the body on it.
    void apri(const std::function<void(TfrmRicontatta *)> &corpo);
    // The archive file lives in the test's own folder, so each test starts with no archive.
    QString archivio() const { return m_cartella->file(QStringLiteral("Pazienti.pro")); }
    TfrmClienti *c = nullptr;
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
};

// Each test gets a fresh folder, fresh screens, the card active and an empty message log, so the
// messages counted are the test's own.
void TestRicontatta::init()
{
    m_cartella = new Supporto::CartellaProva;
    m_schermi = new Supporto::SchermiProva;
    c = Schermi::clienti();
    Schermi::passa(c, nullptr);
    QApplication::setActiveWindow(c);
    // Clicks and focus only reach the card once it is the active window.
    QVERIFY(QTest::qWaitForWindowActive(c));
    Messaggi::registro().clear();
}

void TestRicontatta::cleanup()
{
    // Resets the PDF destination so that a later print does not target a file in the deleted
    // folder. The screens are deleted before the folder.
    ServizioStampa::destinazionePdf(QString());
    delete m_schermi;
    delete m_cartella;
}

// Opens the list with the card's button. The interceptor runs the body while the modal list is up,
// before the click returns, and eseguito proves the dialog did appear. A failed QVERIFY inside the
// lambda leaves only the lambda.
void TestRicontatta::apri(const std::function<void(TfrmRicontatta *)> &corpo)
{
    bool eseguito = false;
    Modale::intercetta([&](QDialog *d) {
        auto *r = qobject_cast<TfrmRicontatta *>(d);
        QVERIFY(r);
        QApplication::setActiveWindow(r);
        QVERIFY(QTest::qWaitForWindowActive(r));
        corpo(r);
        eseguito = true;
    });
    QTest::mouseClick(c->cmdRicontatta, Qt::LeftButton);
    QApplication::setActiveWindow(c);
    QVERIFY(eseguito);
}

// A ticked new card saved at position 1 shows up as one line with an empty tessera. Unticking and
// saving over the same record takes it off the list.
void TestRicontatta::spuntaETogli()
{
    c->txtPaziente->setText(QStringLiteral("Rossi Mario"));
    c->txtRecapito->setText(QStringLiteral("06 123"));
    c->txtCodFisc->setText(QStringLiteral("RSSMRA80A01H501U"));
    c->txtQuestioni->setText(QStringLiteral("richiamare per gli esami"));
    QTest::mouseClick(c->chkRicontatta, Qt::LeftButton);
    QVERIFY(c->chkRicontatta->isChecked());
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("1"));

    QStringList viste;
    apri([&](TfrmRicontatta *r) {
        viste = r->lstRecords->righe();
        // The find box has the focus when the list opens.
        QCOMPARE(QApplication::focusWidget(), r->txtTrova);
    });
    QCOMPARE(viste, QStringList{riga("Rossi Mario", "06 123", "RSSMRA80A01H501U", "", "richiamare per gli esami")});

    QTest::mouseClick(c->chkRicontatta, Qt::LeftButton);
    QVERIFY(!c->chkRicontatta->isChecked());
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    apri([&](TfrmRicontatta *r) { viste = r->lstRecords->righe(); });
    QVERIFY(viste.isEmpty());
}

// Only the exact flag value is listed: "SI" and "si" are left out, so the flag is compared as
// written.
void TestRicontatta::soloIlFlagSi()
{
    scriviArchivio(archivio(), {record({{"Paziente", "Uno"}, {"Ricontatta", "S\xEC"}}),
                                record({{"Paziente", "Due"}, {"Ricontatta", "SI"}}),
                                record({{"Paziente", "Tre"}, {"Ricontatta", "si"}}),
                                record({{"Paziente", "Quattro"}, {"Ricontatta", "No"}}),
                                record({{"Paziente", "Cinque"}, {"Ricontatta", ""}})});
    QStringList viste;
    apri([&](TfrmRicontatta *r) {
        viste = r->lstRecords->righe();
        // With nothing else listed, find works on the one line.
        QTest::keyClicks(r->txtTrova, QStringLiteral("zzz"));
        QTest::mouseClick(r->btnTrova, Qt::LeftButton);
    });
    QCOMPARE(viste, QStringList{riga("Uno", "", "", "", "")});
    QVERIFY(Messaggi::registro().isEmpty());

    // With no flagged record the list is empty, and find reports testoListaVuota.
    scriviArchivio(archivio(), {record({{"Paziente", "Quattro"}, {"Ricontatta", "No"}})});
    apri([&](TfrmRicontatta *r) {
        QCOMPARE(r->lstRecords->conta(), 0);
        QTest::mouseClick(r->btnTrova, Qt::LeftButton);
    });
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].testo,
             QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

void TestRicontatta::trovaEStampa()
{
    scriviArchivio(archivio(), {record({{"Paziente", "verdi Luca"}, {"Questioni", "referto"}, {"Ricontatta", "S\xEC"}}),
                                record({{"Paziente", "Bianchi Anna"}, {"Questioni", "esami"}, {"Ricontatta", "S\xEC"}}),
                                record({{"Paziente", "Rossi Mario"}, {"Questioni", "REFERTO"}, {"Ricontatta", "S\xEC"}})});
    ServizioStampa::destinazionePdf(m_cartella->file(QStringLiteral("stampa.pdf")));
    QStringList viste;
    QList<int> selezioni;
    apri([&](TfrmRicontatta *r) {
        viste = r->lstRecords->righe();
        r->txtTrova->setFocus();
        // Return only moves the focus to the find button; each space press there repeats the
        // search with the same key.
        QTest::keyClicks(r->txtTrova, QStringLiteral("Referto"));
        QTest::keyClick(r->txtTrova, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), r->btnTrova);
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(r->btnTrova, Qt::Key_Space);
            selezioni << r->lstRecords->corrente();
        }
        QTest::mouseClick(r->btnStampa, Qt::LeftButton);
    });
    // Sorted by the whole line, A-Z without regard to case.
    QCOMPARE(viste.size(), 3);
    // The order is A-Z without regard to case, so "verdi" comes after "Rossi".
    QVERIFY(viste[0].startsWith(QStringLiteral("Bianchi Anna")));
    QVERIFY(viste[1].startsWith(QStringLiteral("Rossi Mario")));
    QVERIFY(viste[2].startsWith(QStringLiteral("verdi Luca")));
    QCOMPARE(selezioni, (QList<int>{1, 2, 1}));

    // One page is printed: the title plus a summary holding the listed lines in the same order.
    const Impaginato &stampa = ServizioStampa::ultimaStampa();
    QCOMPARE(stampa.pagine.size(), 1);
    QStringList titolo, righe;
    for (const auto &r : stampa.pagine[0].trova(QStringLiteral("txtTitolo"))->righe)
        titolo << r.testo;
    for (const auto &r : stampa.pagine[0].trova(QStringLiteral("txtRiepilogo"))->righe)
        righe << r.testo;
    QCOMPARE(titolo, QStringList{QStringLiteral("Riepilogo pazienti da ricontattare")});
    QCOMPARE(righe, viste);
}

void TestRicontatta::doppioClicSullaScheda()
{
    // Three records give the same line: the last of the file prevails, even
    // if its flag is not set.
    scriviArchivio(archivio(), {record({{"Paziente", "Altro"}, {"Ricontatta", "S\xEC"}}),
                                record({{"Paziente", "Rossi Mario"}, {"Recapito", "06 1"}, {"CodFisc", "RSSMRA80A01H501U"}, {"Note", "prima"}, {"Ricontatta", "S\xEC"}}),
                                record({{"Paziente", "Rossi Mario"}, {"Recapito", "06 1"}, {"CodFisc", "RSSMRA80A01H501U"}, {"Note", "seconda"}, {"Ricontatta", "S\xEC"}}),
                                record({{"Paziente", "Rossi Mario"}, {"Recapito", "06 1"}, {"CodFisc", "RSSMRA80A01H501U"}, {"Note", "terza"},
                                        {"File01", "a.pdf"}})});
    // The note typed here must be replaced by the one loaded from the chosen record.
    c->txtNote->setText(QStringLiteral("da sostituire"));
    bool chiuso = false;
    apri([&](TfrmRicontatta *r) {
        // Three lines are listed: "Altro" and the two flagged Rossi records. The fourth record has
        // no flag, so it is not listed.
        QCOMPARE(r->lstRecords->conta(), 3);
        // Row 1 is the first of the two equal Rossi lines after sorting. Its line matches records
        // 2, 3 and 4, and the card shows record 4, the last match in the file.
        doppioClic(r->lstRecords, 1);
        chiuso = !r->isVisible();
    });
    QVERIFY(chiuso);
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Rossi Mario"));
    QCOMPARE(c->txtNote->text(), QStringLiteral("terza"));
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("4"));
    QCOMPARE(c->lblFile01->text(), QStringLiteral("a.pdf"));

    // Saving there writes over that record.
    c->txtNote->setText(QStringLiteral("modificata"));
    Messaggi::registro().clear();
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].testo,
             QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    const QByteArray tutto = Supporto::leggiFile(archivio());
    // The file still holds 4 records, so the save overwrote record 4 in place instead of adding
    // one.
    QCOMPARE(tutto.size(), 4 * Dimensione);
    // At offset 2676 of a record there is a length byte followed by the text. Record 4 now holds
    // the 10-byte "modificata" (0x0A), and record 3 still holds the 7-byte "seconda".
    QCOMPARE(tutto.mid(3 * Dimensione + 2676, 11), QByteArray("\x0Amodificata"));
    QCOMPARE(tutto.mid(2 * Dimensione + 2676, 8), QByteArray("\x07seconda"));
}

void TestRicontatta::archivioIllegibile_data()
{
    // The records of the archive (0: a folder where the archive should be),
    // the record from which reading fails, the patients listed.
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("guastoDa");
    QTest::addColumn<QStringList>("pazienti");
    // With a folder at the archive path, the file cannot be read at all.
    QTest::newRow("cartella al posto del file") << 0 << -1 << QStringList{};
    QTest::newRow("guasto nel primo blocco") << 6 << 3 << QStringList{};
    // The failure comes at record 270. Patients 5 and 200 come earlier and are listed, in order by
    // line ('2' before '5'); patient 280 is not listed.
    QTest::newRow("guasto a met\u00E0 lettura") << 300 << 270 << QStringList{"Paziente 200", "Paziente 5"}; // one block of 236 records read
}

void TestRicontatta::archivioIllegibile()
{
    // Never an empty or short list that passes for the whole archive: the
    // lines read stay, under one plain message.
    QFETCH(int, n);
    QFETCH(int, guastoDa);
    QFETCH(QStringList, pazienti);
    // With n equal to 0, a folder is created where the archive file should be, so opening it as a
    // file fails.
    if (n == 0)
        QVERIFY(QDir().mkpath(archivio()));
    else
        scriviArchivio(archivio(), molti(n, {5, 200, 280}));
    // The guard makes reads fail from record guastoDa on, for the rest of the test.
    ArchivioGuasto::DaRecord guasto(guastoDa);
    QStringList viste;
    apri([&](TfrmRicontatta *r) {
        // QTRY_COMPARE keeps the event loop running until the message arrives, which can be after
        // the dialog has appeared.
        QTRY_COMPARE(Messaggi::registro().size(), 1);
        for (const QString &riga : r->lstRecords->righe())
            viste << riga.left(26).trimmed();
        // The dialog stays open, showing the lines read before the failure.
        QVERIFY(r->isVisible());
    });
    QCOMPARE(Messaggi::registro().size(), 1);
    // The message is a plain Messaggio with testoElenco; the choice path below checks testo
    // instead.
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[0].testo, ArchivioGuasto::testoElenco);
    QCOMPARE(viste, pazienti);
}

// Three hundred records, with only patient 5 flagged. The failure starts at record 270 and is
// switched on only after the list has been read in full.
void TestRicontatta::sceltaInterrotta()
{
    // The archive fails after the chosen patient was handed over but before
    // the scan reached its end: the card keeps what was handed over and the
    // user is told.
    scriviArchivio(archivio(), molti(300, {5}));
    bool chiuso = false;
    apri([&](TfrmRicontatta *r) {
        QCOMPARE(r->lstRecords->conta(), 1);
        // The guard is created inside the body, so the listing had already read the whole file.
        ArchivioGuasto::DaRecord guasto(270);
        // Mapping the line back to its record passes index 5 and then fails at 270. The card shows
        // patient 5 at position 6, with ArchivioGuasto::testo as the only message.
        doppioClic(r->lstRecords, 0);
        chiuso = !r->isVisible();
    });
    QVERIFY(chiuso);
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Paziente 5"));
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("6"));
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[0].testo, ArchivioGuasto::testo);
}

QTEST_MAIN(TestRicontatta)
#include "TestRicontatta.moc"
