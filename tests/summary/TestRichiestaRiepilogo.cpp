// The summary request checks in their order with their messages, and the
// loading of the summary lines, on hand-made records.
#include "../analyses/ArchivioAnalisiProva.h"
#include "summary/RichiestaRiepilogo.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace ArchivioAnalisiProva;
using RichiestaRiepilogo::Campo;

namespace {
// Builds a request with the same year string in its first three members, then the codice fiscale
// and the four list texts; the rows below show the order of the lists is start day, start month,
// end day, end month.
RichiestaRiepilogo::Richiesta richiesta(const QString &anno, const QString &cf, const QString &gi, const QString &mi,
                                        const QString &gf, const QString &mf)
{
    return {anno, anno, anno, cf, gi, mi, gf, mf};
}
// A 16-character code of letters and digits that passes every codice fiscale check; the "15
// characters" row uses only its first 15.
const QString cf = QStringLiteral("RSSMRA80A01H501U");
// The second sentence of every nonexistent-date message, joined to the first by the "\n\r\n\r"
// gap.
const QString valida = QStringLiteral("Per poter visualizzare il riepilogo \u00E8 necessario indicare una data valida.");
} // namespace

class TestRichiestaRiepilogo : public QObject
{
    Q_OBJECT
private slots:
    void controlli_data();
    void controlli();
    void carica();
};

// Rows follow the order of the checks: year, codice fiscale, the four lists, whether each date
// exists, then the order of the two dates. An empty message means the request is accepted. Missing
// or malformed fields are warnings (avviso true), while date messages are not.
void TestRichiestaRiepilogo::controlli_data()
{
    QTest::addColumn<QString>("anno");
    QTest::addColumn<QString>("codFisc");
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<QString>("messaggio"); // empty: accepted
    QTest::addColumn<bool>("avviso");
    QTest::addColumn<int>("campo");
    // A full interval from 5 to 20 March, so the codice fiscale rows fail on the code and on
    // nothing later.
    const QStringList pieno = {"05", "Marzo", "20", "Marzo"};
    // Every list is empty here, yet only the year is reported, so the year is checked before
    // anything else.
    QTest::newRow("3-digit year first, all else empty")
        << "202" << "" << QStringList{"", "", "", ""}
        << "Attenzione: indicare l'anno solare utilizzando quattro cifre." << true << int(Campo::Anno);
    // Two blanks count as an empty code, not as a code of the wrong length.
    QTest::newRow("empty codice fiscale") << "2024" << "  " << pieno
                                          << "Attenzione: indicare il codice fiscale del paziente." << true
                                          << int(Campo::CodFisc);
    QTest::newRow("15 characters") << "2024" << cf.left(15) << pieno
                                   << "Attenzione: indicare il codice fiscale del paziente utilizzando 16 caratteri "
                                      "alfanumerici."
                                   << true << int(Campo::CodFisc);
    // Sixteen characters long, but the dots and slashes fail the letters-and-digits rule.
    QTest::newRow("16 characters, not all letters and digits")
        << "2024" << "../../RSSMRA80A0" << pieno
        << "Attenzione: indicare il codice fiscale del paziente utilizzando 16 caratteri alfanumerici." << true
        << int(Campo::CodFisc);
    QTest::newRow("start day") << "2024" << cf << QStringList{"", "Marzo", "20", "Marzo"}
                               << "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a "
                                  "cascata."
                               << true << int(Campo::GiornoInizio);
    QTest::newRow("end month") << "2024" << cf << QStringList{"05", "Marzo", "20", ""}
                               << "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a "
                                  "cascata."
                               << true << int(Campo::MeseFine);
    // The day and month are rebuilt as 31/04/2024 in the message, and the start day is the field
    // named.
    QTest::newRow("31 April") << "2024" << cf << QStringList{"31", "Aprile", "20", "Maggio"}
                              << "Attenzione: la data 31/04/2024 di inizio intervallo non esiste.\n\r\n\r" + valida
                              << false << int(Campo::GiornoInizio);
    // 2024 is a leap year, so 29 February exists and the request is accepted.
    QTest::newRow("29 February 2024") << "2024" << cf << QStringList{"29", "Febbraio", "01", "Marzo"} << ""
                                      << false << int(Campo::Nessuno);
    // 2023 is not a leap year, so here the end date fails and the end day is named.
    QTest::newRow("29 February 2023, end")
        << "2023" << cf << QStringList{"01", "Febbraio", "29", "Febbraio"}
        << "Attenzione: la data 29/02/2023 di fine intervallo non esiste.\n\r\n\r" + valida << false
        << int(Campo::GiornoFine);
    // Both dates exist but are in the wrong order, so no single field is named and both dates
    // appear in the message.
    QTest::newRow("start after end")
        << "2024" << cf << QStringList{"10", "Marzo", "01", "Marzo"}
        << "Attenzione: la data di fine intervallo (01/03/2024) non pu\u00F2 essere anteriore a quella di inizio "
           "intervallo (10/03/2024).\n\r\n\rPer poter visualizzare il riepilogo \u00E8 necessario indicare un "
           "intervallo di tempo valido."
        << false << int(Campo::Nessuno);
    // Month texts are matched whatever their case and trailing blanks; an interval of one day is
    // accepted.
    QTest::newRow("same day") << "2024" << cf << QStringList{"10", "marzo ", "10", "MARZO"} << "" << false
                              << int(Campo::Nessuno);
}

// The avviso flag and the named field are compared only on refusal; on acceptance the start date
// must be a 10-character dd/mm/yyyy text and must not lie after the end.
void TestRichiestaRiepilogo::controlli()
{
    QFETCH(QString, anno);
    QFETCH(QString, codFisc);
    QFETCH(QStringList, liste);
    QFETCH(QString, messaggio);
    QFETCH(bool, avviso);
    QFETCH(int, campo);
    const auto e = RichiestaRiepilogo::controlla(richiesta(anno, codFisc, liste[0], liste[1], liste[2], liste[3]));
    QCOMPARE(e.valida, messaggio.isEmpty());
    QCOMPARE(e.messaggio, messaggio);
    if (!e.valida) {
        QCOMPARE(e.avviso, avviso);
        QCOMPARE(int(e.campo), campo);
    } else {
        QCOMPARE(e.dataInizio.size(), 10);
        QVERIFY(e.inizio <= e.fine);
    }
}

// Of the seven records, with "glu" between 10 and 20 March only 10/03 Glucosio and 20/03 GLUCOSIO
// qualify. 15/03 Glucosio carries another code, Emoglobina glicata does not match the exam text,
// and 21/03 is out of range.
void TestRichiestaRiepilogo::carica()
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("a.asl"));
    scriviArchivio(percorso, {analisi("10/03/2024", "Glucosio"), analisi("20/03/2024", "GLUCOSIO"),
                              analisi("15/03/2024", "Emoglobina glicata"), analisi("21/03/2024", "Glucosio"),
                              analisi("1x/03/2024", "Glucosio"), analisi("15/03/2024", "Glucosio", "5", "NELLA NORMA",
                                                                          "No", "BNCNNA70A41F205X"),
                              analisi("", "Glucosio")});
    auto c = RichiestaRiepilogo::carica(percorso, cf, QStringLiteral("glu"), QDate(2024, 3, 10), QDate(2024, 3, 20));
    QVERIFY(!c.errore);
    QCOMPARE(c.righe.size(), 2);
    // The two unreadable dates, "1x/03/2024" and the empty one, are counted and not listed.
    QCOMPARE(c.dateIlleggibili, 2);
    // An exam of blanks only sets no filter, so Emoglobina glicata joins and the count goes from 2
    // to 3.
    c = RichiestaRiepilogo::carica(percorso, cf, QStringLiteral("  "), QDate(2024, 3, 10), QDate(2024, 3, 20));
    QCOMPARE(c.righe.size(), 3);
    // A missing archive is created empty; a folder in its place is a failure.
    c = RichiestaRiepilogo::carica(dir.filePath(QStringLiteral("nuovo.asl")), cf, {}, QDate(2024, 1, 1),
                                   QDate(2024, 12, 31));
    QVERIFY(!c.errore);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("nuovo.asl"))));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("cartella.asl"))));
    c = RichiestaRiepilogo::carica(dir.filePath(QStringLiteral("cartella.asl")), cf, {}, QDate(2024, 1, 1),
                                   QDate(2024, 12, 31));
    QVERIFY(c.errore);
    // Only the first 44 characters are compared, up to the start of the wording that follows the
    // count.
    QCOMPARE(RichiestaRiepilogo::avvisoDateIlleggibili(2).left(44),
             QStringLiteral("Attenzione: 2 schede del paziente non sono s"));
}

QTEST_GUILESS_MAIN(TestRichiestaRiepilogo)
#include "TestRichiestaRiepilogo.moc"
