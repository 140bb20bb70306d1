// The codice fiscale and partita IVA checks and the VAT office table, on
// the pure logic.
#include "checks/ControlloCodFisc.h"
#include "checks/ControlloPartitaIva.h"
#include "checks/UfficiIva.h"

#include <QSet>
#include <QTest>

using EsitoCf = ControlloCodFisc::Esito;
using EsitoIva = ControlloPartitaIva::Esito;
// Registering both outcome enums lets them serve as QTest data columns and be read back with
// QFETCH.
Q_DECLARE_METATYPE(EsitoCf)
Q_DECLARE_METATYPE(EsitoIva)

class TestControlli : public QObject
{
    Q_OBJECT
private slots:
    void codiceFiscale_data();
    void codiceFiscale();
    void codiceFiscaleOgniUltimoCarattere();
    void partitaIva_data();
    void partitaIva();
    void partitaIvaOgniCifraCambiata();
    void tabellaUffici();
    void messaggioValido_data();
    void messaggioValido();
};

void TestControlli::codiceFiscale_data()
{
    QTest::addColumn<QString>("codice");
    QTest::addColumn<EsitoCf>("esito");

    // The check character is compared without regard to case, as the lowercase and mixed-case rows
    // show.
    QTest::newRow("valido") << "RSSMRA85T10A562S" << EsitoCf::Valido;
    QTest::newRow("valido minuscolo") << "rssmra85t10a562s" << EsitoCf::Valido;
    QTest::newRow("valido misto") << "RssMra85t10A562s" << EsitoCf::Valido;
    QTest::newRow("valido donna") << "BNCGLI80A41H501C" << EsitoCf::Valido;
    QTest::newRow("valido 2") << "MRTMTT91D08F205J" << EsitoCf::Valido;
    QTest::newRow("solo cifre") << "000000000000000I" << EsitoCf::Valido;
    // Digits replaced by their letters (duplicate codes): only the check
    // character counts.
    QTest::newRow("omocodia una cifra") << "RSSMRA85T10A56NH" << EsitoCf::Valido;
    QTest::newRow("omocodia tutte") << "RSSMRAURTMLARSNL" << EsitoCf::Valido;
    // These are the same substituted characters, but with the original code's check character S.
    // The check is computed over the substituted text, so the original check no longer matches.
    QTest::newRow("omocodia controllo vecchio") << "RSSMRAURTMLARSNS" << EsitoCf::Errato;
    // Every digit and letter in odd positions, then in even positions.
    QTest::newRow("dispari 1") << "AUBVCWDXEYFZG0HU" << EsitoCf::Valido;
    QTest::newRow("dispari 2") << "I1J2K3L4M5N6O7PW" << EsitoCf::Valido;
    QTest::newRow("dispari 3") << "Q8R9SATBUCVDWEXK" << EsitoCf::Valido;
    QTest::newRow("dispari 4") << "YFZG0H1I2J3K4L5I" << EsitoCf::Valido;
    QTest::newRow("dispari 5") << "6M7N8O9PAQBRCSDI" << EsitoCf::Valido;
    QTest::newRow("pari 1") << "DAEBFCGDHEIFJGKU" << EsitoCf::Valido;
    QTest::newRow("pari 2") << "LHMINJOKPLQMRNSW" << EsitoCf::Valido;
    QTest::newRow("pari 3") << "TOUPVQWRXSYTZU0U" << EsitoCf::Valido;
    QTest::newRow("pari 4") << "1V2W3X4Y5Z60718T" << EsitoCf::Valido;
    QTest::newRow("pari 5") << "92A3B4C5D6E7F8GC" << EsitoCf::Valido;

    // Changing any single character, whether the check character or an inner one, must be
    // detected.
    QTest::newRow("ultima cambiata") << "RSSMRA85T10A562T" << EsitoCf::Errato;
    QTest::newRow("ultima cifra") << "RSSMRA85T10A5620" << EsitoCf::Errato;
    QTest::newRow("interna cambiata") << "RSSMRB85T10A562S" << EsitoCf::Errato;

    // Length is tested before content: anything other than sixteen characters, including an empty
    // string, reports LunghezzaErrata.
    QTest::newRow("vuoto") << "" << EsitoCf::LunghezzaErrata;
    QTest::newRow("15 caratteri") << "RSSMRA85T10A562" << EsitoCf::LunghezzaErrata;
    QTest::newRow("17 caratteri") << "RSSMRA85T10A562SX" << EsitoCf::LunghezzaErrata;

    // Characters outside the tables make the code wrong, wherever they are.
    QTest::newRow("spazio interno") << "RSSMRA85 10A562S" << EsitoCf::Errato;
    QTest::newRow("trattino") << "RSSMRA-5T10A562S" << EsitoCf::Errato;
    QTest::newRow("accentata") << QStringLiteral("RSSMRÀ85T10A562S") << EsitoCf::Errato;
    QTest::newRow("accentata minuscola") << QStringLiteral("RSSMRè85T10A562S") << EsitoCf::Errato;
    // A leading space keeps the length at sixteen, so the result is Errato; in the partita IVA
    // tests, a leading space instead makes the length wrong.
    QTest::newRow("spazio iniziale") << " SSMRA85T10A562S" << EsitoCf::Errato;
    QTest::newRow("controllo simbolo") << "RSSMRA85T10A562@" << EsitoCf::Errato;
    // A NUL character written over index 3 must be rejected like any other character outside the
    // tables.
    QTest::newRow("carattere nullo") << QString(QStringLiteral("RSSMRA85T10A562S")).replace(3, 1, QChar(0))
                                     << EsitoCf::Errato;
}

void TestControlli::codiceFiscale()
{
    QFETCH(QString, codice);
    QFETCH(EsitoCf, esito);
    QCOMPARE(ControlloCodFisc::verifica(codice), esito);
}

// Of all printable characters only the right letter passes, in either case.
void TestControlli::codiceFiscaleOgniUltimoCarattere()
{
    // Every printable ASCII character from space to tilde is tried as the sixteenth. Only the
    // computed check letter and its lowercase may pass; since ASCII places uppercase before
    // lowercase, the expected list is in that order.
    for (const QString &base : {QStringLiteral("RSSMRA85T10A562"), QStringLiteral("ZZZZZZ99Z99Z999")}) {
        QStringList validi;
        for (char16_t c = u' '; c <= u'~'; ++c)
            if (ControlloCodFisc::verifica(base + QChar(c)) == EsitoCf::Valido)
                validi << QString(QChar(c));
        const QString giusta(*ControlloCodFisc::carattereControllo(base));
        QCOMPARE(validi, QStringList({giusta, giusta.toLower()}));
    }
    // With fourteen characters, or with a character outside the tables, no check character can be
    // computed, and the optional comes back empty.
    QVERIFY(!ControlloCodFisc::carattereControllo(u"RSSMRA85T10A56").has_value());
    QVERIFY(!ControlloCodFisc::carattereControllo(u"RSSMRA85T10A56_").has_value());
}

void TestControlli::partitaIva_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<EsitoIva>("esito");

    // A partita IVA is seven digits, a three-digit office code and a check digit; here the office
    // is 063.
    QTest::newRow("valida Napoli") << "01234560637" << EsitoIva::Valido;
    QTest::newRow("valida 120") << "12345671205" << EsitoIva::Valido;
    QTest::newRow("valida 101") << "12345671015" << EsitoIva::Valido;
    QTest::newRow("valida Milano") << "07743110152" << EsitoIva::Valido;
    QTest::newRow("tutte nove") << "99999990155" << EsitoIva::Valido;
    QTest::newRow("undici zeri") << "00000000000" << EsitoIva::Valido;

    QTest::newRow("controllo sbagliato") << "01234560638" << EsitoIva::Errato;
    QTest::newRow("cifre scambiate") << "10234560637" << EsitoIva::Errato;
    QTest::newRow("lettera finale") << "0123456063A" << EsitoIva::Errato;
    QTest::newRow("lettera iniziale") << "A1234560637" << EsitoIva::Errato;
    QTest::newRow("lettera minuscola") << "a1234560637" << EsitoIva::Errato;
    QTest::newRow("spazio interno") << "0123456 637" << EsitoIva::Errato;
    QTest::newRow("spazio finale") << "0123456063 " << EsitoIva::Errato;
    // A non-ASCII Unicode digit must be rejected: only the characters 0 to 9 count as digits.
    QTest::newRow("cifra araba orientale") << QStringLiteral("0123456063\u0667") << EsitoIva::Errato;

    QTest::newRow("vuota") << "" << EsitoIva::LunghezzaErrata;
    QTest::newRow("10 cifre") << "0123456063" << EsitoIva::LunghezzaErrata;
    QTest::newRow("12 cifre") << "012345606370" << EsitoIva::LunghezzaErrata;
    // Spaces are not trimmed, so a leading space makes twelve characters and a length error.
    QTest::newRow("spazi non tolti") << " 01234560637" << EsitoIva::LunghezzaErrata;
}

void TestControlli::partitaIva()
{
    QFETCH(QString, numero);
    QFETCH(EsitoIva, esito);
    QCOMPARE(ControlloPartitaIva::verifica(numero), esito);
}

void TestControlli::partitaIvaOgniCifraCambiata()
{
    const QString valida = QStringLiteral("01234560637");
    // Each of the eleven positions is replaced by each of the other nine digits, giving 99
    // numbers, and the check digit must catch every one of them.
    for (int i = 0; i < valida.size(); ++i) {
        for (char16_t d = u'0'; d <= u'9'; ++d) {
            if (valida[i] == QChar(d))
                continue;
            QString n = valida;
            n[i] = QChar(d);
            QVERIFY2(ControlloPartitaIva::verifica(n) == EsitoIva::Errato, qPrintable(n));
        }
    }
}

// The whole office table, written out independently.
void TestControlli::tabellaUffici()
{
    const QString elenco = QStringLiteral(
        "001 Torino; 002 Vercelli; 003 Novara; 004 Cuneo; 005 Asti; 006 Alessandria; 007 Aosta; 008 Imperia; "
        "009 Savona; 010 Genova 1; 011 La Spezia; 012 Varese; 013 Como; 014 Sondrio; 015 Milano 1; 016 Bergamo; "
        "017 Brescia 1; 018 Pavia; 019 Cremona; 020 Mantova; 021 Bolzano; 022 Trento; 023 Verona; 024 Vicenza; "
        "025 Belluno; 026 Treviso; 027 Venezia; 028 Padova; 029 Rovigo; 030 Udine; 031 Gorizia; 032 Trieste; "
        "033 Piacenza; 034 Parma; 035 Reggio Emilia; 036 Modena; 037 Bologna 1; 038 Ferrara; 039 Ravenna; "
        "040 Forlì; 041 Pesaro; 042 Ancona; 043 Macerata; 044 Ascoli Piceno; 045 Massa Carrara; 046 Lucca; "
        "047 Pistoia; 048 Firenze 1; 049 Livorno; 050 Pisa; 051 Arezzo; 052 Siena; 053 Grosseto; 054 Perugia; "
        "055 Terni; 056 Viterbo; 057 Rieti; 058 Roma 1; 059 Latina; 060 Frosinone; 061 Caserta; 062 Benevento; "
        "063 Napoli 1; 064 Avellino; 065 Salerno; 066 Aquila; 067 Teramo; 068 Pescara; 069 Chieti; "
        "070 Campobasso; 071 Foggia; 072 Bari; 073 Taranto; 074 Brindisi; 075 Lecce; 076 Potenza; 077 Matera; "
        "078 Cosenza; 079 Catanzaro; 080 Reggio Calabria; 081 Trapani; 082 Palermo; 083 Messina; "
        "084 Agrigento; 085 Caltanissetta; 086 Enna; 087 Catania; 088 Ragusa; 089 Siracusa; 090 Sassari; "
        "091 Nuoro; 092 Cagliari; 093 Pordenone; 094 Isernia; 095 Oristano; 096 Monza (Milano 2); "
        "097 Prato (Firenze 2); 098 Brescia 2; 099 Chiavari (Genova 2); 100 Roma 2; 101 Bologna 2; "
        "102 Napoli 2; 120 Bologna 2; 121 Napoli 2");
    // Codes 001 to 102 give 102 rows, and 120 and 121 bring the total to 104.
    const QStringList righe = elenco.split(QStringLiteral("; "));
    QCOMPARE(righe.size(), 104);
    QCOMPARE(UfficiIva::tabella().size(), 104);
    QSet<QString> codici;
    for (const QString &r : righe) {
        // Each entry is a three-digit code, a space, and then the office name.
        const QString codice = r.left(3);
        codici.insert(codice);
        QCOMPARE(UfficiIva::nome(codice), r.mid(4));
    }
    // The reverse direction: every table code must also appear in the list. Together with the
    // equal sizes and the names checked above, this makes the two lists match one to one.
    for (const UfficiIva::Ufficio &u : UfficiIva::tabella())
        QVERIFY2(codici.contains(QLatin1String(u.codice)), u.codice);

    // Gaps in the numbering (000, 103 to 119, 122 and above) and malformed keys (two or four
    // characters, a leading space, the letter o in place of zero, empty) must all yield an empty
    // name.
    for (const char *senza : {"000", "103", "119", "122", "999", "63", "0630", " 63", "o63", ""})
        QVERIFY2(UfficiIva::nome(QString::fromLatin1(senza)).isEmpty(), senza);
}

void TestControlli::messaggioValido_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("seconda");

    QTest::newRow("Napoli 1") << "01234560637"
                              << "E' stato rilasciato dall'Ufficio IVA del Comune di Napoli 1.";
    QTest::newRow("120") << "12345671205" << "E' stato rilasciato dall'Ufficio IVA del Comune di Bologna 2.";
    QTest::newRow("101") << "12345671015" << "E' stato rilasciato dall'Ufficio IVA del Comune di Bologna 2.";
    // The office code is read from the eighth to the tenth digit: 040 here, and 096 in the next
    // row.
    QTest::newRow("Forlì") << "00000000406"
                           << QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di Forlì.");
    QTest::newRow("Monza") << "00000000968"
                           << "E' stato rilasciato dall'Ufficio IVA del Comune di Monza (Milano 2).";
    // An office code without a row names no office.
    QTest::newRow("000") << "00000000000"
                         << QStringLiteral("Il codice ufficio 000 non corrisponde a nessuno degli Uffici IVA "
                                           "conosciuti: non è quindi possibile indicare quale lo abbia rilasciato.");
    QTest::newRow("103") << "00000001032"
                         << QStringLiteral("Il codice ufficio 103 non corrisponde a nessuno degli Uffici IVA "
                                           "conosciuti: non è quindi possibile indicare quale lo abbia rilasciato.");
}

void TestControlli::messaggioValido()
{
    QFETCH(QString, numero);
    QFETCH(QString, seconda);
    // The number is first required to be valid, because the message under test is only the one
    // given to valid numbers.
    QCOMPARE(ControlloPartitaIva::verifica(numero), EsitoIva::Valido);
    // The message is a fixed first line and a blank line, both ending in CRLF, followed by the
    // sentence naming the office, or stating that none is known.
    QCOMPARE(ControlloPartitaIva::messaggioValido(numero),
             QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n") + seconda);
}

// Runs the test slots with a QCoreApplication, so no GUI is created.
QTEST_GUILESS_MAIN(TestControlli)
#include "TestControlli.moc"
