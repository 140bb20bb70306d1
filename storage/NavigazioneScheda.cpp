/*
 * Works out the result of a card-screen navigation button or save from the record count and the
 * position label, without touching the screen. posizione turns the label into 0 for a new card or
 * into a 1-based position, and throws on anything else. The message texts live here so that every
 * screen shows the same wording.
 */
#include "storage/NavigazioneScheda.h"

#include "storage/Archivio.h"
#include "storage/Testo.h"

namespace NavigazioneScheda {

const QString testoArchivioVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString testoInserita = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");
const QString testoModificata =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString testoDuplicaVietata = QStringLiteral(
    "Attenzione: la duplicazione di una scheda pu\u00F2 avvenire soltanto dopo che questa \u00E8 stata "
    "inserita in archivio.");
const QString testoDuplicata = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere "
    "Salva per inserire la scheda in archivio.");
const QString testoErroreArchivio = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
    "privilegi di scrittura nella cartella di installazione del programma.");
const QString testoAltraPostazione = QStringLiteral(
    "Un'altra postazione che condivide la cartella dei dati potrebbe tenere occupato l'archivio: "
    "riprovare tra qualche istante.");

int posizione(const QString &etichetta)
{
    const QString t = Testo::trim(etichetta);
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int k = t.toInt(&ok);
    if (!ok || k < 1)
        throw ErroreArchivio("posizione della scheda non valida");
    return k;
}

Passo naviga(Pulsante p, int n, const QString &etichetta)
{
    using A = Passo::Azione;
    // With an empty archive the label is not parsed, so no error can be thrown. Avanti also asks
    // for the label to be emptied.
    if (n == 0) {
        switch (p) {
        case Pulsante::Avanti:
            return {A::ArchivioVuoto, 0, true};
        case Pulsante::Indietro:
            // Indietro with the label "1" does nothing and shows no box.
            if (Testo::trim(etichetta) == QLatin1String("1"))
                return {A::Niente};
            return {A::ArchivioVuoto};
        default:
            return {A::ArchivioVuoto};
        }
    }
    // Throws ErroreArchivio for a label such as "abc" or "0".
    const int k = posizione(etichetta);
    switch (p) {
    case Pulsante::Primo:
        return {A::Mostra, 1};
    case Pulsante::Ultimo:
        return {A::Mostra, n};
    case Pulsante::Avanti:
        // From a new card, both Avanti and Indietro move to the first record.
        if (k == 0)
            return {A::Mostra, 1};
        // Example with n = 5: label "3" goes to 4, while "5" or a stale "7" does nothing.
        return k < n ? Passo{A::Mostra, k + 1} : Passo{A::Niente};
    case Pulsante::Indietro:
        if (k == 0)
            return {A::Mostra, 1};
        return k >= 2 ? Passo{A::Mostra, k - 1} : Passo{A::Niente};
    }
    // Reached only with a value outside the four buttons.
    return {A::Niente};
}

Salvataggio salva(int n, const QString &etichetta)
{
    const int k = posizione(etichetta);
    // An empty label appends at index n; label "3" overwrites index 2.
    if (k == 0)
        return {true, n};
    return {false, k - 1};
}

} // namespace NavigazioneScheda
