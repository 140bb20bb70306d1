/*
 * Describes three record kinds as field tables. In each, the enum counts field positions up to
 * NumeroCampi, Dimensione is a fixed byte size, and tracciato() returns the shared Tracciato that
 * turns an enum value into an offset and width inside a record buffer. Code reads or writes a
 * field by handing one of these enum values to the Campo codecs, so each enum must list its fields
 * in the same order as its table.
 */
#pragma once
// The three record types, as field tables. Field names are the record
// field names; each enum value is the field's index in its table.
#include "storage/Tracciato.h"

struct TSchedaPaziente {
    enum Campo {
        Paziente, DataNasc, ComuneNasc, ProvNasc, Sesso, Recapito, IndirizzoRes, ProvRes,
        ComuneRes, CapRes, Professione, ASL, TelCasa, TelUff, TelCel, Fax, Email, CodFisc,
        Tessera, Gruppo, PartitaIva, Vaccinazioni, Patologie, Allergie, Farmaci, Interventi,
        Protesi, Handicap, Questioni, Note, Ricontatta, File01, File02, File03, Desc01,
        Desc02, Desc03, NumeroCampi
    };
    static constexpr int Dimensione = 4436;
    static const Tracciato &tracciato();
};

struct TSchedaReferto {
    enum Campo {
        StudioMedico, IntRigo02, IntRigo03, IntRigo04, NumFatt, Data, Luogo, OraInizio,
        OraFine, EstremiRic, MedicoRic, Tipologia, Importo, Paziente, Sesso, DataNasc,
        CodFisc, Recapito, Tessera, Asl, Pagamento, MedicoRef, Sintomi, Referto, Esami,
        Interventi, Farmaci, Diagnosi, Emergenza, File01, File02, File03, Desc01, Desc02,
        Desc03, NumeroCampi
    };
    static constexpr int Dimensione = 27299;
    static const Tracciato &tracciato();
};

struct TSchedaAnalisi {
    enum Campo {
        Paziente, CodFisc, NumRef, DataRef, Data, Esame, Risultato, UM, Rife, Esito,
        Commento, Firmatario, Note, Allarme, File01, File02, File03, Desc01, Desc02, Desc03,
        NumeroCampi
    };
    // The byte size passed to TArchivio::Apri when an analysis archive is opened to load the
    // summary.
    static constexpr int Dimensione = 2498;
    static const Tracciato &tracciato();
};
