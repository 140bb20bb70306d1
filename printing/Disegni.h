#pragma once
// The page designs of the program, as data.
#include "printing/Disegno.h"
#include "printing/ImpostazioniPdf.h"

namespace Disegni {
// "Riepilogo dati": the list layout shared by every list screen.
// Bands ReportTitle, MasterData, Footer; boxes txtTitolo, txtRiepilogo, txtPagina.
Disegno riepilogoDati();
// repScheda, "Scheda informativa": the patient sheet. imgLogo, txtTitolo,
// linSepara01, titCampo01..24, txtCampo01..24, linSepara02, txtCalce.
Disegno repScheda();
// pdfScheda: the PDF of the patient sheet, titled and subtitled "Scheda informativa".
ImpostazioniPdf pdfScheda(const QString &file);
// repDocumento, "Scheda Esame Clinico": the analysis sheet, thirteen rows
// with the value boxes txtPaziente .. txtNote, and txtCalce.
Disegno repDocumento();

// Line pitch of the list box: each list line takes this many units.
inline constexpr double interlineaLista = 12.822;
// Blank space under the list inside its band.
inline constexpr double spazioSottoLista = 10;
}
