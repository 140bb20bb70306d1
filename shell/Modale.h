#pragma once
// Fresh modal dialogs are run through here, so that tests can drive a
// dialog instead of entering its event loop.
#include <functional>

class QDialog;

namespace Modale {
// Runs the dialog modally and returns when it closes.
void esegui(QDialog *dialogo);
// Test seam: the next dialog is shown (not modal) and handed to the
// function instead; queued functions are used once each, in order.
void intercetta(std::function<void(QDialog *)> gestore);
void annullaIntercettazioni();
}
