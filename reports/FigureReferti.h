#pragma once
// Pictures that only the report card uses: the ambulance of the emergency
// list, the calendar and the clock of the import buttons, and the letter N
// of the numbering.
#include <QPixmap>

namespace FigureReferti {
enum class Figura { Ambulanza, Calendario, Orologio, Numerazione };
QPixmap figura(Figura f, int lato);
}
