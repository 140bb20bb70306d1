#pragma once
// The code check buttons of the patient and report cards: a code made of
// digits only is a VAT number used in place of a codice fiscale.
#include <QString>

class QWidget;

namespace ApriControllo {
// Opens the matching check dialog, pre-filled, as a fresh modal instance.
void apri(QWidget *chiamante, const QString &codiceTrimmato);
// True when the code goes to the VAT number check.
bool eDaPartitaIva(const QString &codiceTrimmato);
}
