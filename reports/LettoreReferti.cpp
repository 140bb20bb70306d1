/*
 * Turns the chosen fields into the fewest byte spans to read per record, and maps a chosen list
 * line back to the whole records that produce it.
 */
#include "reports/LettoreReferti.h"

#include "reports/ElencoReferti.h"
#include "storage/ListaRighe.h"

#include <algorithm>

namespace {
// Fields closer than this are fetched in one read with the gap between
// them: one read costs more than copying a few pages.
constexpr int Unione = 4096;
} // namespace

LettoreReferti::LettoreReferti(std::vector<TSchedaReferto::Campo> campi)
    : m_record(TSchedaReferto::Dimensione, '\0')
{
    const Tracciato &t = TSchedaReferto::tracciato();
    // Sorting puts repeated fields together for unique to drop. Each field spans its width plus
    // one byte. A field starting at most Unione bytes past the last span's end extends that span:
    // span {0, 11} and a field at 100 with width 5 give {0, 106}.
    std::sort(campi.begin(), campi.end());
    campi.erase(std::unique(campi.begin(), campi.end()), campi.end());
    for (TSchedaReferto::Campo c : campi) {
        const int da = t.offset(c), a = da + t.larghezza(c) + 1;
        if (!m_tratti.empty() && da - (m_tratti.back().da + m_tratti.back().quanti) <= Unione)
            m_tratti.back().quanti = a - m_tratti.back().da;
        else
            m_tratti.push_back({da, a - da});
    }
}

const QByteArray &LettoreReferti::intero(int i)
{
    m_archivio.Leggi(i);
    return m_archivio.buffer();
}

void LettoreReferti::scegli(const QString &percorso, const QString &riga,
                            const std::function<void(const QByteArray &, int)> &consegna)
{
    const ListaRighe::RigaScelta scelta(riga);
    LettoreReferti l(ElencoReferti::campiRiga);
    l.scorri(percorso, [&](int i, const char *record) {
        if (scelta.corrisponde(ElencoReferti::riga(record)))
            consegna(l.intero(i), i + 1);
    });
}
