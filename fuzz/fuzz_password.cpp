// The password file reader on arbitrary file contents: it gives a password
// or the damaged-file error, nothing else; and the scrambling round trip
// holds for every password it can store.
#include "shell/Crypt.h"
#include "storage/CartellaProgramma.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    static QTemporaryDir cartella;
    static const bool pronta = [] {
        CartellaProgramma::imposta(cartella.path());
        return cartella.isValid();
    }();
    if (!pronta)
        std::abort();
    const QByteArray byte(reinterpret_cast<const char *>(dati), qsizetype(n));
    {
        QFile f(FilePassword::percorso());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(byte) != byte.size())
            std::abort();
    }
    try {
        if (FilePassword::leggi().isEmpty())
            std::abort();
    } catch (const ErroreFilePassword &e) {
        if (e.testo() != FilePassword::testoDanneggiato)
            std::abort();
    }

    // The same bytes as a password of 8-bit characters.
    QString chiaro;
    for (qsizetype i = 0; i < byte.size() && i < 255; ++i)
        chiaro += QChar(char16_t(quint8(byte[i])));
    const QString scrambled = Crypt::Encrypt(chiaro);
    if (scrambled.size() != 2 * chiaro.size() || Crypt::Decrypt(scrambled) != chiaro)
        std::abort();
    try {
        Crypt::Decrypt(QString::fromLatin1(byte));
    } catch (const ErroreCrypt &) {
    }
    return 0;
}
