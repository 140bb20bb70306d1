#include "storage/Blocco.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {
std::atomic<int> attesaMassima{5000};

using Orologio = std::chrono::steady_clock;

enum class Prova { Preso, Occupato, Errore };

Prova prova(int fd, short tipo, qint64 byte, qint64 quanti = 1)
{
    struct flock fl {};
    fl.l_type = tipo;
    fl.l_whence = SEEK_SET;
    fl.l_start = off_t(byte);
    fl.l_len = off_t(quanti);
    fl.l_pid = 0; // required for OFD locks
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLK, &fl) == 0)
            return Prova::Preso;
        if (errno == EINTR)
            continue;
        return errno == EAGAIN || errno == EACCES ? Prova::Occupato : Prova::Errore;
    }
}

// One byte, tried again with short pauses until the deadline: the wait is
// bounded, and the pauses stay short so that a lock released is taken soon.
Blocco::Esito aspetta(int fd, short tipo, qint64 byte, Orologio::time_point scadenza)
{
    auto pausa = std::chrono::microseconds(100);
    for (;;) {
        switch (prova(fd, tipo, byte)) {
        case Prova::Preso:
            return Blocco::Esito::Preso;
        case Prova::Errore:
            return Blocco::Esito::Errore;
        case Prova::Occupato:
            break;
        }
        const auto adesso = Orologio::now();
        if (adesso >= scadenza) {
            errno = EAGAIN;
            return Blocco::Esito::Scaduto;
        }
        std::this_thread::sleep_for(std::min<Orologio::duration>(pausa, scadenza - adesso));
        pausa = std::min(pausa * 2, std::chrono::microseconds(4000));
    }
}
} // namespace

namespace Blocco {

Esito prendi(int fd, Tipo tipo)
{
    const short kind = tipo == Tipo::Esclusivo ? F_WRLCK : F_RDLCK;
    const auto scadenza = Orologio::now() + std::chrono::milliseconds(attesa());
    // The pending byte first: a writer keeps it while it waits for the
    // readers, so no new reader comes in meanwhile.
    const Esito inAttesa = aspetta(fd, kind, byteAttesa, scadenza);
    if (inAttesa != Esito::Preso)
        return inAttesa;
    const Esito e = aspetta(fd, kind, byteBlocco, scadenza);
    const int salvato = errno;
    prova(fd, F_UNLCK, byteAttesa);
    errno = salvato;
    return e;
}

void lascia(int fd)
{
    const int salvato = errno;
    prova(fd, F_UNLCK, byteBlocco, 2);
    errno = salvato;
}

int attesa() { return attesaMassima; }
void impostaAttesa(int millisecondi) { attesaMassima = std::max(0, millisecondi); }

} // namespace Blocco
