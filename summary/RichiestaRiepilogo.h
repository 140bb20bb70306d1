#pragma once
// The rules of the results summary, without widgets: the pick-list items,
// the checks of a request in their fixed order with their messages, and the
// loading of the summary lines from a patient's analysis archive.
#include <QDate>
#include <QString>
#include <QStringList>

namespace RichiestaRiepilogo {

// "01" .. "31" and "Gennaio" .. "Dicembre".
const QStringList &giorni();
const QStringList &mesi();
// A day text, trimmed, is one of "01" .. "31".
bool giornoValido(const QString &testo);
// "/01/" .. "/12/" for a month name (lower case, trimmed), empty otherwise.
QString numeroMese(const QString &testo);

struct Richiesta {
    QString anno;          // txtAnno as typed
    QString annoInizio;    // lblAnnoInizio
    QString annoFine;      // lblAnnoFine
    QString codFisc;       // txtCodFisc
    QString giornoInizio, meseInizio, giornoFine, meseFine;
};

enum class Campo { Nessuno, Anno, CodFisc, GiornoInizio, MeseInizio, GiornoFine, MeseFine };

struct Esito {
    bool valida = false;
    // The refusal: a warning (avviso) or a plain message, and the field
    // that takes the focus (Nessuno: the focus stays where it is).
    bool avviso = false;
    QString messaggio;
    Campo campo = Campo::Nessuno;
    // The dates as built so far ("dd/mm/yyyy"), for lblDataInizio and
    // lblDataFine, also when a check refuses them.
    QString dataInizio, dataFine;
    QDate inizio, fine;
};

// Steps 2 to 9 of the request: year, codice fiscale, the four lists, the two
// dates and their order. A codice fiscale of 16 characters that are not all
// letters and digits is refused like one of another length: it would name
// a file outside the archive folder.
Esito controlla(const Richiesta &r);

// The summary lines of an archive: records whose codice fiscale contains
// codFisc and whose exam contains esame (both lowered A-Z; a blank exam text
// selects every exam), sampled between inizio and fine inclusive. Records
// that meet the criteria but whose sample date cannot be read are left out
// and counted. On an archive failure the lines read so far are kept.
struct Caricamento {
    QStringList righe;      // unsorted, file order
    int dateIlleggibili = 0;
    bool errore = false;
};
Caricamento carica(const QString &archivio, const QString &codFisc, const QString &esame, const QDate &inizio,
                   const QDate &fine);

// The warning after loading when some records were left out.
QString avvisoDateIlleggibili(int quanti);

} // namespace RichiestaRiepilogo
