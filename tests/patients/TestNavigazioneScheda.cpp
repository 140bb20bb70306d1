// The card-screen conventions as decisions: navigation table and save.
#include "storage/Archivio.h"
#include "storage/NavigazioneScheda.h"

#include <QTest>

using namespace NavigazioneScheda;
using A = Passo::Azione;

// Each navigation rule is checked as a table row, and the label errors and the save decision are
// checked on their own.
class TestNavigazioneScheda : public QObject
{
    Q_OBJECT
private slots:
    void naviga_data();
    void naviga();
    void etichettaNonNumerica_data();
    void etichettaNonNumerica();
    void salva();
};

// One row per case: the button pressed, the number of records n, the position label text (empty
// means a new card), the expected action, the 1-based record to show and whether the label must be
// emptied.
void TestNavigazioneScheda::naviga_data()
{
    QTest::addColumn<int>("pulsante");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("etichetta");
    QTest::addColumn<int>("azione");
    QTest::addColumn<int>("record");
    QTest::addColumn<bool>("svuota");

    // The enum values are stored as int because they go through QTest data columns.
    const int P = int(Pulsante::Primo), I = int(Pulsante::Indietro), V = int(Pulsante::Avanti),
              U = int(Pulsante::Ultimo);
    const int M = int(A::Mostra), N = int(A::Niente), E = int(A::ArchivioVuoto);
    // Empty archive.
    QTest::newRow("first, empty archive") << P << 0 << "3" << E << 0 << false;
    QTest::newRow("last, empty archive") << U << 0 << "" << E << 0 << false;
    // This is the only row that asks to empty the label: Next on an empty archive.
    QTest::newRow("next, empty archive empties the label") << V << 0 << "2" << E << 0 << true;
    // With label "1", Previous on an empty archive does nothing, while label "2" or an empty label
    // reports the empty archive.
    QTest::newRow("previous, empty archive, label 1") << I << 0 << "1" << N << 0 << false;
    QTest::newRow("previous, empty archive, label 2") << I << 0 << "2" << E << 0 << false;
    QTest::newRow("previous, empty archive, new card") << I << 0 << "" << E << 0 << false;
    // New card.
    QTest::newRow("first, new card") << P << 5 << "" << M << 1 << false;
    QTest::newRow("last, new card") << U << 5 << "" << M << 5 << false;
    // From a new card, Next and Previous both show record 1.
    QTest::newRow("next, new card shows 1") << V << 5 << "" << M << 1 << false;
    QTest::newRow("previous, new card shows 1") << I << 5 << "" << M << 1 << false;
    // Existing record.
    QTest::newRow("next in the middle") << V << 5 << "3" << M << 4 << false;
    QTest::newRow("next on the last: nothing") << V << 5 << "5" << N << 0 << false;
    // A label past the end (9 of 5) gives nothing, not an error.
    QTest::newRow("next past the end: nothing") << V << 5 << "9" << N << 0 << false;
    QTest::newRow("previous in the middle") << I << 5 << "3" << M << 2 << false;
    QTest::newRow("previous on the first: nothing") << I << 5 << "1" << N << 0 << false;
    QTest::newRow("last from the first") << U << 5 << "1" << M << 5 << false;
    // The label is trimmed before it is read, so " 2 " followed by Next shows record 3.
    QTest::newRow("label with blanks") << V << 5 << " 2 " << M << 3 << false;
}

void TestNavigazioneScheda::naviga()
{
    QFETCH(int, pulsante);
    QFETCH(int, n);
    QFETCH(QString, etichetta);
    QFETCH(int, azione);
    QFETCH(int, record);
    QFETCH(bool, svuota);
    const Passo p = NavigazioneScheda::naviga(Pulsante(pulsante), n, etichetta);
    QCOMPARE(int(p.azione), azione);
    // The record is compared only for Mostra; the rows put 0 there for the other actions.
    if (p.azione == A::Mostra)
        QCOMPARE(p.record, record);
    QCOMPARE(p.svuotaEtichetta, svuota);
}

// These labels are not a positive number, so they cannot be used as a position.
void TestNavigazioneScheda::etichettaNonNumerica_data()
{
    QTest::addColumn<QString>("etichetta");
    QTest::newRow("letters") << "abc";
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-2";
}

void TestNavigazioneScheda::etichettaNonNumerica()
{
    // Both naviga and salva must throw ErroreArchivio for such a label.
    QFETCH(QString, etichetta);
    // Reported as the archive access error by the screens.
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, NavigazioneScheda::naviga(Pulsante::Avanti, 4, etichetta));
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, NavigazioneScheda::salva(4, etichetta));
}

void TestNavigazioneScheda::salva()
{
    // An empty label is a new card, saved at index n: 7 existing records give index 7.
    auto s = NavigazioneScheda::salva(7, QString());
    QVERIFY(s.nuova);
    QCOMPARE(s.indice, 7);
    // A label is 1-based: "8" gives index 7 and "1" gives index 0. A label beyond n (8 with 7
    // records) is taken as it is.
    s = NavigazioneScheda::salva(7, QStringLiteral("8"));
    QVERIFY(!s.nuova);
    QCOMPARE(s.indice, 7);
    s = NavigazioneScheda::salva(7, QStringLiteral("1"));
    QCOMPARE(s.indice, 0);
    QCOMPARE(testoErroreArchivio.count(QStringLiteral("\n\r\n\r")), 1);
}

QTEST_MAIN(TestNavigazioneScheda)
#include "TestNavigazioneScheda.moc"
