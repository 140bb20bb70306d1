#pragma once
// The analysis record as the lists use it: the result line shared by the
// analysis search, the alarming results and the results summary, the
// search criteria with their matching rule, and the summary's selection.
#include "storage/ListaRighe.h"
#include "storage/Schede.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace RigaAnalisi {

using CampoA = TSchedaAnalisi::Campo;
constexpr int Dimensione = TSchedaAnalisi::Dimensione;

// The sample date as a sort key: characters 7-10, 4-5 and 1-2 of the
// trimmed date (yyyymmdd for a complete date), trimmed.
QString chiaveData(QStringView data);

// "Cod. " + date key + "  Data: " + date (10) + two blanks + exam (28) +
// "  Valore: " + result (20) + "  UM: " + unit (14) + "  Rif. " +
// reference values (20) + two blanks + outcome whole. Each column is the
// trimmed field padded with blanks or cut to its width; with a complete
// date the outcome starts at character 141.
QString riga(const char *record);
// The characters a screen shows without scrolling: up to the end of an
// outcome as long as "NELLA NORMA" or "FUORI NORMA".
constexpr int caratteriVisibili = 140 + 11;

// The alarm flag, trimmed, is exactly "Sì".
bool allarmante(const char *record);

// A set of criteria: a criterion is in use when its text is not blank; a
// record passes when at least as many criteria occur in it as are in use.
// A criterion occurs when its text as typed (blanks kept), lowered A-Z,
// occurs anywhere in the trimmed field lowered the same way. A blank text
// is no criterion at all (Testo::chiaveCriterio).
class Criteri
{
public:
    explicit Criteri(const std::vector<std::pair<CampoA, QString>> &criteri);
    int inUso() const { return m_inUso; }
    bool corrisponde(const char *record) const;

private:
    std::vector<std::pair<CampoA, QString>> m_chiavi; // non-empty keys, lowered
    int m_inUso = 0;
};

// The ten boxes of the analysis search, in Enter and tab order.
constexpr int NumeroCriteri = 10;
extern const std::array<CampoA, NumeroCriteri> campiCriteri;
extern const std::array<const char *, NumeroCriteri> nomiCriteri; // txtNumRef ...
Criteri ricerca(const std::array<QString, NumeroCriteri> &caselle);

// The results summary: the codice fiscale and the optional exam text as
// criteria, and the sample date within [inizio, fine], both ends included.
class Riepilogo
{
public:
    Riepilogo(const QString &codFisc, const QString &esame, const QDate &inizio, const QDate &fine);
    int inUso() const { return m_criteri.inUso(); }
    enum class Esito {
        Escluso,         // criteria not met, or sampled outside the interval
        Incluso,
        DataIlleggibile  // criteria met, but the sample date is not a date
    };
    Esito valuta(const char *record) const;

private:
    Criteri m_criteri;
    QDate m_inizio, m_fine;
};

// Gathers into out, in file order (out sorts them as they come), the line
// of every record of the archive that passes the test. Throws
// ErroreArchivio on failure, leaving the lines gathered so far (the archive
// is created when missing).
void righe(const QString &archivio, const std::function<bool(const char *)> &scelto, ListaRighe::Raccolta &out);

// Maps a chosen line back to its records: every record whose rebuilt line,
// trimmed, equals the trimmed line is handed to f in file order, with its
// 1-based position, so the last one handed over prevails. Throws
// ErroreArchivio on failure, after the records handed over so far.
void perOgniRigaUguale(const QString &archivio, const QString &scelta,
                       const std::function<void(const QByteArray &, int)> &f);

} // namespace RigaAnalisi
