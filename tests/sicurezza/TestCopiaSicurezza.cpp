// Backups and restores of a fixture program folder, read back with libzip.
#include "sicurezza/CopiaSicurezza.h"
#include "sicurezza/ImpostazioniSicurezza.h"
#include "storage/Blocco.h"
#include "storage/CartellaProgramma.h"
#include "storage/Orologio.h"
#include "support/Supporto.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <zip.h>

using namespace CopiaSicurezza;

namespace {

void scrivi(const QString &radice, const QString &rel, const QByteArray &byte)
{
    // The path is joined to the root and its parent folders are created first, so a nested
    // relative name such as "Documenti_Allegati/vecchi/lastra.jpg" can be written with no other
    // setup.
    const QString p = QDir(radice).filePath(rel);
    QDir().mkpath(QFileInfo(p).absolutePath());
    Supporto::scriviFile(p, byte);
}

QByteArray casuale(int n, char seme)
{
    // The bytes are deterministic, not random: the same n and seme always give the same content,
    // so the expected maps can be rebuilt and compared after a round trip. For example, with seme
    // 1, byte 0 is 7 and byte 8 is (1048 + 7 + 1) & 0xff = 32. Different seeds make files with
    // swapped contents show up as mismatches.
    QByteArray b(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 131 + seme * 7 + (i >> 3)) & 0xff);
    return b;
}

// The data files of the fixture, with their bytes.
QMap<QString, QByteArray> datiFixture()
{
    // Pazienti.pro is a whole multiple of the 4436-byte record that
    // laCopiaAttendeUnaccodamentoInCorso appends. The set also covers an empty file, a name with a
    // space, two levels of folders and an ini with a non-UTF-8 byte, so each of these cases is
    // part of every comparison.
    return {
        {QStringLiteral("Pazienti.pro"), casuale(4436 * 3, 1)},
        {QStringLiteral("2025.ref"), casuale(27299, 2)},
        {QStringLiteral("2026.ref"), casuale(27299 * 2, 3)},
        {QStringLiteral("Lindavel.ini"), QByteArray("[Studio]\r\nNome=Dott. Bianchi \xe8\r\n")},
        {QStringLiteral("Esami_Frequenti.lst"), QByteArray("Emocromo   \r\nGlicemia   \r\n")},
        {QStringLiteral("unins000.dll"), QByteArray("[Accesso]\r\nValore=6C6A\r\n")},
        {QStringLiteral("Analisi_Cliniche/Paziente_CF_RSSMRA80A01H501U.asl"), casuale(2498 * 4, 4)},
        {QStringLiteral("Documenti_Allegati/ecografia referto.pdf"), casuale(5000, 5)},
        {QStringLiteral("Documenti_Allegati/vecchi/lastra.jpg"), casuale(700, 6)},
        {QStringLiteral("Documenti_Allegati/vuoto.txt"), QByteArray()},
        {QStringLiteral("Paziente_3/nota.txt"), QByteArray("nota")},
    };
}

// Files of the program folder that are not data.
QMap<QString, QByteArray> altriFixture()
{
    // Each entry looks close to data but must stay out of a backup and be left alone by a restore:
    // a five-digit .ref name, a Paziente_ folder without a number, the program itself and an
    // earlier Dati_sostituiti_ folder.
    return {
        {QStringLiteral("morvanti"), QByteArray("eseguibile")},
        {QStringLiteral("Pazienti.xls"), QByteArray("<html>")},
        {QStringLiteral("Referto_Medico.rtf"), QByteArray("{\\rtf1}")},
        {QStringLiteral("Guida.pdf"), QByteArray("%PDF")},
        {QStringLiteral("12345.ref"), QByteArray("non un anno")},
        {QStringLiteral("Paziente_x/a.txt"), QByteArray("non un paziente")},
        {QStringLiteral("Dati_sostituiti_20250101_000000/Pazienti.pro"), QByteArray("vecchio")},
    };
}

void riempi(const QString &radice, const QMap<QString, QByteArray> &file)
{
    // Files are written in key order, and an existing file at the same path is overwritten.
    for (auto it = file.cbegin(); it != file.cend(); ++it)
        scrivi(radice, it.key(), it.value());
}

// Every regular file under a folder, by relative path.
QMap<QString, QByteArray> contenuto(const QString &radice, const QString &escludi = {})
{
    QMap<QString, QByteArray> m;
    // QDir::Files also lists symbolic links to files, so a link shows up here with its target's
    // bytes. escludi is a prefix of the relative path; when it is empty, nothing is skipped.
    QDirIterator it(radice, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString rel = QDir(radice).relativeFilePath(it.filePath());
        if (escludi.isEmpty() || !rel.startsWith(escludi))
            m.insert(rel, Supporto::leggiFile(it.filePath()));
    }
    return m;
}

// The entries of a zip file, read back with libzip.
QMap<QString, QByteArray> voci(const QString &zipFile)
{
    QMap<QString, QByteArray> m;
    int err = 0;
    // ZIP_CHECKCONS makes libzip reject an archive whose directory is inconsistent. In that case
    // the map comes back empty, and a comparison fails instead of crashing.
    zip_t *za = zip_open(QFile::encodeName(zipFile).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!za)
        return m;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, i, 0, &st);
        QByteArray b(qsizetype(st.size), Qt::Uninitialized);
        zip_file_t *f = zip_fopen_index(za, i, 0);
        // A short read stores the marker "ILLEGGIBILE" in place of the content, so a damaged entry
        // shows up as wrong bytes under its own name.
        const zip_int64_t n = zip_fread(f, b.data(), st.size);
        zip_fclose(f);
        m.insert(QString::fromUtf8(st.name), n == zip_int64_t(st.size) ? b : QByteArray("ILLEGGIBILE"));
    }
    zip_discard(za);
    return m;
}

QString zipCon(const QString &cartella, const QMap<QString, QByteArray> &file)
{
    // The archive is built by hand, bypassing the program's writer, so restores can be fed entry
    // names the program would never produce. Any earlier file of the same name is removed first so
    // ZIP_CREATE starts from empty.
    const QString p = QDir(cartella).filePath(QStringLiteral("Morvanti_20260101_080000.zip"));
    QFile::remove(p);
    int err = 0;
    zip_t *za = zip_open(QFile::encodeName(p).constData(), ZIP_CREATE, &err);
    QList<QByteArray> tenuti; // the buffers live until zip_close
    for (auto it = file.cbegin(); it != file.cend(); ++it) {
        tenuti << it.value();
        // A buffer source with freep 0 neither takes ownership nor frees the bytes, which is why
        // they are held in tenuti until zip_close reads them.
        zip_source_t *s = zip_source_buffer(za, tenuti.last().constData(), tenuti.last().size(), 0);
        // ZIP_FL_ENC_RAW stores the name bytes as given, so names like "../x" or "./Pazienti.pro"
        // reach the archive unchanged.
        zip_file_add(za, it.key().toUtf8().constData(), s, ZIP_FL_ENC_RAW);
    }
    zip_close(za);
    return p;
}

} // namespace

class TestCopiaSicurezza : public QObject
{
    Q_OBJECT

private slots:
    // Fixing the clock makes every backup name predictable: 2026-03-14 09:30:15 becomes the
    // "_20260314_093015.zip" suffix that the tests below compare against.
    void init() { Orologio::fissa(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 15))); }
    void cleanup() { Orologio::fissa(QDateTime()); }

    void copiaTuttiIDatiENientAltro()
    {
        QTemporaryDir prog, copie;
        riempi(prog.path(), datiFixture());
        riempi(prog.path(), altriFixture());
        // The link points at a data file from inside a data folder. The backup must not contain
        // it, because voci is compared with datiFixture exactly. contenuto does see it, so it is
        // removed from trovato below.
        QVERIFY(QFile::link(prog.path() + QStringLiteral("/Pazienti.pro"),
                            prog.path() + QStringLiteral("/Documenti_Allegati/collegamento.pro")));
        qint64 ultimo = -1, totale = 0;
        // The callback keeps only the last call, so the check below asserts that the final report
        // has done equal to total.
        const Esito e = crea(prog.path(), copie.path(), 10, [&](qint64 f, qint64 t) { ultimo = f; totale = t; });
        QVERIFY2(e.riuscita, qPrintable(e.messaggio));
        QCOMPARE(QFileInfo(e.file).fileName(), QStringLiteral("Morvanti_20260314_093015.zip"));
        QCOMPARE(voci(e.file), datiFixture());
        QCOMPARE(ultimo, totale);
        // Nothing but the finished copy in the folder, and the data unchanged.
        QCOMPARE(QDir(copie.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(e.file).fileName()});
        auto atteso = datiFixture();
        atteso.insert(altriFixture());
        auto trovato = contenuto(prog.path());
        trovato.remove(QStringLiteral("Documenti_Allegati/collegamento.pro"));
        QCOMPARE(trovato, atteso);
    }

    void laCartellaPredefinitaStaNelProgrammaMaNonNellaCopia()
    {
        // CartellaProva gives a program folder with no saved safety settings, so leggi returns the
        // defaults: a Copie_di_sicurezza folder inside the program folder, 10 copies and 10
        // minutes.
        Supporto::CartellaProva prog;
        riempi(prog.percorso(), datiFixture());
        const ImpostazioniSicurezza s = ImpostazioniSicurezza::leggi();
        QCOMPARE(s.cartellaEffettiva(), prog.file(QStringLiteral("Copie_di_sicurezza")));
        QCOMPARE(s.copie, 10);
        QCOMPARE(s.minutiBlocco, 10);
        QVERIFY(crea(prog.percorso(), s.cartellaEffettiva(), s.copie).riuscita);
        // The clock moves on one second so that the second copy gets a different name from the
        // first; names have one-second resolution.
        Orologio::fissa(Orologio::adesso().addSecs(1));
        const Esito e = crea(prog.percorso(), s.cartellaEffettiva(), s.copie);
        QVERIFY(e.riuscita);
        QCOMPARE(voci(e.file), datiFixture()); // the first copy is not copied into the second
    }

    void impostazioniSoloNellaPropriaSezione()
    {
        Supporto::CartellaProva prog;
        // The existing ini has two sections and CRLF line ends. Writing must keep these bytes as a
        // prefix and append only a [Sicurezza] section, as checked below.
        const QByteArray prima = "[Numerazione]\r\nInizio=15\r\n\r\n[Intestazione]\r\nRiga1=Studio \xe8\r\n";
        Supporto::scriviFile(prog.file(QStringLiteral("Lindavel.ini")), prima);
        ImpostazioniSicurezza s;
        s.cartella = QStringLiteral("/mnt/rete/copie");
        s.copie = 4;
        s.minutiBlocco = 0;
        QVERIFY(s.scrivi());
        const QByteArray dopo = Supporto::leggiFile(prog.file(QStringLiteral("Lindavel.ini")));
        QVERIFY(dopo.startsWith(prima));
        QCOMPARE(dopo.mid(prima.size()), QByteArray("[Sicurezza]\r\nCartella=/mnt/rete/copie\r\nCopie=4\r\nMinutiBlocco=0\r\n"));
        const ImpostazioniSicurezza l = ImpostazioniSicurezza::leggi();
        QCOMPARE(l.cartellaEffettiva(), QStringLiteral("/mnt/rete/copie"));
        QCOMPARE(l.copie, 4);
        QCOMPARE(l.minutiBlocco, 0);
    }

    void restanoLeUltimeN()
    {
        QTemporaryDir prog, copie;
        riempi(prog.path(), datiFixture());
        // This zip matches the name prefix but not the timestamped form. It must survive pruning
        // and must not count toward the three kept.
        Supporto::scriviFile(copie.path() + QStringLiteral("/Morvanti_copia_mia.zip"), "altro");
        QStringList fatte;
        // Six copies are made on six days, March 10 to 15, at 18:00, with a limit of 3. Only the
        // copies of days 13, 14 and 15 should remain.
        for (int i = 0; i < 6; ++i) {
            Orologio::fissa(QDateTime(QDate(2026, 3, 10 + i), QTime(18, 0, 0)));
            const Esito e = crea(prog.path(), copie.path(), 3);
            QVERIFY(e.riuscita);
            fatte << e.file;
        }
        const QList<Copia> rimaste = elenco(copie.path());
        QCOMPARE(rimaste.size(), 3);
        // elenco lists the newest copy first, so rimaste[0] is fatte[5] (March 15), rimaste[1] is
        // fatte[4] and rimaste[2] is fatte[3].
        for (int i = 0; i < 3; ++i)
            QCOMPARE(rimaste[i].percorso, fatte[5 - i]);
        QVERIFY(QFile::exists(copie.path() + QStringLiteral("/Morvanti_copia_mia.zip")));
        QCOMPARE(rimaste[0].momento, QDateTime(QDate(2026, 3, 15), QTime(18, 0, 0)));
        QCOMPARE(rimaste[0].dimensione, QFileInfo(fatte[5]).size());
        // The newest copy is from March 15 at 18:00. The answer flips between 23 h 59 min and 24 h
        // 0 min 1 s after it. A folder with no copies, such as prog, always needs one.
        QVERIFY(!serveCopia(copie.path(), QDateTime(QDate(2026, 3, 16), QTime(17, 59, 0))));
        QVERIFY(serveCopia(copie.path(), QDateTime(QDate(2026, 3, 16), QTime(18, 0, 1))));
        QVERIFY(serveCopia(prog.path(), QDateTime(QDate(2026, 3, 16), QTime(0, 0, 0))));
    }

    void cartellaNonScrivibile()
    {
        QTemporaryDir prog, fuori;
        riempi(prog.path(), datiFixture());
        // A regular file where the backup folder should be.
        const QString file = fuori.path() + QStringLiteral("/chiavetta");
        Supporto::scriviFile(file, "un file");
        for (const QString &cartella : {file, file + QStringLiteral("/copie")}) {
            const Esito e = crea(prog.path(), cartella, 10);
            QVERIFY(!e.riuscita);
            QVERIFY(e.messaggio.startsWith(QStringLiteral("Attenzione: la copia di sicurezza non è stata creata.")));
            QVERIFY(e.messaggio.contains(cartella));
        }
        // A failed attempt must leave no folder or temporary file beside the blocking file, and
        // must not alter the file.
        QCOMPARE(QDir(fuori.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("chiavetta")});
        QCOMPARE(Supporto::leggiFile(file), QByteArray("un file"));
    }

    void unaCopiaFallitaNonContaNeCancella()
    {
        QTemporaryDir prog, copie;
        riempi(prog.path(), datiFixture());
        Orologio::fissa(QDateTime(QDate(2026, 3, 13), QTime(9, 0, 0)));
        const Esito vecchia = crea(prog.path(), copie.path(), 1);
        QVERIFY(vecchia.riuscita);
        // The final name taken by a folder: the new copy cannot be renamed.
        Orologio::fissa(QDateTime(QDate(2026, 3, 14), QTime(9, 0, 0)));
        // A folder takes the final name of the new copy, so the last step cannot complete and crea
        // must report failure.
        QVERIFY(QDir().mkpath(copie.path() + QStringLiteral("/Morvanti_20260314_090000.zip")));
        const Esito e = crea(prog.path(), copie.path(), 1);
        QVERIFY(!e.riuscita);
        // Even with a limit of 1, a failed copy must not prune the old one, and no partial file
        // may remain in the folder.
        QCOMPARE(elenco(copie.path()).size(), 1);
        QCOMPARE(elenco(copie.path()).first().percorso, vecchia.file);
        QCOMPARE(QDir(copie.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(vecchia.file).fileName()});
    }

    void laCopiaAttendeUnaccodamentoInCorso()
    {
        QTemporaryDir prog, copie;
        riempi(prog.path(), datiFixture());
        const QString archivio = prog.path() + QStringLiteral("/Pazienti.pro");
        // O_APPEND plus an exclusive Blocco lock simulates a writer in the middle of appending a
        // record, with only 2000 of its 4436 bytes written.
        const int fd = ::open(QFile::encodeName(archivio).constData(), O_WRONLY | O_APPEND);
        QVERIFY(fd >= 0);
        QVERIFY(Blocco::prendi(fd, Blocco::Tipo::Esclusivo) == Blocco::Esito::Preso);
        const QByteArray record = casuale(4436, 9);
        QCOMPARE(::write(fd, record.constData(), 2000), ssize_t(2000)); // half a record
        std::atomic<bool> finita = false;
        Esito e;
        std::thread t([&] {
            e = crea(prog.path(), copie.path(), 10);
            finita = true;
        });
        // After 300 ms the backup thread must still be blocked on the lock. It only goes on once
        // the record is complete and the lock is released.
        QTest::qWait(300);
        QVERIFY(!finita);
        QCOMPARE(::write(fd, record.constData() + 2000, 4436 - 2000), ssize_t(4436 - 2000));
        Blocco::lascia(fd);
        ::close(fd);
        t.join();
        QVERIFY2(e.riuscita, qPrintable(e.messaggio));
        // The copy must hold the whole appended record. For example, 4436 × 3 + 4436 = 17744
        // bytes, and never the half-written 15308.
        QCOMPARE(voci(e.file).value(QStringLiteral("Pazienti.pro")), datiFixture().value(QStringLiteral("Pazienti.pro")) + record);
    }

    void ripristinoCompleto()
    {
        QTemporaryDir prog, copie;
        riempi(prog.path(), datiFixture());
        riempi(prog.path(), altriFixture());
        const Esito copia = crea(prog.path(), copie.path(), 10);
        QVERIFY(copia.riuscita);
        // Work after the copy: changed, added and lost files.
        scrivi(prog.path(), QStringLiteral("Pazienti.pro"), casuale(4436 * 4, 7));
        scrivi(prog.path(), QStringLiteral("2027.ref"), casuale(27299, 8));
        scrivi(prog.path(), QStringLiteral("Paziente_9/nuovo.txt"), "nuovo");
        QFile::remove(prog.path() + QStringLiteral("/Lindavel.ini"));
        QFile::remove(prog.path() + QStringLiteral("/Analisi_Cliniche/Paziente_CF_RSSMRA80A01H501U.asl"));
        // This snapshot of the folder before the restore is what the replaced-files folder is
        // checked against.
        const auto dopo = contenuto(prog.path());

        // The restore time names the folder that receives the replaced data: 2026-03-20 11:05:00
        // becomes "Dati_sostituiti_20260320_110500".
        Orologio::fissa(QDateTime(QDate(2026, 3, 20), QTime(11, 5, 0)));
        const Esito e = ripristina(copia.file, prog.path());
        QVERIFY2(e.riuscita, qPrintable(e.messaggio));
        QCOMPARE(e.file, prog.path() + QStringLiteral("/Dati_sostituiti_20260320_110500"));
        auto atteso = datiFixture();
        atteso.insert(altriFixture());
        // Outside that folder, the program folder must equal the state at backup time. Added data
        // such as 2027.ref and Paziente_9 are gone, lost files are back, and the non-data files
        // are untouched.
        QCOMPARE(contenuto(prog.path(), QStringLiteral("Dati_sostituiti_20260320_110500")), atteso);
        // The replaced files are kept, byte for byte.
        QMap<QString, QByteArray> sostituiti;
        // Only the snapshot entries that percorsoDati accepts must appear in the replaced-files
        // folder. The older Dati_sostituiti_20250101_000000 folder stays in place, so percorsoDati
        // must reject it.
        for (auto it = dopo.cbegin(); it != dopo.cend(); ++it)
            if (percorsoDati(it.key()))
                sostituiti.insert(it.key(), it.value());
        QCOMPARE(contenuto(e.file), sostituiti);
    }

    void copiaConPercorsiEstraneiRifiutata_data()
    {
        // Each row adds one entry name that leaves the program folder or is not a data file.
        QTest::addColumn<QString>("nome");
        QTest::newRow("risale") << QStringLiteral("../x");
        QTest::newRow("risale da una cartella") << QStringLiteral("Documenti_Allegati/../../x");
        QTest::newRow("assoluto") << QStringLiteral("/tmp/morvanti_assoluto");
        QTest::newRow("eseguibile") << QStringLiteral("morvanti");
        QTest::newRow("punto") << QStringLiteral("./Pazienti.pro");
    }

    void copiaConPercorsiEstraneiRifiutata()
    {
        QFETCH(QString, nome);
        QTemporaryDir prog, copie;
        riempi(prog.path(), datiFixture());
        auto dentro = datiFixture();
        // Pazienti.pro differs from the current file, so any partial restore would show in the
        // final comparison.
        dentro.insert(QStringLiteral("Pazienti.pro"), "dalla copia");
        dentro.insert(nome, "intruso");
        const QString zip = zipCon(copie.path(), dentro);
        // controlla and ripristina must both refuse the archive. The message quotes the offending
        // name and states that nothing was changed.
        QVERIFY(!controlla(zip).riuscita);
        const Esito e = ripristina(zip, prog.path());
        QVERIFY(!e.riuscita);
        QVERIFY2(e.messaggio.contains(QLatin1Char('"') + nome + QLatin1Char('"')), qPrintable(e.messaggio));
        QVERIFY(e.messaggio.contains(QStringLiteral("nessun file è stato modificato")));
        QCOMPARE(contenuto(prog.path()), datiFixture());
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/morvanti_assoluto")));
        QVERIFY(!QFile::exists(QFileInfo(prog.path()).absolutePath() + QStringLiteral("/x")));
        // No staging folder or replaced-data folder may be left behind by a refused restore.
        QCOMPARE(QDir(prog.path()).entryList({QStringLiteral("Dati_sostituiti_*"), QStringLiteral(".Ripristino_*")},
                                             QDir::Dirs | QDir::Hidden), QStringList());
    }

    void unaCopiaDanneggiataNonCambiaNulla()
    {
        QTemporaryDir prog, copie;
        riempi(prog.path(), datiFixture());
        const Esito copia = crea(prog.path(), copie.path(), 10);
        QVERIFY(copia.riuscita);
        QByteArray b = Supporto::leggiFile(copia.file);
        // Damage the stored bytes of the largest entry (not its headers).
        b[b.size() / 2] = char(b[b.size() / 2] ^ 0x55);
        Supporto::scriviFile(copia.file, b);
        // The current file is changed after the copy, so a restore that went ahead even in part
        // would alter it.
        scrivi(prog.path(), QStringLiteral("Pazienti.pro"), "attuale");
        auto prima = contenuto(prog.path());
        const Esito e = ripristina(copia.file, prog.path());
        QVERIFY(!e.riuscita);
        QVERIFY(e.messaggio.contains(QStringLiteral("nessun file è stato modificato")));
        QCOMPARE(contenuto(prog.path()), prima);
    }

    // The command line mode, run as the scheduled job would: the executable
    // copied into a program folder of its own, with no display.
    void rigaDiComando()
    {
        QTemporaryDir prog, fuori;
        riempi(prog.path(), datiFixture());
        const QString eseguibile = prog.path() + QStringLiteral("/morvanti");
        // ESEGUIBILE is the path of the built program. Copying it into prog makes prog the program
        // folder, so the default backup folder is prog/Copie_di_sicurezza.
        QVERIFY(QFile::copy(QStringLiteral(ESEGUIBILE), eseguibile));
        // The display variables are removed so the program must run with no display, as a
        // scheduled job does. The result is the exit code, or -1 on a crash or timeout (120 s).
        auto esegui = [&](const QStringList &argomenti, QString *uscita = nullptr) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            p.setProcessEnvironment(env);
            p.start(eseguibile, argomenti);
            p.waitForFinished(120000);
            if (uscita)
                *uscita = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        };
        QString testo;
        // With no folder, --backup uses the default folder, exits with 0 and prints the path of
        // the new copy.
        QCOMPARE(esegui({QStringLiteral("--backup")}, &testo), 0);
        const QList<Copia> predefinite = elenco(prog.path() + QStringLiteral("/Copie_di_sicurezza"));
        QCOMPARE(predefinite.size(), 1);
        QVERIFY(testo.contains(predefinite.first().percorso));
        QCOMPARE(voci(predefinite.first().percorso), datiFixture());

        QCOMPARE(esegui({QStringLiteral("--backup"), fuori.path() + QStringLiteral("/usb")}), 0);
        QCOMPARE(elenco(fuori.path() + QStringLiteral("/usb")).size(), 1);

        Supporto::scriviFile(fuori.path() + QStringLiteral("/file"), "x");
        // A regular file given as the folder gives exit code 1 and the failure message. Two extra
        // arguments are a usage error, with exit code 2.
        QCOMPARE(esegui({QStringLiteral("--backup"), fuori.path() + QStringLiteral("/file")}, &testo), 1);
        QVERIFY(testo.contains(QStringLiteral("non è stata creata")));
        QCOMPARE(esegui({QStringLiteral("--backup"), QStringLiteral("a"), QStringLiteral("b")}), 2);
    }
};

QTEST_MAIN(TestCopiaSicurezza)
#include "TestCopiaSicurezza.moc"
