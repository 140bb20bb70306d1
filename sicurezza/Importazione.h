#pragma once
// Moving in: the data of another installation (a folder copied from the old
// computer, or reachable on the network) copied into the program folder,
// each file under the name the program uses whatever its case in the
// source. The source folder is only read. A verified backup of the current
// data is taken first; the current data are then moved into
// Dati_sostituiti_yyyymmdd_hhmmss/ (nothing is deleted) and the imported
// files take their place. Every file is first copied beside the data under
// a temporary name, flushed and renamed; a failure at any step puts the
// previous data back as they were.
#include "sicurezza/ImpostazioniSicurezza.h"
#include "sicurezza/NomiDati.h"
#include "sicurezza/VerificaArchivi.h"

#include <QList>
#include <QString>
#include <functional>

namespace Importazione {

struct Piano {
    QString sorgente;             // the folder to import from, absolute
    QList<NomiDati::Voce> voci;   // its data files
    bool password = false;        // it holds a password file
    bool datiPresenti = false;    // the program folder already holds patient data
    QString errore;               // why the import cannot be made; empty when it can
    bool valido() const { return errore.isEmpty(); }
    qint64 byte() const;
};

// Looks at the folder to import from (nothing is written anywhere).
Piano prepara(const QString &sorgente);

// What the user is told before importing: what is copied, the password file
// (or that the current password stays), and the data that would be replaced.
QString avvertenze(const Piano &piano);

struct Esito {
    bool riuscita = false;
    QString messaggio;     // why it failed, in Italian, for the user
    QString copia;         // the backup taken first; empty when there was nothing to keep
    QString sostituiti;    // the folder of the replaced data; empty when nothing was replaced
    VerificaArchivi::Rapporto rapporto; // the check of the imported data
    QString fileRapporto;  // where the report was written; empty when it could not be
};

// Called with the progress in thousandths.
using Avanzamento = std::function<void(qint64 fatti, qint64 totale)>;

// Imports into the program folder. The backup goes where the safety
// settings say; those settings describe this installation and stay as
// they are in the imported Lindavel.ini. When the source has no password
// file the current one stays in place.
Esito importa(const Piano &piano, const ImpostazioniSicurezza &impostazioni, const Avanzamento &avanzamento = {});

// Test seams: the n-th file (from 1) fails at the given step, as a full
// disk or a lost network folder would make it fail.
enum class Passo {
    Nessuno,
    Copia,     // copying a file to its temporary name beside the data
    Rinomina,  // renaming a copied file from its temporary name
    Sposta,    // moving a current data file into Dati_sostituiti
    Colloca,   // moving an imported file into its place
};
void simulaGuasto(Passo passo, int file = 1);

} // namespace Importazione
