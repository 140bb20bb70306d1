/*
 * Turns a stored report into its list line, reads its emergency flag, and matches it against a
 * search built from the ten search boxes, whose order follows campiCriteri and nomiCriteri index
 * by index.
 */
#include "reports/ElencoReferti.h"

#include "reports/SchedaReferto.h"
#include "storage/Testo.h"

namespace ElencoReferti {

using R = TSchedaReferto;
using SchedaReferto::leggi;

const std::vector<CampoR> campiRiga = {R::NumFatt, R::Data, R::Tipologia, R::Paziente, R::CodFisc, R::Importo};

const std::array<CampoR, NumeroCriteri> campiCriteri = {R::NumFatt,    R::Tipologia, R::Paziente, R::CodFisc,
                                                        R::Data,       R::EstremiRic, R::MedicoRic, R::Tessera,
                                                        R::Asl,        R::MedicoRef};

const std::array<const char *, NumeroCriteri> nomiCriteri = {
    "txtNumFatt",    "txtTipologia", "txtPaziente", "txtCodFisc", "txtData",
    "txtEstremiRic", "txtMedicoRic", "txtTessera",  "txtAsl",     "txtMedicoRef"};

namespace {
// Appends the trimmed field cut or padded to exactly larghezza characters: with width 5, "ABC"
// becomes "ABC" and two blanks, and a 7-character value keeps its first 5.
void colonna(QString &r, const QString &campo, int larghezza)
{
    const QString s = Testo::trim(campo);
    r += QStringView(s).left(larghezza);
    if (s.size() < larghezza)
        r += QString(larghezza - s.size(), QLatin1Char(' '));
}
} // namespace

QString riga(const QString &numFatt, const QString &data, const QString &tipologia, const QString &paziente,
             const QString &codFisc, const QString &importo)
{
    QString r;
    r.reserve(160);
    r += QLatin1String("Ref. n. ");
    colonna(r, numFatt, 15);
    r += QLatin1String("  Data: ");
    colonna(r, data, 10);
    r += QLatin1String("  Tipo: ");
    colonna(r, tipologia, 30);
    r += QLatin1String("  Paz. ");
    colonna(r, paziente, 30);
    r += QLatin1String("  C.F. ");
    colonna(r, codFisc, 16);
    // The amount ends the line, so it is not padded.
    r += QStringLiteral("  \u20AC ");
    r += Testo::trim(importo);
    return r;
}

QString riga(const char *record)
{
    return riga(leggi(record, R::NumFatt), leggi(record, R::Data), leggi(record, R::Tipologia),
                leggi(record, R::Paziente), leggi(record, R::CodFisc), leggi(record, R::Importo));
}

bool emergenza(const char *record)
{
    return Testo::trim(leggi(record, R::Emergenza)) == Flag::Si;
}

// Blank boxes give an empty key and are skipped, so m_inUso always equals the number of keys kept.
Ricerca::Ricerca(const std::array<QString, NumeroCriteri> &caselle)
{
    for (int i = 0; i < NumeroCriteri; ++i) {
        QString chiave = Testo::chiaveCriterio(caselle[i]);
        if (chiave.isEmpty())
            continue;
        ++m_inUso;
        m_chiavi.push_back({campiCriteri[i], std::move(chiave)});
    }
}

bool Ricerca::corrisponde(const char *record) const
{
    int trovati = 0;
    for (const Chiave &k : m_chiavi)
        if (Testo::contieneAZ(leggi(record, k.campo), k.testo))
            ++trovati;
    // Since m_inUso counts exactly the keys, a record matches only when every key is found; with
    // no criterion in use every record matches.
    return trovati >= m_inUso;
}

// Lets a reader fetch just the fields the matching compares.
std::vector<CampoR> Ricerca::campi() const
{
    std::vector<CampoR> r;
    for (const Chiave &k : m_chiavi)
        r.push_back(k.campo);
    return r;
}

} // namespace ElencoReferti
