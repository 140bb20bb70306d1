#pragma once
// While the program is locked, the covered windows are dark to
// accessibility clients too: each of them and everything inside it shows
// an invisible node with no name, text, value or children, so that a screen
// reader or any other client reads no patient data through the lock. On
// unlock the windows are read again exactly as they are.
#include <QList>
#include <QPointer>
#include <QWidget>

namespace Oscuramento {

// Darkens these windows (and every widget inside them, including those
// created while dark).
void copri(const QList<QPointer<QWidget>> &finestre);
// Lights them again.
void scopri();
bool coperta(const QWidget *finestra);

} // namespace Oscuramento
