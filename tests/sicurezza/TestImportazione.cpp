// Importing another installation's data: the result byte for byte under the
// program's names, the current data set aside and backed up, the previous
// data whole after a failure at each step, and the command line.
#include "Installazione.h"
#include "shell/Crypt.h"
#include "sicurezza/CopiaSicurezza.h"
#include "sicurezza/Importazione.h"
#include "sicurezza/NomiDati.h"
#include "storage/Archivio.h"
#include "storage/CartellaProgramma.h"
#include "storage/Disco.h"
#include "storage/Ini.h"
#include "storage/Orologio.h"

#include <QProcess>
#include <QtTest>
#include <zip.h>

namespace {

// This is the current installation's ini, whose header must be replaced by the imported one while
// its [Sicurezza] settings are kept.
const QByteArray iniAttuale = "[Intestazione Studio]\r\nDenominazione=Studio nuovo\r\n";

// The data the program folder holds before the import.
QMap<QString, QByteArray> precedenti()
{
    // These are the eight current data files, including a journal. sostituisceIDatiAttuali expects
    // the journal to be set aside but not to enter the backup. The photo's length is given as 7 so
    // the whole literal is kept.
    return {
        {QStringLiteral("Pazienti.pro"), Installazione::paziente("Neri Paola", "NRIPLA70C41H501Z", "01/03/1970")},
        {QStringLiteral("Pazienti.pro.giornale"), QByteArray("MORVGIO1 interrotto")},
        {QStringLiteral("2026.ref"), Installazione::referto("1", "02/01/2026")},
        {QStringLiteral("Analisi_Cliniche/Paziente_CF_NRIPLA70C41H501Z.asl"),
         Installazione::analisi("NRIPLA70C41H501Z", "05/01/2026", "Ferritina")},
        {QStringLiteral("Documenti_Allegati/ecografia.pdf"), QByteArray("%PDF-1.4 nuova ecografia")},
        {QStringLiteral("Paziente_1/foto.jpg"), QByteArray("\xff\xd8 foto", 7)},
        {QStringLiteral("Lindavel.ini"), iniAttuale},
        {QStringLiteral("unins000.dll"), QByteArray("[Accesso]\r\nValore=6C6A7B87DE71C6F2F0801AC4D464\r\n")},
    };
}

// The program's data files of a folder (journals included) with their bytes.
QMap<QString, QByteArray> dati(const QString &radice)
{
    QMap<QString, QByteArray> m;
    // The set of files comes from CopiaSicurezza::datiDaSpostare, so the comparisons cover exactly
    // what an import moves aside, and leftovers are ignored here.
    for (const QString &rel : CopiaSicurezza::datiDaSpostare(radice))
        m.insert(rel, Supporto::leggiFile(QDir(radice).filePath(rel)));
    return m;
}

QStringList zipVoci(const QString &percorso)
{
    QStringList n;
    int err = 0;
    zip_t *za = zip_open(QFile::encodeName(percorso).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!za)
        return n;
    // Names come back in index order. The comparison with prima.keys() therefore also requires the
    // backup entries to be stored in sorted order.
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i)
        n << QString::fromUtf8(zip_get_name(za, zip_uint64_t(i), 0));
    zip_discard(za);
    return n;
}

// Files left behind by an import: its staging folder and temporary names.
QStringList avanzi(const QString &radice)
{
    QStringList a;
    // Matching is on the start of the relative path, so every file inside a set-aside folder is
    // listed too; ".parziale" is matched at any depth.
    QDirIterator it(radice, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = QDir(radice).relativeFilePath(it.next());
        if (p.startsWith(QLatin1String(".Importazione_")) || p.endsWith(QLatin1String(".parziale"))
            || p.startsWith(QLatin1String("Dati_sostituiti_")))
            a << p;
    }
    return a;
}

QStringList avvisi(const VerificaArchivi::Rapporto &r)
{
    QStringList a;
    for (const auto &x : r.righe)
        if (x.livello == VerificaArchivi::Livello::Avviso)
            a << x.testo;
    return a;
}

} // namespace

class TestImportazione : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each test gets a fresh program folder and the same fixed time, so set-aside folders,
        // backups and reports all carry the suffix 20260314_093015.
        m_cartella = new Supporto::CartellaProva;
        Orologio::fissa(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 15)));
    }
    void cleanup()
    {
        // The simulated failures are cleared so that a fault set for one row of interrotta does
        // not hit the next test.
        Importazione::simulaGuasto(Importazione::Passo::Nessuno);
        Disco::guastoSincronizzazione(0);
        delete m_cartella;
    }

    void sostituisceIDatiAttuali();
    void cartellaSenzaDatiNePassword();
    void interrotta_data();
    void interrotta();
    void cartellaRifiutata_data();
    void cartellaRifiutata();
    void rigaDiComando();

private:
    // cleanPath gives the form that e.rapporto.cartella is compared against.
    QString radice() const { return QDir::cleanPath(m_cartella->percorso()); }
    Supporto::CartellaProva *m_cartella = nullptr;
};

void TestImportazione::sostituisceIDatiAttuali()
{
    Installazione::scrivi(radice(), precedenti());
    QTemporaryDir altroDisco, vecchio;
    ImpostazioniSicurezza impostazioni;
    impostazioni.cartella = altroDisco.path();
    impostazioni.copie = 4;
    QVERIFY(impostazioni.scrivi());
    const QMap<QString, QByteArray> prima = dati(radice());
    Installazione::crea(vecchio.path());
    // This snapshot of the source lets the test show that the import leaves it unchanged.
    const Installazione::Stato sorgente = Installazione::stato(vecchio.path());

    const Importazione::Piano piano = Importazione::prepara(vecchio.path());
    QVERIFY2(piano.valido(), qPrintable(piano.errore));
    QVERIFY(piano.password);
    QVERIFY(piano.datiPresenti);
    QCOMPARE(piano.voci.size(), Installazione::nomi().size());
    const QString avvertenze = Importazione::avvertenze(piano);
    // The count 13 in the text is the number of entries in the plan, one for each name that
    // Installazione::nomi returns.
    QVERIFY(avvertenze.startsWith(QStringLiteral("Vengono importati 13 file dalla cartella:\r\n\r\n") + vecchio.path()));
    QVERIFY(avvertenze.contains(QStringLiteral("si entra nel programma con la password dell'altra installazione")));
    QVERIFY(avvertenze.contains(QStringLiteral("la cartella del programma contiene già dei dati dei pazienti")));

    QList<qint64> avanzamento;
    const Importazione::Esito e =
        Importazione::importa(piano, impostazioni, [&](qint64 fatti, qint64 totale) { avanzamento << fatti * 1000 / totale; });
    QVERIFY2(e.riuscita, qPrintable(e.messaggio));
    QVERIFY(!avanzamento.isEmpty());
    QVERIFY(std::is_sorted(avanzamento.begin(), avanzamento.end()));
    QCOMPARE(avanzamento.last(), 1000);

    // The source is untouched; its data are here under the program's
    // names, byte for byte; the safety settings of this installation stay.
    QCOMPARE(Installazione::stato(vecchio.path()), sorgente);
    QMap<QString, QByteArray> attesi = Installazione::datiNormalizzati();
    QMap<QString, QByteArray> ora = dati(radice());
    // Only a prefix is checked because the imported ini is followed by this installation's
    // [Sicurezza] section, which must survive the import.
    QVERIFY(ora.value(QStringLiteral("Lindavel.ini")).startsWith(attesi.value(QStringLiteral("Lindavel.ini"))));
    ora.remove(QStringLiteral("Lindavel.ini"));
    attesi.remove(QStringLiteral("Lindavel.ini"));
    QCOMPARE(ora, attesi);
    const ImpostazioniSicurezza dopo = ImpostazioniSicurezza::leggi();
    QCOMPARE(dopo.cartella, impostazioni.cartella);
    QCOMPARE(dopo.copie, 4);
    QCOMPARE(Ini::leggi(m_cartella->file(QStringLiteral("Lindavel.ini")), QStringLiteral("Intestazione Studio"),
                        QStringLiteral("Denominazione")),
             QStringLiteral("Studio Dott. Bianchi è"));
    // The source's executable must not be carried into the program folder.
    QVERIFY(!QFileInfo::exists(m_cartella->file(QStringLiteral("MORVANTI.EXE"))));
    QCOMPARE(FilePassword::leggi(), Installazione::password().toUpper());

    // The current data: moved aside whole, and in a verified backup first.
    QCOMPARE(e.sostituiti, m_cartella->file(QStringLiteral("Dati_sostituiti_20260314_093015")));
    QCOMPARE(dati(e.sostituiti), prima);
    // The backup is taken before the data are moved. It goes to the configured folder with the
    // clock's name, and it must pass controlla.
    QCOMPARE(e.copia, QDir(altroDisco.path()).filePath(QStringLiteral("Morvanti_20260314_093015.zip")));
    QVERIFY(CopiaSicurezza::controlla(e.copia).riuscita);
    QStringList nellaCopia = prima.keys();
    // The journal is set aside but not backed up, so the zip's entries are prima's keys without
    // it.
    nellaCopia.removeAll(QStringLiteral("Pazienti.pro.giornale"));
    QCOMPARE(zipVoci(e.copia), nellaCopia);
    for (const QString &resto : avanzi(radice())) // nothing but the replaced data
        QVERIFY2(resto.startsWith(QLatin1String("Dati_sostituiti_20260314_093015")) && !resto.endsWith(QLatin1String(".parziale")),
                 qPrintable(resto));

    // The check ran on the result: the names are right now, the contents'
    // own problems remain, and the report is kept beside the backups.
    QCOMPARE(e.rapporto.cartella, radice());
    const QStringList a = avvisi(e.rapporto);
    // Seven warnings about the contents remain. None of them concerns a difference in case,
    // because the import renamed the files to the program's spelling.
    QCOMPARE(a.size(), 7);
    QVERIFY(a.filter(QStringLiteral("maiuscole e minuscole da quello")).isEmpty());
    QCOMPARE(e.fileRapporto, QDir(altroDisco.path()).filePath(QStringLiteral("Verifica_archivi_20260314_093015.txt")));
    QVERIFY(Supporto::leggiFile(e.fileRapporto).endsWith("Esito: 7 avvisi da controllare.\r\n"));

    // The journal came along: the next opening puts back the record whose
    // save was cut short on the old computer.
    TArchivio archivio;
    archivio.Apri(m_cartella->file(QStringLiteral("Pazienti.pro")), TSchedaPaziente::Dimensione);
    // Reading record 1 after opening must return the record that was recovered from the journal.
    // Closing the archive then removes the journal.
    archivio.Leggi(1);
    QCOMPARE(Campo::leggi(TSchedaPaziente::tracciato(), archivio.buffer(), TSchedaPaziente::Paziente),
             QStringLiteral("Bianchi Anna"));
    archivio.Chiudi();
    QVERIFY(!QFileInfo::exists(m_cartella->file(QStringLiteral("Pazienti.pro.giornale"))));
}

// A fresh program folder and a source without password file: nothing to
// back up or set aside, and the current password stays in force.
void TestImportazione::cartellaSenzaDatiNePassword()
{
    m_cartella->passwordIniziale();
    const QByteArray password = Supporto::leggiFile(m_cartella->file(QStringLiteral("unins000.dll")));
    QTemporaryDir vecchio;
    Installazione::crea(vecchio.path());
    // The source keeps its password file under an upper-case name. Removing it leaves the plan
    // with no password to import.
    QVERIFY(QFile::remove(vecchio.filePath(QStringLiteral("UNINS000.DLL"))));
    const Importazione::Piano piano = Importazione::prepara(vecchio.path());
    QVERIFY(piano.valido());
    QVERIFY(!piano.password);
    QVERIFY(!piano.datiPresenti);
    const QString avvertenze = Importazione::avvertenze(piano);
    QVERIFY(avvertenze.contains(QStringLiteral("resta in uso la password attuale")));
    QVERIFY(!avvertenze.contains(QStringLiteral("dati dei pazienti")));
    const Importazione::Esito e = Importazione::importa(piano, ImpostazioniSicurezza::leggi());
    QVERIFY2(e.riuscita, qPrintable(e.messaggio));
    QVERIFY(e.copia.isEmpty());
    QVERIFY(e.sostituiti.isEmpty());
    QMap<QString, QByteArray> attesi = Installazione::datiNormalizzati();
    // The current password file must survive in place of the source's.
    attesi[QStringLiteral("unins000.dll")] = password;
    QCOMPARE(dati(radice()), attesi);
    QVERIFY(avanzi(radice()).isEmpty());
    // With no current data, nothing is backed up, so no zip appears in the default folder either.
    QVERIFY(!QFileInfo::exists(m_cartella->file(QStringLiteral("Copie_di_sicurezza/Morvanti_20260314_093015.zip"))));
}

void TestImportazione::interrotta_data()
{
    using P = Importazione::Passo;
    QTest::addColumn<int>("passo");
    QTest::addColumn<int>("file");
    // The count is over all flushes of one import. With 13 files, the 14th flush falls after the
    // per-file ones, the flush this row's name says is a folder's.
    QTest::addColumn<int>("flush");      // the n-th flush to the disk fails (0: none)
    QTest::addColumn<bool>("senzaCopia"); // the backup cannot be written
    // With no simulated fault, this row's only failure is the backup folder set under a regular
    // file, so the import must stop before it touches any data.
    QTest::newRow("copia di sicurezza") << int(P::Nessuno) << 0 << 0 << true;
    QTest::newRow("copia del primo file") << int(P::Copia) << 1 << 0 << false;
    QTest::newRow("copia del quinto file") << int(P::Copia) << 5 << 0 << false;
    QTest::newRow("flush del terzo file") << int(P::Nessuno) << 0 << 3 << false;
    QTest::newRow("flush di una cartella") << int(P::Nessuno) << 0 << 14 << false;
    QTest::newRow("nome del primo file") << int(P::Rinomina) << 1 << 0 << false;
    QTest::newRow("nome dell'ultimo file") << int(P::Rinomina) << 13 << 0 << false;
    // File indexes run from 1 to 8 for the current data (see the check that prima has 8 entries)
    // and from 1 to 13 for the imported files.
    QTest::newRow("spostamento del primo dato attuale") << int(P::Sposta) << 1 << 0 << false;
    QTest::newRow("spostamento dell'ultimo dato attuale") << int(P::Sposta) << 8 << 0 << false;
    QTest::newRow("collocazione del primo file") << int(P::Colloca) << 1 << 0 << false;
    QTest::newRow("collocazione del settimo file") << int(P::Colloca) << 7 << 0 << false;
    QTest::newRow("collocazione dell'ultimo file") << int(P::Colloca) << 13 << 0 << false;
}

void TestImportazione::interrotta()
{
    QFETCH(int, passo);
    QFETCH(int, file);
    QFETCH(int, flush);
    QFETCH(bool, senzaCopia);
    Installazione::scrivi(radice(), precedenti());
    QTemporaryDir vecchio, copie;
    Installazione::crea(vecchio.path());
    ImpostazioniSicurezza impostazioni;
    impostazioni.cartella = copie.path();
    // A regular file stands where the backup folder's parent should be, so the backup cannot be
    // created.
    if (senzaCopia) {
        Supporto::scriviFile(copie.filePath(QStringLiteral("unfile")), "x");
        impostazioni.cartella = copie.filePath(QStringLiteral("unfile/copie"));
    }
    const QMap<QString, QByteArray> prima = dati(radice());
    QCOMPARE(prima.size(), 8);
    const Installazione::Stato sorgente = Installazione::stato(vecchio.path());

    const Importazione::Piano piano = Importazione::prepara(vecchio.path());
    Importazione::simulaGuasto(Importazione::Passo(passo), file);
    Disco::guastoSincronizzazione(flush);
    const Importazione::Esito e = Importazione::importa(piano, impostazioni);
    QVERIFY(!e.riuscita);
    QVERIFY2(e.messaggio.endsWith(QStringLiteral("L'importazione è stata annullata: i dati del programma non sono "
                                                 "stati modificati.")),
             qPrintable(e.messaggio));
    // Whichever step fails, the current data must be unchanged byte for byte, with no staging or
    // partial files left and the source untouched.
    QCOMPARE(dati(radice()), prima);
    QCOMPARE(avanzi(radice()), QStringList());
    QCOMPARE(Installazione::stato(vecchio.path()), sorgente);
    // A backup made before the failure is kept, so there is exactly one unless it could not be
    // written.
    QCOMPARE(CopiaSicurezza::elenco(copie.path()).size(), senzaCopia ? 0 : 1);
}

void TestImportazione::cartellaRifiutata_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("errore");
    QTest::newRow("la cartella del programma") << "programma" << "La cartella scelta è quella del programma";
    QTest::newRow("un collegamento alla cartella del programma") << "collegamento" << "La cartella scelta è quella del programma";
    QTest::newRow("fra i dati") << "fra i dati" << "si trova fra i dati del programma";
    QTest::newRow("assente") << "assente" << "non esiste o non può essere letta";
    QTest::newRow("due grafie di un file") << "doppi" << "(PAZIENTI.PRO e Pazienti.pro)";
    QTest::newRow("nessun dato") << "vuota" << "non contiene dati del programma";
}

void TestImportazione::cartellaRifiutata()
{
    QFETCH(QString, caso);
    QFETCH(QString, errore);
    Installazione::scrivi(radice(), precedenti());
    QTemporaryDir d;
    QString sorgente = d.path();
    if (caso == QLatin1String("programma")) {
        sorgente = m_cartella->percorso();
    } else if (caso == QLatin1String("collegamento")) {
        sorgente = d.filePath(QStringLiteral("rete"));
        QVERIFY(QFile::link(radice(), sorgente));
    } else if (caso == QLatin1String("fra i dati")) {
        // The lower-case spelling differs from the fixture folder "Documenti_Allegati". The test
        // still expects this source to be refused as lying among the program's data.
        sorgente = m_cartella->file(QStringLiteral("documenti_allegati/vecchi"));
        Installazione::crea(sorgente);
    } else if (caso == QLatin1String("assente")) {
        sorgente = d.filePath(QStringLiteral("rete"));
    } else if (caso == QLatin1String("doppi")) {
        Installazione::crea(d.path());
        // Installazione::crea writes PAZIENTI.PRO, as the expected error shows, so the source
        // holds two spellings of one file.
        Supporto::scriviFile(d.filePath(QStringLiteral("Pazienti.pro")), "altro");
    } else {
        // This source holds only files that are not program data.
        Installazione::scrivi(d.path(), Installazione::altri());
    }
    const QMap<QString, QByteArray> prima = dati(radice());
    const Importazione::Piano piano = Importazione::prepara(sorgente);
    QVERIFY(!piano.valido());
    QVERIFY2(piano.errore.contains(errore), qPrintable(piano.errore));
    // An invalid plan must make importa fail without touching anything, not even creating the
    // default backup folder.
    const Importazione::Esito e = Importazione::importa(piano, ImpostazioniSicurezza::leggi());
    QVERIFY(!e.riuscita);
    QCOMPARE(dati(radice()), prima);
    QVERIFY(!QFileInfo::exists(m_cartella->file(QStringLiteral("Copie_di_sicurezza"))));
}

// The command-line forms, run as from a terminal with no display: the
// check's report and exit status, and the import that asks before it
// replaces the patients' data.
void TestImportazione::rigaDiComando()
{
    QTemporaryDir prog, vecchio;
    Installazione::scrivi(prog.path(), precedenti());
    Installazione::crea(vecchio.path());
    const Installazione::Stato sorgente = Installazione::stato(vecchio.path());
    const QString eseguibile = prog.filePath(QStringLiteral("morvanti"));
    QVERIFY(QFile::copy(QStringLiteral(ESEGUIBILE), eseguibile));
    // The answer is written to standard input, which is then closed. An empty answer means the
    // prompt sees end of input at once.
    auto esegui = [&](const QStringList &argomenti, const QByteArray &risposta = {}, QString *uscita = nullptr) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        p.start(eseguibile, argomenti);
        p.write(risposta);
        p.closeWriteChannel();
        p.waitForFinished(120000);
        if (uscita)
            *uscita = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    const QMap<QString, QByteArray> prima = dati(prog.path());
    QString testo;
    // --verifica exits with 1 when there are warnings. Its report goes into this program's backup
    // folder even though another folder is checked.
    QCOMPARE(esegui({QStringLiteral("--verifica"), vecchio.path()}, {}, &testo), 1);
    QVERIFY(testo.contains(QStringLiteral("\nAVVISO  2024.ref, scheda 2: il campo Data contiene \"31/02/2024\"")));
    QVERIFY(testo.contains(QStringLiteral("\nEsito: 18 avvisi da controllare.\n")));
    QStringList rapporti = QDir(prog.filePath(QStringLiteral("Copie_di_sicurezza")))
                               .entryList({QStringLiteral("Verifica_archivi_*.txt")});
    QCOMPARE(rapporti.size(), 1);
    QVERIFY(testo.contains(QStringLiteral("Il rapporto è stato salvato nel file ") + prog.path()
                           + QStringLiteral("/Copie_di_sicurezza/") + rapporti.first()));
    QCOMPARE(Installazione::stato(vecchio.path()), sorgente);
    // A missing folder gives 2, as does an extra argument or --importa with no folder.
    QCOMPARE(esegui({QStringLiteral("--verifica"), prog.filePath(QStringLiteral("rete"))}, {}, &testo), 2);
    QVERIFY(testo.contains(QStringLiteral("Esito: la cartella non può essere letta.")));
    QCOMPARE(esegui({QStringLiteral("--verifica"), QStringLiteral("a"), QStringLiteral("b")}), 2);

    QCOMPARE(esegui({QStringLiteral("--importa")}), 2);
    QCOMPARE(esegui({QStringLiteral("--importa"), prog.path()}, {}, &testo), 1);
    QVERIFY(testo.contains(QStringLiteral("La cartella scelta è quella del programma")));
    // Answering "n", or giving no answer at all, ends with exit code 1 and leaves the data and the
    // backup folder as they were.
    QCOMPARE(esegui({QStringLiteral("--importa"), vecchio.path()}, "n\n", &testo), 1);
    QVERIFY(testo.contains(QStringLiteral("dopo l'importazione si entra nel programma con la password dell'altra "
                                          "installazione")));
    QVERIFY(testo.contains(QStringLiteral("Sostituire i dati attuali con quelli importati?")));
    QVERIFY(testo.contains(QStringLiteral("Importazione annullata: nessun file è stato modificato.")));
    QCOMPARE(esegui({QStringLiteral("--importa"), vecchio.path()}, {}, &testo), 1); // no answer at all
    QCOMPARE(dati(prog.path()), prima);
    QVERIFY(CopiaSicurezza::elenco(prog.filePath(QStringLiteral("Copie_di_sicurezza"))).isEmpty());

    // Answering "s" imports. The warnings drop from 18 in the source to 7 on the result, with one
    // set-aside folder and one backup.
    QCOMPARE(esegui({QStringLiteral("--importa"), vecchio.path()}, "s\n", &testo), 0);
    QVERIFY(testo.contains(QStringLiteral("Importazione completata.")));
    QVERIFY(testo.contains(QStringLiteral("\nEsito: 7 avvisi da controllare.\n")));
    QMap<QString, QByteArray> attesi = Installazione::datiNormalizzati();
    QMap<QString, QByteArray> ora = dati(prog.path());
    // The keys include Lindavel.ini, but its content is left out of the byte comparison because
    // this installation's settings are appended to it.
    QCOMPARE(ora.keys(), attesi.keys());
    ora.remove(QStringLiteral("Lindavel.ini"));
    attesi.remove(QStringLiteral("Lindavel.ini"));
    QCOMPARE(ora, attesi);
    const QStringList sostituiti = QDir(prog.path()).entryList({QStringLiteral("Dati_sostituiti_*")}, QDir::Dirs);
    QCOMPARE(sostituiti.size(), 1);
    QCOMPARE(dati(prog.filePath(sostituiti.first())), prima);
    QCOMPARE(CopiaSicurezza::elenco(prog.filePath(QStringLiteral("Copie_di_sicurezza"))).size(), 1);
    QCOMPARE(Installazione::stato(vecchio.path()), sorgente);
}

QTEST_GUILESS_MAIN(TestImportazione)
#include "TestImportazione.moc"
