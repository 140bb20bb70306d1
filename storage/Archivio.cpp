#include "storage/Archivio.h"

#include "storage/Blocco.h"
#include "storage/Disco.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
TArchivio::Passo crashSimulato = TArchivio::Passo::Nessuno;
TArchivio::Passo sospensione = TArchivio::Passo::Nessuno;
std::function<void()> sospeso;
bool solaLetturaSimulata = false;
std::atomic<int> guastoLetturaDa{-1}; // read by the reading-ahead thread too

// The journal: a mark, the record size, the record index, the old record,
// and a checksum of everything before it. A journal of any other length or
// with a wrong checksum was cut short by a crash before the record was
// touched, and is ignored.
constexpr char marca[8] = {'M', 'O', 'R', 'V', 'G', 'I', 'O', '1'};
constexpr int testata = 16;
constexpr int coda = 8;

quint64 somma(const char *p, qsizetype n)
{
    quint64 h = 14695981039346656037ull; // FNV-1a, 64 bits
    for (qsizetype i = 0; i < n; ++i) {
        h ^= quint8(p[i]);
        h *= 1099511628211ull;
    }
    return h;
}

void scriviIntero(char *p, quint64 v, int byte)
{
    for (int i = 0; i < byte; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}

quint64 leggiIntero(const char *p, int byte)
{
    quint64 v = 0;
    for (int i = 0; i < byte; ++i)
        v |= quint64(quint8(p[i])) << (8 * i);
    return v;
}

QByteArray componiGiornale(int indice, const QByteArray &vecchio)
{
    QByteArray g(testata + vecchio.size() + coda, '\0');
    std::memcpy(g.data(), marca, sizeof marca);
    scriviIntero(g.data() + 8, quint32(vecchio.size()), 4);
    scriviIntero(g.data() + 12, quint32(indice), 4);
    std::memcpy(g.data() + testata, vecchio.constData(), size_t(vecchio.size()));
    scriviIntero(g.data() + testata + vecchio.size(), somma(g.constData(), testata + vecchio.size()), 8);
    return g;
}

// The index and old record of a complete journal for records of the given
// size; false when the journal is incomplete or not ours.
bool leggiGiornale(const QByteArray &g, int dimensione, int *indice, QByteArray *vecchio)
{
    if (g.size() != testata + dimensione + coda || std::memcmp(g.constData(), marca, sizeof marca) != 0
        || leggiIntero(g.constData() + 8, 4) != quint64(dimensione)
        || leggiIntero(g.constData() + testata + dimensione, 8) != somma(g.constData(), testata + dimensione))
        return false;
    const quint64 i = leggiIntero(g.constData() + 12, 4);
    if (i > quint64(INT_MAX))
        return false;
    *indice = int(i);
    *vecchio = g.mid(testata, dimensione);
    return true;
}

bool scriviTutto(int fd, const char *p, qint64 n, qint64 pos)
{
    while (n > 0) {
        const ssize_t r = ::pwrite(fd, p, size_t(n), pos);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0) {
            if (r == 0)
                errno = ENOSPC;
            return false;
        }
        p += r;
        pos += r;
        n -= r;
    }
    return true;
}

bool leggiTutto(const QByteArray &nome, QByteArray *dati, qint64 massimo)
{
    const int fd = ::open(nome.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    dati->clear();
    char blocco[65536];
    for (;;) {
        const ssize_t r = ::read(fd, blocco, sizeof blocco);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0 || dati->size() > massimo)
            break;
        dati->append(blocco, r);
    }
    ::close(fd);
    return true;
}

bool accessoNegato(int e) { return e == EACCES || e == EPERM || e == EROFS || e == ETXTBSY; }

// A simulated crash happens once, at the step a test asked for.
bool crashA(TArchivio::Passo passo)
{
    if (crashSimulato != passo)
        return false;
    crashSimulato = TArchivio::Passo::Nessuno;
    return true;
}

// The same for a pause: the function to call, once.
std::function<void()> sospendiQui(TArchivio::Passo passo)
{
    if (sospensione != passo)
        return {};
    sospensione = TArchivio::Passo::Nessuno;
    return std::exchange(sospeso, {});
}
} // namespace

void TArchivio::simulaCrash(Passo passo) { crashSimulato = passo; }
void TArchivio::sospendiA(Passo passo, std::function<void()> f)
{
    sospensione = passo;
    sospeso = std::move(f);
}
void TArchivio::simulaSolaLettura(bool attivo) { solaLetturaSimulata = attivo; }
void TArchivio::simulaGuastoLettura(int da) { guastoLetturaDa = da; }

QString TArchivio::giornale(const QString &percorso) { return percorso + QStringLiteral(".giornale"); }

TArchivio::~TArchivio()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void TArchivio::bloccoScaduto() const
{
    throw ErroreBlocco(QStringLiteral("blocco di %1 non concesso in %2 ms: un'altra postazione potrebbe "
                                      "tenere occupato l'archivio")
                           .arg(m_percorso)
                           .arg(::Blocco::attesa())
                           .toStdString());
}

void TArchivio::errore(const char *cosa) const
{
    throw ErroreArchivio(QStringLiteral("%1 %2: %3")
                             .arg(QLatin1String(cosa), m_percorso,
                                  QString::fromLocal8Bit(std::strerror(errno)))
                             .toStdString());
}

void TArchivio::Apri(const QString &percorso, int dimensione)
{
    Chiudi();
    if (dimensione <= 0)
        throw ErroreArchivio("dimensione di record non valida");
    m_percorso = percorso;
    m_dimensione = dimensione;
    m_contaVista = -1;
    m_soloLettura = false;
    m_indiceRipristino = -1;
    m_recordRipristino.clear();
    m_letture = 0;
    m_esclusivo = false;
    m_affitto = false;
    m_buffer = QByteArray(dimensione, '\0');
    const QByteArray nome = QFile::encodeName(percorso);
    bool creato = false;
    for (;;) {
        if (solaLetturaSimulata && ::access(nome.constData(), F_OK) == 0) {
            m_fd = -1;
            errno = EACCES;
        } else {
            m_fd = ::open(nome.constData(), O_RDWR | O_CLOEXEC);
        }
        if (m_fd >= 0)
            break;
        if (errno == EINTR)
            continue;
        if (errno == ENOENT) {
            // Only a missing file is created, never one that exists.
            m_fd = ::open(nome.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (m_fd >= 0) {
                creato = true;
                break;
            }
            if (errno == EEXIST || errno == EINTR)
                continue;
            errore("creazione");
        }
        if (!accessoNegato(errno))
            errore("apertura");
        // Readable but not writable: browsing still works.
        m_fd = ::open(nome.constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0)
            errore("apertura");
        m_soloLettura = true;
        break;
    }
    try {
        struct stat st {};
        if (::fstat(m_fd, &st) != 0)
            errore("apertura");
        if (S_ISDIR(st.st_mode)) {
            errno = EISDIR;
            errore("apertura");
        }
        if (creato && !Disco::sincronizzaCartella(Disco::cartellaDi(m_percorso)))
            errore("creazione");
        ripristina();
    } catch (...) {
        ::close(m_fd);
        m_fd = -1;
        throw;
    }
}

void TArchivio::blocca()
{
    lasciaAffitto();
    std::lock_guard l(m_mutexBlocco);
    switch (::Blocco::prendi(m_fd, ::Blocco::Tipo::Esclusivo)) {
    case ::Blocco::Esito::Preso:
        m_esclusivo = true;
        return;
    case ::Blocco::Esito::Scaduto:
        bloccoScaduto();
    case ::Blocco::Esito::Errore:
        errore("blocco");
    }
}

void TArchivio::sblocca()
{
    std::lock_guard l(m_mutexBlocco);
    ::Blocco::lascia(m_fd);
    m_esclusivo = false;
}

void TArchivio::prendiCondiviso()
{
    switch (::Blocco::prendi(m_fd, ::Blocco::Tipo::Condiviso)) {
    case ::Blocco::Esito::Preso:
        return;
    case ::Blocco::Esito::Scaduto:
        bloccoScaduto();
    case ::Blocco::Esito::Errore:
        // A file system without locks is read as it is, as it always was;
        // only writes insist on the lock.
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL)
            return;
        errore("blocco");
    }
}

bool TArchivio::entraLettura()
{
    std::lock_guard l(m_mutexBlocco);
    if (m_esclusivo)
        return false;
    if (m_letture > 0) {
        ++m_letture;
        return true;
    }
    prendiCondiviso();
    // Journals are written and removed only under the exclusive lock: one
    // seen now was left by a save that died halfway, and its record may be
    // torn. It is put back before anything is read.
    struct stat st {};
    if (::stat(QFile::encodeName(giornale(m_percorso)).constData(), &st) == 0) {
        if (m_soloLettura) {
            try {
                ripristinaSottoBlocco();
            } catch (...) {
                ::Blocco::lascia(m_fd);
                throw;
            }
            m_letture = 1;
            return true;
        }
        ::Blocco::lascia(m_fd);
        switch (::Blocco::prendi(m_fd, ::Blocco::Tipo::Esclusivo)) {
        case ::Blocco::Esito::Preso:
            break;
        case ::Blocco::Esito::Scaduto:
            bloccoScaduto();
        case ::Blocco::Esito::Errore:
            errore("blocco");
        }
        try {
            ripristinaSottoBlocco();
        } catch (...) {
            ::Blocco::lascia(m_fd);
            throw;
        }
        // Let go before the shared lock is taken again: a writer waiting
        // with the pending byte must not wait for us while we wait for it.
        ::Blocco::lascia(m_fd);
        prendiCondiviso();
    }
    m_letture = 1;
    return true;
}

void TArchivio::esciLettura(bool contata)
{
    if (!contata)
        return;
    std::lock_guard l(m_mutexBlocco);
    if (--m_letture == 0)
        ::Blocco::lascia(m_fd);
}

void TArchivio::lasciaAffitto()
{
    if (!m_affitto)
        return;
    m_affitto = false;
    esciLettura(true);
}

void TArchivio::ripristina()
{
    struct stat st {};
    if (::stat(QFile::encodeName(giornale(m_percorso)).constData(), &st) != 0)
        return; // the usual case: no save was interrupted
    // A journal is written and removed only under the lock, so once we hold
    // it nobody is halfway through a save. A read-only archive cannot be
    // repaired, and its journal is only read: the shared lock is enough.
    if (m_soloLettura) {
        prendiCondiviso();
    } else {
        blocca();
    }
    try {
        ripristinaSottoBlocco();
    } catch (...) {
        sblocca();
        throw;
    }
    sblocca();
}

void TArchivio::ripristinaSottoBlocco()
{
    const QByteArray nome = QFile::encodeName(giornale(m_percorso));
    QByteArray dati;
    if (!leggiTutto(nome, &dati, testata + m_dimensione + coda))
        return; // removed meanwhile by whoever held the lock
    int indice = -1;
    QByteArray vecchio;
    if (leggiGiornale(dati, m_dimensione, &indice, &vecchio) && indice < Conta()) {
        if (m_soloLettura) {
            m_indiceRipristino = indice;
            m_recordRipristino = vecchio;
            return;
        }
        if (!scriviTutto(m_fd, vecchio.constData(), m_dimensione, qint64(indice) * m_dimensione)
            || !Disco::sincronizza(m_fd))
            errore("ripristino");
    }
    // Put back, or cut short before the record was touched: either way
    // the journal has done its work.
    if (::unlink(nome.constData()) == 0)
        Disco::sincronizzaCartella(Disco::cartellaDi(m_percorso));
}

int TArchivio::Conta() const
{
    if (m_fd < 0)
        throw ErroreArchivio("archivio non aperto");
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        errore("lunghezza");
    m_contaVista = int(st.st_size / m_dimensione);
    return m_contaVista;
}

struct TArchivio::LetturaAvanti::Stato {
    // Blocks read ahead of the reader: a few, so that a reader that pauses
    // now and then (a list merging its sorted runs) does not stop the file.
    static constexpr int Anticipo = 4;
    TArchivio &archivio;
    int n = 0, perBlocco = 1, blocchi = 0;
    Blocco blocco[Anticipo];
    std::mutex m;
    std::condition_variable cv;
    int letti = 0;      // blocks read into their buffer
    int consegnati = 0; // blocks handed to the reader
    int liberati = 0;   // blocks the reader is done with
    bool ferma = false;
    std::exception_ptr errore;
    std::thread filo;

    explicit Stato(TArchivio &a) : archivio(a) {}

    // Runs on the second thread: each block into the buffer the reader
    // released four blocks ago.
    void leggi()
    {
        for (int k = 0; k < blocchi; ++k) {
            {
                std::unique_lock l(m);
                cv.wait(l, [&] { return ferma || k - liberati < Anticipo; });
                if (ferma)
                    return;
            }
            Blocco &b = blocco[k % Anticipo];
            b.primo = k * perBlocco;
            b.quanti = std::min(perBlocco, n - b.primo);
            try {
                archivio.leggiBlocco(b.primo, b.quanti, b.dati.data());
            } catch (...) {
                std::lock_guard l(m);
                errore = std::current_exception();
                cv.notify_all();
                return;
            }
            std::lock_guard l(m);
            letti = k + 1;
            cv.notify_all();
        }
    }
};

TArchivio::LetturaAvanti::LetturaAvanti(TArchivio &archivio, int n) : d(std::make_unique<Stato>(archivio))
{
    d->n = n;
    d->perBlocco = std::max(1, (1 << 20) / archivio.m_dimensione);
    d->blocchi = (n + d->perBlocco - 1) / d->perBlocco;
    const int perBuffer = std::min(n, d->perBlocco);
    for (int k = 0; k < std::min(Stato::Anticipo, d->blocchi); ++k)
        d->blocco[k].dati = QByteArray(qsizetype(perBuffer) * archivio.m_dimensione, Qt::Uninitialized);
    if (d->blocchi > 1)
        d->filo = std::thread([s = d.get()] { s->leggi(); });
}

TArchivio::LetturaAvanti::~LetturaAvanti()
{
    if (d->filo.joinable()) {
        {
            std::lock_guard l(d->m);
            d->ferma = true;
        }
        d->cv.notify_all();
        d->filo.join();
    }
}

const TArchivio::Blocco *TArchivio::LetturaAvanti::prossimo()
{
    const int k = d->consegnati;
    if (k >= d->blocchi)
        return nullptr;
    Blocco &b = d->blocco[k % Stato::Anticipo];
    if (!d->filo.joinable()) {
        b.primo = 0;
        b.quanti = d->n;
        d->archivio.leggiBlocco(0, d->n, b.dati.data());
    } else {
        std::unique_lock l(d->m);
        d->cv.wait(l, [&] { return d->letti > k || d->errore; });
        if (d->letti <= k)
            std::rethrow_exception(d->errore);
    }
    ++d->consegnati;
    return &b;
}

void TArchivio::LetturaAvanti::rilascia()
{
    if (!d->filo.joinable())
        return;
    {
        std::lock_guard l(d->m);
        ++d->liberati;
    }
    d->cv.notify_all();
}

void TArchivio::leggiBlocco(int primo, int quanti, char *dest)
{
    if (m_fd < 0)
        throw ErroreArchivio("archivio non aperto");
    const bool contata = entraLettura();
    try {
        leggiA(qint64(primo) * m_dimensione, qint64(quanti) * m_dimensione, dest);
    } catch (...) {
        esciLettura(contata);
        throw;
    }
    esciLettura(contata);
}

void TArchivio::LeggiParte(int i, int da, int quanti, char *dest)
{
    if (i < 0 || da < 0 || quanti < 0 || da + quanti > m_dimensione)
        throw ErroreArchivio("parte di record fuori dal record");
    if (m_fd < 0)
        throw ErroreArchivio("archivio non aperto");
    // The parts of one record are read under one hold of the shared lock,
    // so they belong to one version of it; the lock is let go between two
    // records once it has been held for a few milliseconds.
    const auto adesso = std::chrono::steady_clock::now();
    if (m_affitto && i != m_affittoIndice && adesso - m_affittoInizio > std::chrono::milliseconds(20))
        lasciaAffitto();
    if (!m_affitto && !m_esclusivo) {
        m_affitto = entraLettura();
        m_affittoInizio = adesso;
    }
    m_affittoIndice = i;
    leggiA(qint64(i) * m_dimensione + da, quanti, dest);
}

void TArchivio::leggiA(qint64 pos, qint64 resto, char *dest)
{
    if (m_fd < 0)
        throw ErroreArchivio("archivio non aperto");
    if (const int guasto = guastoLetturaDa.load(); guasto >= 0 && pos + resto > qint64(guasto) * m_dimensione) {
        errno = EIO;
        errore("lettura");
    }
    const qint64 inizio = pos;
    char *d = dest;
    while (resto > 0) {
        const ssize_t r = ::pread(m_fd, d, size_t(resto), pos);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            errore("lettura");
        d += r;
        pos += r;
        resto -= r;
    }
    // The part of a record that a journal puts back, for a read-only file.
    if (m_indiceRipristino >= 0) {
        const qint64 r0 = qint64(m_indiceRipristino) * m_dimensione;
        const qint64 da = std::max(r0, inizio), a = std::min(r0 + m_dimensione, pos);
        if (da < a)
            std::memcpy(dest + (da - inizio), m_recordRipristino.constData() + (da - r0), size_t(a - da));
    }
}

void TArchivio::Leggi(int i)
{
    if (i < 0 || i >= Conta())
        throw ErroreArchivio("indice di record fuori dall'archivio");
    leggiBlocco(i, 1, m_buffer.data());
}

void TArchivio::scriviA(qint64 pos, const char *dati, qint64 quanti)
{
    if (!scriviTutto(m_fd, dati, quanti, pos))
        errore("scrittura");
}

int TArchivio::Accoda()
{
    if (m_fd < 0)
        throw ErroreArchivio("archivio non aperto");
    if (m_soloLettura) {
        errno = EACCES;
        errore("scrittura");
    }
    blocca();
    int n = -1;
    try {
        n = Conta();
        scriviA(qint64(n) * m_dimensione, m_buffer.constData(), m_dimensione);
        if (!Disco::sincronizza(m_fd))
            errore("scrittura su disco");
        m_contaVista = n + 1;
        sblocca();
        return n;
    } catch (...) {
        // A record that did not reach the disk whole is taken back out.
        if (n >= 0) {
            const int e = errno;
            if (::ftruncate(m_fd, qint64(n) * m_dimensione) == 0)
                Disco::sincronizza(m_fd);
            errno = e;
        }
        sblocca();
        throw;
    }
}

int TArchivio::sovrascrivi(int i)
{
    const QByteArray nome = QFile::encodeName(giornale(m_percorso));
    const QString cartella = Disco::cartellaDi(m_percorso);
    blocca();
    try {
        if (i >= Conta())
            throw ErroreArchivio("indice di record fuori dall'archivio");
        QByteArray vecchio(m_dimensione, Qt::Uninitialized);
        leggiBlocco(i, 1, vecchio.data());
        // 1. The old record goes to the journal, flushed with its folder
        //    entry before the archive is touched.
        const QByteArray g = componiGiornale(i, vecchio);
        const int fg = ::open(nome.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fg < 0)
            errore("giornale");
        const bool parziale = crashA(Passo::GiornaleParziale);
        const bool giornaleOk = scriviTutto(fg, g.constData(), parziale ? g.size() / 2 : g.size(), 0)
                                && (parziale || Disco::sincronizza(fg));
        const int e = errno;
        ::close(fg);
        if (parziale)
            throw SimulazioneCrash{};
        if (!giornaleOk) {
            ::unlink(nome.constData());
            errno = e;
            errore("giornale");
        }
        if (!Disco::sincronizzaCartella(cartella)) {
            const int e2 = errno;
            ::unlink(nome.constData());
            errno = e2;
            errore("giornale");
        }
        if (crashA(Passo::GiornaleScritto))
            throw SimulazioneCrash{};
        if (const auto f = sospendiQui(Passo::GiornaleScritto))
            f();
        // 2. The new record over the old one.
        if (crashA(Passo::RecordParziale)) {
            scriviA(qint64(i) * m_dimensione, m_buffer.constData(), m_dimensione / 2);
            throw SimulazioneCrash{};
        }
        if (const auto f = sospendiQui(Passo::RecordParziale)) {
            scriviA(qint64(i) * m_dimensione, m_buffer.constData(), m_dimensione / 2);
            f();
        }
        const bool scritto = scriviTutto(m_fd, m_buffer.constData(), m_dimensione, qint64(i) * m_dimensione)
                             && Disco::sincronizza(m_fd);
        if (scritto && crashA(Passo::RecordScritto))
            throw SimulazioneCrash{};
        // 3. The save is complete once the journal is gone for good.
        if (!scritto || ::unlink(nome.constData()) != 0 || !Disco::sincronizzaCartella(cartella)) {
            // The save failed: the old record goes back now. If even that
            // fails the journal stays, and the next Apri puts it back.
            const int e3 = errno;
            if (scriviTutto(m_fd, vecchio.constData(), m_dimensione, qint64(i) * m_dimensione)
                && Disco::sincronizza(m_fd)) {
                ::unlink(nome.constData());
                Disco::sincronizzaCartella(cartella);
            }
            errno = e3;
            errore("scrittura su disco");
        }
        sblocca();
        return i;
    } catch (const SimulazioneCrash &) {
        throw; // as if killed: nothing is tidied up
    } catch (...) {
        sblocca();
        throw;
    }
}

int TArchivio::Scrivi(int i)
{
    if (i < 0)
        throw ErroreArchivio("indice di record fuori dall'archivio");
    if (m_fd < 0)
        throw ErroreArchivio("archivio non aperto");
    if (m_soloLettura) {
        errno = EACCES;
        errore("scrittura");
    }
    const int vista = m_contaVista;
    const int n = Conta();
    if (i == n || i == vista)
        return Accoda();
    if (i > n)
        throw ErroreArchivio("indice di record fuori dall'archivio");
    return sovrascrivi(i);
}

void TArchivio::Chiudi()
{
    if (m_fd >= 0) {
        lasciaAffitto();
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            errore("chiusura");
    }
}
