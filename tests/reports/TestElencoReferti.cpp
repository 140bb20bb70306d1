// The report list line, the search matching, the emergency flag and the
// field reader, on records built by hand.
#include "FixtureReferti.h"
#include "reports/ElencoReferti.h"
#include "reports/SchedaReferto.h"
#include "reports/LettoreReferti.h"
#include "storage/CartellaProgramma.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace FixtureReferti;
using R = TSchedaReferto;


// Each test pair is data-driven: the _data slot adds named rows and columns, and the slot of the
// same name runs once per row, taking each column by name with QFETCH. QTEST_GUILESS_MAIN runs the
// suite with no windows shown.
class TestElencoReferti : public QObject
{
    Q_OBJECT
private slots:
    void riga_data();
    void riga();
    void ricerca_data();
    void ricerca();
    void emergenza_data();
    void emergenza();
    void lettore();
    void lettoreArchivioMancante();
    void lettoreGuasto();
};

void TestElencoReferti::riga_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("attesa");
    // Each column is trimmed, then padded or cut to a fixed width: number 15, date 10, type 30,
    // patient 30, tax code 16. The amount comes last and is not padded. Here "7/2025" is 6
    // characters, so 9 blanks follow it to fill 15, and the empty tax code leaves 16 blanks.
    QTest::newRow("Bianchi Anna")
        << record({{"NumFatt", "7/2025"}, {"Data", "12/03/2025"}, {"Tipologia", "Visita"},
                   {"Paziente", "Bianchi Anna"}, {"Importo", "50,00"}})
        << QStringLiteral("Ref. n. 7/2025         "
                          "  Data: 12/03/2025"
                          "  Tipo: Visita                        "
                          "  Paz. Bianchi Anna                  "
                          "  C.F.                 "
                          "  \u20AC 50,00");
    // The tab before the patient is trimmed like a blank. Cutting happens after trimming, so the
    // type keeps its first 30 characters, "Ecografia addominale completa " with its 30th character
    // a blank. The patient is cut after "Giu" for the same reason. The amount keeps every digit, "
    // 1234,5679 " becoming "1234,5679".
    QTest::newRow("blanks around the fields are removed, long fields cut")
        << record({{"NumFatt", "  12 "}, {"Data", " 1/1/2025 "},
                   {"Tipologia", "Ecografia addominale completa con doppler"},
                   {"Paziente", "\tDell'Orto Maria Antonietta Giuseppina "}, {"CodFisc", "DLLMRA60A41F205Z"},
                   {"Importo", " 1234,5679 "}})
        << QStringLiteral("Ref. n. 12             "
                          "  Data: 1/1/2025  "
                          "  Tipo: Ecografia addominale completa "
                          "  Paz. Dell'Orto Maria Antonietta Giu"
                          "  C.F. DLLMRA60A41F205Z"
                          "  \u20AC 1234,5679");
    // The single record bytes \xF2 and \xE8 come back as one character each. "Nicolò Renè"
    // therefore counts 11 of the patient's 30, and 19 blanks follow. The missing date and type
    // give blanks only: 10 and 30 of them.
    QTest::newRow("accented letters are one character each")
        << record({{"NumFatt", "3"}, {"Paziente", "Nicol\xF2 Ren\xE8"}, {"Importo", "0,00"}})
        << QStringLiteral("Ref. n. 3              "
                          "  Data:           "
                          "  Tipo:                               "
                          "  Paz. Nicol\u00F2 Ren\u00E8                   "
                          "  C.F.                 "
                          "  \u20AC 0,00");
}

void TestElencoReferti::riga()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, attesa);
    const QString r = ElencoReferti::riga(record.constData());
    QCOMPARE(r, attesa);
    // The columns start where the line's layout puts them (1-based).
    QCOMPARE(r.indexOf(QLatin1String("  Data: ")) + 1, 24);
    QCOMPARE(r.indexOf(QLatin1String("  Tipo: ")) + 1, 42);
    QCOMPARE(r.indexOf(QLatin1String("  Paz. ")) + 1, 80);
    QCOMPARE(r.indexOf(QLatin1String("  C.F. ")) + 1, 117);
    // The start columns follow from the widths. "Ref. n. " is 8 plus 15 for the number, so 23
    // characters come before Data, which starts at 24. Then 23 + 8 + 10 = 41 before Tipo, 41 + 8 +
    // 30 = 79 before Paz., 79 + 7 + 30 = 116 before C.F., and 116 + 7 + 16 = 139 before the euro
    // sign.
    QCOMPARE(r.indexOf(QStringLiteral("  \u20AC ")) + 1, 140);
}

void TestElencoReferti::ricerca_data()
{
    QTest::addColumn<QStringList>("criteri"); // index=text, in the order of the boxes
    QTest::addColumn<QByteArray>("record");
    // inUso counts the boxes taken as criteria, and listato is whether corrisponde accepts the
    // record.
    QTest::addColumn<int>("inUso");
    QTest::addColumn<bool>("listato");

    const QByteArray rossi25 = record({{"Paziente", "ROSSI MARIO"}, {"Data", "12/03/2025"}});
    const QByteArray rossi24 = record({{"Paziente", "ROSSI MARIO"}, {"Data", "12/03/2024"}});
    QTest::newRow("rossi and 2025: 2025 report") << QStringList{"2=rossi", "4=2025"} << rossi25 << 2 << true;
    // All used criteria must match: the 2024 report has "rossi" but not "2025", so it is left out.
    QTest::newRow("rossi and 2025: 2024 report") << QStringList{"2=rossi", "4=2025"} << rossi24 << 2 << false;
    // With every box empty inUso is 0, and the record is listed all the same.
    QTest::newRow("no criteria lists everything") << QStringList{} << rossi24 << 0 << true;
    const QByteArray accenti = record({{"Tipologia", "VISITA PEDIATRICA \xC8 URGENTE"}});
    // Plain letters match in any case ("rossi" finds "ROSSI"), but lower case è does not find the
    // record's single byte \xC8. The row names are UTF-8 text, while the records are one byte per
    // character.
    QTest::newRow("\xC3\xA8 does not match \xC3\x88") << QStringList{"1=\u00E8"} << accenti << 1 << false;
    QTest::newRow("\xC3\x88 matches itself") << QStringList{"1=\u00C8 urg"} << accenti << 1 << true;
    const QByteArray nome = record({{"Paziente", "De Rossi Anna"}});
    const QByteArray inizio = record({{"Paziente", "Rossi Anna"}});
    // Blanks typed in a box are kept. " rossi" needs a blank before the word, so "De Rossi"
    // matches and "Rossi" at the start of the field does not.
    QTest::newRow("leading blank: blank before the word") << QStringList{"2= rossi"} << nome << 1 << true;
    QTest::newRow("leading blank: word at the start") << QStringList{"2= rossi"} << inizio << 1 << false;
    // The field is not trimmed before the search, so its trailing blank can be matched.
    QTest::newRow("trailing blank of the field counts")
        << QStringList{"2=anna "} << record({{"Paziente", "Rossi Anna "}}) << 1 << true;
    // A box holding only blanks is not counted, so inUso is 1. A box matches anywhere inside its
    // field: "rss" is found in "RSSMRA".
    QTest::newRow("a box of blanks is not counted")
        << QStringList{"0=   ", "3=rss"} << record({{"CodFisc", "RSSMRA"}}) << 1 << true;
    QTest::newRow("one criterion of two missing")
        << QStringList{"5=prot", "6=bianchi"} << record({{"EstremiRic", "Prot. 44"}, {"MedicoRic", "Dr. Verdi"}})
        << 2 << false;
    // The boxes map to fields in this order: 0 NumFatt, 1 Tipologia, 2 Paziente, 3 CodFisc, 4
    // Data, 5 EstremiRic, 6 MedicoRic, 7 Tessera, 8 Asl, 9 MedicoRef. Each box matches a part of
    // its own field.
    QTest::newRow("every box on its own field")
        << QStringList{"0=7/20", "1=visita", "2=anna", "3=bnc", "4=03/2025", "5=prot", "6=verdi", "7=8038",
                       "8=rm1", "9=neri"}
        << record({{"NumFatt", "7/2025"}, {"Tipologia", "Visita"}, {"Paziente", "Bianchi Anna"},
                   {"CodFisc", "BNCNNA"}, {"Data", "12/03/2025"}, {"EstremiRic", "Prot. 44"},
                   {"MedicoRic", "Dr. Verdi"}, {"Tessera", "80380001"}, {"Asl", "RM1"}, {"MedicoRef", "Dr. Neri"}})
        << 10 << true;
    // Box 2 is the patient, so "verdi" held by the referring doctor does not make a match.
    QTest::newRow("a criterion only matches its own field")
        << QStringList{"2=verdi"} << record({{"MedicoRic", "Dr. Verdi"}}) << 1 << false;
    // The record fills the bytes after each zero with 'x'. The search stops at the zero, so "xx"
    // is not found.
    QTest::newRow("leftovers after the zero are not searched")
        << QStringList{"2=xx"} << record({{"Paziente", "Rossi"}}) << 1 << false;
    // The record holds '?', and a CJK character in the box still does not match it.
    QTest::newRow("a character outside the code page never occurs")
        << QStringList{"2=\u4E2D"} << record({{"Paziente", "?"}}) << 1 << false;
}

void TestElencoReferti::ricerca()
{
    QFETCH(QStringList, criteri);
    QFETCH(QByteArray, record);
    QFETCH(int, inUso);
    QFETCH(bool, listato);
    std::array<QString, ElencoReferti::NumeroCriteri> caselle;
    for (const QString &c : criteri)
        caselle[c.section(QLatin1Char('='), 0, 0).toInt()] = c.section(QLatin1Char('='), 1);
    const ElencoReferti::Ricerca r(caselle);
    QCOMPARE(r.inUso(), inUso);
    QCOMPARE(r.corrisponde(record.constData()), listato);
}

void TestElencoReferti::emergenza_data()
{
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<bool>("attesa");
    // Only an upper case S followed by the byte \xEC marks an emergency. "No", an empty field (a
    // lone zero), lower case and the unaccented "Si" all give false.
    QTest::newRow("S\xC3\xAC") << QByteArray("S\xEC") << true;
    QTest::newRow("No") << QByteArray("No") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("lower case") << QByteArray("s\xEC") << false;
    QTest::newRow("without accent") << QByteArray("Si") << false;
}

void TestElencoReferti::emergenza()
{
    QFETCH(QByteArray, flag);
    QFETCH(bool, attesa);
    QCOMPARE(ElencoReferti::emergenza(record({{"Emergenza", flag}}).constData()), attesa);
}

void TestElencoReferti::lettore()
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("2025.ref"));
    const QList<QByteArray> tre = {
        record({{"NumFatt", "1"}, {"Paziente", "Uno"}, {"Emergenza", "S\xEC"}, {"Diagnosi", "prima"}}),
        record({{"NumFatt", "2"}, {"Paziente", "Due"}, {"Importo", "10,00"}}),
        record({{"NumFatt", "3"}, {"Paziente", "Tre"}, {"Emergenza", "S\xEC"}}),
    };
    scriviArchivio(p, tre);
    { // a trailing piece shorter than a record is not a record
        QFile f(p);
        QVERIFY(f.open(QIODevice::Append));
        f.write(QByteArray(100, 'z'));
    }
    LettoreReferti l({R::Emergenza, R::NumFatt, R::Data, R::Tipologia, R::Paziente, R::CodFisc, R::Importo});
    QStringList righe, emergenze;
    QByteArray intero;
    // scorri calls back once per whole record, with its 0-based index and a pointer to it. The 100
    // trailing bytes give no fourth call, since righe must equal the three expected lines.
    l.scorri(p, [&](int i, const char *r) {
        righe << ElencoReferti::riga(r);
        if (ElencoReferti::emergenza(r))
            emergenze << QString::number(i);
        if (i == 0)
            intero = l.intero(0);
    });
    QStringList attese;
    for (const QByteArray &r : tre)
        attese << ElencoReferti::riga(r.constData());
    QCOMPARE(righe, attese);
    QCOMPARE(emergenze, (QStringList{"0", "2"}));
    // The record read back equals the written bytes, all 27,299 of them.
    QCOMPARE(intero, tre[0]);
    QCOMPARE(SchedaReferto::leggi(intero.constData(), R::Diagnosi), QStringLiteral("prima"));
}

void TestElencoReferti::lettoreArchivioMancante()
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("2026.ref"));
    int visti = 0;
    LettoreReferti(ElencoReferti::campiRiga).scorri(p, [&](int, const char *) { ++visti; });
    QCOMPARE(visti, 0);
    QVERIFY(QFile::exists(p));
    QCOMPARE(QFileInfo(p).size(), 0);
}

void TestElencoReferti::lettoreGuasto()
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("2025.ref"));
    // The archive path is made a folder, so it cannot be read as a file. scorri then throws
    // ErroreArchivio instead of returning as if there were no records.
    QVERIFY(QDir().mkpath(p));
    LettoreReferti l(ElencoReferti::campiRiga);
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, l.scorri(p, [](int, const char *) {}));
}

QTEST_GUILESS_MAIN(TestElencoReferti)
#include "TestElencoReferti.moc"
