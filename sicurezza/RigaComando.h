#pragma once
// Modes of the executable that need no display. `morvanti --backup
// [FOLDER]` writes and verifies a backup of the program folder's data into
// FOLDER (default: the folder of the settings) and exits with 0 only when
// the copy was verified, so that a scheduled job can run it.

namespace RigaComando {
// True when the arguments asked for such a mode; `codice` is then the exit
// code. False leaves everything to the windowed program.
bool gestisci(int argc, char *argv[], int &codice);
}
