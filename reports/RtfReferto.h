#pragma once
// The report as an RTF document: one line in Windows-1252, the office
// header centred at the top, number, date and times, the patient's
// paragraph, the six sections, place and date, and the signature block.
#include "storage/Schede.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace RtfReferto {

// The texts of the card's controls, by record field.
using Valori = std::array<QString, TSchedaReferto::NumeroCampi>;

QString percorso(); // Referto_Medico.rtf in the program folder

// One value as it goes into the document: without the blanks around it,
// "\", "{" and "}" escaped, a line break inside it turned into a paragraph
// mark, characters outside Windows-1252 written as \uN? escapes.
QByteArray valore(QStringView testo);
QByteArray documento(const Valori &v);
// Writes the document over the previous one; false when it cannot be written.
bool scrivi(const Valori &v);

extern const QString testoDomandaCrea;
extern const QString testoDomandaApri;
extern const QString testoErrore;

} // namespace RtfReferto
