/*
 * Reads and writes the report settings file in the program folder through FileIni: the numbering
 * section and the office header section. Every writer loads the file first and returns false,
 * without saving, when that load fails. It then sets its keys and saves, so one save covers all of
 * its keys. Readers do not check the load and pass on whatever FileIni returns for each key.
 * proponi builds the number of a new report from the stored start, the number of archived reports
 * and the year.
 */
#include "reports/NumerazioneReferti.h"

#include "reports/SchedaReferto.h"
#include "storage/CartellaProgramma.h"
#include "storage/Ini.h"
#include "storage/Testo.h"
#include "storage/Tracciato.h"

#include <cmath>

namespace NumerazioneReferti {

namespace {
const QString sezNumerazione = QStringLiteral("Numerazione Referti");
const QString chiaveInizio = QStringLiteral("Inizio");
const QString chiaveAnno = QStringLiteral("Indicazione Anno Solare");
const QString sezStudio = QStringLiteral("Intestazione Studio");
// The five header keys, in the same order as the fields of Intestazione.
const QString chiavi[5] = {QStringLiteral("Denominazione"), QStringLiteral("Rigo 2"), QStringLiteral("Rigo 3"),
                           QStringLiteral("Rigo 4"), QStringLiteral("Luogo")};
} // namespace

const QString testoErroreImpostazioni = QStringLiteral(
    "Attenzione: il sistema non permette di salvare le impostazioni dei referti nel file Lindavel.ini."
    "\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

QString fileImpostazioni() { return CartellaProgramma::file(QStringLiteral("Lindavel.ini")); }

// Only the flag text equal to Flag::Si after trimming counts as yes. "No", an empty value or
// anything else means no year.
bool Numerazione::conAnno() const { return Testo::trim(annoSolare) == Flag::Si; }

Numerazione leggi()
{
    FileIni f;
    f.carica(fileImpostazioni());
    return {f.leggi(sezNumerazione, chiaveInizio), f.leggi(sezNumerazione, chiaveAnno)};
}

bool scrivi(const QString &inizio, bool conAnno)
{
    FileIni f;
    // An unreadable file is not rewritten, so existing settings are not replaced by a file holding
    // only these two keys.
    if (!f.carica(fileImpostazioni()))
        return false;
    f.scrivi(sezNumerazione, chiaveInizio, Testo::trim(inizio));
    f.scrivi(sezNumerazione, chiaveAnno, Flag::testo(conAnno));
    return f.salva(fileImpostazioni());
}

QString normalizzaInizio(const QString &testo)
{
    double x = 0;
    // Text that is empty or cannot be read as a decimal gives "1" instead of being rejected.
    if (Testo::vuotoTrim(testo) || !SchedaReferto::leggiDecimale(testo, &x))
        return QStringLiteral("1");
    // Rounds half up, with no decimals. For example, x = 2.5 gives floor(3.0) = "3" and x = 2.4
    // gives floor(2.9) = "2".
    return QString::number(std::floor(x + 0.5), 'f', 0);
}

std::optional<QString> proponi(const Numerazione &n, int conta, int annoCorrente)
{
    QString inizio = Testo::trim(n.inizio);
    // A missing start behaves like "1". With no year flag and no reports in the archive, the
    // proposal is "1".
    if (inizio.isEmpty())
        inizio = QStringLiteral("1");
    bool ok = false;
    const qint64 base = inizio.toLongLong(&ok);
    // Text that is not a whole number, such as "1.5", or one outside the int range yields no
    // proposal.
    if (!ok || base < INT_MIN || base > INT_MAX)
        return std::nullopt;
    // The sum is done in 64 bits. For example, start "100" with 4 archived reports gives "104".
    QString numero = QString::number(base + conta);
    if (n.conAnno())
        numero += QLatin1Char('/') + QString::number(annoCorrente).rightJustified(4, QLatin1Char('0'));
    return numero;
}

Intestazione leggiIntestazione()
{
    FileIni f;
    f.carica(fileImpostazioni());
    return {f.leggi(sezStudio, chiavi[0]), f.leggi(sezStudio, chiavi[1]), f.leggi(sezStudio, chiavi[2]),
            f.leggi(sezStudio, chiavi[3]), f.leggi(sezStudio, chiavi[4])};
}

bool scriviIntestazione(const Intestazione &i)
{
    FileIni f;
    if (!f.carica(fileImpostazioni()))
        return false;
    const QString valori[5] = {i.denominazione, i.rigo2, i.rigo3, i.rigo4, i.luogo};
    // Each of the five values is trimmed before it is stored.
    for (int k = 0; k < 5; ++k)
        f.scrivi(sezStudio, chiavi[k], Testo::trim(valori[k]));
    return f.salva(fileImpostazioni());
}

} // namespace NumerazioneReferti
