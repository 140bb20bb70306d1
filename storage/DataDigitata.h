#pragma once
// A date as the user types it when picking one: gg/mm/aaaa with "/", "."
// or "-" between the parts, or the digits alone (ggmmaaaa, ggmmaa). A year
// of two digits is 20yy, or 19yy when the year 20yy is still to come. What does not
// read as one existing day of the calendar is refused, never guessed.
#include <QDate>
#include <QString>

namespace DataDigitata {

enum class Esito {
    Letta,           // data is the day typed
    Illeggibile,     // not a date in any of the accepted forms
    Inesistente,     // the form is right but the day does not exist (31/02/2014)
    FuoriCalendario  // a real day before 1900 (the calendar's range starts there)
};

struct Lettura
{
    Esito esito = Esito::Illeggibile;
    QDate data;     // valid only when Letta
    QString scritta; // the date as read, "gg/mm/aaaa", for the messages (empty when unreadable)
};

// The days the picker offers.
QDate primoGiorno();  // 01/01/1900
QDate ultimoGiorno(); // 31/12/9999

// Reads the text; two-digit years are placed against the clock's today.
Lettura leggi(QStringView testo);
Lettura leggi(QStringView testo, const QDate &oggi);

// One line saying why the text was refused; empty for a date read.
QString avviso(const Lettura &lettura);

} // namespace DataDigitata
