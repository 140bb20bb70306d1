#include "storage/ListaRighe.h"

#include "storage/Testo.h"

#include <algorithm>

namespace ListaRighe {

const QString testoListaVuota =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

void ordina(QStringList &righe)
{
    std::stable_sort(righe.begin(), righe.end(),
                     [](const QString &a, const QString &b) { return Testo::confrontaLista(a, b) < 0; });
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
