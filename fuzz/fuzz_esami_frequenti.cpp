// The frequent exams list reader: any bytes give entries without line
// breaks, and the list written back from them reads the same.
#include "analyses/EsamiFrequenti.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    const QByteArray byte(reinterpret_cast<const char *>(dati), qsizetype(n));
    const QStringList righe = EsamiFrequenti::leggiTesto(byte);
    for (const QString &r : righe) {
        if (r.contains(QLatin1Char('\n')))
            std::abort();
        EsamiFrequenti::voce(r);
    }
    if (EsamiFrequenti::leggiTesto(EsamiFrequenti::scriviTesto(righe)) != righe)
        std::abort();
    return 0;
}
