// Code page, text rules, field codecs and the three record layouts,
// checked against bytes written by hand.
#include "storage/Cp1252.h"
#include "storage/Formati.h"
#include "storage/Schede.h"
#include "storage/Testo.h"

#include <QTest>

// Each private slot is one QtTest test; a slot ending in _data fills a table of named rows, and
// the slot of the same name without the suffix runs once per row, reading its columns with QFETCH.
class TestCampi : public QObject
{
    Q_OBJECT
private slots:
    void codicePagina();
    void decodificaAOttoPerVolta();
    void codicePagina80_9F_data();
    void codicePagina80_9F();
    void testo();
    void ordineLista_data();
    void ordineLista();
    void offset_data();
    void offset();
    void dimensioni();
    void letturaContato_data();
    void letturaContato();
    void letturaZero_data();
    void letturaZero();
    void scrittura();
    void flag();
    void formati();
    void dateComeIlParser();
};

void TestCampi::codicePagina()
{
    // Every byte reads and writes back unchanged, undefined ones included.
    QByteArray tutti;
    // All 256 byte values in order, so the round trip below also covers the five undefined bytes
    // of 0x80-0x9F.
    for (int b = 0; b < 256; ++b)
        tutti.append(char(b));
    QCOMPARE(Cp1252::codifica(Cp1252::decodifica(tutti)), tutti);
    // Each accented vowel and the euro sign become exactly one byte, so the encoded text is as
    // long as the string.
    QCOMPARE(Cp1252::codifica(QStringLiteral("àèéìòù€")), QByteArray("\xE0\xE8\xE9\xEC\xF2\xF9\x80"));
    // 0x81 is one of the undefined bytes: it decodes to U+0081, the character with its own code,
    // rather than to a replacement.
    QCOMPARE(Cp1252::decodifica("\x80\x9C\x81"), QStringLiteral("€œ\u0081"));
    // Outside the code page: one documented replacement.
    QCOMPARE(Cp1252::codifica(QStringLiteral("a\u0394b\u4E2D")), QByteArray("a?b?"));
}

// Lines are decoded eight plain bytes at a time: every length and every
// place of a byte above 0x7F (the fast path stops there) gives what the
// bytes give one by one, and a column is padded with blanks to its width.
void TestCampi::decodificaAOttoPerVolta()
{
    // Lengths 0 to 24 give runs shorter than eight, exactly one, two or three groups of eight, and
    // groups with a tail; alto = -1 is the case with no high byte at all, and every other value
    // puts one high byte at index alto.
    for (int n = 0; n <= 24; ++n) {
        for (int alto = -1; alto < n; ++alto) {
            QByteArray b;
            QString atteso;
            for (int i = 0; i < n; ++i) {
                // Plain bytes are 'A' + (i*7) % 58, which stays within 0x41-0x7A, so all of them
                // are below 0x80; for example i = 3 gives 'A' + 21 = 'V'. The high byte alternates
                // between 0xE0 at even places and 0x80 at odd ones, so both a byte equal to its
                // code and one remapped from 0x80-0x9F are tried at every position.
                const char c = i == alto ? (i % 2 ? '\x80' : '\xE0') : char('A' + (i * 7) % 58);
                b.append(c);
                // The expected text is built one byte per call, the path that never takes the
                // eight-byte shortcut.
                atteso += Cp1252::decodifica(QByteArray(1, c));
            }
            QCOMPARE(Cp1252::decodifica(b), atteso);
            // One character wider than the column: the final '#' is a sentinel that must survive
            // the write.
            QString colonna(n + 6, QChar(u'#'));
            // QChar is a 16-bit unit, so the string's buffer is written through as char16_t;
            // data() gives a writable buffer.
            char16_t *w = reinterpret_cast<char16_t *>(colonna.data());
            // colonnaIn writes the decoded bytes and pads with blanks up to the width, returning
            // the position just past it; with n = 3 it writes 3 characters plus 5 blanks and
            // returns w + 8, leaving colonna[8] as '#'.
            QCOMPARE(Cp1252::colonnaIn(w, b, n + 5), w + n + 5);
            QCOMPARE(colonna, atteso + QString(5, QLatin1Char(' ')) + QLatin1Char('#'));
        }
    }
}

// Every byte of 0x80-0x9F against its character, both ways (the five
// bytes the code page leaves undefined keep their own code).
void TestCampi::codicePagina80_9F_data()
{
    // Each row pairs a byte with the UTF-16 character it must decode to.
    QTest::addColumn<uchar>("byte");
    QTest::addColumn<char16_t>("carattere");
    QTest::newRow("80") << uchar(0x80) << char16_t(0x20AC);
    // An undefined byte: its expected character has the same code as the byte.
    QTest::newRow("81") << uchar(0x81) << char16_t(0x0081);
    QTest::newRow("82") << uchar(0x82) << char16_t(0x201A);
    QTest::newRow("83") << uchar(0x83) << char16_t(0x0192);
    QTest::newRow("84") << uchar(0x84) << char16_t(0x201E);
    QTest::newRow("85") << uchar(0x85) << char16_t(0x2026);
    QTest::newRow("86") << uchar(0x86) << char16_t(0x2020);
    QTest::newRow("87") << uchar(0x87) << char16_t(0x2021);
    QTest::newRow("88") << uchar(0x88) << char16_t(0x02C6);
    QTest::newRow("89") << uchar(0x89) << char16_t(0x2030);
    QTest::newRow("8A") << uchar(0x8A) << char16_t(0x0160);
    QTest::newRow("8B") << uchar(0x8B) << char16_t(0x2039);
    QTest::newRow("8C") << uchar(0x8C) << char16_t(0x0152);
    QTest::newRow("8D") << uchar(0x8D) << char16_t(0x008D);
    QTest::newRow("8E") << uchar(0x8E) << char16_t(0x017D);
    QTest::newRow("8F") << uchar(0x8F) << char16_t(0x008F);
    QTest::newRow("90") << uchar(0x90) << char16_t(0x0090);
    QTest::newRow("91") << uchar(0x91) << char16_t(0x2018);
    QTest::newRow("92") << uchar(0x92) << char16_t(0x2019);
    QTest::newRow("93") << uchar(0x93) << char16_t(0x201C);
    QTest::newRow("94") << uchar(0x94) << char16_t(0x201D);
    QTest::newRow("95") << uchar(0x95) << char16_t(0x2022);
    QTest::newRow("96") << uchar(0x96) << char16_t(0x2013);
    QTest::newRow("97") << uchar(0x97) << char16_t(0x2014);
    QTest::newRow("98") << uchar(0x98) << char16_t(0x02DC);
    QTest::newRow("99") << uchar(0x99) << char16_t(0x2122);
    QTest::newRow("9A") << uchar(0x9A) << char16_t(0x0161);
    QTest::newRow("9B") << uchar(0x9B) << char16_t(0x203A);
    QTest::newRow("9C") << uchar(0x9C) << char16_t(0x0153);
    QTest::newRow("9D") << uchar(0x9D) << char16_t(0x009D);
    QTest::newRow("9E") << uchar(0x9E) << char16_t(0x017E);
    QTest::newRow("9F") << uchar(0x9F) << char16_t(0x0178);
}

void TestCampi::codicePagina80_9F()
{
    QFETCH(uchar, byte);
    QFETCH(char16_t, carattere);
    const QByteArray b(1, char(byte));
    // Both directions are checked, plus byteDi, which maps a single character straight to its
    // byte.
    QCOMPARE(Cp1252::decodifica(b), QString(QChar(carattere)));
    QCOMPARE(Cp1252::codifica(QString(QChar(carattere))), b);
    QCOMPARE(Cp1252::byteDi(QChar(carattere)), char(byte));
}

void TestCampi::testo()
{
    // Trimming removes every leading and trailing code up to 32, so the tab, the 0x01 control
    // code, CR and LF all go, while the inner blank stays.
    QCOMPARE(Testo::trim(QStringLiteral("\t \x01 Rossi Mario \r\n")), QStringLiteral("Rossi Mario"));
    QCOMPARE(Testo::trim(QStringLiteral("\u00A0x\u00A0")), QStringLiteral("\u00A0x\u00A0")); // only codes <= 32
    // Only ASCII a-z changes case; à and è pass through as they are.
    QCOMPARE(Testo::maiuscoloAZ(QStringLiteral("abc àè xyz")), QStringLiteral("ABC àè XYZ"));
    QCOMPARE(Testo::minuscoloAZ(QStringLiteral("ABC ÀÈ XYZ")), QStringLiteral("abc ÀÈ xyz"));
    QVERIFY(Testo::contieneAZ(QStringLiteral("Rossi MARIO"), u"mario"));
    // An empty needle gives false rather than matching everywhere.
    QVERIFY(!Testo::contieneAZ(QStringLiteral("Rossi"), u""));
    QVERIFY(!Testo::contieneAZ(QStringLiteral("PERÒ"), u"però")); // accented letters keep their case
}

void TestCampi::ordineLista_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("segno");
    QTest::newRow("case of A-Z ignored") << "rossi" << "ROSSI" << 0;
    QTest::newRow("letters") << "Bianchi" << "alberti" << 1;
    QTest::newRow("prefix first") << "Ross" << "rossi" << -1;
    // The expected -1 shows that letters are compared as lower case: 'a_' against 'ab' sets '_'
    // 0x5F against 'b' 0x62, whereas folding to upper case would set '_' against 'B' 0x42 and
    // reverse the order.
    QTest::newRow("underscore after letters by code") << "a_" << "ab" << -1; // '_' 0x5F < 'b' 0x62
    // È is U+00C8, above 'z' 0x7A, so it sorts after every ASCII letter.
    QTest::newRow("accented by code") << "È" << "z" << 1;
}

void TestCampi::ordineLista()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, segno);
    const int r = Testo::confrontaLista(a, b);
    // Only the sign of confrontaLista is specified, so it is folded to -1, 0 or 1; r = -37 gives 0
    // - 1 = -1.
    QCOMPARE((r > 0) - (r < 0), segno);
}

void TestCampi::offset_data()
{
    QTest::addColumn<int>("archivio");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("byte");
    // Each row holds a layout (0 patient, 1 report, 2 analysis), a field, its byte offset, and its
    // bytes, which are the width plus one. The fields lie back to back: each offset is the
    // previous offset plus the previous bytes, so DataNasc sits at 0 + 51 = 51 and ComuneNasc at
    // 51 + 31 = 82. Every field of all three layouts appears, matching the counts checked in
    // dimensioni.
    const struct { int a; const char *c; int o, b; } righe[] = {
        {0, "Paziente", 0, 51}, {0, "DataNasc", 51, 31}, {0, "ComuneNasc", 82, 51}, {0, "ProvNasc", 133, 3},
        {0, "Sesso", 136, 2}, {0, "Recapito", 138, 51}, {0, "IndirizzoRes", 189, 51}, {0, "ProvRes", 240, 3},
        {0, "ComuneRes", 243, 51}, {0, "CapRes", 294, 6}, {0, "Professione", 300, 51}, {0, "ASL", 351, 51},
        {0, "TelCasa", 402, 31}, {0, "TelUff", 433, 31}, {0, "TelCel", 464, 31}, {0, "Fax", 495, 31},
        {0, "Email", 526, 51}, {0, "CodFisc", 577, 17}, {0, "Tessera", 594, 51}, {0, "Gruppo", 645, 11},
        {0, "PartitaIva", 656, 12}, {0, "Vaccinazioni", 668, 251}, {0, "Patologie", 919, 251},
        {0, "Allergie", 1170, 251}, {0, "Farmaci", 1421, 251}, {0, "Interventi", 1672, 251},
        {0, "Protesi", 1923, 251}, {0, "Handicap", 2174, 251}, {0, "Questioni", 2425, 251},
        {0, "Note", 2676, 251}, {0, "Ricontatta", 2927, 3}, {0, "File01", 2930, 251}, {0, "File02", 3181, 251},
        {0, "File03", 3432, 251}, {0, "Desc01", 3683, 251}, {0, "Desc02", 3934, 251}, {0, "Desc03", 4185, 251},
        {1, "StudioMedico", 0, 251}, {1, "IntRigo02", 251, 251}, {1, "IntRigo03", 502, 251},
        {1, "IntRigo04", 753, 251}, {1, "NumFatt", 1004, 31}, {1, "Data", 1035, 11}, {1, "Luogo", 1046, 51},
        {1, "OraInizio", 1097, 6}, {1, "OraFine", 1103, 6}, {1, "EstremiRic", 1109, 121},
        {1, "MedicoRic", 1230, 51}, {1, "Tipologia", 1281, 121}, {1, "Importo", 1402, 16},
        {1, "Paziente", 1418, 51}, {1, "Sesso", 1469, 2}, {1, "DataNasc", 1471, 11}, {1, "CodFisc", 1482, 17},
        {1, "Recapito", 1499, 31}, {1, "Tessera", 1530, 51}, {1, "Asl", 1581, 31}, {1, "Pagamento", 1612, 121},
        {1, "MedicoRef", 1733, 51}, {1, "Sintomi", 1784, 4001}, {1, "Referto", 5785, 4001},
        {1, "Esami", 9786, 4001}, {1, "Interventi", 13787, 4001}, {1, "Farmaci", 17788, 4001},
        {1, "Diagnosi", 21789, 4001}, {1, "Emergenza", 25790, 3}, {1, "File01", 25793, 251},
        {1, "File02", 26044, 251}, {1, "File03", 26295, 251}, {1, "Desc01", 26546, 251},
        {1, "Desc02", 26797, 251}, {1, "Desc03", 27048, 251},
        {2, "Paziente", 0, 51}, {2, "CodFisc", 51, 17}, {2, "NumRef", 68, 21}, {2, "DataRef", 89, 11},
        {2, "Data", 100, 11}, {2, "Esame", 111, 121}, {2, "Risultato", 232, 51}, {2, "UM", 283, 51},
        {2, "Rife", 334, 51}, {2, "Esito", 385, 51}, {2, "Commento", 436, 251}, {2, "Firmatario", 687, 51},
        {2, "Note", 738, 251}, {2, "Allarme", 989, 3}, {2, "File01", 992, 251}, {2, "File02", 1243, 251},
        {2, "File03", 1494, 251}, {2, "Desc01", 1745, 251}, {2, "Desc02", 1996, 251}, {2, "Desc03", 2247, 251}};
    // Indexed by the layout number, these give row tags such as "referto.Sintomi".
    const char *nomi[] = {"paziente", "referto", "analisi"};
    for (const auto &r : righe)
        QTest::addRow("%s.%s", nomi[r.a], r.c) << r.a << QString::fromLatin1(r.c) << r.o << r.b;
}

// 0 is the patient layout, 1 the report layout, and any other value the analysis layout.
static const Tracciato &tracciato(int archivio)
{
    return archivio == 0 ? TSchedaPaziente::tracciato()
                         : archivio == 1 ? TSchedaReferto::tracciato() : TSchedaAnalisi::tracciato();
}

void TestCampi::offset()
{
    QFETCH(int, archivio);
    QFETCH(QString, campo);
    QFETCH(int, offset);
    QFETCH(int, byte);
    const Tracciato &t = tracciato(archivio);
    // Fields are looked up by their Latin-1 name; a negative index means the name is unknown.
    const int i = t.indice(campo.toLatin1().constData());
    QVERIFY(i >= 0);
    QCOMPARE(t.offset(i), offset);
    // larghezza leaves out the extra byte each field carries, so Paziente, with a width of 50,
    // takes 51 bytes.
    QCOMPARE(t.larghezza(i) + 1, byte);
}

void TestCampi::dimensioni()
{
    // Each size is the last field's offset plus its bytes: 4185 + 251 = 4436, 27048 + 251 = 27299
    // and 2247 + 251 = 2498, so the records have no trailing padding.
    QCOMPARE(TSchedaPaziente::tracciato().dimensione(), 4436);
    QCOMPARE(TSchedaReferto::tracciato().dimensione(), 27299);
    QCOMPARE(TSchedaAnalisi::tracciato().dimensione(), 2498);
    QCOMPARE(TSchedaPaziente::tracciato().numeroCampi(), 37);
    QCOMPARE(TSchedaReferto::tracciato().numeroCampi(), 35);
    QCOMPARE(TSchedaAnalisi::tracciato().numeroCampi(), 20);
}

void TestCampi::letturaContato_data()
{
    // Read with width 10: one length byte followed by at most ten bytes of text.
    QTest::addColumn<QByteArray>("campo");
    QTest::addColumn<QString>("atteso");
    // Width 10: a length byte and ten bytes, leftovers after the text.
    QTest::newRow("leftovers ignored") << QByteArray("\x03" "Annabelle\0\0", 11) << "Ann";
    // A length of zero gives empty text, whatever bytes follow.
    QTest::newRow("empty") << QByteArray("\x00" "xxxxxxxxxx", 11) << "";
    // 0xF2 decodes to ò through the code page.
    QTest::newRow("accents") << QByteArray("\x04" "Per\xF2" "xxxxxx", 11) << "Però";
    // A length byte larger than the width never reads into the next field.
    QTest::newRow("length beyond width") << QByteArray("\xC8" "0123456789NEXT", 15) << "0123456789";
}

void TestCampi::letturaContato()
{
    QFETCH(QByteArray, campo);
    QFETCH(QString, atteso);
    QCOMPARE(Campo::leggiContato(campo.constData(), 10), atteso);
}

void TestCampi::letturaZero_data()
{
    QTest::addColumn<QByteArray>("campo");
    QTest::addColumn<QString>("atteso");
    // Reading stops at the first zero byte or at the width, whichever comes first.
    QTest::newRow("leftovers ignored") << QByteArray("Rossi\0anni", 11) << "Rossi";
    // Blanks inside the field survive, because reading does not trim.
    QTest::newRow("blanks kept") << QByteArray(" Bo \0xxxxxx", 11) << " Bo ";
    QTest::newRow("full width") << QByteArray("0123456789\0", 11) << "0123456789";
    // The eleventh byte lies outside the width of 10 and is not read even though no zero byte
    // appears.
    QTest::newRow("no zero within width") << QByteArray("0123456789X", 11) << "0123456789";
}

void TestCampi::letturaZero()
{
    QFETCH(QByteArray, campo);
    QFETCH(QString, atteso);
    QCOMPARE(Campo::leggiZero(campo.constData(), 10), atteso);
}

void TestCampi::scrittura()
{
    const Tracciato &p = TSchedaPaziente::tracciato();
    // Filled with 'x' so that any byte a write leaves untouched can be seen.
    QByteArray rec(p.dimensione(), 'x');
    const QString sessanta = QString(60, QLatin1Char('A'));
    // Sixty characters are cut to the width of 50, and the length byte records 50, not 60.
    Campo::scrivi(p, rec, TSchedaPaziente::Paziente, sessanta);
    QCOMPARE(quint8(rec[0]), quint8(50));
    QCOMPARE(rec.mid(1, 50), QByteArray(50, 'A'));
    QCOMPARE(rec[51], 'x'); // the next field is untouched
    // In the patient record this flag is a counted field of width 2: the length 2, then 'S' and
    // 0xEC for "Sì".
    Campo::scrivi(p, rec, TSchedaPaziente::Ricontatta, Flag::Si);
    QCOMPARE(rec.mid(2927, 3), QByteArray("\x02S\xEC"));
    Campo::scrivi(p, rec, TSchedaPaziente::Ricontatta, Flag::No);
    QCOMPARE(rec.mid(2927, 3), QByteArray("\x02No"));

    const Tracciato &r = TSchedaReferto::tracciato();
    QByteArray ref(r.dimensione(), 'x');
    Campo::scrivi(r, ref, TSchedaReferto::Emergenza, Flag::Si);
    // The same flag in the report record is zero-terminated instead: 'S', 0xEC, then a zero in the
    // field's third byte.
    QCOMPARE(ref.mid(25790, 3), QByteArray("S\xEC\0", 3));
    // 4500 characters are cut to the width of 4000, and the terminator lands at 1784 + 4000 =
    // 5784, the last byte of the 4001-byte field.
    Campo::scrivi(r, ref, TSchedaReferto::Sintomi, QString(4500, QLatin1Char('s')));
    QCOMPARE(Campo::leggi(r, ref, TSchedaReferto::Sintomi).size(), 4000);
    QCOMPARE(ref[1784 + 4000], '\0');
    // The surrounding blanks come back unchanged, because neither writing nor reading trims.
    Campo::scrivi(r, ref, TSchedaReferto::NumFatt, QStringLiteral(" 12/2025 "));
    QCOMPARE(Campo::leggi(r, ref, TSchedaReferto::NumFatt), QStringLiteral(" 12/2025 "));
}

void TestCampi::flag()
{
    // Only the exact texts "Sì" and "No" are recognised; empty text or "Si" without the accent
    // gives -1.
    QCOMPARE(Flag::leggi(QStringLiteral("Sì")), 1);
    QCOMPARE(Flag::leggi(QStringLiteral("No")), 0);
    QCOMPARE(Flag::leggi(QString()), -1);
    QCOMPARE(Flag::leggi(QStringLiteral("Si")), -1);
}

void TestCampi::formati()
{
    // Whatever the system locale, dates are dd/mm/yyyy and decimals use a comma.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The default locale has just been set to US English, whose decimal point is '.', so these
    // checks pass only if applica replaces the default locale.
    Formati::applica();
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    QCOMPARE(QLocale().toString(12.5, 'f', 2), QStringLiteral("12,50"));
    QCOMPARE(Formati::data(QDate(2025, 3, 7)), QStringLiteral("07/03/2025"));
    // 2024 is a leap year, so 29 February is valid.
    QCOMPARE(Formati::leggiData(QStringLiteral("29/02/2024")), QDate(2024, 2, 29));
    QVERIFY(!Formati::leggiData(QStringLiteral("30/02/2024")).isValid());
    // Single-digit day or month and two-digit years are rejected: only two-digit day and month
    // with a four-digit year are accepted.
    QVERIFY(!Formati::leggiData(QStringLiteral("7/3/25")).isValid());
    // No group separator is added: 1234.5 becomes "1234,50", not "1.234,50".
    QCOMPARE(Formati::numero(1234.5, 2), QStringLiteral("1234,50"));
    QCOMPARE(Formati::oraLunga(QTime(9, 5, 3)), QStringLiteral("09:05:03"));
}

// Dates of the usual shape are read without the full parser: the result
// must be the parser's for every day of a span of years, for impossible
// days and months, and for near-misses of the shape.
void TestCampi::dateComeIlParser()
{
    // The reference: QDate::fromString with the dd/MM/yyyy format after trimming whitespace, which
    // is the answer leggiData must match.
    const auto parser = [](const QString &s) { return QDate::fromString(s.trimmed(), QStringLiteral("dd/MM/yyyy")); };
    // Day 0 and 32, 31 April, 29 February in 2023, 2024, 1900 (not a leap year) and 2000 (a leap
    // year), month 0 and 13, years 0 and 1, blanks around the date, a one-digit day, other
    // separators, letters among the digits, a trailing character, a non-ASCII digit, and empty
    // text.
    QStringList casi{"00/01/2020", "32/01/2020", "31/04/2021", "29/02/2023", "29/02/2024", "29/02/1900",
                     "29/02/2000", "15/00/2020", "15/13/2020", "01/01/0000", "01/01/0001", " 07/04/2014 ",
                     "7/04/2014 ", "07-04-2014", "0a/04/2014", "07/04/20l4", "07/04/2014x", "\u0660" "7/04/2014", ""};
    // Adds every day from 1 January 1995 to 31 December 2030 in the usual shape.
    for (QDate d(1995, 1, 1); d.year() < 2031; d = d.addDays(1))
        casi << d.toString(QStringLiteral("dd/MM/yyyy"));
    for (const QString &s : std::as_const(casi))
        QVERIFY2(Formati::leggiData(s) == parser(s), qPrintable(s));
}

// Provides main() for the test with a non-GUI application object.
QTEST_GUILESS_MAIN(TestCampi)
#include "TestCampi.moc"
