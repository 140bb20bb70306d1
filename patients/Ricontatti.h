#pragma once
// The patients to recontact: a record is listed when its flag Ricontatta,
// trimmed, is exactly "Sì"; its line is the search result line with the
// pending questions in place of the notes.
#include <QString>

namespace Ricontatti {
bool daRicontattare(const char *record);
QString riga(const char *record);
}
