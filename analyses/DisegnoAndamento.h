#pragma once
// The printed trend: a title, the chart, the table of the drawn values and
// a closing line with the date of printing.
#include "printing/Disegno.h"

class Report;

namespace DisegnoAndamento {
// Bands: ReportTitle (txtTitolo, imgGrafico, txtNonRappresentati),
// MasterData (txtTabella), Footer (txtCalce).
Disegno repAndamento();
// The name under which the chart picture is drawn.
inline const char *nomeGrafico = "andamento";
// Fills the texts and prepares the pages.
void prepara(Report &report, const QString &titolo, const QStringList &tabella, const QStringList &nonRappresentati);
}
