#pragma once
// The check character of the codice fiscale: the 16th character must be the
// letter computed from the first 15. Nothing else in the code is examined
// (letter/digit positions, birth date, month letter and town code are not).
#include <QChar>
#include <QString>
#include <optional>

namespace ControlloCodFisc {

inline constexpr int Lunghezza = 16;

enum class Esito {
    LunghezzaErrata, // not exactly 16 characters
    Valido,
    Errato           // wrong check character, or a character outside the tables
};

// Value of one character in an odd (1st, 3rd, ...) or even position; empty
// for anything but the digits 0-9 and the letters A-Z.
std::optional<int> valoreDispari(QChar c);
std::optional<int> valorePari(QChar c);

// The check letter of the first 15 characters (already in upper case);
// empty when the text is shorter or holds a character outside the tables.
std::optional<QChar> carattereControllo(QStringView primi15);

// The whole check of a typed code; the letters a-z count as A-Z.
Esito verifica(QStringView codice);

// The texts of the boxes that report each outcome.
QString messaggioLunghezza();
QString messaggioValido();
QString messaggioErrato();

} // namespace ControlloCodFisc
