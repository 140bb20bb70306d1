/*
 * Runs the export sequence. It asks for confirmation, writes a fixed-name file in the program
 * folder through FoglioCalcolo::scrivi, then offers to open it. The returned Esito tells the
 * caller how far it got. The GrigliaEsportazione overload first calls confermaModifica, warns when
 * the grid is incomplete and passes its model starting at column 1.
 */
#include "shell/EsportaFoglio.h"

#include "shell/ArchivioIllegibile.h"
#include "shell/GrigliaEsportazione.h"
#include "shell/Messaggi.h"
#include "shell/OpenURL.h"
#include "storage/CartellaProgramma.h"


namespace EsportaFoglio {

Esito esegui(QWidget *padre, const QString &nomeFile, const QString &foglio,
             const QList<FoglioCalcolo::Colonna> &intestazioni, GrigliaEsportazione *griglia)
{
    griglia->confermaModifica();
    // A grid that holds only part of the archive is never written as if it
    // were the whole of it.
    if (griglia->incompleta())
        Messaggi::messaggio(padre, ArchivioIllegibile::testoGriglia());
    return esegui(padre, nomeFile, foglio, intestazioni, *griglia->modello(), 1);
}

Esito esegui(QWidget *padre, const QString &nomeFile, const QString &foglio,
             const QList<FoglioCalcolo::Colonna> &intestazioni, const QAbstractItemModel &griglia,
             int primaColonna)
{
    // The question texts are stored as UTF-8 C strings, hence fromUtf8.
    if (!Messaggi::domanda(padre, QString::fromUtf8(domandaEsporta)))
        return Esito::Rinunciato;
    const QString percorso = CartellaProgramma::file(nomeFile);
    if (!FoglioCalcolo::scrivi(percorso, foglio, intestazioni, griglia, primaColonna)) {
        Messaggi::messaggio(padre, QString::fromUtf8(messaggioErrore));
        return Esito::Fallito;
    }
    if (!Messaggi::domanda(padre, QString::fromUtf8(domandaApri)))
        return Esito::Scritto;
    // The full path is handed over in double quotes. Aperto is returned without checking the
    // outcome of the open.
    TMisc::Open(QLatin1Char('"') + percorso + QLatin1Char('"'));
    return Esito::Aperto;
}

} // namespace EsportaFoglio
