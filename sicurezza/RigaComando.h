#pragma once
// Modes of the executable that need no display:
//   morvanti --backup [FOLDER]   writes and verifies a backup of the program
//       folder's data into FOLDER (default: the folder of the settings);
//       exit status 0 only when the copy was verified, so that a scheduled
//       job can run it.
//   morvanti --verifica [FOLDER] checks the data folder (default: the
//       program folder), prints the report and keeps it in a text file in
//       the backup folder; exit status 0 when nothing is wrong, 1 with
//       warnings, 2 when the folder cannot be read.
//   morvanti --importa FOLDER    imports another installation's data into
//       the program folder, asking on the terminal before it replaces
//       patient data; exit status 0 when imported, 1 when not.
// Wrong arguments give exit status 2.

namespace RigaComando {
// True when the arguments asked for such a mode; `codice` is then the exit
// code. False leaves everything to the windowed program.
bool gestisci(int argc, char *argv[], int &codice);
}
