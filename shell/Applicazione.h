#pragma once
// Start-up: formats and fonts before the first screen; Italian translations
// once the login is on screen.
#include <functional>

class QApplication;
class QWidget;

namespace Applicazione {
// Everything that must hold before the first screen is built.
void prepara(QApplication &app);
// What only later screens and Qt's own dialogs need (the Italian
// translations of Qt and of the print dialog); runs once, after the login
// is painted. Tests call it with prepara.
void completa(QApplication &app);
// Runs passo once, after the window's first paint has reached the screen.
void dopoIlPrimoDisegno(QWidget *finestra, std::function<void()> passo);
}
