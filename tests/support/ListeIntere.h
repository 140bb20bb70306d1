#pragma once
// Checks that a result list shows its lines whole up to the outcome column
// on the screen it is on, without scrolling sideways, and that its window
// stays within the screen.
#include "analyses/RigaAnalisi.h"
#include "shell/ListaFissa.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QString>

namespace Supporto {

// Empty when all is well, else what is wrong.
inline QString esitoVisibile(ListaFissa *lista)
{
    QWidget *finestra = lista->window();
    const QRect schermo = finestra->screen()->availableGeometry();
    if (!schermo.contains(finestra->geometry()))
        return QStringLiteral("finestra fuori dallo schermo: %1,%2 %3x%4")
            .arg(finestra->x()).arg(finestra->y()).arg(finestra->width()).arg(finestra->height());
    if (lista->conta() == 0)
        return QStringLiteral("lista vuota");
    const QModelIndex prima = lista->model()->index(0, 0);
    const int fine = lista->visualRect(prima).left()
                     + QFontMetrics(lista->font()).horizontalAdvance(lista->riga(0).left(RigaAnalisi::caratteriVisibili));
    if (fine > lista->viewport()->width())
        return QStringLiteral("esito tagliato: %1 > %2 (%3 punti)")
            .arg(fine).arg(lista->viewport()->width()).arg(lista->font().pointSize());
    if (lista->font().pointSize() < 9)
        return QStringLiteral("carattere troppo piccolo");
    return {};
}

// The check needs a screen as wide as a laptop's (ctest runs it on one).
inline bool schermoDaPortatile() { return QGuiApplication::primaryScreen()->availableGeometry().width() >= 1366; }

} // namespace Supporto
