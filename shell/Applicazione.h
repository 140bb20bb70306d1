#pragma once
// Start-up: Italian translations, fonts and formats, then the screens.
class QApplication;

namespace Applicazione {
// Everything that must hold before the first screen is built.
void prepara(QApplication &app);
// Creates the screens and shows the login; returns the event loop's result.
int esegui(QApplication &app);
}
