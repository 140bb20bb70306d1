#pragma once
// Flushing to the disk: every fsync of the storage goes through here, so a
// test can make one fail as a dying disk would and see the save reported as
// failed.
#include <QString>

#include <functional>

namespace Disco {
// Flushes an open file's data to the disk; false on failure (errno set).
bool sincronizza(int fd);
// Flushes a folder's entries (a file created, renamed or removed in it);
// false on failure. A file system that cannot flush folders counts as done.
bool sincronizzaCartella(const QString &cartella);
// The folder that holds a file path.
QString cartellaDi(const QString &percorso);

// Test seam: the n-th flush from now (1 = the next one, of files or
// folders) fails with an input/output error; 0 turns the fault off.
void guastoSincronizzazione(int n);
// Number of flushes made since the start, for tests.
int sincronizzazioni();
// Test seam: called before each flush with the path of the file or folder
// being flushed, so a test can see the order of the flushes and what the
// files hold at each; an empty function turns it off.
void osserva(std::function<void(const QString &percorso)> osservatore);
}
