#include "storage/Archivio.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

TArchivio::~TArchivio()
{
    if (m_fd >= 0)
        ::close(m_fd);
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
    m_percorso = percorso;
    m_dimensione = dimensione;
    m_contaVista = -1;
    m_buffer = QByteArray(dimensione, '\0');
    const QByteArray nome = QFile::encodeName(percorso);
    // O_CREAT without O_TRUNC: only a missing file is created.
    m_fd = ::open(nome.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0)
        errore("apertura");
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

void TArchivio::leggiBlocco(int primo, int quanti, char *dest)
{
    leggiA(qint64(primo) * m_dimensione, qint64(quanti) * m_dimensione, dest);
}

void TArchivio::LeggiParte(int i, int da, int quanti, char *dest)
{
    if (i < 0 || da < 0 || quanti < 0 || da + quanti > m_dimensione)
        throw ErroreArchivio("parte di record fuori dal record");
    leggiA(qint64(i) * m_dimensione + da, quanti, dest);
}

void TArchivio::leggiA(qint64 pos, qint64 resto, char *dest)
{
    if (m_fd < 0)
        throw ErroreArchivio("archivio non aperto");
    while (resto > 0) {
        const ssize_t r = ::pread(m_fd, dest, size_t(resto), pos);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            errore("lettura");
        dest += r;
        pos += r;
        resto -= r;
    }
}

void TArchivio::Leggi(int i)
{
    if (i < 0 || i >= Conta())
        throw ErroreArchivio("indice di record fuori dall'archivio");
    leggiBlocco(i, 1, m_buffer.data());
}

void TArchivio::scriviA(qint64 pos)
{
    const char *p = m_buffer.constData();
    qint64 resto = m_dimensione;
    while (resto > 0) {
        const ssize_t r = ::pwrite(m_fd, p, size_t(resto), pos);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            errore("scrittura");
        p += r;
        pos += r;
        resto -= r;
    }
    if (::fsync(m_fd) != 0)
        errore("scrittura su disco");
}

int TArchivio::Accoda()
{
    if (m_fd < 0)
        throw ErroreArchivio("archivio non aperto");
    while (::flock(m_fd, LOCK_EX) != 0)
        if (errno != EINTR)
            errore("blocco");
    try {
        const int n = Conta();
        scriviA(qint64(n) * m_dimensione);
        m_contaVista = n + 1;
        ::flock(m_fd, LOCK_UN);
        return n;
    } catch (...) {
        ::flock(m_fd, LOCK_UN);
        throw;
    }
}

int TArchivio::Scrivi(int i)
{
    const int vista = m_contaVista;
    const int n = Conta();
    if (i == n || i == vista)
        return Accoda();
    if (i < 0 || i > n)
        throw ErroreArchivio("indice di record fuori dall'archivio");
    scriviA(qint64(i) * m_dimensione);
    return i;
}

void TArchivio::Chiudi()
{
    if (m_fd >= 0) {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            errore("chiusura");
    }
}
