#pragma once
// The report record as the report screens use it: the card's controls and
// the fields they show, reading and writing a field (untrimmed, except the
// attachments), the amount rule and the issue date check.
#include "storage/Schede.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace SchedaReferto {

using CampoR = TSchedaReferto::Campo;

struct Controllo {
    const char *nome; // txtStudioMedico ...
    CampoR campo;
};
// The 22 single-line fields, in record order, which is also the order in
// which Enter moves from one to the next.
extern const std::array<Controllo, 22> campi;
// The six section texts, sections 1 to 6.
extern const std::array<Controllo, 6> sezioni;
// The largest number of characters a section text keeps when stored.
constexpr int LimiteSezione = 4000;

// A field of a record as stored: the bytes before the first zero, decoded
// from Windows-1252, blanks kept. The six attachment fields come back
// without the blanks around them.
QString leggi(const char *record, CampoR c);
inline QString leggi(const QByteArray &record, CampoR c) { return leggi(record.constData(), c); }
// Writes a field as given, blanks included, cut to the field's width.
void scrivi(QByteArray &record, CampoR c, QStringView testo);

// A decimal number with "," as separator, as the user may type it: an
// optional sign, digits, an optional comma and more digits (at least one
// digit in all); blanks around it are ignored. False when it is not one.
bool leggiDecimale(QStringView testo, double *valore);
// The amount as the card shows it once the field is left: rounded to four
// decimals, halves upwards, at least two decimals; "0,00" for an empty or
// unreadable text.
QString normalizzaImporto(const QString &testo);
// A character the amount field lets through (digits and ",").
bool carattereImporto(QChar c);

// The issue date reads as an existing day in the dd/mm/yyyy form.
bool dataValida(const QString &testo);

} // namespace SchedaReferto
