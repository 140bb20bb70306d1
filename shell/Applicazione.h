#pragma once
// Start-up: Italian translations, fonts and formats.
class QApplication;

namespace Applicazione {
// Everything that must hold before the first screen is built.
void prepara(QApplication &app);
}
