/*
 * Turns analysis records into one-line text and selects records for lists and summaries. riga
 * builds the display line straight from the record's counted CP1252 fields. Criteri keeps one
 * folded key per field and matches a record when every key is contained in its field. ricerca maps
 * the ten search boxes to their fields. Riepilogo adds a patient, an exam and an inclusive date
 * range. righe and perOgniRigaUguale scan a whole archive: the first collects the lines of the
 * chosen records, and the second calls back for each record whose line equals a chosen line.
 */
#include "analyses/RigaAnalisi.h"

#include "analyses/SchedaAnalisi.h"
#include "storage/Archivio.h"
#include "storage/Cp1252.h"
#include "storage/Formati.h"
#include "storage/ListaRighe.h"
#include "storage/Testo.h"
#include "storage/Tracciato.h"

#include <algorithm>
#include <string_view>

namespace RigaAnalisi {

namespace {
using A = TSchedaAnalisi;

const Tracciato &t() { return A::tracciato(); }

QString leggi(const char *record, CampoA c)
{
    // fromRawData wraps the record without copying it, so the record must stay alive for the whole
    // call.
    return SchedaAnalisi::leggi(QByteArray::fromRawData(record, Dimensione), c);
}

// A counted field's bytes, trimmed. Trimming on bytes is trimming on
// characters: in this code page the characters up to the blank are exactly
// the bytes up to 32.
struct Pezzo {
    const char *p;
    int n;
};

Pezzo pezzo(const Tracciato &t, const char *record, CampoA c)
{
    const int o = t.offset(c);
    const char *p = record + o + 1;
    // The field's first byte holds its length, capped at the field width, and the text starts at
    // the byte after it.
    int n = std::min<int>(static_cast<unsigned char>(record[o]), t.larghezza(c));
    while (n > 0 && static_cast<unsigned char>(*p) <= 32) {
        ++p;
        --n;
    }
    while (n > 0 && static_cast<unsigned char>(p[n - 1]) <= 32)
        --n;
    return {p, n};
}

QByteArrayView vista(Pezzo f) { return QByteArrayView(f.p, f.n); }

char16_t *testo(char16_t *w, std::u16string_view s) { return std::copy(s.begin(), s.end(), w); }

// The date key of the trimmed date d into k (at most 8 characters): its
// characters 7-10, 4-5 and 1-2, trimmed. Returns the key's length.
QStringView chiave(char16_t *k, QStringView d)
{
    // For a date shaped "AB/CD/EFGH" the key is "EFGHCDAB". A shorter date gives shorter or empty
    // parts, which mid allows, and the 8 key slots hold the 4 + 2 + 2 characters.
    qsizetype n = 0;
    for (QStringView parte : {d.mid(6, 4), d.mid(3, 2), d.mid(0, 2)})
        for (QChar c : parte)
            k[n++] = c.unicode();
    return Testo::trimVista(QStringView(k, n));
}
} // namespace

// campiCriteri and nomiCriteri run in parallel: entry i of each names the same search box and its
// record field.
const std::array<CampoA, NumeroCriteri> campiCriteri = {A::NumRef, A::DataRef,  A::Data,     A::Esame,
                                                        A::Risultato, A::UM,     A::Esito,    A::Commento,
                                                        A::Firmatario, A::Note};
const std::array<const char *, NumeroCriteri> nomiCriteri = {
    "txtNumRef", "txtDataRef", "txtData",     "txtEsame",      "txtRisultato",
    "txtUM",     "txtEsito",   "txtCommento", "txtFirmatario", "txtNote"};

QString chiaveData(QStringView data)
{
    char16_t k[8];
    return chiave(k, Testo::trimVista(data)).toString();
}

// Built straight from the record's bytes into the line: this runs once per
// record of every list and summary, so it allocates only the line itself.
QString riga(const char *record)
{
    const Tracciato &tr = t();
    const Pezzo data = pezzo(tr, record, A::Data), esito = pezzo(tr, record, A::Esito);
    char16_t d[16], k[8];
    // Each CP1252 byte decodes to one UTF-16 unit, so the decoded date has as many characters as
    // it had bytes.
    Cp1252::decodificaIn(QByteArrayView(data.p, data.n), d);
    const QStringView cod = chiave(k, QStringView(d, data.n));

    // The size adds each literal's length and each column's width in the order they are written,
    // plus the outcome's byte count, which decodes to the same number of units.
    QString r(5 + cod.size() + 8 + 10 + 2 + 28 + 10 + 20 + 6 + 14 + 7 + 20 + 2 + esito.n, Qt::Uninitialized);
    char16_t *w = reinterpret_cast<char16_t *>(r.data());
    w = testo(w, u"Cod. ");
    w = std::copy(cod.utf16(), cod.utf16() + cod.size(), w);
    w = testo(w, u"  Data: ");
    w = Cp1252::colonnaIn(w, vista(data), 10);
    w = testo(w, u"  ");
    w = Cp1252::colonnaIn(w, vista(pezzo(tr, record, A::Esame)), 28);
    w = testo(w, u"  Valore: ");
    w = Cp1252::colonnaIn(w, vista(pezzo(tr, record, A::Risultato)), 20);
    w = testo(w, u"  UM: ");
    w = Cp1252::colonnaIn(w, vista(pezzo(tr, record, A::UM)), 14);
    w = testo(w, u"  Rif. ");
    w = Cp1252::colonnaIn(w, vista(pezzo(tr, record, A::Rife)), 20);
    w = testo(w, u"  ");
    // The outcome comes last and is not padded, so the line ends where its text ends.
    Cp1252::decodificaIn(QByteArrayView(esito.p, esito.n), w);
    return r;
}

bool allarmante(const char *record) { return leggi(record, A::Allarme) == Flag::Si; }

Criteri::Criteri(const std::vector<std::pair<CampoA, QString>> &criteri)
{
    for (const auto &[campo, testo] : criteri) {
        QString chiave = Testo::chiaveCriterio(testo);
        // A blank box yields an empty key and is skipped, so it places no condition on the record.
        if (chiave.isEmpty())
            continue;
        ++m_inUso;
        m_chiavi.emplace_back(campo, std::move(chiave));
    }
}

bool Criteri::corrisponde(const char *record) const
{
    int trovati = 0;
    // Each key is searched with A-Z folding in its trimmed field.
    for (const auto &[campo, chiave] : m_chiavi)
        if (Testo::contieneAZ(Testo::trimVista(Campo::leggiContato(record + t().offset(campo),
                                                                    t().larghezza(campo))),
                              chiave))
            ++trovati;
    // A record matches only when every kept key was found, and with no keys every record matches.
    return trovati >= m_inUso;
}

Criteri ricerca(const std::array<QString, NumeroCriteri> &caselle)
{
    std::vector<std::pair<CampoA, QString>> c;
    // Box i is paired with campiCriteri[i], so the caselle array must follow the same order.
    for (int i = 0; i < NumeroCriteri; ++i)
        c.emplace_back(campiCriteri[i], caselle[i]);
    return Criteri(c);
}

// A blank codice fiscale or exam adds no condition, for example any exam of the patient is
// accepted.
Riepilogo::Riepilogo(const QString &codFisc, const QString &esame, const QDate &inizio, const QDate &fine)
    : m_criteri({{A::CodFisc, codFisc}, {A::Esame, esame}}), m_inizio(inizio), m_fine(fine)
{
}

Riepilogo::Esito Riepilogo::valuta(const char *record) const
{
    // The text criteria are checked first, so an unreadable date is reported only for records that
    // would otherwise count.
    if (!m_criteri.corrisponde(record))
        return Esito::Escluso;
    const QDate d = Formati::leggiData(leggi(record, A::Data));
    if (!d.isValid())
        return Esito::DataIlleggibile;
    // Both ends of the range are included.
    return m_inizio <= d && d <= m_fine ? Esito::Incluso : Esito::Escluso;
}

void righe(const QString &archivio, const std::function<bool(const char *)> &scelto, ListaRighe::Raccolta &out)
{
    TArchivio a;
    a.Apri(archivio, Dimensione);
    // Room is reserved for the lines already collected plus one per record of this archive.
    out.riserva(out.conta() + a.Conta());
    a.LeggiTutti([&](int, const char *record) {
        if (scelto(record))
            out.aggiungi(riga(record));
    });
    a.Chiudi();
}

void perOgniRigaUguale(const QString &archivio, const QString &scelta,
                       const std::function<void(const QByteArray &, int)> &f)
{
    const ListaRighe::RigaScelta cercata(scelta);
    TArchivio a;
    a.Apri(archivio, Dimensione);
    a.LeggiTutti([&](int i, const char *record) {
        // Each record's line is built again and compared with the chosen one. The callback gets a
        // copy of the record and its position counted from 1.
        if (cercata.corrisponde(riga(record)))
            f(QByteArray(record, Dimensione), i + 1);
    });
    a.Chiudi();
}

} // namespace RigaAnalisi
