#pragma once
// The inactivity lock: an application-wide filter notes the time of the
// last keyboard or mouse input; once the main menu has been reached, a
// spell without input longer than the set minutes covers every window of
// the program with the lock screen, until the access password is given.
#include "shell/OperazioneLunga.h"

#include <QtGlobal>

class TfrmBlocco;

namespace Inattivita {

// Starts watching (once per run); `minuti` 0 turns the lock off.
void avvia(int minuti);
// Stops watching and removes a lock on screen (tests, end of the program).
void ferma();
void impostaMinuti(int minuti);
bool bloccato();
// The lock screen with the password, while locked; null otherwise.
TfrmBlocco *schermata();

// While one is alive the lock does not fall (a backup, a restore, an
// export or a print in progress); the idle time counts from its end.
using Sospensione = OperazioneLunga;

// Test seams: moves the idle clock forward, and checks more often than the
// program does (every second) so that tests do not wait.
void spostaOrologio(qint64 millisecondi);
void intervalloControllo(int millisecondi);

} // namespace Inattivita
