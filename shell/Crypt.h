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

// A password file that is missing, unreadable or not in the expected form.
// The text tells the user what is wrong and how to put the file back.
class ErroreFilePassword : public std::runtime_error
{
public:
    explicit ErroreFilePassword(const QString &testo);
    const QString &testo() const { return m_testo; }

private:
    QString m_testo;
};

// The password file unins000.dll in the program folder, section "Accesso",
// key "Valore".
namespace FilePassword {
QString percorso();
extern const QString testoMancante;
extern const QString testoDanneggiato;
// The scrambled value as stored. Throws ErroreFilePassword when the file is
// missing, cannot be read or holds no value: an installation always has a
// password, so an empty one means the file was lost or spoilt.
QString valore();
// Unscrambles a stored value; throws ErroreFilePassword when it is not
// hexadecimal or unscrambles to blanks only.
QString decifra(const QString &valore);
// The stored password: valore(), unscrambled and trimmed.
QString leggi();
// Scrambles the new password (already upper-cased and trimmed) and writes
// it; false when the file cannot be written (the old one stays in force).
bool scrivi(const QString &password);
// Upper-cases a-z and trims: the form a typed password is compared in.
QString normalizza(const QString &digitata);
// A password the scrambling can store faithfully: at most 255 characters,
// none above U+00FF.
bool memorizzabile(const QString &password);
}
