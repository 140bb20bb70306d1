// The integrity check on a folder copied from a case-insensitive disk: its
// findings, its exit status, and that it never writes.
#include "Installazione.h"
#include "sicurezza/NomiDati.h"
#include "sicurezza/VerificaArchivi.h"
#include "storage/Cp1252.h"
#include "storage/Orologio.h"

#include <QtTest>

using namespace VerificaArchivi;

namespace {
// Collects the text of every report line at level Avviso, in report order, so that a test can
// match findings without the notes mixed in.
QStringList avvisi(const Rapporto &r)
{
    QStringList a;
    for (const Riga &x : r.righe)
        if (x.livello == Livello::Avviso)
            a << x.testo;
    return a;
}

// Collects the Nota lines in the same way. fixtureCopiata compares them exactly, including their
// order.
QStringList note(const Rapporto &r)
{
    QStringList a;
    for (const Riga &x : r.righe)
        if (x.livello == Livello::Nota)
            a << x.testo;
    return a;
}
} // namespace

// Each test builds a folder in a QTemporaryDir, runs verifica on it, and checks the report's
// lines, exit code, summary, saved file, or the name mapping of NomiDati.
class TestVerificaArchivi : public QObject
{
    Q_OBJECT

private slots:
    // Fixes Orologio at 2026-03-14 09:30:15 before each test. rapportoInUnFile depends on this
    // moment for the report name Verifica_archivi_20260314_093015.txt.
    void init() { Orologio::fissa(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 15))); }
    // After each test, Orologio is given a null QDateTime, so the moment fixed by init applies
    // only within one test function.
    void cleanup() { Orologio::fissa(QDateTime()); }

    // Every finding on the copied folder, and nothing else; the folder is
    // exactly as it was, times included.
    void fixtureCopiata()
    {
        QTemporaryDir d;
        Installazione::crea(d.path());
        // The state is taken before verifica runs and compared afterwards. If verifica wrote,
        // renamed or touched anything that Installazione::stato records, the comparison fails.
        const Installazione::Stato prima = Installazione::stato(d.path());
        const Rapporto r = verifica(d.path());
        QCOMPARE(Installazione::stato(d.path()), prima);

        // These are prefixes, not whole lines, because each is matched with startsWith. Text after
        // the prefix, such as the end of the sentence after "usa, Pazienti.pro,", is free. There
        // are 11 name findings and 7 content findings, 18 in all.
        const QStringList attesi = {
            // names the program would not find
            "PAZIENTI.PRO: il nome differisce per maiuscole e minuscole da quello che il programma usa, Pazienti.pro,",
            "PAZIENTI.PRO.giornale: il nome differisce per maiuscole e minuscole da quello che il programma usa, Pazienti.pro.giornale,",
            "2023.REF: il nome differisce per maiuscole e minuscole da quello che il programma usa, 2023.ref,",
            "analisi_cliniche: il nome differisce per maiuscole e minuscole da quello che il programma usa, Analisi_Cliniche, e il programma non troverebbe la cartella",
            "analisi_cliniche/paziente_cf_rssmra80a01h501u.asl: il nome differisce per maiuscole e minuscole da quello che il programma usa, Analisi_Cliniche/Paziente_CF_RSSMRA80A01H501U.asl,",
            "analisi_cliniche/PAZIENTE_CF_ZZZZZZ99Z99Z999Z.ASL: il nome differisce per maiuscole e minuscole da quello che il programma usa, Analisi_Cliniche/Paziente_CF_ZZZZZZ99Z99Z999Z.asl,",
            "DOCUMENTI_ALLEGATI: il nome differisce per maiuscole e minuscole da quello che il programma usa, Documenti_Allegati,",
            "PAZIENTE_2: il nome differisce per maiuscole e minuscole da quello che il programma usa, Paziente_2,",
            "LINDAVEL.INI: il nome differisce per maiuscole e minuscole da quello che il programma usa, Lindavel.ini,",
            "Esami_frequenti.LST: il nome differisce per maiuscole e minuscole da quello che il programma usa, Esami_Frequenti.lst,",
            "UNINS000.DLL: il nome differisce per maiuscole e minuscole da quello che il programma usa, unins000.dll,",
            // contents
            "Pazienti.pro: c'è il giornale di un salvataggio interrotto (Pazienti.pro.giornale)",
            "Pazienti.pro, scheda 3: il codice fiscale \"VRDLCU\" di Verdi Luca non è formato da 16 lettere maiuscole e cifre.",
            "2023.ref: dopo l'ultima scheda intera ci sono 500 byte che non formano una scheda",
            "2024.ref, scheda 2: il campo Data contiene \"31/02/2024\", che non è una data valida.",
            "Analisi_Cliniche/Paziente_CF_ZZZZZZ99Z99Z999Z.asl: nessun paziente di Pazienti.pro ha il codice fiscale ZZZZZZ99Z99Z999Z",
            "Documenti_Allegati: manca il file allegato \"lastra.jpg\", citato da Pazienti.pro, scheda 2.",
            "Documenti_Allegati: manca il file allegato \"referto1.PDF\", citato da 2024.ref, scheda 1; c'è \"Referto1.pdf\", che differisce solo per maiuscole e minuscole.",
        };
        QStringList trovati = avvisi(r);
        for (const QString &a : attesi) {
            // Takes the first finding that starts with the expected prefix and removes it. A
            // prefix that appears twice therefore needs two findings. A missing one fails with the
            // prefix itself as the message.
            const auto i = std::find_if(trovati.begin(), trovati.end(), [&](const QString &t) { return t.startsWith(a); });
            QVERIFY2(i != trovati.end(), qPrintable(a));
            trovati.erase(i);
        }
        // Whatever is left was not expected. It is printed one finding per line.
        QVERIFY2(trovati.isEmpty(), qPrintable(trovati.join(QLatin1Char('\n'))));
        // Notes are compared whole, so the record counts, the two unread-but-readable files and
        // their order all have to match.
        QCOMPARE(note(r), QStringList({"Pazienti.pro: 3 schede.", "2023.ref: 1 scheda.", "2024.ref: 2 schede.",
                                       "Analisi_Cliniche/Paziente_CF_RSSMRA80A01H501U.asl: 2 schede.",
                                       "Analisi_Cliniche/Paziente_CF_ZZZZZZ99Z99Z999Z.asl: 1 scheda.",
                                       "Lindavel.ini: leggibile.", "Esami_Frequenti.lst: leggibile (2 esami).",
                                       "unins000.dll (password di accesso): leggibile."}));
        // Findings without a read failure give exit code 1.
        QCOMPARE(r.codice(), 1);
        // The 18 in the summary equals the number of prefixes above. Because trovati must end up
        // empty, there are exactly that many Avviso lines.
        QCOMPARE(r.riepilogo(), QStringLiteral("Esito: 18 avvisi da controllare."));
    }

    // Exit code by case: 0 with no findings, 1 with findings (including an empty folder), 2 when
    // the folder cannot be read at all.
    void codice_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("codice");
        QTest::newRow("dati in ordine") << "pulita" << 0;
        QTest::newRow("copia da un disco senza maiuscole") << "fixture" << 1;
        QTest::newRow("cartella senza dati") << "vuota" << 1;
        QTest::newRow("cartella che non esiste") << "assente" << 2;
        QTest::newRow("un file al posto della cartella") << "file" << 2;
    }
    void codice()
    {
        QFETCH(QString, caso);
        QFETCH(int, codice);
        QTemporaryDir d;
        // Most cases check d.path() itself. The last two point cartella at a child of the
        // temporary folder instead.
        QString cartella = d.path();
        if (caso == QLatin1String("pulita")) {
            // A folder with no findings, with every name in the case the program uses. The
            // attachment eco.pdf exists. The analysis codice fiscale matches the only patient.
            // 28/02/2025 is a real date, and 29/02/2024 falls in a leap year.
            Installazione::scrivi(d.path(), {
                {"Pazienti.pro", Installazione::paziente("Rossi Mario", "RSSMRA80A01H501U", "31/12/1980", "eco.pdf")},
                {"Documenti_Allegati/eco.pdf", "%PDF"},
                {"2025.ref", Installazione::referto("1", "28/02/2025")},
                {"Analisi_Cliniche/Paziente_CF_RSSMRA80A01H501U.asl",
                 Installazione::analisi("RSSMRA80A01H501U", "29/02/2024", "Glicemia")},
                {"unins000.dll", "[Accesso]\r\nValore=6C6A7B87DE71C6F2F0801AC4D464\r\n"},
            });
        } else if (caso == QLatin1String("fixture")) {
            Installazione::crea(d.path());
        } else if (caso == QLatin1String("assente")) {
            // The "vuota" case matches no branch, so the folder stays empty. "assente" names a
            // path that was never created.
            cartella = d.filePath(QStringLiteral("non_c_e"));
        } else if (caso == QLatin1String("file")) {
            cartella = d.filePath(QStringLiteral("dati"));
            // A regular file where the data folder should be.
            Supporto::scriviFile(cartella, "x");
        }
        const Rapporto r = verifica(cartella);
        QCOMPARE(r.codice(), codice);
        if (codice == 0)
            QCOMPARE(r.riepilogo(), QStringLiteral("Esito: nessun problema trovato."));
        if (codice == 2) {
            QCOMPARE(r.riepilogo(), QStringLiteral("Esito: la cartella non può essere letta."));
            // After a code-2 run, non_c_e must still not exist. This shows that verifica does not
            // create the folder it was asked to read.
            QVERIFY(!QFileInfo::exists(d.filePath(QStringLiteral("non_c_e"))));
        }
    }

    // Date fields: those the program writes must be dates when not empty;
    // a date of birth is free text, and only a dd/mm/yyyy naming no day is
    // reported. A codice fiscale must be 16 capitals and digits.
    void campiDiUnaScheda_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("byte");
        // An empty string in this column means the folder must produce no finding at all.
        QTest::addColumn<QString>("avviso"); // empty: no finding
        const QString cf = QStringLiteral("RSSMRA80A01H501U");
        using Installazione::analisi;
        using Installazione::paziente;
        using Installazione::referto;
        // A date of birth is free text: "circa 1950" is accepted, while 30/02/1950 below is
        // reported because it names no day.
        QTest::newRow("nascita libera") << "Pazienti.pro" << paziente("Rossi", cf, "circa 1950") << "";
        QTest::newRow("nascita 30/02") << "Pazienti.pro" << paziente("Rossi", cf, "30/02/1950")
                                       << "Pazienti.pro, scheda 1: il campo DataNasc contiene \"30/02/1950\"";
        QTest::newRow("codice minuscolo") << "Pazienti.pro" << paziente("Rossi", "rssmra80a01h501u", "")
                                          << "Pazienti.pro, scheda 1: il codice fiscale \"rssmra80a01h501u\"";
        QTest::newRow("codice vuoto") << "Pazienti.pro" << paziente("Rossi", "", "") << "il codice fiscale \"\"";
        QTest::newRow("emissione 29/02 bisestile") << "2024.ref" << referto("1", "29/02/2024") << "";
        QTest::newRow("emissione 29/02") << "2023.ref" << referto("1", "29/02/2023")
                                         << "2023.ref, scheda 1: il campo Data contiene \"29/02/2023\"";
        // The issue date is a field the program writes. A date without leading zeros does not have
        // the dd/mm/yyyy form, so it is reported.
        QTest::newRow("emissione senza zeri") << "2023.ref" << referto("1", "1/2/2023") << "il campo Data contiene \"1/2/2023\"";
        // An empty sampling date is allowed, because only non-empty dates the program writes are
        // checked.
        QTest::newRow("prelievo vuoto") << "Analisi_Cliniche/Paziente_CF_RSSMRA80A01H501U.asl" << analisi(cf, "", "x") << "";
        QTest::newRow("prelievo 00/01") << "Analisi_Cliniche/Paziente_CF_RSSMRA80A01H501U.asl"
                                        << analisi(cf, "00/01/2024", "x")
                                        << "Analisi_Cliniche/Paziente_CF_RSSMRA80A01H501U.asl, scheda 1: il campo DataRef contiene \"00/01/2024\"";
    }
    void campiDiUnaScheda()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, byte);
        QFETCH(QString, avviso);
        QTemporaryDir d;
        // Each row also writes a password file, so its absence cannot add a finding of its own.
        Installazione::scrivi(d.path(), {{file, byte}, {"unins000.dll", "[Accesso]\r\nValore=6C6A\r\n"}});
        // Referto and analysis rows also need a patient archive. Its codice fiscale equals the
        // analysis file's cf, so the analysis is not reported as belonging to no patient. Its
        // empty date of birth adds no finding.
        if (!file.startsWith(QLatin1String("Pazienti")))
            Installazione::scrivi(d.path(), {{"Pazienti.pro", Installazione::paziente("Rossi", "RSSMRA80A01H501U", "")}});
        const QStringList a = avvisi(verifica(d.path()));
        if (avviso.isEmpty())
            QVERIFY2(a.isEmpty(), qPrintable(a.join(QLatin1Char('\n'))));
        else
            QVERIFY2(a.size() >= 1 && a.first().contains(avviso), qPrintable(a.join(QLatin1Char('\n'))));
    }

    // Past twenty findings of one kind in one archive, the rest are counted.
    void molteSchedeSbagliate()
    {
        QTemporaryDir d;
        QByteArray anno;
        // Each of the 25 referti is dated the 32nd of January, so every record gives the same kind
        // of finding.
        for (int i = 0; i < 25; ++i)
            anno += Installazione::referto(QString::number(i + 1), QStringLiteral("32/01/2025"));
        Installazione::scrivi(d.path(), {{"2025.ref", anno}, {"unins000.dll", "[Accesso]\r\nValore=6C6A\r\n"}});
        const QStringList a = avvisi(verifica(d.path()));
        // righePerTipo records are listed one by one, followed by one line for the rest. From the
        // next check, 20 listed lines end at scheda 20, and 25 − 20 = 5 are counted.
        QCOMPARE(a.size(), righePerTipo + 1);
        QVERIFY(a[righePerTipo - 1].startsWith(QStringLiteral("2025.ref, scheda 20: ")));
        QCOMPARE(a.last(), QStringLiteral("2025.ref: altre 5 schede con una data non valida (non elencate una per una)."));
    }

    // The report file: Windows-1252 with CR LF, named after the moment.
    void rapportoInUnFile()
    {
        QTemporaryDir d, copie;
        Installazione::crea(d.path());
        const Rapporto r = verifica(d.path());
        // The folder "nuova" does not exist yet. salva returns the path of the file it wrote
        // inside it.
        const QString file = salva(r, copie.filePath(QStringLiteral("nuova")));
        QCOMPARE(file, copie.filePath(QStringLiteral("nuova/Verifica_archivi_20260314_093015.txt")));
        const QByteArray byte = Supporto::leggiFile(file);
        // The whole file is r.testo() encoded as Windows-1252.
        QCOMPARE(byte, Cp1252::codifica(r.testo()));
        QVERIFY(byte.contains("\r\n2023.ref: 1 scheda.\r\n") == false);
        // A note is indented by eight spaces, the same width as "AVVISO" followed by two spaces (6
        // + 2) in front of a finding. A note never starts at the left margin.
        QVERIFY(byte.contains("\r\n        2023.ref: 1 scheda.\r\n"));
        QVERIFY(byte.contains("AVVISO  Documenti_Allegati: manca il file allegato \"lastra.jpg\""));
        // In Windows-1252 the letter è is the single byte 0xE8.
        QVERIFY(byte.contains("c'\xe8 il giornale"));
        QVERIFY(byte.endsWith("\r\nEsito: 18 avvisi da controllare.\r\n"));
        Supporto::scriviFile(copie.filePath(QStringLiteral("unfile")), "x");
        // A path that goes through a regular file cannot be created. salva reports this with an
        // empty string.
        QVERIFY(salva(r, copie.filePath(QStringLiteral("unfile/rapporti"))).isEmpty());
    }

    // Maps a name found on disk, in any case, to the name the program uses. An empty result means
    // the name is not one of the program's data.
    void nomi_data()
    {
        QTest::addColumn<QString>("trovato");
        QTest::addColumn<QString>("nome");
        QTest::newRow("archivio pazienti") << "pAzIeNtI.PrO" << "Pazienti.pro";
        QTest::newRow("anno") << "2019.REF" << "2019.ref";
        // A year in the name has exactly four digits.
        QTest::newRow("anno di cinque cifre") << "20190.ref" << "";
        QTest::newRow("giornale di un anno") << "2019.REF.GIORNALE" << "2019.ref.giornale";
        // A journal is recognised only next to an archive, not next to Lindavel.ini.
        QTest::newRow("giornale di altro") << "Lindavel.ini.giornale" << "";
        QTest::newRow("password") << "Unins000.Dll" << "unins000.dll";
        QTest::newRow("codice fiscale in minuscolo") << "ANALISI_CLINICHE/paziente_cf_bncnna75b45f205x.ASL"
                                                     << "Analisi_Cliniche/Paziente_CF_BNCNNA75B45F205X.asl";
        // The codice fiscale part is put in capitals: b becomes B, while à is left as found.
        QTest::newRow("lettera accentata non toccata") << "analisi_cliniche/Paziente_CF_àb.asl"
                                                      << "Analisi_Cliniche/Paziente_CF_àB.asl";
        QTest::newRow("giornale di un archivio di analisi") << "Analisi_Cliniche/PAZIENTE_CF_X.ASL.giornale"
                                                           << "Analisi_Cliniche/Paziente_CF_X.asl.giornale";
        // Inside the analysis folder, a file that is not a patient's archive keeps its own case.
        // Only the folder name changes.
        QTest::newRow("altro file delle analisi") << "analisi_cliniche/Leggimi.TXT" << "Analisi_Cliniche/Leggimi.TXT";
        // Below Documenti_Allegati, names keep their own case.
        QTest::newRow("allegato") << "documenti_allegati/Sub/Eco.PDF" << "Documenti_Allegati/Sub/Eco.PDF";
        QTest::newRow("cartella di un paziente") << "PAZIENTE_12/A.txt" << "Paziente_12/A.txt";
        // A patient folder needs digits after "Paziente_".
        QTest::newRow("non un paziente") << "Paziente_x/a.txt" << "";
        QTest::newRow("esportazione") << "PAZIENTI.XLS" << "";
        // A path that climbs out with ".." gets no name, and neither does an absolute path.
        QTest::newRow("risalita") << "Documenti_Allegati/../Pazienti.pro" << "";
        QTest::newRow("assoluto") << "/Pazienti.pro" << "";
    }
    void nomi()
    {
        QFETCH(QString, trovato);
        QFETCH(QString, nome);
        QCOMPARE(NomiDati::normalizza(trovato), nome);
    }
};

QTEST_GUILESS_MAIN(TestVerificaArchivi)
#include "TestVerificaArchivi.moc"
