#pragma once
// The report settings kept in Lindavel.ini: the numbering (start number,
// whether the year follows the number) and the office header, with the
// rule that proposes the number of a new report.
#include <QString>
#include <optional>

namespace NumerazioneReferti {

QString fileImpostazioni(); // Lindavel.ini in the program folder

struct Numerazione {
    QString inizio;      // as stored, empty when missing
    QString annoSolare;  // as stored: "Sì", "No" or anything else
    bool conAnno() const;
};
Numerazione leggi();
// Stores both keys in one rewrite of the file; false when it cannot be written.
bool scrivi(const QString &inizio, bool conAnno);

// The start number as the dialog shows it once the field is left: a whole
// number without leading zeros, "1" for an empty or unreadable text.
QString normalizzaInizio(const QString &testo);

// The number proposed for a new report: start + reports already in the
// archive, followed by "/" and the year of today when asked. Nothing when
// the stored start is not a whole number.
std::optional<QString> proponi(const Numerazione &n, int conta, int annoCorrente);

struct Intestazione {
    QString denominazione, rigo2, rigo3, rigo4, luogo;
};
Intestazione leggiIntestazione();
// Stores the five keys, each without the blanks around it, in one rewrite.
bool scriviIntestazione(const Intestazione &i);

// The message shown when the settings file cannot be written.
extern const QString testoErroreImpostazioni;

} // namespace NumerazioneReferti
