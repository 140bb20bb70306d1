#pragma once
// The print service: sends prepared reports to a printer through the
// print dialog, or writes them as PDF. Nothing is reported to the user:
// a cancelled dialog, a failing printer or an unwritable PDF simply end
// the operation.
//
// Test seam: destinazionePdf(percorso) makes stampa() write the prepared
// pages to that PDF file instead of showing the print dialog (an empty
// path restores the dialog); ultimaStampa() returns the pages last sent to
// a printer or a PDF, so tests can check the page model that was printed.
#include "printing/ImpostazioniPdf.h"
#include "printing/Report.h"

class QWidget;

namespace ServizioStampa {

// Shows the print dialog (printer, pages, copies) and prints the prepared
// pages of the report; returns when done. A cancelled dialog prints nothing.
void stampa(QWidget *padre, const Report &report);

// Writes the prepared pages to impostazioni.file through a temporary file
// in the same folder, replacing an existing file without asking. On
// failure the old file, if any, is left as it was and false is returned.
bool esportaPdf(const Report &report, const ImpostazioniPdf &impostazioni);

// The settings the PDF of a report is written with by default: its name
// as title and subject.
ImpostazioniPdf impostazioniPdf(const Report &report, const QString &file);

void destinazionePdf(const QString &percorso);
const Impaginato &ultimaStampa();

} // namespace ServizioStampa
