#pragma once
// The locks between copies of the program that share the data folder, on
// one computer or on several through a network share. Every lock is a POSIX
// byte-range lock on an open file description (OFD lock), which NFS (with
// lockd or NFSv4) and SMB mounts (with byte-range locks on, CIFS "brl")
// carry to the server, taken on bytes far beyond any data: a server that
// enforces byte-range locks as mandatory never stops a read of the records.
//
// Two bytes make a reader-writer lock that lets writers in:
//   - the lock byte (2^40): a writer holds it exclusive for one write, a
//     reader shared for one read;
//   - the pending byte (2^40 + 1): a writer holds it exclusive while it
//     waits for the readers to leave, and readers take it (shared, for a
//     moment) before the lock byte, so readers coming one after the other
//     never keep a writer out.
// A lock is waited for at most attesa() milliseconds (a few seconds), never
// for ever: the other holder may be a computer that hung or a share that
// went away.
#include <QtGlobal>

namespace Blocco {

constexpr qint64 byteBlocco = qint64(1) << 40;
constexpr qint64 byteAttesa = byteBlocco + 1;

enum class Tipo { Condiviso, Esclusivo };

enum class Esito {
    Preso,
    Scaduto, // not granted within attesa(): someone else holds it
    Errore   // the file system refused the lock (errno set)
};

// Takes the lock of the file open on fd (open for writing for Esclusivo).
// A holder lets it go before taking it again of the other kind: a writer
// waiting with the pending byte would otherwise wait for it while it waits
// for that writer.
Esito prendi(int fd, Tipo tipo);
// Releases the lock of the file open on fd (closing the file does too).
void lascia(int fd);

// The longest wait for a lock, in milliseconds (5,000 unless a test
// changes it).
int attesa();
void impostaAttesa(int millisecondi);

} // namespace Blocco
