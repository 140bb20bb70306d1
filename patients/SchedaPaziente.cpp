/*
 * Reads and writes the trimmed fields of a patient record through the layout from
 * TSchedaPaziente::tracciato, formats the one-line search result, and runs the multi-criteria
 * search. Each field is counted: a length byte followed by up to larghezza bytes in Windows-1252.
 * The QString form of rigaRisultato pads each column by cutting and left-justifying. The byte form
 * builds the same line straight from the record into a preallocated string. Ricerca encodes each
 * non-blank criterion once, then tests records byte by byte without decoding them.
 */
#include "patients/SchedaPaziente.h"

#include "storage/Cp1252.h"
#include "storage/Testo.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace SchedaPaziente {

const std::array<Controllo, 30> controlli = {{
    {"txtPaziente", TSchedaPaziente::Paziente},         {"txtDataNasc", TSchedaPaziente::DataNasc},
    {"txtComuneNasc", TSchedaPaziente::ComuneNasc},     {"txtProvNasc", TSchedaPaziente::ProvNasc},
    {"txtSesso", TSchedaPaziente::Sesso},               {"txtRecapito", TSchedaPaziente::Recapito},
    {"txtIndirizzoRes", TSchedaPaziente::IndirizzoRes}, {"txtProvRes", TSchedaPaziente::ProvRes},
    {"txtComuneRes", TSchedaPaziente::ComuneRes},       {"txtCapRes", TSchedaPaziente::CapRes},
    {"txtProfessione", TSchedaPaziente::Professione},   {"txtASL", TSchedaPaziente::ASL},
    {"txtTelCasa", TSchedaPaziente::TelCasa},           {"txtTelUff", TSchedaPaziente::TelUff},
    {"txtTelCel", TSchedaPaziente::TelCel},             {"txtFax", TSchedaPaziente::Fax},
    {"txtEmail", TSchedaPaziente::Email},               {"txtCodFisc", TSchedaPaziente::CodFisc},
    {"txtTessera", TSchedaPaziente::Tessera},           {"txtGruppo", TSchedaPaziente::Gruppo},
    {"txtPartitaIva", TSchedaPaziente::PartitaIva},     {"txtVaccinazioni", TSchedaPaziente::Vaccinazioni},
    {"txtPatologie", TSchedaPaziente::Patologie},       {"txtAllergie", TSchedaPaziente::Allergie},
    {"txtFarmaci", TSchedaPaziente::Farmaci},           {"txtInterventi", TSchedaPaziente::Interventi},
    {"txtProtesi", TSchedaPaziente::Protesi},           {"txtHandicap", TSchedaPaziente::Handicap},
    {"txtQuestioni", TSchedaPaziente::Questioni},       {"txtNote", TSchedaPaziente::Note},
}};

// campiCriteri and nomiCriteri are parallel: entry i of each belongs to search box i.
const std::array<CampoP, NumeroCriteri> campiCriteri = {
    TSchedaPaziente::Paziente, TSchedaPaziente::ComuneRes, TSchedaPaziente::PartitaIva, TSchedaPaziente::CodFisc, TSchedaPaziente::ASL,
    TSchedaPaziente::Tessera,  TSchedaPaziente::Patologie, TSchedaPaziente::Farmaci,    TSchedaPaziente::Questioni, TSchedaPaziente::Note};

const std::array<const char *, NumeroCriteri> nomiCriteri = {
    "txtPaziente", "txtComuneRes", "txtPartitaIva", "txtCodFisc",   "txtASL",
    "txtTessera",  "txtPatologie", "txtFarmaci",    "txtQuestioni", "txtNote"};

namespace {
const Tracciato &t() { return TSchedaPaziente::tracciato(); }

QString colonna(const QString &testo, int larghezza)
{
    // Cuts to the width, then pads with blanks. "Rossi" at width 8 gives "Rossi   ", and a
    // 30-character name at width 26 loses its last 4 characters.
    return testo.left(larghezza).leftJustified(larghezza, QLatin1Char(' '));
}

// Only ASCII A-Z is lowered, so accented capitals keep their case and "È" never matches "è".
inline char giu(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }

// The significant bytes of a counted field, without the blanks (bytes of
// code 32 or less, the same characters in Windows-1252) at either end.
QByteArrayView significativi(const char *record, CampoP c)
{
    const char *p = record + t().offset(c);
    // The length byte is capped at the field width. A stored length of 40 in a 30-byte field reads
    // 30 bytes.
    int l = std::min<int>(static_cast<unsigned char>(p[0]), t().larghezza(c));
    const char *a = p + 1;
    // Trims the left end first, then the right end. An all-blank field ends with l = 0 and gives
    // an empty view.
    while (l > 0 && static_cast<unsigned char>(*a) <= 32) {
        ++a;
        --l;
    }
    while (l > 0 && static_cast<unsigned char>(a[l - 1]) <= 32)
        --l;
    return QByteArrayView(a, l);
}

bool contiene(QByteArrayView campo, const QByteArray &chiave)
{
    const qsizetype k = chiave.size();
    // The key must not be empty; Ricerca stores only non-empty keys. The key is already lowered,
    // so only the field bytes are lowered here: key "ros" matches "ROSSI" at i = 0.
    const char primo = chiave[0];
    // Stops where fewer than k bytes remain, so a key longer than the field never matches.
    for (qsizetype i = 0; i + k <= campo.size(); ++i) {
        if (giu(campo[i]) != primo)
            continue;
        qsizetype j = 1;
        while (j < k && giu(campo[i + j]) == chiave[j])
            ++j;
        if (j == k)
            return true;
    }
    return false;
}
} // namespace

QString leggi(const char *record, CampoP c)
{
    return Testo::trim(Campo::leggiContato(record + t().offset(c), t().larghezza(c)));
}

void scrivi(QByteArray &record, CampoP c, QStringView testo)
{
    Campo::scrivi(t(), record, c, Testo::trim(testo));
}

QString rigaRisultato(const QString &paziente, const QString &recapito, const QString &codFisc,
                      const QString &tessera, const QString &note)
{
    QString r;
    // The fixed part is exactly 26+7+15+6+16+13+25+2 = 110 characters, to which the notes are
    // added.
    r.reserve(110 + note.size());
    r += colonna(paziente, 26);
    r += QLatin1String("  Tel. ");
    r += colonna(recapito, 15);
    r += QLatin1String("  CF: ");
    r += colonna(codFisc, 16);
    r += QLatin1String("  Tessera n. ");
    r += colonna(tessera, 25);
    r += QLatin1String("  ");
    r += note;
    return r;
}

namespace {
char16_t *testoIn(char16_t *w, std::u16string_view s) { return std::copy(s.begin(), s.end(), w); }
} // namespace

// The same line built straight from the record's bytes: every search lists
// it for each patient, so it allocates only the line itself. Trimming the
// bytes is trimming the characters (the characters up to the blank are the
// bytes up to 32 in this code page).
QString rigaRisultato(const char *record)
{
    const QByteArrayView note = significativi(record, TSchedaPaziente::Note);
    // The same 110 characters plus one for each note byte, since Windows-1252 decodes each byte to
    // one UTF-16 unit. It is left uninitialized because every position is written below.
    QString r(26 + 7 + 15 + 6 + 16 + 13 + 25 + 2 + note.size(), Qt::Uninitialized);
    char16_t *w = reinterpret_cast<char16_t *>(r.data());
    w = Cp1252::colonnaIn(w, significativi(record, TSchedaPaziente::Paziente), 26);
    w = testoIn(w, u"  Tel. ");
    w = Cp1252::colonnaIn(w, significativi(record, TSchedaPaziente::Recapito), 15);
    w = testoIn(w, u"  CF: ");
    w = Cp1252::colonnaIn(w, significativi(record, TSchedaPaziente::CodFisc), 16);
    w = testoIn(w, u"  Tessera n. ");
    w = Cp1252::colonnaIn(w, significativi(record, TSchedaPaziente::Tessera), 25);
    w = testoIn(w, u"  ");
    Cp1252::decodificaIn(note, w);
    return r;
}

Ricerca::Ricerca(const std::array<QString, NumeroCriteri> &caselle)
{
    for (int i = 0; i < NumeroCriteri; ++i) {
        const QString chiave = Testo::chiaveCriterio(caselle[i]);
        if (chiave.isEmpty())
            continue;
        // Every non-blank box counts as in use, even when it gets no key. With two boxes filled
        // and one holding a character outside the code page, inUso is 2 but only 1 key is active,
        // so no record can match.
        ++m_inUso;
        // A text the code page cannot hold never occurs in a stored field.
        bool rappresentabile = true;
        for (QChar ch : chiave)
            rappresentabile = rappresentabile && Cp1252::rappresentabile(ch);
        if (!rappresentabile)
            continue;
        // Keys are packed at the front of m_chiavi; only the first m_attive entries are valid.
        m_chiavi[m_attive++] = {campiCriteri[i], Cp1252::codifica(chiave)};
    }
}

bool Ricerca::corrisponde(const char *record) const
{
    int trovati = 0;
    for (int i = 0; i < m_attive; ++i)
        if (contiene(significativi(record, m_chiavi[i].campo), m_chiavi[i].byte))
            ++trovati;
    // Since trovati ≤ m_attive ≤ m_inUso, this holds only when every criterion in use occurs. With
    // no criterion in use it is 0 >= 0, so every record matches.
    return trovati >= m_inUso;
}

} // namespace SchedaPaziente
