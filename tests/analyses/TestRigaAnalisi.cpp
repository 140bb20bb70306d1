// The analysis result line, the search criteria and the summary selection,
// on records built by hand.
#include "ArchivioAnalisiProva.h"
#include "analyses/RigaAnalisi.h"
#include "storage/ListaRighe.h"

#include <QTemporaryDir>
#include <QTest>

using namespace ArchivioAnalisiProva;

// Checks the text line built from a fixed-width analysis record, the date key, the search criteria
// and the summary filter; every record comes from the ArchivioAnalisiProva helpers, so no window
// and no real archive is involved.
class TestRigaAnalisi : public QObject
{
    Q_OBJECT
private slots:
    void rigaDiEsempio();
    void colonneTagliate();
    void byteDellaCodifica();
    void chiaveData_data();
    void chiaveData();
    void ordineCronologico();
    void criteri_data();
    void criteri();
    void riepilogo_data();
    void riepilogo();
    void rigaUgualeUltimaVince();
};

void TestRigaAnalisi::rigaDiEsempio()
{
    // Leftovers after the significant bytes and blanks around the texts.
    QByteArray r = analisi("07/04/2014", " Glicemia", "95", "NELLA NORMA ");
    const QString riga = RigaAnalisi::riga(r.constData());
    QVERIFY(riga.startsWith(QLatin1String("Cod. 20140407  Data: ")));
    // The column positions follow from the prefix: "Cod. " is 5 characters, then the 8-character
    // key, 2 blanks and "Data: " bring the date to index 21; after it come 2 blanks and the exam
    // at index 33.
    QCOMPARE(riga.mid(21, 10), QStringLiteral("07/04/2014")); // characters 22 to 31
    QCOMPARE(riga.mid(138, 2), QStringLiteral("  "));         // characters 139 and 140
    QCOMPARE(riga.mid(140), QStringLiteral("NELLA NORMA"));   // from character 141
    QCOMPARE(riga,
             QStringLiteral("Cod. 20140407  Data: 07/04/2014  Glicemia                      Valore: 95                "
                            "    UM: mg/dl           Rif. 70-110                NELLA NORMA"));
}

void TestRigaAnalisi::colonneTagliate()
{
    const QString esame = QStringLiteral("Emocromo completo con formula leucocitaria");
    const QByteArray r = record({{"Data", "01/02/2020"}, {"Esame", esame.toLatin1()},
                                 {"Risultato", "123456789012345678901234"}, {"UM", "unit\xE0 per microlitro"},
                                 {"Rife", "4000 - 10000 per mm cubo"}, {"Esito", "FUORI NORMA"}});
    const QString riga = RigaAnalisi::riga(r.constData());
    // Each field is cut to its column width (exam 28 at 33, result 20 at 71, UM 14 at 97, Rif. 20
    // at 118), and the outcome starts at 140 with its trimmed length. So "FUORI NORMA" gives 140 +
    // 11.
    QCOMPARE(riga.size(), 140 + 11);
    QCOMPARE(riga.mid(33, 28), esame.left(28));
    QCOMPARE(riga.mid(71, 20), QStringLiteral("12345678901234567890"));
    QCOMPARE(riga.mid(97, 14), QStringLiteral("unità per micr"));
    QCOMPARE(riga.mid(118, 20), QStringLiteral("4000 - 10000 per mm "));
}

void TestRigaAnalisi::byteDellaCodifica()
{
    // Bytes 0x80-0x9F are their characters, control bytes at the ends are
    // trimmed like blanks, a length byte past the width reads no further,
    // and a short date gives a short key and a shorter line.
    QByteArray r = record({{"Data", "5/1/2015"}, {"Esame", "\x8C" "dema\t"}, {"Risultato", "\x80 12"},
                           {"Esito", "\x01\x93" "alto\x94 "}});
    r[posti().at(QStringLiteral("UM")).offset] = char(200);
    const QString riga = RigaAnalisi::riga(r.constData());
    // "5/1/2015" is 8 characters, so its key is only 6 ("15/25/"), and every later column moves
    // two places left. The result is then at 69 and the UM at 95.
    QVERIFY(riga.startsWith(QStringLiteral("Cod. 15/25/  Data: 5/1/2015    \u0152dema")));
    QCOMPARE(riga.mid(69, 20), QStringLiteral("\u20AC 12").leftJustified(20));
    QCOMPARE(riga.mid(95, 14), QStringLiteral("x").repeated(14));
    QVERIFY(riga.endsWith(QStringLiteral("  \u201Calto\u201D")));
    // The outcome "\x01\x93alto\x94 " loses the control byte and the blank and keeps 6 characters,
    // giving 138 + 6.
    QCOMPARE(riga.size(), 138 + 6);
}

void TestRigaAnalisi::chiaveData_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("chiave");
    QTest::newRow("complete") << "28/12/2014" << "20141228";
    QTest::newRow("blanks around") << "  05/01/2015 " << "20150105";
    QTest::newRow("empty") << "" << "";
    // The expected keys match taking characters 7-10, then 4-5, then 1-2 of the trimmed date.
    // "28/12/2014" gives 2014+12+28, and "5/1/2015" gives "15"+"/2"+"5/".
    QTest::newRow("short text keeps what is there") << "5/1/2015" << "15/25/";
}

void TestRigaAnalisi::chiaveData()
{
    QFETCH(QString, data);
    QFETCH(QString, chiave);
    QCOMPARE(RigaAnalisi::chiaveData(data), chiave);
}

void TestRigaAnalisi::ordineCronologico()
{
    QStringList righe = {RigaAnalisi::riga(analisi("05/01/2015", "Azotemia").constData()),
                         RigaAnalisi::riga(analisi("28/12/2014", "glicemia").constData()),
                         RigaAnalisi::riga(analisi("28/12/2014", "Colesterolo").constData())};
    // The key leads each line, so sorting the text puts dates in time order. On the same day the
    // exam text decides, and 'C' comes before 'g'.
    ListaRighe::ordina(righe);
    QCOMPARE(righe[0].mid(33, 11), QStringLiteral("Colesterolo"));
    QCOMPARE(righe[1].mid(33, 8), QStringLiteral("glicemia"));
    QCOMPARE(righe[2].mid(21, 10), QStringLiteral("05/01/2015"));
}

void TestRigaAnalisi::criteri_data()
{
    // Each entry is "index=value"; the index picks one of the criteria boxes, and only the text
    // after the first '=' is its value.
    QTest::addColumn<QStringList>("caselle"); // index=value
    QTest::addColumn<QList<bool>>("attesi");  // for the four records below
    QTest::addColumn<int>("inUso");
    QTest::newRow("none: everything") << QStringList{} << QList<bool>{true, true, true, true} << 0;
    QTest::newRow("one day") << QStringList{"2=12/03/2014"} << QList<bool>{true, true, false, false} << 1;
    // A date box matches as part of the date text, so "2014" finds both March days but not
    // 01/01/2015.
    QTest::newRow("one year") << QStringList{"2=2014"} << QList<bool>{true, true, true, false} << 1;
    // "fuori" finds "FUORI NORMA", so ASCII letters match without regard to case.
    QTest::newRow("fuori") << QStringList{"6=fuori"} << QList<bool>{false, true, false, false} << 1;
    QTest::newRow("norma: both outcomes") << QStringList{"6=norma"} << QList<bool>{true, true, true, true} << 1;
    // The box text is not trimmed: "norma " needs a blank after "norma", and "NELLA NORMA" ends
    // without one.
    QTest::newRow("trailing blank is part of the key")
        << QStringList{"6=norma "} << QList<bool>{false, false, false, false} << 1;
    QTest::newRow("AND of two") << QStringList{"3=GLIC", "2=2014"} << QList<bool>{true, false, true, false} << 2;
    // Blanks alone leave the box out of the count and out of the match, so only "emo" filters
    // (Emocromo, Emoglobina).
    QTest::newRow("blank-only box not counted, never found")
        << QStringList{"9=   ", "3=emo"} << QList<bool>{false, true, false, true} << 1;
    QTest::newRow("accented letters keep their case")
        << QStringList{"5=\u00C0"} << QList<bool>{false, false, false, false} << 1;
}

void TestRigaAnalisi::criteri()
{
    QFETCH(QStringList, caselle);
    QFETCH(QList<bool>, attesi);
    QFETCH(int, inUso);
    const QList<QByteArray> archivio = {
        analisi("12/03/2014", "Glicemia", "95", "NELLA NORMA"),
        analisi("12/03/2014", "Emocromo", "11", "FUORI NORMA"),
        analisi("13/03/2014", "glicemia", "98", "NELLA NORMA"),
        record({{"Data", "01/01/2015"}, {"Esame", "Emoglobina"}, {"Esito", "nella norma"}, {"UM", "\xE0"}}),
    };
    std::array<QString, RigaAnalisi::NumeroCriteri> c;
    for (const QString &s : caselle)
        c[s.section(QLatin1Char('='), 0, 0).toInt()] = s.section(QLatin1Char('='), 1);
    // inUso counts the boxes that take part, so the empty row gives 0 and still accepts all four
    // records.
    const RigaAnalisi::Criteri r = RigaAnalisi::ricerca(c);
    QCOMPARE(r.inUso(), inUso);
    QList<bool> visti;
    for (const QByteArray &a : archivio)
        visti << r.corrisponde(a.constData());
    QCOMPARE(visti, attesi);
}

void TestRigaAnalisi::riepilogo_data()
{
    QTest::addColumn<QString>("cf");
    QTest::addColumn<QString>("esame");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("esameRecord");
    QTest::addColumn<int>("esito"); // RigaAnalisi::Riepilogo::Esito
    // The outcome is compared as an int so that the data table can carry it.
    const int escluso = int(RigaAnalisi::Riepilogo::Esito::Escluso);
    const int incluso = int(RigaAnalisi::Riepilogo::Esito::Incluso);
    const int illeggibile = int(RigaAnalisi::Riepilogo::Esito::DataIlleggibile);
    // Interval 10/03/2024 - 20/03/2024.
    QTest::newRow("start day included") << "RSSMRA80A01H501U" << "" << QByteArray("10/03/2024") << QByteArray("X") << incluso;
    QTest::newRow("end day included") << "RSSMRA80A01H501U" << "" << QByteArray("20/03/2024") << QByteArray("X") << incluso;
    QTest::newRow("day before") << "RSSMRA80A01H501U" << "" << QByteArray("09/03/2024") << QByteArray("X") << escluso;
    QTest::newRow("day after") << "RSSMRA80A01H501U" << "" << QByteArray("21/03/2024") << QByteArray("X") << escluso;
    QTest::newRow("another year") << "RSSMRA80A01H501U" << "" << QByteArray("15/03/2023") << QByteArray("X") << escluso;
    QTest::newRow("other patient") << "BNCNNA70A41F205X" << "" << QByteArray("15/03/2024") << QByteArray("X") << escluso;
    QTest::newRow("glu in Glucosio") << "RSSMRA80A01H501U" << "glu" << QByteArray("15/03/2024") << QByteArray("Glucosio") << incluso;
    QTest::newRow("glu in GLUCOSIO") << "RSSMRA80A01H501U" << "glu" << QByteArray("15/03/2024") << QByteArray("GLUCOSIO") << incluso;
    QTest::newRow("glu not in Emoglobina glicata")
        << "RSSMRA80A01H501U" << "glu" << QByteArray("15/03/2024") << QByteArray("Emoglobina glicata") << escluso;
    // An exam text of only blanks is ignored, so the record passes on patient and date alone.
    QTest::newRow("blank exam text is no exam text")
        << "RSSMRA80A01H501U" << "   " << QByteArray("15/03/2024") << QByteArray("Emoglobina glicata") << incluso;
    QTest::newRow("blank exam text matches nothing either")
        << "BNCNNA70A41F205X" << "   " << QByteArray("15/03/2024") << QByteArray("Emoglobina glicata") << escluso;
    QTest::newRow("damaged date") << "RSSMRA80A01H501U" << "" << QByteArray("3I/02/2024") << QByteArray("X") << illeggibile;
    QTest::newRow("30 February") << "RSSMRA80A01H501U" << "" << QByteArray("30/02/2024") << QByteArray("X") << illeggibile;
    // The patient check already excludes this record, so its unreadable date never shows up as
    // DataIlleggibile.
    QTest::newRow("damaged date, other patient: not counted")
        << "BNCNNA70A41F205X" << "" << QByteArray("??") << QByteArray("X") << escluso;
}

void TestRigaAnalisi::riepilogo()
{
    QFETCH(QString, cf);
    QFETCH(QString, esame);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, esameRecord);
    QFETCH(int, esito);
    // Both ends of the interval count as inside: 10/03/2024 and 20/03/2024 are included, and one
    // day past either end is not.
    const RigaAnalisi::Riepilogo r(cf, esame, QDate(2024, 3, 10), QDate(2024, 3, 20));
    const QByteArray a = analisi(data, esameRecord);
    QCOMPARE(int(r.valuta(a.constData())), esito);
}

void TestRigaAnalisi::rigaUgualeUltimaVince()
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("a.asl"));
    QByteArray primo = analisi("12/03/2014", "Glicemia");
    QByteArray secondo = analisi("12/03/2014", "Glicemia");
    // Only a byte outside the shown columns changes, so both records give the same line text.
    secondo[68 + 1] = 'Z'; // another report number: same line
    scriviArchivio(percorso, {primo, analisi("12/03/2014", "Azotemia"), secondo});
    // The chosen line has extra blanks around it and still matches, so the comparison ignores
    // surrounding blanks.
    const QString scelta = QStringLiteral("  ") + RigaAnalisi::riga(primo.constData()) + QStringLiteral(" ");
    QList<int> posizioni;
    QByteArray ultimo;
    // The callback runs once for each matching record in file order, with its position counted
    // from 1. The Azotemia record at position 2 is skipped.
    RigaAnalisi::perOgniRigaUguale(percorso, scelta, [&](const QByteArray &r, int p) {
        posizioni << p;
        ultimo = r;
    });
    QCOMPARE(posizioni, (QList<int>{1, 3}));
    // The last call comes from the last match, so the third record's bytes stay in ultimo.
    QCOMPARE(ultimo, secondo);
}

// The test loop runs without a GUI, since none of these checks opens a window.
QTEST_GUILESS_MAIN(TestRigaAnalisi)
#include "TestRigaAnalisi.moc"
