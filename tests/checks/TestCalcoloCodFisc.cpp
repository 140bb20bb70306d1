// Computing and decoding the codice fiscale. The persons of
// dati/PersoneCodFisc.tsv carry codes computed by another implementation
// (scripts/persone_codfisc.mjs): women, foreign births, municipalities that
// no longer exist, short names, accents and apostrophes.
#include "checks/CalcoloCodFisc.h"
#include "checks/ControlloCodFisc.h"
#include "checks/LuoghiNascita.h"

#include <QFile>
#include <QTest>

using namespace CalcoloCodFisc;

namespace {
// The day the fixture's dates are read against: every person is born
// before it and less than a hundred years earlier.
const QDate oggi(2026, 12, 1);

// Fifteen characters and their check character.
QString conControllo(const QString &primi15)
{
    // Gives a code a correct check character, so that each decoding test below fails only on the
    // field it sets out to break and not on the checksum.
    return primi15 + *ControlloCodFisc::carattereControllo(primi15);
}

// One fixture row: surname, name, sex letter, birth date, birthplace code, the expected code and
// its omocodia variant.
struct Persona {
    QString cognome, nome;
    QChar sesso;
    QDate data;
    QString luogo, codice, variante;
};

// If the file cannot be opened, the result is an empty list without any failure, so persone_data
// adds no rows; fixtureVaria's minimum of 200 rows is what reports that case.
QList<Persona> persone()
{
    QList<Persona> r;
    QFile f(QStringLiteral(DATI_PROVA "/PersoneCodFisc.tsv"));
    if (!f.open(QIODevice::ReadOnly))
        return r;
    for (const QByteArray &riga : f.readAll().split('\n')) {
        // Each row is decoded as UTF-8, so accented and apostrophised names reach the code as
        // Unicode characters.
        const QStringList c = QString::fromUtf8(riga).split(QLatin1Char('\t'));
        // Rows without exactly seven tab-separated fields are skipped, including the empty piece
        // after the final newline.
        if (c.size() != 7)
            continue;
        // The sex is the first character of the third field, and the date is read as dd/MM/yyyy;
        // any other layout gives an invalid QDate.
        r.append({c[0], c[1], c[2][0], QDate::fromString(c[3], QStringLiteral("dd/MM/yyyy")), c[4], c[5], c[6]});
    }
    return r;
}
} // namespace

class TestCalcoloCodFisc : public QObject
{
    Q_OBJECT
private slots:
    void fixtureVaria();
    void persone_data();
    void persone();
    void lettere_data();
    void lettere();
    void parti_data();
    void parti();
    void nonCalcolabile_data();
    void nonCalcolabile();
    void nonDecodificabile_data();
    void nonDecodificabile();
    void secolo_data();
    void secolo();
    void leggiData_data();
    void leggiData();
    void cognomeENome_data();
    void cognomeENome();
};

// The fixture holds every kind of person the rules treat apart.
void TestCalcoloCodFisc::fixtureVaria()
{
    const QList<Persona> p = ::persone();
    // The 200-row floor guards against a missing or truncated fixture, since persone() returns an
    // empty list rather than failing.
    QVERIFY(p.size() >= 200);
    const auto &tabella = LuoghiNascita::Tabella::programma();
    // True when at least one row satisfies the condition.
    auto qualcuno = [&](auto condizione) { return std::any_of(p.cbegin(), p.cend(), condizione); };
    QVERIFY(qualcuno([](const Persona &x) { return x.sesso == u'F'; }));
    // In the codice fiscale standard, a birthplace code starting with Z denotes a foreign country.
    QVERIFY(qualcuno([](const Persona &x) { return x.luogo.startsWith(u'Z'); }));
    QVERIFY(qualcuno([&](const Persona &x) {
        const auto *l = tabella.perCodice(x.luogo);
        // A place found in the table that no longer exists and is not foreign, that is, a
        // dissolved Italian municipality.
        return l && !l->esistente && !l->estero();
    }));
    QVERIFY(qualcuno([](const Persona &x) { return x.cognome.contains(u'\''); }));
    QVERIFY(qualcuno([](const Persona &x) { return x.nome.contains(u'ò') || x.cognome.contains(u'ü'); }));
    // Names and surnames with fewer than three letters exercise the padding rule; in parti_data,
    // "Al" becomes LAX.
    QVERIFY(qualcuno([](const Persona &x) { return CalcoloCodFisc::lettere(x.nome).size() < 3; }));
    QVERIFY(qualcuno([](const Persona &x) { return CalcoloCodFisc::lettere(x.cognome).size() < 3; }));
}

void TestCalcoloCodFisc::persone_data()
{
    QTest::addColumn<QString>("cognome");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QChar>("sesso");
    QTest::addColumn<QDate>("data");
    QTest::addColumn<QString>("luogo");
    QTest::addColumn<QString>("codice");
    QTest::addColumn<QString>("variante");
    // A running number keeps the row tags distinct when two people share a name.
    int n = 0;
    for (const Persona &p : ::persone())
        QTest::addRow("%d %s %s", ++n, qPrintable(p.cognome), qPrintable(p.nome))
            << p.cognome << p.nome << p.sesso << p.data << p.luogo << p.codice << p.variante;
}

// The code computed as the other implementation does; decoded, the code and
// its omocodia variant give back the person's date, sex and birthplace.
void TestCalcoloCodFisc::persone()
{
    QFETCH(QString, cognome);
    QFETCH(QString, nome);
    QFETCH(QChar, sesso);
    QFETCH(QDate, data);
    QFETCH(QString, luogo);
    QFETCH(QString, codice);
    QFETCH(QString, variante);
    // The computed code must match, character for character, the one produced by the other
    // implementation.
    QCOMPARE(calcola(cognome, nome, data, sesso, luogo), codice);

    // The plain code, the omocodia variant and its lowercase form must all decode to the same
    // person, and senzaOmocodia must restore the plain code each time. The omocodia flag is
    // expected to be set exactly when the decoded string differs from codice, so the lowercase
    // variant counts as omocodia.
    for (const QString &c : {codice, variante, variante.toLower()}) {
        const auto d = decodifica(c, oggi);
        QVERIFY2(d, qPrintable(c));
        QCOMPARE(d->data, data);
        QCOMPARE(d->sesso, sesso);
        QCOMPARE(d->codiceLuogo, luogo);
        QCOMPARE(d->senzaOmocodia, codice);
        QCOMPARE(d->omocodia, c != codice);
    }
    // Beyond the round trip, the birthplace code must also be present in the program's own place
    // table.
    QVERIFY(LuoghiNascita::Tabella::programma().perCodice(luogo));
}

void TestCalcoloCodFisc::lettere_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("apostrofo") << "D'Angelo" << "DANGELO";
    QTest::newRow("apostrofo tipografico") << QString::fromUtf16(u"D\u2019Angelo") << "DANGELO";
    QTest::newRow("spazi") << "  De   Santis " << "DESANTIS";
    QTest::newRow("trattino") << "Rossi-Bianchi" << "ROSSIBIANCHI";
    QTest::newRow("dieresi") << "Müller" << "MULLER";
    QTest::newRow("accento finale") << "Forlì" << "FORLI";
    QTest::newRow("accento maiuscolo") << "ÈLIA" << "ELIA";
    QTest::newRow("cediglia e tilde") << "Çelik Núñez" << "CELIKNUNEZ";
    // Letters with no Unicode decomposition are expected to be mapped individually: ß to SS, Æ to
    // AE, ø to O and Œ to OE.
    QTest::newRow("legature e lettere senza scomposizione") << "Weiß Ærø Œuvre" << "WEISSAEROOEUVRE";
    // Digits, dots and spaces are dropped, so "Rossi 2. jr." keeps only ROSSIJR.
    QTest::newRow("cifre e punti") << "Rossi 2. jr." << "ROSSIJR";
    QTest::newRow("vuoto") << "" << "";
}

void TestCalcoloCodFisc::lettere()
{
    QFETCH(QString, testo);
    QFETCH(QString, atteso);
    QCOMPARE(CalcoloCodFisc::lettere(testo), atteso);
}

void TestCalcoloCodFisc::parti_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("cognome");
    QTest::addColumn<QString>("nome");
    QTest::newRow("tre consonanti") << "Rossi" << "RSS" << "RSS";
    // Gianfranco has the consonants G N F R N C. The surname part takes the first three (GNF);
    // with four or more consonants, the name part takes the first, third and fourth (G F R).
    QTest::newRow("quattro consonanti: il nome salta la seconda") << "Gianfranco" << "GNF" << "GFR";
    QTest::newRow("due consonanti") << "Bruno" << "BRN" << "BRN";
    // With too few consonants, vowels follow in order: G, then U and O, gives GUO.
    QTest::newRow("una consonante e vocali") << "Ugo" << "GUO" << "GUO";
    // After consonants and vowels run out, X fills up to three characters: L, A, X.
    QTest::newRow("due lettere") << "Al" << "LAX" << "LAX";
    QTest::newRow("solo vocali") << "Ieie" << "IEI" << "IEI";
    QTest::newRow("una vocale") << "O" << "OXX" << "OXX";
    QTest::newRow("accento come vocale") << "Noè" << "NOE" << "NOE";
    // Text with no letters yields an empty part rather than XXX.
    QTest::newRow("nessuna lettera") << "'- 3" << "" << "";
}

void TestCalcoloCodFisc::parti()
{
    QFETCH(QString, testo);
    QFETCH(QString, cognome);
    QFETCH(QString, nome);
    QCOMPARE(parteCognome(testo), cognome);
    QCOMPARE(parteNome(testo), nome);
}

void TestCalcoloCodFisc::nonCalcolabile_data()
{
    QTest::addColumn<QString>("cognome");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QDate>("data");
    QTest::addColumn<QChar>("sesso");
    QTest::addColumn<QString>("luogo");
    const QDate d(1968, 6, 12);
    // Each row breaks exactly one input, and calcola must answer with an empty string for it.
    QTest::newRow("cognome senza lettere") << "'" << "Mario" << d << QChar(u'M') << "H501";
    QTest::newRow("nome vuoto") << "Rossi" << "" << d << QChar(u'M') << "H501";
    QTest::newRow("data non valida") << "Rossi" << "Mario" << QDate() << QChar(u'M') << "H501";
    QTest::newRow("sesso sconosciuto") << "Rossi" << "Mario" << d << QChar(u'X') << "H501";
    // The place code must be four characters long and start with a letter; H50 and 1501 each fail
    // one of these conditions.
    QTest::newRow("luogo corto") << "Rossi" << "Mario" << d << QChar(u'M') << "H50";
    QTest::newRow("luogo senza lettera") << "Rossi" << "Mario" << d << QChar(u'M') << "1501";
}

void TestCalcoloCodFisc::nonCalcolabile()
{
    QFETCH(QString, cognome);
    QFETCH(QString, nome);
    QFETCH(QDate, data);
    QFETCH(QChar, sesso);
    QFETCH(QString, luogo);
    QCOMPARE(calcola(cognome, nome, data, sesso, luogo), QString());
}

void TestCalcoloCodFisc::nonDecodificabile_data()
{
    QTest::addColumn<QString>("codice");
    // RSSMRA68H12Z110B is right (Rossi Mario, 12/06/1968, Francia).
    QTest::newRow("carattere di controllo") << "RSSMRA68H12Z110C";
    QTest::newRow("corto") << "RSSMRA68H12Z110";
    QTest::newRow("lungo") << "RSSMRA68H12Z110BB";
    // Every row from here on has a correct check character, so decoding must reject the field
    // itself. F is not one of the codice fiscale month letters.
    QTest::newRow("mese inesistente (F)") << conControllo("RSSMRA68F12Z110");
    QTest::newRow("giorno 32") << conControllo("RSSMRA68H32Z110");
    // The day is checked against the month, not only against the range 1 to 31.
    QTest::newRow("31 febbraio") << conControllo("RSSMRA68B31Z110");
    QTest::newRow("giorno 00") << conControllo("RSSMRA68H00Z110");
    // In the year position, a letter is allowed only if it is one of the omocodia substitutes for
    // a digit; A is not one of them.
    QTest::newRow("lettera non da omocodia") << conControllo("RSSMRA6AH12Z110");
    QTest::newRow("cifra nel cognome") << conControllo("R5SMRA68H12Z110");
    // Sixteen characters long, so it is the inner space, not the length, that must cause the
    // rejection.
    QTest::newRow("spazio interno") << "RSSMRA 68H12Z11B";
}

void TestCalcoloCodFisc::nonDecodificabile()
{
    QFETCH(QString, codice);
    QVERIFY(!decodifica(codice, oggi));
}

void TestCalcoloCodFisc::secolo_data()
{
    QTest::addColumn<QString>("primi15");
    QTest::addColumn<QDate>("oggi");
    QTest::addColumn<QDate>("atteso");
    // The two-digit year takes the most recent century that does not fall after oggi. Against
    // 2026-12-01, 25 gives 2025; against 2024-06-01, 2025 would be in the future, so 1925 is
    // chosen. Day 41 means a woman born on day 1.
    QTest::newRow("anno di quest'anno") << "BNCLSU25A41H501" << QDate(2026, 12, 1) << QDate(2025, 1, 1);
    QTest::newRow("cent'anni prima, quando il 2025 è futuro") << "BNCLSU25A41H501" << QDate(2024, 6, 1)
                                                                 << QDate(1925, 1, 1);
    // A birth on oggi itself does not count as future.
    QTest::newRow("oggi stesso") << "BNCLSU24H41H501" << QDate(2024, 6, 1) << QDate(2024, 6, 1);
    // Day 42 is June 2, one day after oggi, so the year drops back a century to 1924.
    QTest::newRow("domani è futuro") << "BNCLSU24H42H501" << QDate(2024, 6, 1) << QDate(1924, 6, 2);
    QTest::newRow("29 febbraio 2000") << "BNCLSU00B69H501" << QDate(2026, 12, 1) << QDate(2000, 2, 29);
    // 2004-02-29 would fall after 2003-12-01, so the previous century is used, and 1904 is also a
    // leap year, which keeps February 29 valid.
    QTest::newRow("29 febbraio solo nel secolo prima") << "BNCLSU04B69H501" << QDate(2003, 12, 1)
                                                         << QDate(1904, 2, 29);
}

void TestCalcoloCodFisc::secolo()
{
    QFETCH(QString, primi15);
    QFETCH(QDate, oggi);
    QFETCH(QDate, atteso);
    const auto d = decodifica(conControllo(primi15), oggi);
    QVERIFY(d);
    QCOMPARE(d->data, atteso);
}

void TestCalcoloCodFisc::leggiData_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QDate>("atteso");
    QTest::newRow("usuale") << "12/06/1968" << QDate(1968, 6, 12);
    // Single-digit day and month are accepted, as are surrounding spaces and the separators /, -
    // and .; two-digit years, doubled separators and impossible days give an invalid QDate.
    QTest::newRow("senza zeri") << " 1/6/1968 " << QDate(1968, 6, 1);
    QTest::newRow("trattini") << "12-06-1968" << QDate(1968, 6, 12);
    QTest::newRow("punti") << "12.06.1968" << QDate(1968, 6, 12);
    QTest::newRow("anno corto") << "12/06/68" << QDate();
    QTest::newRow("giorno impossibile") << "31/06/1968" << QDate();
    QTest::newRow("testo") << "giugno 1968" << QDate();
    QTest::newRow("separatore in più") << "12//06/1968" << QDate();
    QTest::newRow("vuoto") << "" << QDate();
}

void TestCalcoloCodFisc::leggiData()
{
    QFETCH(QString, testo);
    QFETCH(QDate, atteso);
    QCOMPARE(CalcoloCodFisc::leggiData(testo), atteso);
}

void TestCalcoloCodFisc::cognomeENome_data()
{
    QTest::addColumn<QString>("paziente");
    QTest::addColumn<QString>("cognome");
    QTest::addColumn<QString>("nome");
    QTest::newRow("semplice") << "Rossi Mario" << "Rossi" << "Mario";
    QTest::newRow("due nomi") << "Bianchi Anna Maria" << "Bianchi" << "Anna Maria";
    // Leading particles join the following word into the surname; the first word that is not a
    // particle ends the surname, and everything after it is the name.
    QTest::newRow("particella") << "De Santis Maria" << "De Santis" << "Maria";
    QTest::newRow("due particelle") << "De La Rosa Ugo" << "De La Rosa" << "Ugo";
    QTest::newRow("particella minuscola") << "della valle luca" << "della valle" << "luca";
    QTest::newRow("apostrofo attaccato") << "D'Angelo Anna" << "D'Angelo" << "Anna";
    QTest::newRow("apostrofo staccato") << "D' Angelo Anna" << "D' Angelo" << "Anna";
    // Runs of spaces collapse to one, and outer spaces are dropped.
    QTest::newRow("spazi in più") << "  Lo   Bianco  Ugo " << "Lo Bianco" << "Ugo";
    QTest::newRow("una parola") << "Rossi" << "Rossi" << "";
    // If there are only particles, they all go to the surname and the name stays empty.
    QTest::newRow("solo particelle") << "De La" << "De La" << "";
    QTest::newRow("vuoto") << "" << "" << "";
}

void TestCalcoloCodFisc::cognomeENome()
{
    QFETCH(QString, paziente);
    QFETCH(QString, cognome);
    QFETCH(QString, nome);
    const auto [c, n] = CalcoloCodFisc::cognomeENome(paziente);
    QCOMPARE(c, cognome);
    QCOMPARE(n, nome);
}

// Runs the test slots without constructing an application object.
QTEST_APPLESS_MAIN(TestCalcoloCodFisc)
#include "TestCalcoloCodFisc.moc"
