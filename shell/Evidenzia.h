#pragma once
// The eff highlight frames: a rectangle slightly larger than its field,
// drawn behind it, visible only while the field has the focus.
#include <QString>

class QFrame;
class QWidget;

namespace Evidenzia {
// Creates the frame (hidden) as a sibling of the field and wires it.
QFrame *collega(QWidget *campo, const QString &nomeEff);
}
