#pragma once
// Process-wide formats: dates dd/mm/yyyy and the decimal comma, whatever
// the system locale says.
#include <QDate>
#include <QString>
#include <QTime>

namespace Formati {
void applica();                               // sets the program's default locale
QString data(const QDate &d);                 // "dd/mm/yyyy"
QDate leggiData(const QString &testo);        // invalid when not dd/mm/yyyy
QString ora(const QTime &t);                  // "hh:mm"
QString oraLunga(const QTime &t);             // "hh:mm:ss"
QString numero(double valore, int decimali);  // decimal comma, no grouping
}
