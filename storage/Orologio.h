#pragma once
// Today and now, through one seam that tests can fix.
#include <QDateTime>

namespace Orologio {
QDateTime adesso();
QDate oggi();
void fissa(const QDateTime &momento); // test seam; an invalid value restores the clock
}
