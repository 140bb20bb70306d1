/*
 * Routes every file and folder flush through one place that first reports the path to an optional
 * observer. It also counts each flush and may make one fail on request. The fault is a countdown
 * shared by file and folder flushes, so a test can pick exactly which flush of a save fails.
 */
#include "storage/Disco.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The countdown: 0 is off, n makes the n-th call from now fail.
std::atomic<int> guasto{0};
std::atomic<int> conteggio{0};
std::function<void(const QString &)> osservatore;

void notifica(int fd, const QString &cartella)
{
    if (!osservatore)
        return;
    if (fd < 0) {
        osservatore(cartella);
        return;
    }
    // On Linux the procfs link of the descriptor names the file that is open on it.
    const QString collegamento = QStringLiteral("/proc/self/fd/") + QString::number(fd);
    osservatore(QFileInfo(collegamento).symLinkTarget());
}

// True when this flush is the one a test asked to fail.
bool fallisce()
{
    // Counted even when the flush is then made to fail.
    ++conteggio;
    int n = guasto.load();
    // Decrements only while positive, retrying if another thread changed it. With guasto at 2, the
    // first call sees 2 and passes; the second sees 1 and fails.
    while (n > 0 && !guasto.compare_exchange_weak(n, n - 1)) {
    }
    if (n == 1) {
        errno = EIO;
        return true;
    }
    return false;
}
} // namespace

namespace Disco {

bool sincronizza(int fd)
{
    notifica(fd, {});
    if (fallisce())
        return false;
    while (::fsync(fd) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

bool sincronizzaCartella(const QString &cartella)
{
    notifica(-1, cartella);
    if (fallisce())
        return false;
    // An empty name means the current folder.
    const QByteArray nome = QFile::encodeName(cartella.isEmpty() ? QStringLiteral(".") : cartella);
    const int fd = ::open(nome.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = true;
    while (::fsync(fd) != 0) {
        if (errno == EINTR)
            continue;
        // Some file systems do not flush folders at all.
        ok = errno == EINVAL || errno == ENOTSUP || errno == EROFS;
        break;
    }
    // Kept across close() so the caller sees the error of the flush.
    const int salvato = errno;
    ::close(fd);
    errno = salvato;
    return ok;
}

QString cartellaDi(const QString &percorso) { return QFileInfo(percorso).absolutePath(); }

void guastoSincronizzazione(int n) { guasto = n; }
int sincronizzazioni() { return conteggio; }
void osserva(std::function<void(const QString &)> f) { osservatore = std::move(f); }

} // namespace Disco
