#pragma once
// The record-by-record conventions of the card screens, as decisions: given
// the number of records and the position label, what a navigation button or
// a save does. The screens carry the decisions out (shell/SchedaCard).
#include <QString>

namespace NavigazioneScheda {

enum class Pulsante { Primo, Indietro, Avanti, Ultimo };

struct Passo {
    enum class Azione {
        Mostra,        // show record `record` (1-based)
        Niente,        // nothing happens, no message
        ArchivioVuoto  // information box testoArchivioVuoto
    };
    Azione azione;
    int record = 0;
    bool svuotaEtichetta = false; // the label is emptied before the box
};

// The position in the label: 0 for an empty label (a new card), otherwise
// the 1-based position. Throws ErroreArchivio when the label holds
// something that is not a positive number.
int posizione(const QString &etichetta);

// n is the record count just read from the archive.
Passo naviga(Pulsante p, int n, const QString &etichetta);

struct Salvataggio {
    bool nuova;  // append (label empty) or overwrite (label k)
    int indice;  // 0-based index to hand to TArchivio::Scrivi
};
Salvataggio salva(int n, const QString &etichetta);

// The messages of the conventions, byte for byte.
extern const QString testoArchivioVuoto;
extern const QString testoInserita;
extern const QString testoModificata;
extern const QString testoDuplicaVietata;
extern const QString testoDuplicata;
extern const QString testoErroreArchivio;
// Shown under an error's fixed text when the archive's lock was not granted
// (ErroreBlocco).
extern const QString testoAltraPostazione;

} // namespace NavigazioneScheda
