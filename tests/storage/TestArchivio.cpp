// The record file: creation, counting, partial records, positions, block
// reads, failures, two writers appending at the same time, the journal of
// saves over existing records, flushes that fail, read-only archives, the
// lock shared with other workstations.
#include "storage/Archivio.h"
#include "storage/Blocco.h"
#include "storage/Disco.h"
#include "storage/Schede.h"
#include "support/Supporto.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class TestArchivio : public QObject
{
    Q_OBJECT
private slots:
    void fileMancanteCreatoVuoto();
    void recordParzialeSovrascritto();
    void posizioni();
    void letturaABlocchi();
    void letturaInterrotta();
    void errori_data();
    void errori();
    void accodamentiConcorrenti();
    void dueManiglie();
    void crashDuranteSovrascrittura_data();
    void crashDuranteSovrascrittura();
    void giornaleEstraneo_data();
    void giornaleEstraneo();
    void giornaleOltreLaFine();
    void giornaleSuDiscoPrimaDelRecord();
    void sincronizzazioneFallita_data();
    void sincronizzazioneFallita();
    void creazioneSincronizzaCartella();
    void soloLettura_data();
    void soloLettura();
    void soloLetturaConGiornale();
    void indiceNegativo();
    void bloccoAtteso_data();
    void bloccoAtteso();
    void bloccoNonConcesso_data();
    void bloccoNonConcesso();
    void lettoriInsieme();
    void salvataggioInCorsoAltrove();
    void letturaDopoUnSalvataggioMorto_data();
    void letturaDopoUnSalvataggioMorto();
    void bloccoDiIntervalloOfd();
    void cleanup();
};

namespace {
constexpr int S = 4436;

// An archive of the records 'a', 'b', 'c'.
QString treRecord(const Supporto::CartellaProva &c)
{
    const QString f = c.file(QStringLiteral("Pazienti.pro"));
    Supporto::scriviFile(f, QByteArray(S, 'a') + QByteArray(S, 'b') + QByteArray(S, 'c'));
    return f;
}

// Another workstation's hold on the archive's lock: its own open file.
class Altrove
{
public:
    Altrove(const QString &f, Blocco::Tipo tipo) : m_fd(::open(QFile::encodeName(f).constData(), O_RDWR | O_CLOEXEC))
    {
        preso = m_fd >= 0 && Blocco::prendi(m_fd, tipo) == Blocco::Esito::Preso;
    }
    ~Altrove()
    {
        if (m_rilascio.joinable())
            m_rilascio.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    void rilasciaDopo(int ms)
    {
        m_rilascio = std::thread([this, ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            Blocco::lascia(m_fd);
        });
    }
    bool preso = false;

private:
    int m_fd;
    std::thread m_rilascio;
};

// One action on an archive of the records 'a', 'b', 'c': a write of 'N' or
// a read; what the record concerned must hold afterwards.
void azione(const QString &caso, TArchivio &a, QByteArray *letto)
{
    a.buffer().fill('N');
    if (caso == QLatin1String("accoda")) {
        a.Scrivi(a.Conta());
    } else if (caso == QLatin1String("sovrascrivi")) {
        a.Scrivi(1);
    } else if (caso == QLatin1String("leggi")) {
        a.Leggi(1);
        *letto = a.buffer();
    } else if (caso == QLatin1String("tutti")) {
        a.LeggiTutti([&](int i, const char *r) {
            if (i == 1)
                *letto = QByteArray(r, S);
        });
    } else {
        letto->resize(S);
        a.LeggiParte(1, 0, S, letto->data());
    }
}

void casiAzione()
{
    QTest::addColumn<QString>("caso");
    QTest::newRow("append") << "accoda";
    QTest::newRow("save over a record") << "sovrascrivi";
    QTest::newRow("read a record") << "leggi";
    QTest::newRow("read every record") << "tutti";
    QTest::newRow("read part of a record") << "parte";
}

// The save of 'N' over record 1, as a card saves an existing record.
void salvaSuSecondo(const QString &f)
{
    TArchivio a;
    a.Apri(f, S);
    QCOMPARE(a.Conta(), 3);
    a.buffer().fill('N');
    a.Scrivi(1);
    a.Chiudi();
}
} // namespace

void TestArchivio::fileMancanteCreatoVuoto()
{
    Supporto::CartellaProva c;
    TArchivio a;
    a.Apri(c.file(QStringLiteral("Pazienti.pro")), 4436);
    QCOMPARE(a.Conta(), 0);
    a.Chiudi();
    QVERIFY(QFile::exists(c.file(QStringLiteral("Pazienti.pro"))));
    QCOMPARE(QFileInfo(c.file(QStringLiteral("Pazienti.pro"))).size(), 0);
}

void TestArchivio::recordParzialeSovrascritto()
{
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("Pazienti.pro"));
    Supporto::scriviFile(f, QByteArray(2 * 4436, 'a') + QByteArray(100, 'z'));
    TArchivio a;
    a.Apri(f, 4436);
    QCOMPARE(a.Conta(), 2);
    a.buffer().fill('c');
    QCOMPARE(a.Scrivi(a.Conta()), 2);
    a.Chiudi();
    const QByteArray dopo = Supporto::leggiFile(f);
    QCOMPARE(dopo.size(), 13308);
    QCOMPARE(dopo.mid(8872), QByteArray(4436, 'c'));
    QCOMPARE(dopo.left(8872), QByteArray(8872, 'a'));
}

void TestArchivio::posizioni()
{
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("2025.ref"));
    TArchivio a;
    a.Apri(f, TSchedaReferto::Dimensione);
    for (char ch : {'1', '2', '3'}) {
        a.buffer().fill(ch);
        a.Scrivi(a.Conta());
    }
    a.buffer().fill('B');
    QCOMPARE(a.Scrivi(1), 1); // overwrite in place
    a.Leggi(2);
    QCOMPARE(a.buffer(), QByteArray(TSchedaReferto::Dimensione, '3'));
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, a.Leggi(3));
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, a.Scrivi(5));
    a.Chiudi();
    const QByteArray b = Supporto::leggiFile(f);
    QCOMPARE(b.size(), 81897);
    QCOMPARE(b.mid(27299, 27299), QByteArray(27299, 'B'));
    QCOMPARE(b[54598], '3');
}

void TestArchivio::letturaABlocchi()
{
    // More records than one block holds: order and contents survive the seams.
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("blocchi.asl"));
    QByteArray dati;
    const int n = 1000;
    for (int i = 0; i < n; ++i) {
        QByteArray r(2498, char('A' + i % 26));
        r.replace(0, 4, QByteArray::number(i).rightJustified(4, '0'));
        dati += r;
    }
    Supporto::scriviFile(f, dati + "coda");
    TArchivio a;
    a.Apri(f, 2498);
    int visti = 0;
    bool ordinati = true;
    a.LeggiTutti([&](int i, const char *rec) {
        ordinati = ordinati && i == visti && QByteArray(rec, 4).toInt() == i && rec[2497] == char('A' + i % 26);
        ++visti;
    });
    QCOMPARE(visti, n);
    QVERIFY(ordinati);
}

void TestArchivio::letturaInterrotta()
{
    // Blocks are read ahead of the records in use: a file cut short under
    // the reader fails at the block that cannot be read, after every record
    // before it arrived whole and in order; a reader that gives up midway
    // stops the reading ahead, and the archive reads again afterwards.
    // The cut (record n / 2) lies in the fifth block of 419 records: the
    // reader holds at most four blocks ahead of the record in use, so no
    // block is being read while the file is cut, and the block that spans
    // the cut is read only after it.
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("blocchi.asl"));
    const int n = 4000;
    QByteArray dati;
    for (int i = 0; i < n; ++i)
        dati += QByteArray::number(i).rightJustified(2498, '.');
    Supporto::scriviFile(f, dati);
    TArchivio a;
    a.Apri(f, 2498);
    int visti = 0;
    bool interi = true;
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, a.LeggiTutti([&](int i, const char *r) {
        if (i == 0)
            QFile::resize(f, qint64(n / 2) * 2498);
        interi = interi && i == visti && QByteArray(r, 2498) == dati.mid(qsizetype(i) * 2498, 2498);
        ++visti;
    }));
    QVERIFY(interi);
    QVERIFY(visti > 0 && visti <= n / 2);

    struct Basta {};
    visti = 0;
    QVERIFY_THROWS_EXCEPTION(Basta, a.LeggiTutti([&](int i, const char *) {
        if (i == 5)
            throw Basta();
        ++visti;
    }));
    QCOMPARE(visti, 5);
    visti = 0;
    a.LeggiTutti([&](int, const char *) { ++visti; });
    QCOMPARE(visti, n / 2);
}

void TestArchivio::errori_data()
{
    QTest::addColumn<QString>("caso");
    QTest::newRow("a folder where the file should be") << "cartella";
    QTest::newRow("a path through a regular file") << "attraverso";
}

void TestArchivio::errori()
{
    QFETCH(QString, caso);
    Supporto::CartellaProva c;
    QString f;
    if (caso == QLatin1String("cartella")) {
        f = c.file(QStringLiteral("Pazienti.pro"));
        QVERIFY(QDir().mkdir(f));
    } else {
        Supporto::scriviFile(c.file(QStringLiteral("file")), "x");
        f = c.file(QStringLiteral("file/Pazienti.pro"));
    }
    TArchivio a;
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, a.Apri(f, 4436));
    QVERIFY(!a.aperto());
    if (caso == QLatin1String("cartella"))
        QVERIFY(QFileInfo(f).isDir()); // never replaced by an empty file
}

void TestArchivio::accodamentiConcorrenti()
{
    // Two programs appending to one archive at once: every append lands in
    // a record of its own, none is written over another.
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("condiviso.pro"));
    const int n = 300;
    QProcess uno, due;
    uno.start(QStringLiteral(ACCODATORE), {f, QStringLiteral("4436"), QString::number(n), QStringLiteral("U")});
    due.start(QStringLiteral(ACCODATORE), {f, QStringLiteral("4436"), QString::number(n), QStringLiteral("D")});
    QVERIFY(uno.waitForFinished(120000));
    QVERIFY(due.waitForFinished(120000));
    QCOMPARE(uno.exitCode(), 0);
    QCOMPARE(due.exitCode(), 0);
    const QByteArray b = Supporto::leggiFile(f);
    QCOMPARE(b.size(), 2 * n * 4436);
    int u = 0, d = 0;
    for (int i = 0; i < 2 * n; ++i) {
        const QByteArray r = b.mid(qsizetype(i) * 4436, 4436);
        if (r == QByteArray(4436, 'U'))
            ++u;
        else if (r == QByteArray(4436, 'D'))
            ++d;
    }
    QCOMPARE(u, n);
    QCOMPARE(d, n);
}

void TestArchivio::dueManiglie()
{
    // A card counts the archive, another copy appends, then the card saves
    // its new record: both records survive.
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("Pazienti.pro"));
    TArchivio scheda, altra;
    scheda.Apri(f, 4436);
    altra.Apri(f, 4436);
    const int n = scheda.Conta();
    altra.buffer().fill('A');
    QCOMPARE(altra.Scrivi(altra.Conta()), 0);
    scheda.buffer().fill('S');
    QCOMPARE(scheda.Scrivi(n), 1); // appended after the other, not over it
    // The record just appended can then be overwritten in place.
    scheda.buffer().fill('T');
    QCOMPARE(scheda.Scrivi(1), 1);
    scheda.Chiudi();
    altra.Chiudi();
    QCOMPARE(Supporto::leggiFile(f), QByteArray(4436, 'A') + QByteArray(4436, 'T'));
}

void TestArchivio::crashDuranteSovrascrittura_data()
{
    QTest::addColumn<TArchivio::Passo>("passo");
    QTest::newRow("journal half written") << TArchivio::Passo::GiornaleParziale;
    QTest::newRow("journal flushed") << TArchivio::Passo::GiornaleScritto;
    QTest::newRow("record half written") << TArchivio::Passo::RecordParziale;
    QTest::newRow("record flushed, journal left") << TArchivio::Passo::RecordScritto;
}

void TestArchivio::crashDuranteSovrascrittura()
{
    // A save over an existing record stopped at any step, as by a kill:
    // the next Apri leaves the record exactly as it was before the save.
    QFETCH(TArchivio::Passo, passo);
    Supporto::CartellaProva c;
    const QString f = treRecord(c);
    {
        TArchivio a;
        a.Apri(f, S);
        a.buffer().fill('N');
        TArchivio::simulaCrash(passo);
        QVERIFY_THROWS_EXCEPTION(TArchivio::SimulazioneCrash, a.Scrivi(1));
    }
    QVERIFY(QFile::exists(TArchivio::giornale(f)));
    const QByteArray dopoCrash = Supporto::leggiFile(f);
    if (passo == TArchivio::Passo::RecordParziale)
        QCOMPARE(dopoCrash.mid(S, S), QByteArray(S / 2, 'N') + QByteArray(S - S / 2, 'b')); // torn

    TArchivio a;
    a.Apri(f, S);
    QVERIFY(!QFile::exists(TArchivio::giornale(f)));
    QCOMPARE(a.Conta(), 3);
    a.Chiudi();
    QCOMPARE(Supporto::leggiFile(f), QByteArray(S, 'a') + QByteArray(S, 'b') + QByteArray(S, 'c'));

    // The next save goes through and leaves no journal.
    salvaSuSecondo(f);
    QCOMPARE(Supporto::leggiFile(f).mid(S, S), QByteArray(S, 'N'));
    QVERIFY(!QFile::exists(TArchivio::giornale(f)));
}

void TestArchivio::giornaleEstraneo_data()
{
    // Journals that must not be put back: cut short, spoilt, for another
    // record size, or for a record beyond the end.
    QTest::addColumn<int>("caso");
    QTest::newRow("cut short") << 0;
    QTest::newRow("one byte changed") << 1;
    QTest::newRow("one byte more") << 2;
    QTest::newRow("empty") << 3;
}

void TestArchivio::giornaleEstraneo()
{
    QFETCH(int, caso);
    Supporto::CartellaProva c;
    const QString f = treRecord(c);
    {
        TArchivio a;
        a.Apri(f, S);
        a.buffer().fill('N');
        TArchivio::simulaCrash(TArchivio::Passo::GiornaleScritto);
        QVERIFY_THROWS_EXCEPTION(TArchivio::SimulazioneCrash, a.Scrivi(1));
    }
    // The record is now changed by hand, as if the save had gone through.
    QByteArray dati = Supporto::leggiFile(f);
    dati.replace(S, S, QByteArray(S, 'N'));
    Supporto::scriviFile(f, dati);
    QByteArray g = Supporto::leggiFile(TArchivio::giornale(f));
    QCOMPARE(g.size(), 16 + S + 8);
    switch (caso) {
    case 0: g.chop(1); break;
    case 1: g[100] = char(g[100] ^ 1); break;
    case 2: g.append('x'); break;
    default: g.clear(); break;
    }
    Supporto::scriviFile(TArchivio::giornale(f), g);
    TArchivio a;
    a.Apri(f, S);
    a.Chiudi();
    QVERIFY(!QFile::exists(TArchivio::giornale(f)));
    QCOMPARE(Supporto::leggiFile(f), dati); // nothing put back
}

void TestArchivio::giornaleOltreLaFine()
{
    // A journal for the record just past the end (the archive was cut back
    // after it was written) is thrown away: nothing is written there.
    Supporto::CartellaProva c;
    const QString f = treRecord(c);
    {
        TArchivio a;
        a.Apri(f, S);
        a.buffer().fill('d');
        a.Scrivi(3);
        a.buffer().fill('N');
        TArchivio::simulaCrash(TArchivio::Passo::GiornaleScritto);
        QVERIFY_THROWS_EXCEPTION(TArchivio::SimulazioneCrash, a.Scrivi(3));
    }
    QFile::resize(f, 3 * S);
    const QByteArray prima = Supporto::leggiFile(f);
    TArchivio a;
    a.Apri(f, S);
    QCOMPARE(a.Conta(), 3);
    a.Chiudi();
    QVERIFY(!QFile::exists(TArchivio::giornale(f)));
    QCOMPARE(Supporto::leggiFile(f), prima);
}

void TestArchivio::giornaleSuDiscoPrimaDelRecord()
{
    // The order of the flushes of a save over a record, and what record 1
    // holds at each: the journal reaches the disk, with its folder entry,
    // before the record is touched; the journal goes only after the new
    // record is on the disk.
    Supporto::CartellaProva c;
    const QString f = treRecord(c);
    QStringList passi;
    Disco::osserva([&](const QString &p) {
        const QByteArray r = Supporto::leggiFile(f).mid(S, S);
        const QString stato = r == QByteArray(S, 'b')   ? QStringLiteral("vecchio")
                              : r == QByteArray(S, 'N') ? QStringLiteral("nuovo")
                                                        : QStringLiteral("strappato");
        passi << (QFileInfo(p).isDir() ? QStringLiteral("cartella") : QFileInfo(p).fileName()) + QLatin1Char(' ')
                     + stato;
    });
    salvaSuSecondo(f);
    Disco::osserva({});
    QCOMPARE(passi, QStringList({QStringLiteral("Pazienti.pro.giornale vecchio"), QStringLiteral("cartella vecchio"),
                                 QStringLiteral("Pazienti.pro nuovo"), QStringLiteral("cartella nuovo")}));
}

void TestArchivio::sincronizzazioneFallita_data()
{
    QTest::addColumn<bool>("sovrascrittura");
    QTest::newRow("save over a record") << true;
    QTest::newRow("append") << false;
}

void TestArchivio::sincronizzazioneFallita()
{
    // Each flush to disk of a save, failing in turn: the save is reported
    // as failed and the archive holds what it held before, with no journal.
    QFETCH(bool, sovrascrittura);
    Supporto::CartellaProva c;
    const QString f = treRecord(c);
    const QByteArray prima = Supporto::leggiFile(f);
    const int inizio = Disco::sincronizzazioni();
    salvaSuSecondo(f);
    const int perSovrascrittura = Disco::sincronizzazioni() - inizio;
    QVERIFY(perSovrascrittura >= 3); // journal, its folder, the record, the folder again
    Supporto::scriviFile(f, prima);
    int flush = 1;
    if (!sovrascrittura) {
        TArchivio a;
        a.Apri(f, S);
        const int n0 = Disco::sincronizzazioni();
        a.Scrivi(a.Conta());
        QVERIFY(Disco::sincronizzazioni() > n0);
        a.Chiudi();
        Supporto::scriviFile(f, prima);
    }
    const int quanti = sovrascrittura ? perSovrascrittura : 1;
    for (; flush <= quanti; ++flush) {
        TArchivio a;
        a.Apri(f, S);
        a.buffer().fill('N');
        Disco::guastoSincronizzazione(flush);
        QVERIFY_THROWS_EXCEPTION(ErroreArchivio, a.Scrivi(sovrascrittura ? 1 : 3));
        Disco::guastoSincronizzazione(0);
        a.Chiudi();
        QVERIFY2(Supporto::leggiFile(f) == prima, qPrintable(QStringLiteral("flush %1").arg(flush)));
        QVERIFY(!QFile::exists(TArchivio::giornale(f)));
    }
}

void TestArchivio::creazioneSincronizzaCartella()
{
    // Creating an archive flushes its folder: a failing flush is an error.
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("2026.ref"));
    TArchivio a;
    Disco::guastoSincronizzazione(1);
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, a.Apri(f, TSchedaReferto::Dimensione));
    Disco::guastoSincronizzazione(0);
    QVERIFY(!a.aperto());
    a.Apri(f, TSchedaReferto::Dimensione); // already there: no flush needed
    QCOMPARE(a.Conta(), 0);
}

void TestArchivio::soloLettura_data()
{
    QTest::addColumn<bool>("eseguibileInUso");
    QTest::newRow("write access refused") << false;
    QTest::newRow("file held by a running program") << true;
}

void TestArchivio::soloLettura()
{
    // An archive that may not be written is still read whole; only a write
    // fails, and the file is left as it was.
    QFETCH(bool, eseguibileInUso);
    Supporto::CartellaProva c;
    QString f = c.file(QStringLiteral("Pazienti.pro"));
    QProcess programma;
    if (eseguibileInUso) {
        // A running program's file cannot be opened for writing, even by root.
        f = c.file(QStringLiteral("sleep"));
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), f));
        programma.start(f, {QStringLiteral("30")});
        QVERIFY(programma.waitForStarted());
    } else {
        treRecord(c);
        TArchivio::simulaSolaLettura(true);
    }
    const QByteArray prima = Supporto::leggiFile(f);
    const int n = int(prima.size() / 100);
    TArchivio a;
    a.Apri(f, 100);
    TArchivio::simulaSolaLettura(false);
    QVERIFY(a.soloLettura());
    QCOMPARE(a.Conta(), n);
    a.Leggi(n - 1);
    QCOMPARE(a.buffer(), prima.mid(qsizetype(n - 1) * 100, 100));
    int letti = 0;
    a.LeggiTutti([&](int i, const char *r) { letti += QByteArray(r, 100) == prima.mid(qsizetype(i) * 100, 100); });
    QCOMPARE(letti, n);
    a.buffer().fill('N');
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, a.Scrivi(0));
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, a.Scrivi(n));
    a.Chiudi();
    if (eseguibileInUso) {
        programma.kill();
        programma.waitForFinished();
    }
    QCOMPARE(Supporto::leggiFile(f), prima);
    QVERIFY(!QFile::exists(TArchivio::giornale(f)));
}

void TestArchivio::soloLetturaConGiornale()
{
    // A save torn by a crash in an archive that has since become read-only:
    // the old record cannot be put back in the file, but is what reads see.
    Supporto::CartellaProva c;
    const QString f = treRecord(c);
    {
        TArchivio a;
        a.Apri(f, S);
        a.buffer().fill('N');
        TArchivio::simulaCrash(TArchivio::Passo::RecordParziale);
        QVERIFY_THROWS_EXCEPTION(TArchivio::SimulazioneCrash, a.Scrivi(1));
    }
    const QByteArray strappato = Supporto::leggiFile(f);
    TArchivio::simulaSolaLettura(true);
    TArchivio a;
    a.Apri(f, S);
    TArchivio::simulaSolaLettura(false);
    a.Leggi(1);
    QCOMPARE(a.buffer(), QByteArray(S, 'b'));
    QByteArray tutti;
    a.LeggiTutti([&](int, const char *r) { tutti.append(r, S); });
    QCOMPARE(tutti, QByteArray(S, 'a') + QByteArray(S, 'b') + QByteArray(S, 'c'));
    a.Chiudi();
    QCOMPARE(Supporto::leggiFile(f), strappato);
    QVERIFY(QFile::exists(TArchivio::giornale(f)));
    // Writable again: the next Apri repairs the file.
    a.Apri(f, S);
    a.Chiudi();
    QCOMPARE(Supporto::leggiFile(f), QByteArray(S, 'a') + QByteArray(S, 'b') + QByteArray(S, 'c'));
}

void TestArchivio::indiceNegativo()
{
    // Refused before and after the archive has been counted.
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("Pazienti.pro"));
    TArchivio a;
    a.Apri(f, S);
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, a.Scrivi(-1));
    QCOMPARE(a.Conta(), 0);
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, a.Scrivi(-1));
    a.Chiudi();
    QCOMPARE(QFileInfo(f).size(), 0);
}

void TestArchivio::cleanup()
{
    Blocco::impostaAttesa(5000);
    Disco::osserva({});
}

void TestArchivio::bloccoAtteso_data() { casiAzione(); }

void TestArchivio::bloccoAtteso()
{
    // Another workstation holds the lock for a moment (a save of its own):
    // every write and read waits for it and then goes through.
    QFETCH(QString, caso);
    Supporto::CartellaProva c;
    const QString f = treRecord(c);
    TArchivio a;
    a.Apri(f, S);
    Altrove altrove(f, Blocco::Tipo::Esclusivo);
    QVERIFY(altrove.preso);
    QElapsedTimer t;
    t.start();
    altrove.rilasciaDopo(400);
    QByteArray letto;
    azione(caso, a, &letto);
    QVERIFY2(t.elapsed() >= 350, qPrintable(QString::number(t.elapsed())));
    a.Chiudi();
    const QByteArray b = Supporto::leggiFile(f);
    if (caso == QLatin1String("accoda"))
        QCOMPARE(b.mid(3 * S), QByteArray(S, 'N'));
    else if (caso == QLatin1String("sovrascrivi"))
        QCOMPARE(b.mid(S, S), QByteArray(S, 'N'));
    else
        QCOMPARE(letto, QByteArray(S, 'b'));
}

void TestArchivio::bloccoNonConcesso_data() { casiAzione(); }

void TestArchivio::bloccoNonConcesso()
{
    // A lock that is not let go (the other workstation hung, the share went
    // away) ends the action with the lock error within the wait, never in a
    // hang, and the archive is left as it was.
    QFETCH(QString, caso);
    Supporto::CartellaProva c;
    const QString f = treRecord(c);
    const QByteArray prima = Supporto::leggiFile(f);
    TArchivio a;
    a.Apri(f, S);
    Altrove altrove(f, Blocco::Tipo::Esclusivo);
    QVERIFY(altrove.preso);
    Blocco::impostaAttesa(300);
    QElapsedTimer t;
    t.start();
    QByteArray letto;
    try {
        azione(caso, a, &letto);
        QFAIL("the action went through without the lock");
    } catch (const ErroreBlocco &e) {
        QVERIFY(QString::fromStdString(e.what()).contains(QStringLiteral("un'altra postazione")));
    }
    QVERIFY2(t.elapsed() >= 290 && t.elapsed() < 3000, qPrintable(QString::number(t.elapsed())));
    a.Chiudi();
    QCOMPARE(Supporto::leggiFile(f), prima);
    QVERIFY(!QFile::exists(TArchivio::giornale(f)));
}

void TestArchivio::lettoriInsieme()
{
    // The backup's shared lock: reads go on beside it, writes wait for it.
    Supporto::CartellaProva c;
    const QString f = treRecord(c);
    Altrove copia(f, Blocco::Tipo::Condiviso);
    QVERIFY(copia.preso);
    Blocco::impostaAttesa(300);
    TArchivio a;
    a.Apri(f, S);
    QElapsedTimer t;
    t.start();
    int letti = 0;
    a.LeggiTutti([&](int, const char *) { ++letti; });
    a.Leggi(2);
    QCOMPARE(letti, 3);
    // A read that waited for the lock would have failed after 300 ms; the
    // bound is loose so that a busy machine does not fail the test.
    QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
    a.buffer().fill('N');
    QVERIFY_THROWS_EXCEPTION(ErroreBlocco, a.Scrivi(3));
    QVERIFY_THROWS_EXCEPTION(ErroreBlocco, a.Scrivi(1));
    a.Chiudi();
    QCOMPARE(Supporto::leggiFile(f), QByteArray(S, 'a') + QByteArray(S, 'b') + QByteArray(S, 'c'));
}

void TestArchivio::salvataggioInCorsoAltrove()
{
    // Another program is halfway through a save over record 1 (journal
    // written, half the new record over the old one, the lock held). An
    // open that cannot get the lock fails and rolls nothing back; a reader
    // waits and then sees the new record whole; the save ends untouched.
    Supporto::CartellaProva c;
    const QString f = treRecord(c);
    TArchivio lettore;
    lettore.Apri(f, S); // opened before the save began: no journal yet
    QProcess altro;
    altro.start(QStringLiteral(ACCODATORE),
                {QStringLiteral("salva"), f, QString::number(S), QStringLiteral("1"), QStringLiteral("N"),
                 QStringLiteral("1500")});
    QVERIFY(altro.waitForReadyRead(30000));
    QCOMPARE(altro.readAll(), QByteArray("a metà\n"));
    const QByteArray aMeta = QByteArray(S, 'a') + QByteArray(S / 2, 'N') + QByteArray(S - S / 2, 'b')
                             + QByteArray(S, 'c');
    QCOMPARE(Supporto::leggiFile(f), aMeta);
    {
        Blocco::impostaAttesa(200);
        TArchivio apertura;
        QVERIFY_THROWS_EXCEPTION(ErroreBlocco, apertura.Apri(f, S));
        QVERIFY(!apertura.aperto());
        Blocco::impostaAttesa(5000);
    }
    QCOMPARE(Supporto::leggiFile(f), aMeta);
    QVERIFY(QFile::exists(TArchivio::giornale(f)));
    lettore.Leggi(1);
    QCOMPARE(lettore.buffer(), QByteArray(S, 'N'));
    lettore.Chiudi();
    QVERIFY(altro.waitForFinished(30000));
    QCOMPARE(altro.exitCode(), 0);
    QVERIFY(!QFile::exists(TArchivio::giornale(f)));
    QCOMPARE(Supporto::leggiFile(f), QByteArray(S, 'a') + QByteArray(S, 'N') + QByteArray(S, 'c'));
}

void TestArchivio::letturaDopoUnSalvataggioMorto_data()
{
    QTest::addColumn<QString>("caso");
    QTest::newRow("read a record") << "leggi";
    QTest::newRow("read every record") << "tutti";
    QTest::newRow("read part of a record") << "parte";
}

void TestArchivio::letturaDopoUnSalvataggioMorto()
{
    // A reader opened the archive; then another program died halfway
    // through a save over record 1, leaving its journal and a torn record.
    // The read puts the old record back first and reads it whole.
    QFETCH(QString, caso);
    Supporto::CartellaProva c;
    const QString f = treRecord(c);
    TArchivio lettore;
    lettore.Apri(f, S);
    {
        TArchivio morto;
        morto.Apri(f, S);
        morto.buffer().fill('N');
        TArchivio::simulaCrash(TArchivio::Passo::RecordParziale);
        QVERIFY_THROWS_EXCEPTION(TArchivio::SimulazioneCrash, morto.Scrivi(1));
    }
    QVERIFY(QFile::exists(TArchivio::giornale(f)));
    QByteArray letto;
    azione(caso, lettore, &letto);
    QCOMPARE(letto, QByteArray(S, 'b'));
    lettore.Chiudi();
    QVERIFY(!QFile::exists(TArchivio::giornale(f)));
    QCOMPARE(Supporto::leggiFile(f), QByteArray(S, 'a') + QByteArray(S, 'b') + QByteArray(S, 'c'));
}

void TestArchivio::bloccoDiIntervalloOfd()
{
    // During an append the kernel's lock table shows the archive's lock as
    // an OFD byte-range lock on the lock byte, far beyond the data.
    Supporto::CartellaProva c;
    const QString f = treRecord(c);
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(f).constData(), &st), 0);
    const QString dati = QFileInfo(f).canonicalFilePath();
    QString tabella;
    Disco::osserva([&](const QString &p) {
        if (p == dati)
            tabella = QString::fromLatin1(Supporto::leggiFile(QStringLiteral("/proc/locks")));
    });
    TArchivio a;
    a.Apri(f, S);
    a.buffer().fill('N');
    a.Scrivi(a.Conta());
    a.Chiudi();
    Disco::osserva({});
    const QString inode = QStringLiteral(":%1 ").arg(quint64(st.st_ino));
    QStringList righe;
    for (const QString &r : tabella.split(QLatin1Char('\n')))
        if (r.contains(inode))
            righe << r.simplified();
    QCOMPARE(righe.size(), 1);
    const QRegularExpression atteso(
        QStringLiteral("^\\d+: OFDLCK ADVISORY WRITE \\S+ [0-9a-f]+:[0-9a-f]+:%1 1099511627776 1099511627776$")
            .arg(quint64(st.st_ino)));
    QVERIFY2(atteso.match(righe.first()).hasMatch(), qPrintable(righe.first()));
}

QTEST_GUILESS_MAIN(TestArchivio)
#include "TestArchivio.moc"
