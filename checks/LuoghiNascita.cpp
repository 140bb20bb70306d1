/*
 * Holds the birthplace table read from a Qt resource and answers lookups on it. daTesto parses
 * fixed-column lines into Luogo records. It indexes them by cadastral code and by the letter key
 * that CalcoloCodFisc::lettere gives for the name. programma builds the program's table once, on
 * first use. The lookups return pointers into the table's list and put existing places before
 * suppressed ones; etichetta and frase word a place.
 */
#include "checks/LuoghiNascita.h"

#include "checks/CalcoloCodFisc.h"
#include "storage/Testo.h"

#include <QFile>
#include <algorithm>
#include <atomic>

// The resource lives in the logic library, a static one: it is linked in
// when it is first read.
static void risorsaLuoghi() { Q_INIT_RESOURCE(LuoghiNascita); }

namespace LuoghiNascita {

namespace {
// Set once programma has built its table, so letta can answer without reading the resource.
std::atomic<bool> g_letta{false};

void inPrimoPiano(QList<const Luogo *> &l)
{
    // stable_partition keeps the file order within the existing places and within the suppressed
    // ones.
    std::stable_partition(l.begin(), l.end(), [](const Luogo *x) { return x->esistente; });
}
} // namespace

QByteArray Tabella::risorsa()
{
    risorsaLuoghi();
    QFile f(QStringLiteral(":/luoghi/LuoghiNascita.txt"));
    // An unreadable resource yields empty bytes and so an empty table, not an error.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

const Tabella &Tabella::programma()
{
    static const Tabella t = [] {
        Tabella r = daTesto(risorsa());
        g_letta = true;
        return r;
    }();
    return t;
}

bool Tabella::letta() { return g_letta; }

Tabella Tabella::daTesto(const QByteArray &testo)
{
    Tabella t;
    t.m_luoghi.reserve(testo.count('\n') + 1);
    qsizetype inizio = 0;
    while (inizio < testo.size()) {
        qsizetype fine = testo.indexOf('\n', inizio);
        if (fine < 0)
            fine = testo.size();
        const QByteArrayView r(testo.constData() + inizio, fine - inizio);
        inizio = fine + 1;
        // Columns: code 0-3, blank, province 5-6, blank, flag at 8 ('1' existing, '0' suppressed),
        // blank, name from 10, as in "D704 FC 1 Forlì"; any other line is skipped silently.
        if (r.size() < 11 || r[4] != ' ' || r[7] != ' ' || r[9] != ' ' || (r[8] != '0' && r[8] != '1'))
            continue;
        Luogo l;
        l.codice = QString::fromLatin1(r.first(4));
        l.provincia = QString::fromLatin1(r.sliced(5, 2));
        l.esistente = r[8] == '1';
        l.nome = QString::fromUtf8(r.sliced(10));
        // m_luoghi and m_chiavi grow in step, so index i is the place and its key in both; the two
        // hashes keep lists of such indexes.
        const int i = int(t.m_luoghi.size());
        t.m_chiavi.append(CalcoloCodFisc::lettere(l.nome));
        t.m_perCodice[l.codice].append(i);
        t.m_perChiave[t.m_chiavi.last()].append(i);
        t.m_luoghi.append(std::move(l));
    }
    return t;
}

const Luogo *Tabella::perCodice(QStringView codice) const
{
    const auto it = m_perCodice.constFind(Testo::maiuscoloAZ(codice));
    if (it == m_perCodice.cend())
        return nullptr;
    // Among places sharing a code, the first existing one wins; failing that, the first in file
    // order.
    for (int i : *it)
        if (m_luoghi[i].esistente)
            return &m_luoghi[i];
    return &m_luoghi[it->first()];
}

QList<const Luogo *> Tabella::perNome(QStringView nome, QStringView provincia) const
{
    QList<const Luogo *> r;
    const QString prov = Testo::maiuscoloAZ(Testo::trimVista(provincia));
    // The key ignores case, accents and non-letters, so "forli" finds Forlì; an empty province
    // keeps every place with that key.
    for (int i : m_perChiave.value(CalcoloCodFisc::lettere(nome)))
        if (prov.isEmpty() || m_luoghi[i].provincia == prov)
            r.append(&m_luoghi[i]);
    inPrimoPiano(r);
    return r;
}

QList<const Luogo *> Tabella::cerca(QStringView inizio, int massimo) const
{
    QList<const Luogo *> r;
    const QString chiave = CalcoloCodFisc::lettere(inizio);
    // A text with no letter would prefix-match every key, so it returns nothing.
    if (chiave.isEmpty())
        return r;
    for (qsizetype i = 0; i < m_luoghi.size(); ++i)
        if (m_chiavi[i].startsWith(chiave))
            r.append(&m_luoghi[i]);
    inPrimoPiano(r);
    // The cut comes after the partition, so the existing places are the ones kept.
    if (r.size() > massimo)
        r.resize(massimo);
    return r;
}

const Luogo *Tabella::scegli(QStringView testo, QStringView provincia) const
{
    const QString t = Testo::trim(testo);
    if (t.isEmpty())
        return nullptr;
    // A label: the name, then the province or the words of a foreign state.
    if (t.endsWith(QLatin1Char(')'))) {
        const qsizetype aperta = t.lastIndexOf(QStringLiteral(" ("));
        // aperta > 0 needs a name before the parenthesis; the text is accepted only when etichetta
        // rebuilds it exactly.
        if (aperta > 0) {
            const QString nome = t.left(aperta);
            for (const Luogo *l : perNome(nome))
                if (etichetta(*l) == t)
                    return l;
        }
    }
    if (t.size() == 4 && t[0].isLetter() && t[1].isDigit() && t[2].isDigit() &&
        t[3].isDigit())
        if (const Luogo *l = perCodice(t))
            return l;
    QList<const Luogo *> c = perNome(t, provincia);
    // A province that matches nothing is dropped and the name is tried alone.
    if (c.isEmpty() && !Testo::vuotoTrim(provincia))
        c = perNome(t);
    if (c.size() == 1)
        return c.first();
    // Existing ones come first: exactly one of them decides.
    if (c.size() > 1 && c[0]->esistente && !c[1]->esistente)
        return c.first();
    return nullptr;
}

QString etichetta(const Luogo &l)
{
    if (l.estero())
        return l.nome + (l.esistente ? QStringLiteral(" (stato estero)") : QStringLiteral(" (stato estero, non più esistente)"));
    return l.nome + QStringLiteral(" (") + l.provincia + (l.esistente ? QString() : QStringLiteral(", soppresso")) +
           QLatin1Char(')');
}

QString frase(const Luogo &l)
{
    if (l.estero())
        return QStringLiteral("in ") + l.nome + QStringLiteral(" (stato estero, ") + l.codice + QLatin1Char(')');
    return QStringLiteral("a ") + l.nome + QStringLiteral(" (") + l.provincia + QStringLiteral(", ") + l.codice +
           QLatin1Char(')');
}

} // namespace LuoghiNascita
