#pragma once
// The patient sheet (design repScheda): the 24 captions and the values
// taken from the card's controls as they stand on screen, the title and the
// footer with the date and the time with seconds. Each control's text is
// trimmed; joined rows join the trimmed texts.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class Report;

namespace StampaScheda {

inline constexpr int righe = 24;
QString titoloCampo(int n);  // caption of row n, 1..24 ("Cognome e nome:" ...)

// The 24 values, from the texts of the card's controls looked up by name
// (txtPaziente ...).
QStringList valori(const std::function<QString(const QString &controllo)> &testo);

QString calce(const QDateTime &adesso);  // "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss"

// Fills the design's boxes (portrait page, title, captions, values, footer)
// and prepares the page.
void riempi(Report &report, const QStringList &valori, const QDateTime &adesso);

} // namespace StampaScheda
