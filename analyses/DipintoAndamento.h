#pragma once
// Draws the trend chart with a painter, on the screen and on the printed
// page alike: the layout is computed for the rectangle with the painter's
// own font metrics, then drawn.
#include "analyses/GraficoAndamento.h"

class QPainter;

namespace DipintoAndamento {

// punti: the size of the labels in points. evidenziato: the point drawn
// with a ring (-1 for none). Returns the layout that was drawn.
GraficoAndamento::Layout dipingi(QPainter &p, const QRectF &area, const ModelloAndamento::Andamento &andamento,
                                 double punti, int evidenziato = -1);

}
