#pragma once
// Scrambling of the access password: two upper-case hexadecimal digits per
// character, with a 16-bit running key advanced by each scrambled byte.
#include <QString>
#include <stdexcept>

class ErroreCrypt : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace Crypt {
QString Encrypt(const QString &testo);
// Throws ErroreCrypt when a pair is not a hexadecimal number; an unpaired
// last digit is ignored.
QString Decrypt(const QString &esadecimale);
}

// The password file unins000.dll in the program folder, section "Accesso",
// key "Valore".
namespace FilePassword {
QString percorso();
// Scrambles the new password (already upper-cased and trimmed) and writes
// it; false when the file cannot be written (the old one stays in force).
bool scrivi(const QString &password);
// Upper-cases a-z and trims: the form a typed password is compared in.
QString normalizza(const QString &digitata);
// A password the scrambling can store faithfully: at most 255 characters,
// none above U+00FF.
bool memorizzabile(const QString &password);
}
