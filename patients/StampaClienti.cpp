/*
 * Prints the patient card, or exports it to PDF, from the texts currently shown in the card's
 * controls. prepara looks the controls up by name, reads line edits and combo boxes, and fills the
 * report with the current time. pdf writes Paziente.pdf in the program folder and reports a failed
 * write. After a successful write it asks whether to open the file.
 */
#include "patients/StampaClienti.h"

#include "patients/Clienti.h"
#include "patients/StampaScheda.h"
#include "printing/Disegni.h"
#include "printing/Report.h"
#include "printing/ServizioStampa.h"
#include "shell/Messaggi.h"
#include "shell/OpenURL.h"
#include "storage/CartellaProgramma.h"
#include "storage/Orologio.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
// The sheet as the card stands on screen.
Report prepara(TfrmClienti *scheda)
{
    // A control that is not found, or is neither a line edit nor a combo box, gives an empty text.
    const auto testo = [scheda](const QString &nome) -> QString {
        QWidget *w = scheda->findChild<QWidget *>(nome);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        if (auto *c = qobject_cast<QComboBox *>(w))
            return c->currentText();
        return {};
    };
    Report r(Disegni::repScheda());
    StampaScheda::riempi(r, StampaScheda::valori(testo), Orologio::adesso());
    return r;
}
} // namespace

namespace StampaClienti {

void stampa(TfrmClienti *scheda)
{
    const Report r = prepara(scheda);
    ServizioStampa::stampa(scheda, r);
}

void pdf(TfrmClienti *scheda)
{
    const QString file = CartellaProgramma::file(QStringLiteral("Paziente.pdf"));
    const Report r = prepara(scheda);
    if (!ServizioStampa::esportaPdf(r, Disegni::pdfScheda(file))) {
        Messaggi::messaggio(scheda, QString::fromUtf8(erroreScrittura));
        return;
    }
    if (Messaggi::domanda(scheda, QString::fromUtf8(domandaApri)))
        TMisc::Open(QLatin1Char('"') + file + QLatin1Char('"'));
}

} // namespace StampaClienti
