#pragma once
// Backups, restores and imports run from the screens: a progress bar over the
// caller when the work takes longer than a moment, and no inactivity lock
// falling in the middle of it.
#include "sicurezza/CopiaSicurezza.h"
#include "sicurezza/Importazione.h"

class QWidget;
struct ImpostazioniSicurezza;

namespace CopiaGuidata {

// A copy of the program folder's data into the settings' folder.
CopiaSicurezza::Esito crea(QWidget *padre, const ImpostazioniSicurezza &impostazioni);
// Restores a copy into the program folder.
CopiaSicurezza::Esito ripristina(QWidget *padre, const QString &copia);

// Imports another installation's data into the program folder (the
// backup first, the copy, the check of the result).
Importazione::Esito importa(QWidget *padre, const Importazione::Piano &piano, const ImpostazioniSicurezza &impostazioni);

// On leaving the program from the main menu: when the newest copy is older
// than a day (or there is none), a copy is taken; a failure is reported in
// a message, and the program closes all the same.
void allaChiusura(QWidget *padre);

// Test seam: how long the work runs before the progress bar shows (the
// program waits 800 ms).
void attesaAvanzamento(int millisecondi);

} // namespace CopiaGuidata
