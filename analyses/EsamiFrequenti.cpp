/*
 * Reads and writes the frequent exams list as fixed-column text. riga builds a 113-character line
 * from three fields, and voce cuts the fields back out. leggiTesto and scriviTesto convert between
 * Windows-1252 bytes and lines. carica and salva apply these to the file in the program folder,
 * and the messages serve the editor that uses them.
 */
#include "analyses/EsamiFrequenti.h"

#include "storage/CartellaProgramma.h"
#include "storage/Cp1252.h"
#include "storage/FileSicuro.h"
#include "storage/Testo.h"

#include <QFile>

namespace EsamiFrequenti {

namespace {
QString colonna(QStringView testo, int larghezza)
{
    // Trimming comes first so leading blanks don't eat the column; the text is then cut to the
    // width and padded with spaces, so "  ab" in 5 becomes "ab   ".
    return Testo::trim(testo).left(larghezza).leftJustified(larghezza, QLatin1Char(' '));
}

QString parte(QStringView riga, int da, int quanti)
{
    // Lines come back trimmed and may end before a column; that column is then empty rather than
    // an error.
    if (da >= riga.size())
        return {};
    return Testo::trim(riga.mid(da, quanti));
}
} // namespace

QString riga(QStringView esame, QStringView um, QStringView rife)
{
    QString r;
    r.reserve(LunghezzaRiga);
    r += colonna(esame, LarghezzaEsame);
    r += QLatin1String("  UM: ");
    r += colonna(um, LarghezzaUM);
    r += QLatin1String("  Rif. ");
    r += colonna(rife, LarghezzaRife);
    return r;
}

Voce voce(QStringView riga)
{
    // The offsets follow riga: 50 exam characters plus the 6 of "  UM: " put the unit at 56, and
    // 56 + 25 + the 7 of "  Rif. " put the reference values at 88.
    return {parte(riga, 0, LarghezzaEsame), parte(riga, 56, LarghezzaUM), parte(riga, 88, LarghezzaRife)};
}

QStringList leggiTesto(QByteArrayView byte)
{
    QStringList righe;
    qsizetype inizio = 0;
    while (inizio < byte.size()) {
        qsizetype fine = byte.indexOf('\n', inizio);
        const bool ultima = fine < 0;
        if (ultima)
            fine = byte.size();
        qsizetype lung = fine - inizio;
        // Only the CR just before an LF is dropped. On "A\r\nB\r\n" the loop gives "A" and "B",
        // then stops at the end without an empty third entry.
        if (!ultima && lung > 0 && byte[fine - 1] == '\r')
            --lung;
        righe << Testo::trim(Cp1252::decodifica(byte.sliced(inizio, lung)));
        inizio = fine + 1;
    }
    return righe;
}

QByteArray scriviTesto(const QStringList &righe)
{
    QByteArray b;
    for (const QString &r : righe) {
        b += Cp1252::codifica(r);
        b += "\r\n";
    }
    return b;
}

QString percorso() { return CartellaProgramma::file(QStringLiteral("Esami_Frequenti.lst")); }

QStringList carica()
{
    QFile f(percorso());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return {};
    return leggiTesto(b);
}

bool salva(const QStringList &righe) { return FileSicuro::scriviTutto(percorso(), scriviTesto(righe)); }

const QString testoEsameMancante =
    QStringLiteral("Attenzione: non \u00E8 stato indicato alcun esame da aggiungere all'elenco.");
const QString testoSelezioneMancante = QStringLiteral(
    "Attenzione: selezionare dall'elenco la voce che si vuole eliminare prima di premere il pulsante di "
    "cancellazione.");
const QString testoSalvataggioFallito = QStringLiteral(
    "Attenzione: il sistema non permette di aggiornare i dati.\n\r\n\rAccertarsi che il database non sia gi\u00E0 "
    "aperto.");
const QString titoloStampa = QStringLiteral("Riepilogo esami frequenti");

} // namespace EsamiFrequenti
