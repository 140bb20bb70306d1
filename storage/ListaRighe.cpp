#include "storage/ListaRighe.h"

#include "storage/Testo.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ListaRighe {

const QString testoListaVuota =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

namespace {
constexpr int Lotto = 256;

// The key of a line: each character's place in the list order as one byte.
// A missing character is 0. A character whose place does not fit below 0xFF
// ends the key, which is filled with 0xFF from there: keys that differ are
// then still in the order of their lines, and keys that are equal leave the
// decision to the lines themselves.
Raccolta::Chiave chiaveDi(const QString &riga, qsizetype da)
{
    constexpr int n = Raccolta::LunghezzaChiave;
    unsigned char k[n];
    const char16_t *c = reinterpret_cast<const char16_t *>(riga.constData());
    int i = 0;
    for (; i < n && da + i < riga.size(); ++i) {
        const int peso = Testo::pesoLista(c[da + i]);
        if (peso >= 0xFF)
            break;
        k[i] = static_cast<unsigned char>(peso);
    }
    if (i < n)
        std::memset(k + i, da + i < riga.size() ? 0xFF : 0, size_t(n - i));
    Raccolta::Chiave chiave;
    for (size_t w = 0; w < chiave.size(); ++w) {
        std::uint64_t v;
        std::memcpy(&v, k + w * 8, 8);
        // The first character in the highest byte.
        chiave[w] = std::endian::native == std::endian::little ? __builtin_bswap64(v) : v;
    }
    return chiave;
}

// How many first characters of a line match the first line's, up to n.
qsizetype uguali(const QString &a, const QString &b, qsizetype n)
{
    n = std::min({n, a.size(), b.size()});
    qsizetype i = 0;
    while (i < n && Testo::minuscoloAZ(a[i].unicode()) == Testo::minuscoloAZ(b[i].unicode()))
        ++i;
    return i;
}
} // namespace

void ordina(QStringList &righe)
{
    if (righe.size() < 2)
        return;
    Raccolta r;
    r.riserva(righe.size());
    QString *testi = righe.data(); // one detach at most, then the lines move
    for (qsizetype i = 0; i < righe.size(); ++i)
        r.aggiungi(std::move(testi[i]));
    righe = r.prendi();
}

Raccolta::Raccolta() { m_lotto.reserve(Lotto); }

void Raccolta::riserva(qsizetype quante)
{
    m_righe.reserve(quante);
    m_chiavi.reserve(size_t(quante));
}

void Raccolta::aggiungi(QString riga)
{
    // The keys start after the beginning every line so far shares (in a
    // list of results, "Cod. "); a line that shares less shortens it, and
    // the keys already taken are taken again from there.
    if (m_comune < 0)
        m_comune = riga.size();
    else if (const qsizetype c = uguali(riga, m_righe.first(), m_comune); c < m_comune)
        accorciaComune(c);
    const int indice = int(m_righe.size());
    m_chiavi.push_back(chiaveDi(riga, m_comune));
    m_righe.append(std::move(riga));
    m_lotto.push_back({m_chiavi.back()[0], indice});
    if (m_lotto.size() == Lotto)
        chiudiLotto();
}

// The lines gathered so far share their first `comune` characters, so every
// run stays in order: only the keys change.
void Raccolta::accorciaComune(qsizetype comune)
{
    m_comune = comune;
    for (size_t i = 0; i < m_chiavi.size(); ++i)
        m_chiavi[i] = chiaveDi(std::as_const(m_righe)[qsizetype(i)], comune);
    for (Posto &p : m_lotto)
        p.primo = m_chiavi[size_t(p.indice)][0];
    for (Serie &s : m_serie)
        for (Posto &p : s.posti)
            p.primo = m_chiavi[size_t(p.indice)][0];
}

// Keys first; equal keys by the lines; equal lines by the order they came.
// The first number of the keys decides most comparisons (inline, in
// primaDi); the rest is looked up here.
bool Raccolta::precede(const Posto &a, const Posto &b) const
{
    if (a.indice == b.indice)
        return false;
    const Chiave &x = m_chiavi[size_t(a.indice)], &y = m_chiavi[size_t(b.indice)];
    for (size_t w = 1; w < x.size(); ++w)
        if (x[w] != y[w])
            return x[w] < y[w];
    if (const int c = Testo::confrontaLista(std::as_const(m_righe)[a.indice], std::as_const(m_righe)[b.indice]))
        return c < 0;
    return a.indice < b.indice;
}

void Raccolta::chiudiLotto()
{
    if (m_lotto.empty())
        return;
    std::sort(m_lotto.begin(), m_lotto.end(), [this](const Posto &a, const Posto &b) { return primaDi(a, b); });
    m_serie.push_back({std::exchange(m_lotto, {}), 0});
    m_lotto.reserve(Lotto);
    while (m_serie.size() >= 2 && m_serie[m_serie.size() - 2].livello == m_serie.back().livello)
        fondiUltime();
}

void Raccolta::fondiUltime()
{
    Serie &a = m_serie[m_serie.size() - 2];
    const Serie &b = m_serie.back();
    m_appoggio.resize(a.posti.size() + b.posti.size());
    std::merge(a.posti.begin(), a.posti.end(), b.posti.begin(), b.posti.end(), m_appoggio.begin(),
               [this](const Posto &x, const Posto &y) { return primaDi(x, y); });
    a.posti.swap(m_appoggio);
    a.livello = std::max(a.livello, b.livello) + 1;
    m_serie.pop_back();
}

QStringList Raccolta::prendi()
{
    chiudiLotto();
    while (m_serie.size() > 1)
        fondiUltime();
    QStringList ordinate;
    ordinate.reserve(m_righe.size());
    if (!m_serie.empty()) {
        QString *testi = m_righe.data();
        for (const Posto &p : m_serie.front().posti)
            ordinate.append(std::move(testi[p.indice]));
    }
    *this = Raccolta();
    return ordinate;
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
