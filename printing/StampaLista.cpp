/*
 * Fills the list design with a title and lines, sizes the box and its band to the line count and
 * prepares the pages; stampa does this on a fresh report built from the design and hands it to the
 * print service.
 */
#include "printing/StampaLista.h"

#include "printing/Disegni.h"
#include "printing/Report.h"
#include "printing/ServizioStampa.h"

namespace StampaLista {

void prepara(Report &report, const QString &titolo, const QStringList &righe, const QStringList &righeFinali)
{
    report.trova(QStringLiteral("txtTitolo"))->impostaTesto(titolo);

    Oggetto *lista = report.trova(QStringLiteral("txtRiepilogo"));
    lista->svuotaRighe();
    for (const QString &riga : righe)
        lista->aggiungiRiga(riga);
    for (const QString &riga : righeFinali)
        lista->aggiungiRiga(riga);

    // Ten lines plus two closing lines give a box 12 line spacings tall; the band then adds the
    // space below the list.
    lista->impostaAltezza(lista->contaRighe() * Disegni::interlineaLista);
    report.trovaBanda(QStringLiteral("MasterData"))->impostaAltezza(lista->altezza() + Disegni::spazioSottoLista);
    report.prepara(true);
}

void stampa(QWidget *padre, const QString &titolo, const QStringList &righe, const QStringList &righeFinali)
{
    Report report(Disegni::riepilogoDati());
    prepara(report, titolo, righe, righeFinali);
    ServizioStampa::stampa(padre, report);
}

} // namespace StampaLista
