/*
 * Supplies the texts warning of an unreadable archive and shows one of them over a window later,
 * through the event loop.
 */
#include "shell/ArchivioIllegibile.h"

#include "shell/Messaggi.h"

#include <QMetaObject>
#include <QWidget>

namespace ArchivioIllegibile {

QString testo() { return QStringLiteral("Attenzione: il file di archivio non risulta accessibile."); }

QString testoElenco()
{
    return testo()
           + QStringLiteral("\n\r\n\rL'elenco contiene solo le schede lette prima dell'errore e potrebbe essere "
                            "incompleto.");
}

QString testoGriglia()
{
    return testo()
           + QStringLiteral("\n\r\n\rLa griglia contiene solo le schede lette prima dell'errore e potrebbe essere "
                            "incompleta, come il file che se ne esporta.");
}

void avvisaSopra(QWidget *finestra, const QString &t)
{
    // Because the call is queued, the message opens only once control returns to the event loop,
    // after the caller has finished its work.
    QMetaObject::invokeMethod(
        finestra, [finestra, t] { Messaggi::messaggio(finestra, t); }, Qt::QueuedConnection);
}

} // namespace ArchivioIllegibile
