/*
 * Implements the shared text rules: trimming and blank tests on codes up to 32, case changes
 * limited to A-Z, a list order that ranks each character by its Windows-1252 byte, and a substring
 * test against an already lowered key. pesoLista handles ASCII and 0xA0-0xFF inline and passes
 * every other code to pesoListaAlto; confrontaLista and precedeLista sort lines through these
 * weights.
 */
#include "storage/Testo.h"

#include "storage/Cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {
inline char16_t giu(char16_t c) { return (c >= 'A' && c <= 'Z') ? char16_t(c + 32) : c; }
inline char16_t su(char16_t c) { return (c >= 'a' && c <= 'z') ? char16_t(c - 32) : c; }
} // namespace

namespace Testo {

QStringView trimVista(QStringView s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s[a].unicode() <= 32)
        ++a;
    while (b > a && s[b - 1].unicode() <= 32)
        --b;
    return s.mid(a, b - a);
}

QString trim(QStringView s) { return trimVista(s).toString(); }

bool vuotoTrim(QStringView s)
{
    for (QChar c : s)
        if (c.unicode() > 32)
            return false;
    return true;
}

QString maiuscoloAZ(QStringView s)
{
    QString r = s.toString();
    for (QChar &c : r)
        c = QChar(su(c.unicode()));
    return r;
}

QString minuscoloAZ(QStringView s)
{
    QString r = s.toString();
    for (QChar &c : r)
        c = QChar(giu(c.unicode()));
    return r;
}

int pesoListaAlto(char16_t c)
{
    const QChar q(c);
    if (Cp1252::rappresentabile(q))
        return int(static_cast<unsigned char>(Cp1252::byteDi(q)));
    // The characters outside the code page take the places from 0x100 up,
    // in the order of their codes: 0x100 + how many of them come before.
    // Exactly 256 codes are in the code page, so the last place is 0xFFFF.
    static const std::array<char16_t, 32> alti = [] {
        std::array<char16_t, 32> a{};
        for (int b = 0x80; b < 0xA0; ++b)
            a[size_t(b - 0x80)] = Cp1252::decodifica(QByteArray(1, char(b))).at(0).unicode();
        std::sort(a.begin(), a.end());
        return a;
    }();
    // Counts the code-page characters with a smaller code: 0x80 for ASCII, the 0x60 codes
    // 0xA0-0xFF when c lies above them, and the entries of alti below c. If c is 0x150 and 3
    // entries lie below it, the place is 0x100 + 0x150 - 0xE3 = 0x16D.
    const int primaNellaCodepage = 0x80 + (c > 0xFF ? 0x60 : 0)
                                   + int(std::lower_bound(alti.begin(), alti.end(), c) - alti.begin());
    return 0x100 + int(c) - primaNellaCodepage;
}

int confrontaLista(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    // Lines of one list share long beginnings: skip equal runs four
    // characters at a time; equal characters fold equally.
    const char16_t *pa = a.utf16(), *pb = b.utf16();
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        std::uint64_t x, y;
        std::memcpy(&x, pa + i, sizeof x);
        std::memcpy(&y, pb + i, sizeof y);
        // On the first unequal block, i stays at the block's start, so the loop below finds the
        // exact differing character; a tail shorter than four characters is also compared there.
        if (x != y)
            break;
    }
    for (; i < n; ++i) {
        const int x = pesoLista(a[i].unicode()), y = pesoLista(b[i].unicode());
        if (x != y)
            return x < y ? -1 : 1;
    }
    // With an equal common part the shorter text comes first: "ab" precedes "abc", while "ab" and
    // "AB" compare equal.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool precedeLista(const QString &a, const QString &b) { return confrontaLista(a, b) < 0; }

bool contieneAZ(QStringView testo, QStringView chiave)
{
    const qsizetype k = chiave.size();
    if (k == 0 || k > testo.size())
        return false;
    const char16_t primo = chiave[0].unicode();
    for (qsizetype i = 0; i + k <= testo.size(); ++i) {
        // Only the text is lowered here; the key is compared as given, so it must already be
        // lowered, as chiaveCriterio makes it.
        if (giu(testo[i].unicode()) != primo)
            continue;
        qsizetype j = 1;
        while (j < k && giu(testo[i + j].unicode()) == chiave[j].unicode())
            ++j;
        if (j == k)
            return true;
    }
    return false;
}

QString chiaveCriterio(QStringView casella) { return vuotoTrim(casella) ? QString() : minuscoloAZ(casella); }

} // namespace Testo
