#pragma once
// Fixed texts of the patient card: the help and the button descriptions.
#include <QString>

namespace TestiClienti {
QString titoloGuida(); // "Applicazione Anagrafica Pazienti."
QString testoGuida();  // nine paragraphs separated by CR LF CR LF
// The description shown in the status band for a control (cmdNuovo ...);
// empty for a control without one.
QString suggerimento(const QString &controllo);
}
