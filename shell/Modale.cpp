/*
 * Runs dialogs modally, unless a test has queued a handler. In that case the first handler is
 * taken off the queue, and the dialog is shown, handed to it, then hidden.
 */
#include "shell/Modale.h"

#include <QDialog>
#include <QList>

namespace {
QList<std::function<void(QDialog *)>> &coda()
{
    static QList<std::function<void(QDialog *)>> c;
    return c;
}
} // namespace

namespace Modale {

void esegui(QDialog *dialogo)
{
    if (!coda().isEmpty()) {
        auto gestore = coda().takeFirst();
        dialogo->show();
        gestore(dialogo);
        dialogo->hide();
        return;
    }
    dialogo->exec();
}

void intercetta(std::function<void(QDialog *)> gestore) { coda().append(std::move(gestore)); }
void annullaIntercettazioni() { coda().clear(); }

} // namespace Modale
