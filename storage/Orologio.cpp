/*
 * Returns the current time, or a fixed moment while a valid one has been set.
 */
#include "storage/Orologio.h"

namespace {
QDateTime &fisso()
{
    static QDateTime f;
    return f;
}
} // namespace

namespace Orologio {
QDateTime adesso() { return fisso().isValid() ? fisso() : QDateTime::currentDateTime(); }
QDate oggi() { return adesso().date(); }
void fissa(const QDateTime &momento) { fisso() = momento; }
} // namespace Orologio
