#include "shell/Crypt.h"

#include "storage/CartellaProgramma.h"
#include "storage/Ini.h"
#include "storage/Testo.h"

namespace {
constexpr quint16 chiaveIniziale = 0x3C2D;
constexpr quint16 moltiplicatore = 0x9E41;
constexpr quint16 incremento = 0x5B17;

inline quint16 avanza(quint8 o, quint16 k) { return quint16((o + k) * moltiplicatore + incremento); }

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
        const quint8 c = quint8(ch.unicode() & 0xFF);
        const quint8 o = quint8(c ^ (k >> 8));
        r += QLatin1Char(esa[o >> 4]);
        r += QLatin1Char(esa[o & 15]);
        k = avanza(o, k);
    }
    return r;
}

QString Decrypt(const QString &esadecimale)
{
    const qsizetype n = esadecimale.size() / 2;
    QString r;
    r.reserve(n);
    quint16 k = chiaveIniziale;
    for (qsizetype i = 0; i < n; ++i) {
        const int alta = cifra(esadecimale[2 * i]), bassa = cifra(esadecimale[2 * i + 1]);
        if (alta < 0 || bassa < 0)
            throw ErroreCrypt("valore non esadecimale");
        const quint8 v = quint8(alta * 16 + bassa);
        r += QChar(char16_t(v ^ (k >> 8)));
        k = avanza(v, k);
    }
    return r;
}

} // namespace Crypt

namespace FilePassword {

QString percorso() { return CartellaProgramma::file(QStringLiteral("unins000.dll")); }

bool scrivi(const QString &password)
{
    FileIni ini;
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
    for (QChar c : password)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

} // namespace FilePassword
