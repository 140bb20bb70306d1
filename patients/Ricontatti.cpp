/*
 * Decides which patient records are flagged for recontact and builds each one's list line from
 * five trimmed fields, with the pending questions in the last column.
 */
#include "patients/Ricontatti.h"

#include "patients/SchedaPaziente.h"

using P = TSchedaPaziente;
using SchedaPaziente::leggi;

namespace Ricontatti {

bool daRicontattare(const char *record) { return leggi(record, P::Ricontatta) == QStringLiteral("S\u00EC"); }

QString riga(const char *record)
{
    return SchedaPaziente::rigaRisultato(leggi(record, P::Paziente), leggi(record, P::Recapito),
                                         leggi(record, P::CodFisc), leggi(record, P::Tessera),
                                         leggi(record, P::Questioni));
}

} // namespace Ricontatti
