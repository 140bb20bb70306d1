// The patient record: result line, field reading on hand-made bytes, and
// the matching rule of the search.
#include "patients/SchedaPaziente.h"

#include <QTest>

using namespace SchedaPaziente;
using P = TSchedaPaziente;

namespace {
// A counted field written by hand: length byte, text, then leftovers.
void campo(QByteArray &r, int offset, const QByteArray &testo, const QByteArray &avanzi = {})
{
    // The length goes in one byte, so a text of more than 255 bytes cannot be written here. Each
    // replace swaps exactly as many bytes as it inserts, so the record keeps its size and only the
    // field's bytes change.
    r[offset] = char(testo.size());
    r.replace(offset + 1, testo.size(), testo);
    r.replace(offset + 1 + testo.size(), avanzi.size(), avanzi);
}

QByteArray record(std::initializer_list<std::pair<int, QByteArray>> campi)
{
    // Filling with 'x' puts a visible leftover byte after the text of every field, so a reader
    // that went past the length byte would return extra letters.
    QByteArray r(P::Dimensione, 'x'); // leftovers everywhere
    // These are the length bytes of the fields. Zeroing them makes every field start empty while
    // the 'x' leftovers stay in place.
    for (int off : {0, 51, 82, 133, 136, 138, 189, 240, 243, 294, 300, 351, 402, 433, 464, 495, 526,
                    577, 594, 645, 656, 668, 919, 1170, 1421, 1672, 1923, 2174, 2425, 2676})
        r[off] = 0;
    for (const auto &[off, testo] : campi)
        campo(r, off, testo);
    return r;
}

QStringList caselle(std::initializer_list<std::pair<int, QString>> v)
{
    // The list always has NumeroCriteri entries, so the copy in ricerca fills the whole array.
    // Boxes not given stay empty.
    QStringList c(NumeroCriteri);
    for (const auto &[i, t] : v)
        c[i] = t;
    return c;
}
} // namespace

class TestSchedaPaziente : public QObject
{
    Q_OBJECT
private slots:
    void leggiCampi();
    void scriviTagliaERipulisce();
    void riga_data();
    void riga();
    void rigaDaRecord();
    void ricerca_data();
    void ricerca();
};

void TestSchedaPaziente::leggiCampi()
{
    QByteArray r = record({});
    campo(r, 0, "Ann", "eliese Rossi");           // leftovers of a longer name
    campo(r, 1672, "  Menisco\xE8 ", "zzz");       // Interventi, blanks and an è
    // Sesso's length byte is at 136 and the next field's length byte is at 138, so the field is
    // one byte wide. Reading "F" and not "F" plus the following bytes shows the length is limited
    // to that width.
    r[136] = char(40);                              // Sesso: a length beyond the width
    r[137] = 'F';
    QCOMPARE(leggi(r, P::Paziente), QStringLiteral("Ann"));
    QCOMPARE(leggi(r, P::Interventi), QStringLiteral("Menisco\u00E8"));
    QCOMPARE(leggi(r, P::Sesso), QStringLiteral("F"));
    // A field whose length byte is 0 reads as an empty string.
    QCOMPARE(leggi(r, P::Note), QString());
}

void TestSchedaPaziente::scriviTagliaERipulisce()
{
    QByteArray r(P::Dimensione, '\0');
    scrivi(r, P::Paziente, QStringLiteral("  Rossi Mario \t"));
    // The blanks and the tab around the name are trimmed before writing. "Rossi Mario" is 11
    // bytes, so the length byte is 0x0b.
    QCOMPARE(r.mid(0, 12), QByteArray("\x0bRossi Mario"));
    scrivi(r, P::Paziente, QString(60, QLatin1Char('a')));
    // Paziente spans bytes 1 to 50, so 60 letters are cut to 50 and the length byte says 50.
    QCOMPARE(quint8(r[0]), quint8(50));
    QCOMPARE(r.mid(1, 50), QByteArray(50, 'a'));
    QCOMPARE(r[51], '\0'); // DataNasc untouched
}

void TestSchedaPaziente::riga_data()
{
    QTest::addColumn<QString>("paziente");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("attesa");
    // Recapito padded to 15, CodFisc 16, Tessera 25.
    const QString resto = QStringLiteral("  Tel. ") + "0612345        " + "  CF: " + "RSSMRA80A01H501U" +
                          "  Tessera n. " + "T1                       ";
    // Worked columns: name 0-25 ("Rossi Mario" is 11 characters plus 15 blanks), "  Tel. " at 26,
    // recapito 33-47, "  CF: " at 48, codice fiscale 54-69, "  Tessera n. " at 70, tessera 83-107,
    // then two blanks at 108 before the note. An empty note still leaves those two blanks at the
    // end.
    QTest::newRow("short name padded") << "Rossi Mario" << "" << QStringLiteral("Rossi Mario               ") + resto + "  ";
    QTest::newRow("30 characters cut to 26")
        << "Abcdefghijklmnopqrstuvwxyz1234" << "nota lunga"
        << QStringLiteral("Abcdefghijklmnopqrstuvwxyz") + resto + "  nota lunga";
}

void TestSchedaPaziente::riga()
{
    QFETCH(QString, paziente);
    QFETCH(QString, note);
    QFETCH(QString, attesa);
    const QString r = rigaRisultato(paziente, QStringLiteral("0612345"), QStringLiteral("RSSMRA80A01H501U"),
                                    QStringLiteral("T1"), note);
    QCOMPARE(r, attesa);
    // The labels sit at the same columns whatever the name's length, because the name is padded or
    // cut to exactly 26.
    QCOMPARE(r.mid(26, 7), QStringLiteral("  Tel. "));
    QCOMPARE(r.mid(48, 6), QStringLiteral("  CF: "));
    QCOMPARE(r.mid(70, 13), QStringLiteral("  Tessera n. "));
    QCOMPARE(r.mid(108, 2), QStringLiteral("  "));
}

void TestSchedaPaziente::rigaDaRecord()
{
    // The 19 digits at 138 come back as their first 15, the width of the recapito column. The
    // blanks around " 8038000 " are trimmed. Building the line from the raw record must match
    // building it from the decoded texts.
    const QByteArray r = record({{0, "Verdi Lu"}, {138, "3331234567890123456"}, {577, "VRDLCU70B02F205X"},
                                 {594, " 8038000 "}, {2676, "ipertensione"}});
    QCOMPARE(rigaRisultato(r.constData()),
             rigaRisultato(QStringLiteral("Verdi Lu"), QStringLiteral("333123456789012"),
                           QStringLiteral("VRDLCU70B02F205X"), QStringLiteral("8038000"),
                           QStringLiteral("ipertensione")));
    // Windows-1252 letters, blanks and control bytes trimmed at both ends,
    // an empty field, a name longer than its column, leftovers after the
    // length; the five bytes the code page leaves undefined decode to the
    // control characters of the same code.
    QByteArray a = record({{0, "\t Nicol\xF2 D'Amico Bernasconi Quattrocchi \x01"},
                           {577, ""},
                           {2676, " \x80 50 \x81\x8D fine"}});
    // Only "12" may be read. The "345" after the length is leftover.
    campo(a, 594, "12", "345");
    QCOMPARE(rigaRisultato(a.constData()),
             rigaRisultato(QStringLiteral("Nicol\u00F2 D'Amico Bernasconi Quattrocchi"), QString(), QString(),
                           QStringLiteral("12"), QStringLiteral("\u20AC 50 \u0081\u008D fine")));
}

void TestSchedaPaziente::ricerca_data()
{
    QTest::addColumn<QByteArray>("rec");
    QTest::addColumn<int>("inUso");
    QTest::addColumn<bool>("listato");
    QTest::addColumn<QStringList>("criteri");

    const QByteArray rossiRoma = record({{0, "Rossi Mario"}, {243, "Roma"}, {656, "01234567890"},
                                         {577, "RSSMRA80A01H501U"}, {351, "RM1"}, {594, "T 99"},
                                         {919, "Diabete tipo 2"}, {1421, "Insulina"},
                                         {2425, "Esami da ritirare"}, {2676, "Allergico \xC8 raro"}});
    const QByteArray rossiMilano = record({{0, "Rossi Mario"}, {243, "Milano"}});
    // With no criteria set, inUso is 0 and every record matches.
    QTest::newRow("no criteria lists every record") << rossiMilano << 0 << true << caselle({});
    // Criteria are matched as substrings, without regard to ASCII case: "ross" matches "Rossi" and
    // "ROMA" matches "Roma".
    QTest::newRow("two criteria, both occur") << rossiRoma << 2 << true
                                              << caselle({{0, "ross"}, {1, "ROMA"}});
    // All criteria in use must match, so one town that differs rejects the record.
    QTest::newRow("two criteria, town differs") << rossiMilano << 2 << false
                                                << caselle({{0, "ross"}, {1, "roma"}});
    // Box i searches one field only: 0 the name at 0, 1 the field at 243, 2 at 656, 3 at 577, 4 at
    // 351, 5 at 594, 6 at 919, 7 at 1421, 8 at 2425, 9 at 2676.
    QTest::newRow("all ten criteria") << rossiRoma << 10 << true
                                      << caselle({{0, "mario"}, {1, "om"}, {2, "4567"}, {3, "h501u"},
                                                  {4, "rm"}, {5, "t 9"}, {6, "TIPO"}, {7, "insu"},
                                                  {8, "ritirare"}, {9, "allergico"}});
    QTest::newRow("blank-only box is not counted") << rossiMilano << 0 << true << caselle({{3, "   "}});
    // The criterion is not trimmed, and "Roma" has nothing after it, so "roma " finds nothing.
    QTest::newRow("word and blank: untrimmed key") << rossiRoma << 1 << false << caselle({{1, "roma "}});
    QTest::newRow("word and blank inside the field") << rossiRoma << 1 << true << caselle({{0, "rossi "}});
    // The È stored in the record is not lowered to è, so a lower-case è does not match it. Typed
    // as the capital, as in the next row, it does.
    QTest::newRow("accented capital not lowered") << rossiRoma << 1 << false << caselle({{9, "\u00E8"}});
    QTest::newRow("accented capital as typed") << rossiRoma << 1 << true << caselle({{9, "\u00C8 r"}});
    QTest::newRow("criterion on another field") << rossiRoma << 1 << false << caselle({{9, "roma"}});
    // A character that Windows-1252 cannot hold never matches.
    QTest::newRow("text outside the code page") << rossiRoma << 1 << false << caselle({{0, "\u4E2D"}});
}

void TestSchedaPaziente::ricerca()
{
    QFETCH(QByteArray, rec);
    QFETCH(int, inUso);
    QFETCH(bool, listato);
    QFETCH(QStringList, criteri);
    std::array<QString, NumeroCriteri> c;
    // caselle always gives exactly NumeroCriteri strings, so the copy fills the array without
    // overrun.
    std::copy(criteri.begin(), criteri.end(), c.begin());
    const Ricerca r(c);
    QCOMPARE(r.inUso(), inUso);
    QCOMPARE(r.corrisponde(rec.constData()), listato);
}

QTEST_MAIN(TestSchedaPaziente)
#include "TestSchedaPaziente.moc"
