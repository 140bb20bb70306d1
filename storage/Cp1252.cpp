#include "storage/Cp1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {
// Characters of bytes 0x80-0x9F; undefined bytes keep their own code.
constexpr std::array<char16_t, 32> alti = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Four bytes below 0x80 as four UTF-16 code units, in memory order.
std::uint64_t allarga(std::uint32_t x)
{
    std::uint64_t y = x;
    y = (y | (y << 16)) & 0x0000FFFF0000FFFFULL;
    y = (y | (y << 8)) & 0x00FF00FF00FF00FFULL;
    return y;
}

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
    // Every list line is decoded field by field, and most fields hold only
    // bytes below 0x80, which widen unchanged: eight at a time.
    const auto *b = reinterpret_cast<const unsigned char *>(byte.data());
    const qsizetype n = byte.size();
    qsizetype i = 0;
    for (; std::endian::native == std::endian::little && i + 8 <= n; i += 8) {
        std::uint64_t otto;
        std::memcpy(&otto, b + i, 8);
        if (otto & 0x8080808080808080ULL)
            break;
        const std::uint64_t parole[2] = {allarga(std::uint32_t(otto)), allarga(std::uint32_t(otto >> 32))};
        std::memcpy(p + i, parole, sizeof parole);
    }
    for (; i < n; ++i)
        p[i] = b[i] >= 0x80 && b[i] < 0xA0 ? alti[b[i] - 0x80] : char16_t(b[i]);
}

char16_t *colonnaIn(char16_t *dest, QByteArrayView byte, int larghezza)
{
    const qsizetype n = std::min<qsizetype>(byte.size(), larghezza);
    decodificaIn(byte.first(n), dest);
    char16_t *p = dest + n, *fine = dest + larghezza;
    // The padding of a column, four blanks at a time.
    constexpr std::uint64_t quattroSpazi = 0x0020002000200020ULL;
    for (; fine - p >= 4; p += 4)
        std::memcpy(p, &quattroSpazi, 8);
    std::fill(p, fine, u' ');
    return dest + larghezza;
}

QString decodifica(QByteArrayView byte)
{
    QString out(byte.size(), Qt::Uninitialized);
    decodificaIn(byte, reinterpret_cast<char16_t *>(out.data()));
    return out;
}

} // namespace Cp1252
