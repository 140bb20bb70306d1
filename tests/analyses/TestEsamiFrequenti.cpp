// The frequent exams list as text: the 113-character entry line, reading an
// entry back (also from the shorter lines of a reloaded file), reading the
// file's lines and writing them.
#include "analyses/EsamiFrequenti.h"
#include "storage/CartellaProgramma.h"
#include "storage/FileSicuro.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace EsamiFrequenti;

// Each slot runs on its own: the text-building and parsing slots need no files, and only
// fileMancanteEScrittura points the program folder at a temporary directory.
class TestEsamiFrequenti : public QObject
{
    Q_OBJECT
private slots:
    void rigaDiGlicemia();
    void rigaAndata_data();
    void rigaAndata();
    void letturaDelleRighe_data();
    void letturaDelleRighe();
    void fileMancanteEScrittura();
};

void TestEsamiFrequenti::rigaDiGlicemia()
{
    const QString r = riga(u"Glicemia", u"mg/dl", u"70-110");
    // The width is the sum of the fixed columns. In the line below, the exam column is 50
    // ("Glicemia" plus 42 blanks), "  UM: " is 6, the unit column is 25 (5 plus 20), "  Rif. " is
    // 7 and the values column is 25 (6 plus 19). That gives 50+6+25+7+25 = 113.
    QCOMPARE(r.size(), 113);
    QCOMPARE(r, QStringLiteral("Glicemia") + QString(42, u' ') + QStringLiteral("  UM: mg/dl") + QString(20, u' ')
                    + QStringLiteral("  Rif. 70-110") + QString(19, u' '));
    // Blanks around the texts are removed, long texts cut to their column.
    const QString lunga = riga(QStringLiteral("  ") + QString(60, u'E'), QString(30, u'U'), u" 1-2 ");
    QCOMPARE(lunga.size(), 113);
    // The two leading blanks are dropped before cutting, so all 50 exam characters are E's and the
    // 60-character run loses 10.
    QCOMPARE(lunga.left(56), QString(50, u'E') + QStringLiteral("  UM: "));
    QCOMPARE(lunga.mid(56, 25), QString(25, u'U'));
    // Offset 88 is 50+6+25+7, the start of the values column. " 1-2 " is trimmed to "1-2" and
    // padded with 22 blanks to 25.
    QCOMPARE(lunga.mid(88), QStringLiteral("1-2") + QString(22, u' '));
}

void TestEsamiFrequenti::rigaAndata_data()
{
    QTest::addColumn<QString>("esame");
    QTest::addColumn<QString>("um");
    QTest::addColumn<QString>("rife");
    QTest::newRow("Glicemia") << "Glicemia" << "mg/dl" << "70-110";
    // An exam that fills its column has no blank before "  UM:", so parsing must split by column
    // and not rely on padding.
    QTest::newRow("exam of exactly 50 characters") << QString(49, u'A') + u'Z' << "g/l" << "1-2";
    QTest::newRow("no unit, no reference values") << "Emocromo" << "" << "";
    // The unit and values columns are each filled to exactly 25 characters, with no padding left.
    QTest::newRow("unit and values filling their columns") << "Ferritina" << QString(25, u'u') << QString(25, u'r');
    QTest::newRow("inner blanks kept") << "Colesterolo  HDL" << "mg / dl" << "> 40";
}

void TestEsamiFrequenti::rigaAndata()
{
    QFETCH(QString, esame);
    QFETCH(QString, um);
    QFETCH(QString, rife);
    const QString r = riga(esame, um, rife);
    QCOMPARE(r.size(), 113);
    // As built, and as a reload gives it back (trailing blanks gone).
    for (const QString &letta : {r, QString(r).trimmed()}) {
        const Voce v = voce(letta);
        QCOMPARE(v.esame, esame);
        QCOMPARE(v.um, um);
        QCOMPARE(v.rife, rife);
    }
    // An empty reference still writes the "Rif." label, so only the values column's blanks follow
    // it.
    if (rife.isEmpty())
        QVERIFY(r.trimmed().endsWith(QLatin1String("Rif.")));
    // Text without the unit and value labels is taken whole as the exam, and an empty line gives
    // an empty unit.
    QCOMPARE(voce(u"Solo esame").esame, QStringLiteral("Solo esame"));
    QCOMPARE(voce(u"").um, QString());
}

void TestEsamiFrequenti::letturaDelleRighe_data()
{
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<QStringList>("righe");
    QTest::newRow("empty") << QByteArray() << QStringList{};
    QTest::newRow("CR LF") << QByteArray("Alfa  \r\nbeta\r\n") << QStringList{"Alfa", "beta"};
    QTest::newRow("LF alone") << QByteArray("Alfa\nbeta\n") << QStringList{"Alfa", "beta"};
    QTest::newRow("mixed, last line unterminated") << QByteArray("  Alfa\r\nbeta\ngamma") << QStringList{"Alfa", "beta", "gamma"};
    // An empty line in the middle is kept as an empty entry, but the final line terminator adds
    // none.
    QTest::newRow("empty line in the middle") << QByteArray("Alfa\r\n\r\nbeta\r\n") << QStringList{"Alfa", "", "beta"};
    // The row expects these single bytes back as "à" and "€", so the bytes are read as
    // Windows-1252 and not as UTF-8.
    QTest::newRow("Windows-1252") << QByteArray("Attivit\xE0 \x80\r\n") << QStringList{QStringLiteral("Attività €")};
    QTest::newRow("tabs and blanks trimmed") << QByteArray("\t x \t\r\n") << QStringList{"x"};
}

void TestEsamiFrequenti::letturaDelleRighe()
{
    QFETCH(QByteArray, byte);
    QFETCH(QStringList, righe);
    QCOMPARE(leggiTesto(byte), righe);
}

void TestEsamiFrequenti::fileMancanteEScrittura()
{
    QTemporaryDir dir;
    CartellaProgramma::imposta(dir.path());
    QCOMPARE(carica(), QStringList{});
    // Loading a missing file gives an empty list and does not create the file.
    QVERIFY(!QFile::exists(percorso()));

    const QStringList righe = {riga(u"Glicemia", u"mg/dl", u"70-110"), QStringLiteral("Attivit\u00E0")};
    QVERIFY(salva(righe));
    QFile f(percorso());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    // 113 bytes for the entry line with its blanks, a CRLF, 8 bytes for "Attività" at one byte per
    // character, and a final CRLF. Every line, the last one too, is CRLF-terminated.
    QCOMPARE(b.size(), 113 + 2 + 8 + 2);
    QVERIFY(b.endsWith("Attivit\xE0\r\n"));
    QCOMPARE(b.indexOf("\r\n"), 113);
    f.close();
    // Back without the trailing blanks.
    QCOMPARE(carica(), (QStringList{righe[0].trimmed(), righe[1]}));

    // A failed rewrite leaves the old file whole.
    FileSicuro::guastoProssimaConferma(true);
    QVERIFY(!salva({QStringLiteral("altro")}));
    // Clears the injected fault, which would otherwise make later saves fail too.
    FileSicuro::guastoProssimaConferma(false);
    // Still the two lines of the earlier save.
    QCOMPARE(carica().size(), 2);
    CartellaProgramma::imposta(QString());
}

QTEST_GUILESS_MAIN(TestEsamiFrequenti)
#include "TestEsamiFrequenti.moc"
