#include "storage/ListaRighe.h"

#include "storage/Testo.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cstdint>
#include <vector>

namespace ListaRighe {

const QString testoListaVuota =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

namespace {
// A line's place in the sort: eight folded characters taken after the
// beginning every line shares, packed so that comparing the two numbers
// compares those characters (a missing character counts as 0), and the
// line's index. Lines whose keys differ are in the order of their keys;
// only equal keys need the lines themselves, so the sort mostly runs on
// this small array instead of chasing every line's text.
struct Posto {
    std::uint64_t alto, basso;
    int indice;
};

qsizetype inizioComune(const QStringList &righe)
{
    qsizetype comune = righe.first().size();
    const QString &prima = righe.first();
    for (const QString &r : righe) {
        comune = std::min(comune, r.size());
        qsizetype i = 0;
        while (i < comune && Testo::minuscoloAZ(r[i].unicode()) == Testo::minuscoloAZ(prima[i].unicode()))
            ++i;
        comune = i;
        if (comune == 0)
            break;
    }
    return comune;
}

// Each character by its place in the list order (16 bits).
std::uint64_t quattro(const QString &r, qsizetype da)
{
    std::uint64_t k = 0;
    for (qsizetype i = da; i < da + 4; ++i)
        k = (k << 16) | (i < r.size() ? std::uint64_t(Testo::pesoLista(r[i].unicode())) : 0);
    return k;
}
// A stable sort of the places by key, a byte at a time from the lowest
// (least significant digit first); a byte every key shares needs no pass,
// and in text the high byte of most characters is 0.
void ordinaChiavi(std::vector<Posto> &posti)
{
    const auto cifra = [](const Posto &p, int b) {
        return unsigned(b < 8 ? p.basso >> (8 * b) : p.alto >> (8 * (b - 8))) & 0xFF;
    };
    std::vector<std::array<std::uint32_t, 256>> conte(16);
    for (auto &c : conte)
        c.fill(0);
    for (const Posto &p : posti)
        for (int b = 0; b < 16; ++b)
            ++conte[size_t(b)][cifra(p, b)];
    std::vector<Posto> appoggio(posti.size());
    for (int b = 0; b < 16; ++b) {
        auto &c = conte[size_t(b)];
        if (c[cifra(posti.front(), b)] == posti.size())
            continue;
        std::uint32_t inizio = 0;
        for (auto &n : c)
            inizio += std::exchange(n, inizio);
        for (const Posto &p : posti)
            appoggio[c[cifra(p, b)]++] = p;
        posti.swap(appoggio);
    }
}
} // namespace

void ordina(QStringList &righe)
{
    if (righe.size() < 2)
        return;
    const qsizetype comune = inizioComune(righe);
    std::vector<Posto> posti(size_t(righe.size()));
    for (int i = 0; i < int(righe.size()); ++i)
        posti[size_t(i)] = {quattro(std::as_const(righe)[i], comune), quattro(std::as_const(righe)[i], comune + 4), i};
    // First by key alone, equal keys in file order; then each run of equal
    // keys, usually a handful of lines, by the lines themselves. Sorting a
    // run on its own reads each of its lines once, instead of fetching two
    // lines from all over memory for every comparison of the whole sort.
    ordinaChiavi(posti);
    const QStringList &r = righe;
    auto avanti = posti.begin();
    for (auto da = posti.begin(); da != posti.end();) {
        // The lines of the runs ahead are fetched while this one is sorted.
        for (; avanti != posti.end() && avanti - da < 16; ++avanti)
            __builtin_prefetch(r[avanti->indice].constData());
        auto a = da + 1;
        while (a != posti.end() && a->alto == da->alto && a->basso == da->basso)
            ++a;
        if (a - da > 1)
            std::stable_sort(da, a, [&r](const Posto &x, const Posto &y) {
                return Testo::confrontaLista(r[x.indice], r[y.indice]) < 0;
            });
        da = a;
    }
    QStringList ordinate;
    ordinate.reserve(righe.size());
    QString *testi = righe.data(); // one detach at most, then the lines move
    for (const Posto &p : posti)
        ordinate.append(std::move(testi[p.indice]));
    righe = std::move(ordinate);
}

TrovaInLista::Risultato TrovaInLista::trova(const QStringList &righe, int selezione, const QString &digitato)
{
    const int n = int(righe.size());
    if (n == 0)
        return {Esito::ListaVuota, -1};
    if (selezione < 0 || selezione >= n)
        selezione = 0;
    const QString chiave = Testo::minuscoloAZ(digitato);
    // A new key starts from the first line and tests it first; the same key
    // starts after the selected line and tests that line last.
    const int inizio = chiave == m_chiave ? (selezione + 1) % n : 0;
    m_chiave = chiave;
    for (int passo = 0; passo < n; ++passo) {
        const int i = (inizio + passo) % n;
        if (Testo::contieneAZ(righe.at(i), chiave))
            return {Esito::Trovata, i};
    }
    return {Esito::NessunaRiga, selezione};
}

RigaScelta::RigaScelta(const QString &riga) : m_testo(Testo::trim(riga)) {}

bool RigaScelta::corrisponde(const QString &ricostruita) const
{
    return Testo::trim(ricostruita) == m_testo;
}

} // namespace ListaRighe
