// Torture of the storage by real processes.
//
//   tortura crash <kills> [folder]
//     For each kind of write (a whole-file rewrite through FileSicuro, an
//     append to a record archive, a save over existing records) a child
//     process writes in a loop and is killed with SIGKILL at a random
//     moment, <kills> times. After every kill the data is checked: the file
//     holds exactly one whole version; the archive holds whole records only
//     and the next append lands at the right index; after the next Apri
//     every record holds exactly an old or a new version, never a mix.
//   tortura concorrenza <appending> <saving> <operations> [folder]
//     Processes appending records and processes saving over records work on
//     one archive at once, <operations> writes in all, while one more
//     process reads every record in a loop (whole records, and parts of
//     records). Every read sees each record whole, appended records never
//     change or go, saved records never go back; afterwards the archive
//     holds every appended record exactly once and every save.
//   tortura figlio <kind> <file> [...]
//     The child processes of the two modes above.
//
// Exit status 0 when every check held; figures are printed on stdout.
#include "storage/Archivio.h"
#include "storage/FileSicuro.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int S = 4436; // a patient record: records cross page boundaries
constexpr int RecordInPosto = 16;

[[noreturn]] void fallito(const char *cosa, long long a = 0, long long b = 0)
{
    std::printf("FAILED: %s (%lld, %lld)\n", cosa, a, b);
    std::fflush(stdout);
    std::exit(1);
}

quint64 mescola(quint64 x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

void riempi(char *p, qsizetype n, quint64 seme)
{
    for (qsizetype i = 0; i < n; ++i) {
        if (i % 8 == 0)
            seme = mescola(seme);
        p[i] = char(seme >> (8 * (i % 8)));
    }
}

// A record: its identity (8 bytes), then bytes that follow from it.
QByteArray record(quint64 id)
{
    QByteArray r(S, Qt::Uninitialized);
    for (int i = 0; i < 8; ++i)
        r[i] = char(id >> (8 * i));
    riempi(r.data() + 8, S - 8, id);
    return r;
}

quint64 idDi(const char *p)
{
    quint64 id = 0;
    for (int i = 0; i < 8; ++i)
        id |= quint64(quint8(p[i])) << (8 * i);
    return id;
}

bool valido(const char *p) { return record(idDi(p)) == QByteArray(p, S); }

// Saves over records: record k at version v has the identity k << 32 | v.
quint64 idInPosto(int k, quint32 v) { return (quint64(k) << 32) | v; }

// Appended records of the concurrency torture: process c's i-th record.
constexpr quint64 PrimoAccodatore = 0x100;
quint64 idAccodato(int c, int i) { return ((PrimoAccodatore + quint64(c)) << 32) | quint32(i); }

// A whole-file version: a header line with its number, then bytes that
// follow from it; the length changes from one version to the next.
QByteArray versione(quint32 v)
{
    QByteArray t = "versione " + QByteArray::number(v) + "\n";
    QByteArray corpo(1000 + qsizetype(mescola(v) % 30000), Qt::Uninitialized);
    riempi(corpo.data(), corpo.size(), v);
    return t + corpo;
}

long long numeroVersione(const QByteArray &b)
{
    const qsizetype fine = b.indexOf('\n');
    if (!b.startsWith("versione ") || fine < 0)
        return -1;
    bool ok = false;
    const quint32 v = b.mid(9, fine - 9).toUInt(&ok);
    return ok && b == versione(v) ? (long long)v : -1;
}

QByteArray leggi(const QString &f)
{
    QFile q(f);
    return q.open(QIODevice::ReadOnly) ? q.readAll() : QByteArray();
}

// --- children ---------------------------------------------------------

// Reads the whole archive in a loop until the file <fine> appears (and once
// more after that), every other pass with LeggiTutti and with LeggiParte
// (two parts of each record, far apart, read slowly for the records that
// are saved over). Prints its figures; the exit
// status says what went wrong.
int lettore(const QString &file, const QString &fine, int accodatori)
{
    std::vector<quint64> visti;            // appended records, by index
    std::vector<quint32> versioni(RecordInPosto, 0);
    long long passate = 0, letti = 0;
    auto controlla = [&](int k, quint64 id, bool intero) {
        ++letti;
        if (!intero) {
            std::fprintf(stderr, "record %d read torn\n", k);
            std::exit(11);
        }
        if (k < RecordInPosto) {
            if (int(id >> 32) != k || quint32(id) < versioni[size_t(k)]) {
                std::fprintf(stderr, "saved record %d wrong or gone back\n", k);
                std::exit(12);
            }
            versioni[size_t(k)] = quint32(id);
            return;
        }
        const size_t j = size_t(k - RecordInPosto);
        const quint64 c = (id >> 32) - PrimoAccodatore;
        if (c >= quint64(accodatori) || (j < visti.size() && visti[j] != id)) {
            std::fprintf(stderr, "appended record %d wrong or changed\n", k);
            std::exit(13);
        }
        if (j == visti.size())
            visti.push_back(id);
    };
    for (bool ultimo = false; !ultimo;) {
        ultimo = QFile::exists(fine);
        TArchivio a;
        a.Apri(file, S);
        const int n = a.Conta();
        if (n < RecordInPosto + int(visti.size())) {
            std::fprintf(stderr, "records lost: %d\n", n);
            return 14;
        }
        if (passate % 2 == 0) {
            a.LeggiTutti([&](int k, const char *p) { controlla(k, idDi(p), valido(p)); });
        } else {
            constexpr int Coda = 64;
            char testa[8], coda[Coda];
            for (int k = 0; k < n; ++k) {
                a.LeggiParte(k, 0, 8, testa);
                // Slow between the two parts of a saved record, as over a
                // network: a save must not slip in between them.
                if (k < RecordInPosto)
                    usleep(200);
                a.LeggiParte(k, S - Coda, Coda, coda);
                const quint64 id = idDi(testa);
                controlla(k, id, record(id).mid(S - Coda) == QByteArray(coda, Coda));
            }
        }
        a.Chiudi();
        ++passate;
    }
    std::printf("reader: %lld passes over the whole archive, %lld records read, every one whole\n", passate, letti);
    return 0;
}

int figlio(int argc, char **argv)
{
    const QByteArray tipo = argv[2];
    const QString file = QString::fromLocal8Bit(argv[3]);
    std::mt19937_64 caso(quint64(getpid()) * 7919 + quint64(time(nullptr)));
    // Ready: the parent starts the clock of the kill from here.
    const char pronto = 1;
    if (write(3, &pronto, 1) != 1) {
    }
    ::close(3);
    try {
        if (tipo == "riscrivi") {
            for (quint32 v = quint32(atoll(argv[4]));; ++v)
                if (!FileSicuro::scriviTutto(file, versione(v)))
                    return 3;
        } else if (tipo == "accoda") {
            for (quint64 i = 0;; ++i) {
                TArchivio a;
                a.Apri(file, S);
                a.buffer() = record((quint64(getpid()) << 32) | i);
                a.Scrivi(a.Conta());
                a.Chiudi();
            }
        } else if (tipo == "sovrascrivi") {
            for (;;) {
                TArchivio a;
                a.Apri(file, S);
                const int k = int(caso() % RecordInPosto);
                a.Leggi(k);
                const quint64 id = idDi(a.buffer().constData());
                if (!valido(a.buffer().constData()) || int(id >> 32) != k)
                    return 4;
                a.buffer() = record(idInPosto(k, quint32(id) + 1));
                a.Scrivi(k);
                a.Chiudi();
            }
        } else if (tipo == "accoda-n") {
            const int n = atoi(argv[4]);
            const int chi = atoi(argv[5]);
            for (int i = 0; i < n; ++i) {
                TArchivio a;
                a.Apri(file, S);
                a.buffer() = record(idAccodato(chi, i));
                a.Scrivi(a.Conta());
                a.Chiudi();
            }
            return 0;
        } else if (tipo == "salva-n") {
            // Saves over the records k with k % quanti == chi, which no
            // other process saves: each save raises the version by one.
            const int n = atoi(argv[4]);
            const int chi = atoi(argv[5]), quanti = atoi(argv[6]);
            for (int i = 0; i < n; ++i) {
                const int k = chi + quanti * int(caso() % quint64((RecordInPosto - chi + quanti - 1) / quanti));
                TArchivio a;
                a.Apri(file, S);
                a.Leggi(k);
                const quint64 id = idDi(a.buffer().constData());
                if (!valido(a.buffer().constData()) || int(id >> 32) != k)
                    return 4;
                a.buffer() = record(idInPosto(k, quint32(id) + 1));
                a.Scrivi(k);
                a.Chiudi();
            }
            return 0;
        } else if (tipo == "leggi-tutto") {
            return lettore(file, QString::fromLocal8Bit(argv[4]), atoi(argv[5]));
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 5;
    }
    (void)argc;
    return 2;
}

// Starts a child; with a pipe, the child's fd 3 is its writing end.
pid_t avvia(const std::vector<QByteArray> &argomenti, int *lettura = nullptr)
{
    int tubo[2] = {-1, -1};
    if (lettura && pipe(tubo) != 0)
        fallito("pipe");
    std::vector<char *> argv;
    for (const QByteArray &a : argomenti)
        argv.push_back(const_cast<char *>(a.constData()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL); // never outlives the test
        if (lettura) {
            if (tubo[1] != 3) {
                dup2(tubo[1], 3);
                ::close(tubo[1]);
            }
            if (tubo[0] != 3)
                ::close(tubo[0]);
        } else {
            ::close(3);
        }
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    if (pid < 0)
        fallito("fork");
    if (lettura) {
        ::close(tubo[1]);
        *lettura = tubo[0];
    }
    return pid;
}

// Starts a child, kills it after a random moment; false when the child
// ended by itself (an error in the child).
void uccidiDopoUnPo(const std::vector<QByteArray> &argomenti, std::mt19937_64 &caso)
{
    int lettura = -1;
    const pid_t pid = avvia(argomenti, &lettura);
    char pronto = 0;
    if (read(lettura, &pronto, 1) != 1)
        fallito("child did not start");
    ::close(lettura);
    usleep(useconds_t(caso() % 20000));
    kill(pid, SIGKILL);
    int stato = 0;
    waitpid(pid, &stato, 0);
    if (!WIFSIGNALED(stato))
        fallito("child ended by itself with status", WEXITSTATUS(stato));
}

QStringList contenuto(const QString &cartella)
{
    return QDir(cartella).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// --- crash torture ----------------------------------------------------

void crashRiscrittura(const QString &cartella, int uccisioni, std::mt19937_64 &caso)
{
    const QString f = cartella + QStringLiteral("/Lindavel.ini");
    const QString tmp = FileSicuro::temporaneo(f);
    if (!FileSicuro::scriviTutto(f, versione(0)))
        fallito("first rewrite");
    long long ultima = 0, temporaneiTrovati = 0;
    for (int i = 0; i < uccisioni; ++i) {
        uccidiDopoUnPo({"tortura", "figlio", "riscrivi", QFile::encodeName(f), QByteArray::number(ultima + 1)}, caso);
        const long long v = numeroVersione(leggi(f));
        if (v < ultima)
            fallito("rewrite: file is neither the old nor a new version", i, v);
        ultima = v;
        for (const QString &n : contenuto(cartella)) {
            if (cartella + QLatin1Char('/') + n == tmp)
                ++temporaneiTrovati;
            else if (cartella + QLatin1Char('/') + n != f)
                fallito("rewrite: unexpected file left", i);
        }
    }
    // The next rewrite takes over what a kill left behind.
    if (!FileSicuro::scriviTutto(f, versione(ultima + 1)) || contenuto(cartella) != QStringList{QStringLiteral("Lindavel.ini")})
        fallito("rewrite: temporary file left after a complete rewrite");
    std::printf("rewrite through FileSicuro: %d kills, last version %lld, "
                "%lld kills left the one temporary file (taken over by the next rewrite)\n",
                uccisioni, ultima, temporaneiTrovati);
    QFile::remove(f);
}

void crashAccodamento(const QString &cartella, int uccisioni, std::mt19937_64 &caso)
{
    const QString f = cartella + QStringLiteral("/Pazienti.pro");
    std::vector<quint64> visti; // identities of the records checked so far
    long long code = 0, totale = 0;
    for (int i = 0; i < uccisioni; ++i) {
        uccidiDopoUnPo({"tortura", "figlio", "accoda", QFile::encodeName(f)}, caso);
        const QByteArray b = leggi(f);
        const qsizetype n = b.size() / S;
        if (b.size() % S)
            ++code;
        if (n < qsizetype(visti.size()))
            fallito("append: records lost", i, n);
        for (qsizetype k = 0; k < n; ++k) {
            const char *p = b.constData() + k * S;
            if (!valido(p))
                fallito("append: record not whole", i, k);
            if (k < qsizetype(visti.size()) && idDi(p) != visti[size_t(k)])
                fallito("append: record overwritten", i, k);
            if (k >= qsizetype(visti.size()))
                visti.push_back(idDi(p));
        }
        // The next append lands right after the whole records.
        TArchivio a;
        a.Apri(f, S);
        a.buffer() = record(0xFFFFFFFF00000000ull | quint64(i));
        if (a.Scrivi(a.Conta()) != n)
            fallito("append after a kill: wrong index", i, n);
        a.Chiudi();
        if (QFileInfo(f).size() != (n + 1) * S)
            fallito("append after a kill: wrong length", i, n);
        visti.push_back(0xFFFFFFFF00000000ull | quint64(i));
        if (visti.size() > 2000) { // keeps the file small
            totale += qsizetype(visti.size());
            visti.clear();
            QFile::remove(f);
        }
    }
    totale += qsizetype(visti.size());
    std::printf("append to an archive: %d kills, %lld records appended and checked, "
                "%lld kills left a partial record at the end\n",
                uccisioni, totale, code);
    QFile::remove(f);
}

void crashSovrascrittura(const QString &cartella, int uccisioni, std::mt19937_64 &caso)
{
    const QString f = cartella + QStringLiteral("/Pazienti.pro");
    QByteArray iniziale;
    for (int k = 0; k < RecordInPosto; ++k)
        iniziale += record(idInPosto(k, 0));
    QFile q(f);
    if (!q.open(QIODevice::WriteOnly) || q.write(iniziale) != iniziale.size())
        fallito("setup");
    q.close();
    std::vector<quint32> versioni(RecordInPosto, 0);
    long long giornali = 0, strappati = 0, salvataggi = 0;
    for (int i = 0; i < uccisioni; ++i) {
        uccidiDopoUnPo({"tortura", "figlio", "sovrascrivi", QFile::encodeName(f)}, caso);
        // What the kill left, before any repair.
        if (QFile::exists(TArchivio::giornale(f)))
            ++giornali;
        const QByteArray grezzo = leggi(f);
        for (int k = 0; k < RecordInPosto; ++k)
            strappati += !valido(grezzo.constData() + qsizetype(k) * S);
        TArchivio a;
        a.Apri(f, S);
        if (a.Conta() != RecordInPosto || QFileInfo(f).size() != qint64(RecordInPosto) * S)
            fallito("save over records: archive length changed", i);
        for (int k = 0; k < RecordInPosto; ++k) {
            a.Leggi(k);
            const char *p = a.buffer().constData();
            const quint64 id = idDi(p);
            if (!valido(p) || int(id >> 32) != k)
                fallito("save over records: torn record after the next Apri", i, k);
            if (quint32(id) < versioni[size_t(k)])
                fallito("save over records: record went back", i, k);
            salvataggi += quint32(id) - versioni[size_t(k)];
            versioni[size_t(k)] = quint32(id);
        }
        a.Chiudi();
        if (QFile::exists(TArchivio::giornale(f)))
            fallito("save over records: journal left after Apri", i);
    }
    std::printf("save over existing records: %d kills, %lld saves completed, %lld kills left a journal, "
                "%lld torn records found before the next Apri, none after it\n",
                uccisioni, salvataggi, giornali, strappati);
    QFile::remove(f);
}

// --- concurrency torture ----------------------------------------------

void concorrenza(const QString &cartella, int accodatori, int salvatori, int operazioni)
{
    const QString f = cartella + QStringLiteral("/condiviso.pro");
    const QString fine = cartella + QStringLiteral("/fine");
    QFile::remove(fine);
    QByteArray iniziale;
    for (int k = 0; k < RecordInPosto; ++k)
        iniziale += record(idInPosto(k, 0));
    QFile q(f);
    if (!q.open(QIODevice::WriteOnly) || q.write(iniziale) != iniziale.size())
        fallito("setup");
    q.close();
    // The operations shared out among the writers.
    const int scrittori = accodatori + salvatori;
    std::vector<int> quote(size_t(scrittori), operazioni / scrittori);
    for (int i = 0; i < operazioni % scrittori; ++i)
        ++quote[size_t(i)];
    QElapsedTimer t;
    t.start();
    const pid_t lettura = avvia({"tortura", "figlio", "leggi-tutto", QFile::encodeName(f), QFile::encodeName(fine),
                                 QByteArray::number(accodatori)});
    std::vector<pid_t> figli;
    long long accodati = 0, salvati = 0;
    for (int c = 0; c < scrittori; ++c) {
        const int n = quote[size_t(c)];
        if (c < accodatori) {
            accodati += n;
            figli.push_back(avvia({"tortura", "figlio", "accoda-n", QFile::encodeName(f), QByteArray::number(n),
                                   QByteArray::number(c)}));
        } else {
            salvati += n;
            figli.push_back(avvia({"tortura", "figlio", "salva-n", QFile::encodeName(f), QByteArray::number(n),
                                   QByteArray::number(c - accodatori), QByteArray::number(salvatori)}));
        }
    }
    for (pid_t p : figli) {
        int stato = 0;
        waitpid(p, &stato, 0);
        if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0)
            fallito("writing process failed", WEXITSTATUS(stato));
    }
    const double scrittura = t.elapsed() / 1000.0;
    QFile segnale(fine);
    if (!segnale.open(QIODevice::WriteOnly))
        fallito("end mark");
    segnale.close();
    int stato = 0;
    waitpid(lettura, &stato, 0);
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0)
        fallito("reading process found a fault", WIFEXITED(stato) ? WEXITSTATUS(stato) : -1);

    const QByteArray b = leggi(f);
    if (b.size() != (RecordInPosto + accodati) * S)
        fallito("concurrent writes: wrong length", b.size());
    long long versioni = 0;
    for (int k = 0; k < RecordInPosto; ++k) {
        const char *p = b.constData() + qsizetype(k) * S;
        if (!valido(p) || int(idDi(p) >> 32) != k)
            fallito("concurrent writes: saved record not whole", k);
        versioni += quint32(idDi(p));
    }
    if (versioni != salvati)
        fallito("concurrent writes: saves lost", versioni, salvati);
    std::set<quint64> ids;
    for (qsizetype k = RecordInPosto; k < b.size() / S; ++k) {
        const char *p = b.constData() + k * S;
        const quint64 id = idDi(p);
        if (!valido(p))
            fallito("concurrent writes: appended record not whole", k);
        const quint64 c = (id >> 32) - PrimoAccodatore;
        if (c >= quint64(accodatori) || quint32(id) >= quint32(quote[size_t(c)]) || !ids.insert(id).second)
            fallito("concurrent writes: appended record overwritten or repeated", k);
    }
    std::printf("concurrent writes: %d processes appending and %d saving over records, %d operations "
                "(%lld appends, %lld saves) in %.1f s, %.0f operations/s; every appended record there once and "
                "whole, every save there; %.1f s in all\n",
                accodatori, salvatori, operazioni, accodati, salvati, scrittura, operazioni / scrittura,
                t.elapsed() / 1000.0);
    QFile::remove(f);
    QFile::remove(fine);
}

QString cartellaDiLavoro(int argc, char **argv, int posizione, QTemporaryDir &propria)
{
    if (argc > posizione)
        return QString::fromLocal8Bit(argv[posizione]);
    if (!propria.isValid())
        fallito("temporary folder");
    return propria.path();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 4 && QByteArray(argv[1]) == "figlio")
        return figlio(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir propria;
    if (argc >= 3 && QByteArray(argv[1]) == "crash") {
        const int uccisioni = atoi(argv[2]);
        const QString cartella = cartellaDiLavoro(argc, argv, 3, propria);
        std::mt19937_64 caso{quint64(getpid())};
        QElapsedTimer t;
        t.start();
        crashRiscrittura(cartella, uccisioni, caso);
        crashAccodamento(cartella, uccisioni, caso);
        crashSovrascrittura(cartella, uccisioni, caso);
        std::printf("%d kills in all, %.1f s\n", 3 * uccisioni, t.elapsed() / 1000.0);
        return 0;
    }
    if (argc >= 5 && QByteArray(argv[1]) == "concorrenza") {
        concorrenza(cartellaDiLavoro(argc, argv, 5, propria), atoi(argv[2]), atoi(argv[3]), atoi(argv[4]));
        return 0;
    }
    std::fprintf(stderr, "usage: tortura crash <kills> [folder] | "
                         "tortura concorrenza <appending> <saving> <operations> [folder]\n");
    return 2;
}
