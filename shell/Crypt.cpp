/*
 * Scrambles and unscrambles the access password, and reads and writes it in the password file in
 * the program folder. Encrypt and Decrypt start the same 16-bit key from chiaveIniziale. Each step
 * XORs one byte with the key's high byte, then advances the key from the scrambled byte, so
 * Decrypt can rebuild the key only by walking the digits from the first. FilePassword turns every
 * read problem into ErroreFilePassword carrying one of two user texts; leggi chains valore,
 * decifra and a trim.
 */
#include "shell/Crypt.h"

#include "storage/CartellaProgramma.h"
#include "storage/Ini.h"
#include "storage/Testo.h"

#include <QFileInfo>

namespace {
constexpr quint16 chiaveIniziale = 0x3C2D;
constexpr quint16 moltiplicatore = 0x9E41;
constexpr quint16 incremento = 0x5B17;

// In unsigned 32-bit arithmetic: the product overflows a signed int.
inline quint16 avanza(quint8 o, quint16 k)
{
    // The cast keeps the low 16 bits. For example, with o = 0 and k = 1: 1 × 0x9E41 + 0x5B17 =
    // 0xF958, which becomes the next k.
    return quint16((quint32(o) + quint32(k)) * quint32(moltiplicatore) + quint32(incremento));
}

// Value of one hexadecimal digit in either case, or -1 for anything else; Decrypt turns -1 into
// ErroreCrypt.
int cifra(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}
} // namespace

namespace Crypt {

QString Encrypt(const QString &testo)
{
    static const char esa[] = "0123456789ABCDEF";
    QString r;
    r.reserve(testo.size() * 2);
    quint16 k = chiaveIniziale;
    for (QChar ch : testo) {
        // Only the low 8 bits of each character are kept, so characters above U+00FF cannot come
        // back unchanged. The output has two digits per character, so "AB" gives four.
        const quint8 c = quint8(ch.unicode() & 0xFF);
        const quint8 o = quint8(c ^ (k >> 8));
        r += QLatin1Char(esa[o >> 4]);
        r += QLatin1Char(esa[o & 15]);
        // The key advances from the scrambled byte o, not the plain one. That byte is the only one
        // Decrypt has when it advances the key.
        k = avanza(o, k);
    }
    return r;
}

QString Decrypt(const QString &esadecimale)
{
    // Integer halving ignores an odd last digit, so five digits give two characters.
    const qsizetype n = esadecimale.size() / 2;
    QString r;
    r.reserve(n);
    quint16 k = chiaveIniziale;
    for (qsizetype i = 0; i < n; ++i) {
        const int alta = cifra(esadecimale[2 * i]), bassa = cifra(esadecimale[2 * i + 1]);
        if (alta < 0 || bassa < 0)
            throw ErroreCrypt("valore non esadecimale");
        const quint8 v = quint8(alta * 16 + bassa);
        // Each unscrambled character falls in U+0000 to U+00FF.
        r += QChar(char16_t(v ^ (k >> 8)));
        k = avanza(v, k);
    }
    return r;
}

} // namespace Crypt

ErroreFilePassword::ErroreFilePassword(const QString &testo)
    : std::runtime_error(testo.toStdString()), m_testo(testo)
{
}

namespace FilePassword {

QString percorso() { return CartellaProgramma::file(QStringLiteral("unins000.dll")); }

const QString testoMancante = QStringLiteral(
    "Attenzione: il file della password (unins000.dll) non è presente nella cartella del programma, "
    "per cui non è possibile verificare la password.\n\n"
    "Per ripristinarlo copiare nella cartella del programma il file unins000.dll da una copia di sicurezza "
    "oppure reinstallare il software: con il file dell'installazione la password torna quella iniziale.");
const QString testoDanneggiato = QStringLiteral(
    "Attenzione: il file della password (unins000.dll) è danneggiato o illeggibile, "
    "per cui non è possibile verificare la password.\n\n"
    "Per ripristinarlo copiare nella cartella del programma il file unins000.dll da una copia di sicurezza "
    "oppure reinstallare il software: con il file dell'installazione la password torna quella iniziale.");

QString valore()
{
    const QString p = percorso();
    if (!QFileInfo::exists(p))
        throw ErroreFilePassword(testoMancante);
    FileIni ini;
    // A file that exists but that FileIni cannot load counts as damaged, the same as a blank
    // Valore.
    if (!ini.carica(p))
        throw ErroreFilePassword(testoDanneggiato);
    const QString v = ini.leggi(QStringLiteral("Accesso"), QStringLiteral("Valore"));
    if (Testo::vuotoTrim(v))
        throw ErroreFilePassword(testoDanneggiato);
    return v;
}

QString decifra(const QString &valore)
{
    QString chiaro;
    try {
        chiaro = Crypt::Decrypt(valore);
    } catch (const ErroreCrypt &) {
        // ErroreCrypt is converted here, so callers of decifra only ever handle
        // ErroreFilePassword.
        throw ErroreFilePassword(testoDanneggiato);
    }
    // No password typed at the login can ever match an empty one.
    if (Testo::vuotoTrim(chiaro))
        throw ErroreFilePassword(testoDanneggiato);
    return chiaro;
}

QString leggi() { return Testo::trim(decifra(valore())); }

bool scrivi(const QString &password)
{
    FileIni ini;
    // The existing file is loaded and only Valore is rewritten, so the rest of its content is
    // carried over. If loading fails, nothing is written and false is returned.
    if (!ini.carica(percorso()))
        return false;
    ini.scrivi(QStringLiteral("Accesso"), QStringLiteral("Valore"),
               Testo::trim(Crypt::Encrypt(password)));
    return ini.salva(percorso());
}

QString normalizza(const QString &digitata) { return Testo::trim(Testo::maiuscoloAZ(digitata)); }

bool memorizzabile(const QString &password)
{
    if (password.size() > 255)
        return false;
    // Any character above U+00FF is refused, because Encrypt would drop its high bits.
    for (QChar c : password)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

} // namespace FilePassword
