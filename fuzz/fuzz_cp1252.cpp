// The Windows-1252 codec: any bytes decode and encode back unchanged; any
// text encodes to one byte per character and, once encoded, is stable.
#include "storage/Cp1252.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    const QByteArray byte(reinterpret_cast<const char *>(dati), qsizetype(n));
    const QString testo = Cp1252::decodifica(byte);
    if (testo.size() != byte.size() || Cp1252::codifica(testo) != byte)
        std::abort();

    // The same bytes as UTF-16 text, characters outside the code page included.
    const QString u(reinterpret_cast<const QChar *>(dati), qsizetype(n / 2));
    const QByteArray codificato = Cp1252::codifica(u);
    if (codificato.size() != u.size())
        std::abort();
    if (Cp1252::codifica(Cp1252::decodifica(codificato)) != codificato)
        std::abort();
    for (QChar c : u)
        if (Cp1252::rappresentabile(c) != (Cp1252::byteDi(c) != '?' || c == QLatin1Char('?')))
            std::abort();
    return 0;
}
