// Field decoders on arbitrary record bytes: counted and zero-terminated
// fields of every width, flags, and length bytes beyond the width. A field
// written back from what was read reads the same.
#include "storage/Tracciato.h"

#include <QByteArray>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    if (n < 2)
        return 0;
    // First byte: the width (1 to 255); the rest: the field's N+1 bytes,
    // padded when the input is shorter.
    const int larghezza = 1 + dati[0] % 255;
    QByteArray campo(reinterpret_cast<const char *>(dati + 1), qsizetype(std::min<size_t>(n - 1, larghezza + 1)));
    campo.resize(larghezza + 1, '\0');

    const QString contato = Campo::leggiContato(campo.constData(), larghezza);
    const QString zero = Campo::leggiZero(campo.constData(), larghezza);
    if (contato.size() > larghezza || zero.size() > larghezza)
        std::abort();
    Flag::leggi(contato);
    Flag::leggi(zero);

    QByteArray copia = campo;
    Campo::scriviContato(copia.data(), larghezza, contato);
    if (Campo::leggiContato(copia.constData(), larghezza) != contato)
        std::abort();
    copia = campo;
    Campo::scriviZero(copia.data(), larghezza, zero);
    if (Campo::leggiZero(copia.constData(), larghezza) != zero)
        std::abort();
    return 0;
}
