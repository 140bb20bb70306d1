#pragma once
// Reports as the two report lists see them: the one-line form of a report,
// the search criteria with their matching rule and the emergency flag.
// Fields are read as stored, blanks included (SchedaReferto::leggi).
#include "storage/Schede.h"

#include <QString>
#include <array>
#include <vector>

namespace ElencoReferti {

using CampoR = TSchedaReferto::Campo;

// "Ref. n. " number (15) "  Data: " date (10) "  Tipo: " type (30)
// "  Paz. " patient (30) "  C.F. " tax code (16) "  € " amount; each
// column is the field trimmed, padded with blanks and cut to its width,
// the amount is trimmed only.
QString riga(const QString &numFatt, const QString &data, const QString &tipologia, const QString &paziente,
             const QString &codFisc, const QString &importo);
QString riga(const char *record);
// The fields the line is built from.
extern const std::vector<CampoR> campiRiga;

// True when the flag, trimmed, reads "Sì".
bool emergenza(const char *record);

// The ten criteria, in the order of the search boxes and of the Enter ring.
constexpr int NumeroCriteri = 10;
extern const std::array<CampoR, NumeroCriteri> campiCriteri;
extern const std::array<const char *, NumeroCriteri> nomiCriteri; // txtNumFatt ...

// A search: a criterion is in use when its box is not blank; a report is
// listed when at least as many criteria occur in it as are in use. Each
// criterion is the box's text as typed (blanks kept), lowered A-Z only,
// looked for anywhere in the stored field lowered the same way. A blank box
// is no criterion at all (Testo::chiaveCriterio).
class Ricerca
{
public:
    explicit Ricerca(const std::array<QString, NumeroCriteri> &caselle);
    int inUso() const { return m_inUso; }
    bool corrisponde(const char *record) const;
    // The fields the matching reads.
    std::vector<CampoR> campi() const;

private:
    struct Chiave {
        CampoR campo;
        QString testo; // A-Z lowered
    };
    std::vector<Chiave> m_chiavi; // the non-empty boxes
    int m_inUso = 0;
};

} // namespace ElencoReferti
