#pragma once
// The patient record as the screens use it: the input controls and the
// fields they edit, the result line of the searches, and the search
// criteria with their matching rule.
#include "storage/Schede.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace SchedaPaziente {

using CampoP = TSchedaPaziente::Campo;

// The 30 input fields of the patient card, in tab order (the flag
// Ricontatta sits between Questioni and Note in the tab order but not in
// this table).
struct Controllo {
    const char *nome; // txtPaziente ...
    CampoP campo;
};
extern const std::array<Controllo, 30> controlli;

// A field of a record, decoded from Windows-1252 and trimmed.
QString leggi(const char *record, CampoP c);
inline QString leggi(const QByteArray &record, CampoP c) { return leggi(record.constData(), c); }
// Writes a field: trimmed, encoded, cut to the width.
void scrivi(QByteArray &record, CampoP c, QStringView testo);

// The one-line form of a patient in the search lists: name (26), "  Tel. ",
// phone (15), "  CF: ", tax code (16), "  Tessera n. ", card (25), two blanks
// and the notes whole.
QString rigaRisultato(const QString &paziente, const QString &recapito, const QString &codFisc,
                      const QString &tessera, const QString &note);
QString rigaRisultato(const char *record);

// The ten search criteria, in the order of the search boxes.
constexpr int NumeroCriteri = 10;
extern const std::array<CampoP, NumeroCriteri> campiCriteri;
extern const std::array<const char *, NumeroCriteri> nomiCriteri; // txtPaziente ...

// A search: a criterion is in use when its box is not blank; a record is
// listed when at least as many criteria occur in it as are in use. Each
// criterion is the box's text, lowered A-Z but not trimmed, looked for
// anywhere in the field lowered the same way. A blank box is no criterion
// at all (Testo::chiaveCriterio).
class Ricerca
{
public:
    explicit Ricerca(const std::array<QString, NumeroCriteri> &caselle);
    int inUso() const { return m_inUso; }
    bool corrisponde(const char *record) const;

private:
    struct Chiave {
        CampoP campo;
        QByteArray byte; // Windows-1252, A-Z lowered
    };
    std::array<Chiave, NumeroCriteri> m_chiavi;
    int m_attive = 0; // keys that can occur at all (non-empty, representable)
    int m_inUso = 0;
};

} // namespace SchedaPaziente
