#pragma once
// The partita IVA check: eleven digits, the last one the check digit of
// the first ten; digits 8 to 10 name the VAT office that issued it.
#include <QString>
#include <optional>

namespace ControlloPartitaIva {

inline constexpr int Lunghezza = 11;

enum class Esito {
    LunghezzaErrata, // not exactly 11 characters
    Valido,
    Errato           // a character that is not 0-9, or a wrong check digit
};

// The check digit of the first ten characters; empty when there are fewer
// than ten or one of them is not a digit 0-9.
std::optional<int> cifraControllo(QStringView primi10);

// The whole check of a typed number; a-z count as A-Z, blanks are kept.
Esito verifica(QStringView numero);

// The office code of a number: characters 8 to 10.
QString codiceUfficio(QStringView numero);

// The texts of the boxes that report each outcome.
QString messaggioLunghezza();
QString messaggioErrato();
// The notice for a valid number, naming the office of its code.
QString messaggioValido(QStringView numero);

} // namespace ControlloPartitaIva
