#pragma once
// The analysis record as the screens use it: its fields read and written
// with blanks removed, the archive of one patient named after the codice
// fiscale, and the messages of the patient selection and of the card.
#include "storage/Schede.h"

#include <QByteArray>
#include <QString>

namespace SchedaAnalisi {

using CampoA = TSchedaAnalisi::Campo;

// A field of a record, decoded from Windows-1252 and trimmed.
QString leggi(const QByteArray &record, CampoA c);
// Writes a field: trimmed, encoded, cut to the width.
void scrivi(QByteArray &record, CampoA c, QStringView testo);

// A codice fiscale that may name an archive file: once trimmed, exactly 16
// ASCII letters and digits. Anything else (a separator, a dot, a blank
// inside, another length) could lead a write outside the folder.
bool codiceFiscaleValido(QStringView codFisc);

// The folder of the analysis archives: the program folder + Analisi_Cliniche.
QString cartellaArchivi();
// The archive of the patient: the folder, a separator and
// "Paziente_CF_" + codice fiscale (trimmed) + ".asl". Empty when the
// codice fiscale is not valid.
QString percorsoArchivio(QStringView codFisc);

// Messages of the patient selection.
extern const QString testoCodFiscNonValido;
extern const QString testoCartellaNonCreata;

// The help text shared by the patient selection and the card.
QString titoloGuida();
QString testoGuida();

// The one-line description of a control of the card shown in its status
// band (empty for a control without one).
QString suggerimento(const QString &controllo);
extern const QString testoPronto; // the status band when the card opens

} // namespace SchedaAnalisi
