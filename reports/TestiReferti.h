#pragma once
// Fixed texts of the report application: the help and the descriptions of
// the report card's controls in its status band.
#include <QString>

namespace TestiReferti {
QString titoloGuida(); // "Applicazione Emissione Referti."
QString testoGuida();  // six paragraphs separated by CR LF CR LF
// The status band text of a control (cmdNuovo ...); empty when it has none.
QString suggerimento(const QString &controllo);
}
