// The one rule that reads a date typed when picking one: the accepted
// forms, two-digit years against the clock, and what is refused.
#include "storage/DataDigitata.h"
#include "storage/Orologio.h"

#include <QTest>

using DataDigitata::Esito;
Q_DECLARE_METATYPE(DataDigitata::Esito)

class TestDataDigitata : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls cleanup after every data row, so handing Orologio::fissa an empty QDateTime here
    // keeps the date one row fixed from reaching the next row.
    void cleanup() { Orologio::fissa(QDateTime()); }
    void leggi_data();
    void leggi();
};

// Each row gives the typed text, the day the clock reports, and the expected outcome, date and
// warning. Only Letta rows carry a valid date and an empty warning; every refused row expects an
// invalid QDate.
void TestDataDigitata::leggi_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QDate>("oggi");
    QTest::addColumn<Esito>("esito");
    QTest::addColumn<QDate>("data");
    QTest::addColumn<QString>("avviso");
    // With the clock on 13 December 2026, the two-digit years below follow the clock: "14" reads
    // as 2014, "26" as 2026, "00" as 2000, and "27" as 1927, because 2027 would lie after the
    // current year.
    const QDate oggi(2026, 12, 13);
    const QDate d(2014, 2, 18);
    QTest::newRow("slashes") << "18/02/2014" << oggi << Esito::Letta << d << "";
    QTest::newRow("dots") << "18.02.2014" << oggi << Esito::Letta << d << "";
    QTest::newRow("hyphens") << "18-02-2014" << oggi << Esito::Letta << d << "";
    QTest::newRow("digits only") << "18022014" << oggi << Esito::Letta << d << "";
    QTest::newRow("six digits") << "180214" << oggi << Esito::Letta << d << "";
    QTest::newRow("blanks around") << "  18/02/2014 " << oggi << Esito::Letta << d << "";
    QTest::newRow("one-digit day and month") << "5/3/2014" << oggi << Esito::Letta << QDate(2014, 3, 5) << "";
    QTest::newRow("two-digit year, this century") << "18/02/14" << oggi << Esito::Letta << d << "";
    QTest::newRow("two-digit year, this year") << "01.01.26" << oggi << Esito::Letta << QDate(2026, 1, 1) << "";
    QTest::newRow("two-digit year ahead: last century") << "18/02/27" << oggi << Esito::Letta << QDate(1927, 2, 18)
                                                        << "";
    QTest::newRow("two digits 00 in 2026") << "010100" << oggi << Esito::Letta << QDate(2000, 1, 1) << "";
    // This is the same year "27" as the row above, but with the clock on 1 January 2027. The year
    // is no longer ahead of today, so it reads as 2027. The cutoff moves with the clock rather
    // than being fixed.
    QTest::newRow("the year decides with the clock") << "180227" << QDate(2027, 1, 1) << Esito::Letta
                                                     << QDate(2027, 2, 18) << "";
    QTest::newRow("29 February, leap year") << "29/02/2024" << oggi << Esito::Letta << QDate(2024, 2, 29) << "";
    // The warning repeats the day, month and year as read, zero-padded and joined with slashes.
    // The two rows below show this: "290223" comes back as 29/02/2023 with the year already
    // widened, and "01-13-2014" comes back as 01/13/2014.
    QTest::newRow("31 February") << "31/02/2014" << oggi << Esito::Inesistente << QDate()
                                 << "La data 31/02/2014 non esiste.";
    QTest::newRow("29 February, common year") << "290223" << oggi << Esito::Inesistente << QDate()
                                              << "La data 29/02/2023 non esiste.";
    QTest::newRow("month 13") << "01-13-2014" << oggi << Esito::Inesistente << QDate()
                              << "La data 01/13/2014 non esiste.";
    QTest::newRow("day 0") << "00/05/2014" << oggi << Esito::Inesistente << QDate() << "La data 00/05/2014 non esiste.";
    // A four-digit year before 1900 is refused as FuoriCalendario, with its own warning, even
    // though 18 February exists in that year.
    QTest::newRow("before the calendar") << "18/02/0214" << oggi << Esito::FuoriCalendario << QDate()
                                         << QStringLiteral("La data 18/02/0214 è anteriore al 1900.");
    // Every unreadable input shares this one warning, whatever made it unreadable.
    const QString illeggibile = QStringLiteral("Data non leggibile: scriverla come gg/mm/aaaa.");
    QTest::newRow("garbage") << "abc" << oggi << Esito::Illeggibile << QDate() << illeggibile;
    QTest::newRow("empty") << "" << oggi << Esito::Illeggibile << QDate() << illeggibile;
    // Blanks at the edges are accepted (see "blanks around"), but the rows from here on are
    // Illeggibile: a missing year, mixed separators, a three-digit year, seven bare digits,
    // letters or blanks between the parts, and digits from another script.
    QTest::newRow("day and month only") << "18/02" << oggi << Esito::Illeggibile << QDate() << illeggibile;
    QTest::newRow("mixed separators") << "18/02-2014" << oggi << Esito::Illeggibile << QDate() << illeggibile;
    QTest::newRow("three-digit year") << "18/02/201" << oggi << Esito::Illeggibile << QDate() << illeggibile;
    QTest::newRow("seven digits") << "1802201" << oggi << Esito::Illeggibile << QDate() << illeggibile;
    QTest::newRow("letters between") << "18a02a2014" << oggi << Esito::Illeggibile << QDate() << illeggibile;
    QTest::newRow("inner blanks") << "18 02 2014" << oggi << Esito::Illeggibile << QDate() << illeggibile;
    QTest::newRow("other digits") << QStringLiteral("١٨/٠٢/٢٠١٤") << oggi << Esito::Illeggibile << QDate()
                                  << illeggibile;
}

void TestDataDigitata::leggi()
{
    QFETCH(QString, testo);
    QFETCH(QDate, oggi);
    QFETCH(Esito, esito);
    QFETCH(QDate, data);
    QFETCH(QString, avviso);
    // Through the clock seam, as the picker reads it.
    Orologio::fissa(QDateTime(oggi, QTime(10, 0)));
    // The clock is fixed just before leggi runs, because leggi takes no date argument and the
    // two-digit rule depends on today.
    const DataDigitata::Lettura l = DataDigitata::leggi(testo);
    QCOMPARE(l.esito, esito);
    QCOMPARE(l.data, data);
    // avviso is computed from the Lettura alone, so each outcome always maps to the same text; for
    // Letta the text is empty.
    QCOMPARE(DataDigitata::avviso(l), avviso);
}

QTEST_GUILESS_MAIN(TestDataDigitata)
#include "TestDataDigitata.moc"
