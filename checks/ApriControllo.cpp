/*
 * Routes a trimmed code to one of two check dialogs: a non-empty code of ASCII digits goes to the
 * VAT number dialog, anything else (including an empty code) to the codice fiscale dialog, with
 * the code written into its field.
 */
#include "checks/ApriControllo.h"

#include "checks/CodFisc.h"
#include "checks/PartitaIVA.h"
#include "shell/Schermi.h"

#include <QLineEdit>

namespace ApriControllo {

bool eDaPartitaIva(const QString &c)
{
    if (c.isEmpty())
        return false;
    for (QChar ch : c)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

void apri(QWidget *chiamante, const QString &c)
{
    if (eDaPartitaIva(c))
        Schermi::modale<TfrmPartitaIva>(chiamante, [&](TfrmPartitaIva *d) { d->txtPartitaIva->setText(c); });
    else
        Schermi::modale<TfrmCodFisc>(chiamante, [&](TfrmCodFisc *d) { d->txtCodFisc->setText(c); });
}

} // namespace ApriControllo
