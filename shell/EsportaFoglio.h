#pragma once
// The export button of the three export screens (patients, reports,
// analyses): the first question, the file written from the preview grid as
// it stands on screen (storage/FoglioCalcolo.h), the second question and
// the opening of the file through TMisc::Open with the quoted full path.
// A failure shows the one plain message of the exports and keeps the
// previous file whole.
//
//   void TfrmExpClienti::cmdEsportaClick()
//   {
//       EsportaFoglio::esegui(this, QStringLiteral("Pazienti.xls"),
//                             QStringLiteral("Archivio Pazienti"), intestazioni, grdRecords);
//   }
//
// The data cells come from grid columns 1 onwards, one per header cell.
// A grid whose filling stopped at an unreadable archive is exported only
// after the message that it may be incomplete.
#include "storage/FoglioCalcolo.h"

class QAbstractItemModel;
class QWidget;
class GrigliaEsportazione;

namespace EsportaFoglio {

enum class Esito {
    Rinunciato,  // "No" to the first question: nothing written
    Fallito,     // the file could not be written: message shown
    Scritto,     // written; the second question answered No
    Aperto       // written and handed to the shell
};

inline constexpr const char *domandaEsporta =
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
    "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?";
inline constexpr const char *domandaApri =
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?";
inline constexpr const char *messaggioErrore =
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel "
    "non sia già aperto.";

// nomeFile is a fixed name in the program folder ("Pazienti.xls").
Esito esegui(QWidget *padre, const QString &nomeFile, const QString &foglio,
             const QList<FoglioCalcolo::Colonna> &intestazioni, GrigliaEsportazione *griglia);
Esito esegui(QWidget *padre, const QString &nomeFile, const QString &foglio,
             const QList<FoglioCalcolo::Colonna> &intestazioni, const QAbstractItemModel &griglia,
             int primaColonna = 1);

} // namespace EsportaFoglio
