// The INI reader and writer: any bytes read and written back unchanged; a
// key written is read back, also after the bytes are read again.
#include "storage/Ini.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    const QByteArray byte(reinterpret_cast<const char *>(dati), qsizetype(n));
    FileIni ini;
    ini.caricaTesto(byte);
    if (ini.byte() != byte)
        std::abort();
    ini.leggi(QStringLiteral("Accesso"), QStringLiteral("Valore"));
    const QString valore = QStringLiteral("6C6A0F");
    ini.scrivi(QStringLiteral("Accesso"), QStringLiteral("Valore"), valore);
    if (ini.leggi(QStringLiteral("Accesso"), QStringLiteral("Valore")) != valore)
        std::abort();
    FileIni riletto;
    riletto.caricaTesto(ini.byte());
    if (riletto.leggi(QStringLiteral("Accesso"), QStringLiteral("Valore")) != valore)
        std::abort();
    return 0;
}
