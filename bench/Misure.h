#pragma once
// What the search benchmarks share: timing a step several times (fastest
// and median) and the baseline, a raw scan of a file's bytes.
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace Misure {

struct Misura {
    qint64 minimo, mediano;
};

// Runs f (which returns nanoseconds) volte times.
template <typename F>
Misura misura(int volte, F &&f)
{
    std::vector<qint64> v;
    for (int i = 0; i < volte; ++i)
        v.push_back(f());
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2]};
}

inline double ms(qint64 ns) { return ns / 1e6; }

// The baseline: every byte of the file read in 1 MB blocks and searched
// with memchr for a byte no record holds. Returns nanoseconds.
inline qint64 scansioneGrezza(const QString &percorso)
{
    QElapsedTimer t;
    t.start();
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    std::vector<char> blocco(1 << 20);
    qint64 n, trovati = 0;
    while ((n = f.read(blocco.data(), qint64(blocco.size()))) > 0)
        if (std::memchr(blocco.data(), '\x7f', size_t(n)))
            ++trovati;
    return t.nsecsElapsed() + (trovati > 1 << 30 ? 1 : 0);
}

// The generated archive written out to the disk before anything is timed:
// otherwise the kernel writes it back during the measures, on the same
// cores and memory, and the figures wander by half.
inline void scriviSulDisco() { ::sync(); }

} // namespace Misure
