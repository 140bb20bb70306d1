#include "storage/Cp1252.h"

#include <algorithm>
#include <array>

namespace {
// Characters of bytes 0x80-0x9F; undefined bytes keep their own code.
constexpr std::array<char16_t, 32> alti = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int byteOppure(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (alti[i] == u)
            return 0x80 + i;
    return -1;
}
} // namespace

namespace Cp1252 {

bool rappresentabile(QChar c) { return byteOppure(c.unicode()) >= 0; }

char byteDi(QChar c)
{
    const int b = byteOppure(c.unicode());
    return b < 0 ? '?' : static_cast<char>(b);
}

QByteArray codifica(QStringView testo)
{
    QByteArray out;
    out.resize(testo.size());
    char *p = out.data();
    for (QChar c : testo)
        *p++ = byteDi(c);
    return out;
}

void decodificaIn(QByteArrayView byte, char16_t *p)
{
    for (char ch : byte) {
        const auto b = static_cast<unsigned char>(ch);
        *p++ = b >= 0x80 && b < 0xA0 ? alti[b - 0x80] : char16_t(b);
    }
}

char16_t *colonnaIn(char16_t *dest, QByteArrayView byte, int larghezza)
{
    const qsizetype n = std::min<qsizetype>(byte.size(), larghezza);
    decodificaIn(byte.first(n), dest);
    std::fill(dest + n, dest + larghezza, u' ');
    return dest + larghezza;
}

QString decodifica(QByteArrayView byte)
{
    QString out(byte.size(), Qt::Uninitialized);
    decodificaIn(byte, reinterpret_cast<char16_t *>(out.data()));
    return out;
}

} // namespace Cp1252
