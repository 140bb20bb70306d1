#include "analyses/RigaAnalisi.h"

#include "analyses/SchedaAnalisi.h"
#include "storage/Archivio.h"
#include "storage/Cp1252.h"
#include "storage/Formati.h"
#include "storage/ListaRighe.h"
#include "storage/Testo.h"
#include "storage/Tracciato.h"

namespace RigaAnalisi {

namespace {
using A = TSchedaAnalisi;

const Tracciato &t() { return A::tracciato(); }

QString leggi(const char *record, CampoA c)
{
    return SchedaAnalisi::leggi(QByteArray::fromRawData(record, Dimensione), c);
}

// The record's bytes up to the end of the outcome, decoded once: one
// character per byte, so a field's characters sit at its byte offsets.
constexpr int FineEsito = 436;

QStringView campo(QStringView testo, const char *record, CampoA c)
{
    const int o = t().offset(c);
    const int l = std::min<int>(static_cast<unsigned char>(record[o]), t().larghezza(c));
    return Testo::trimVista(testo.mid(o + 1, l));
}

void colonna(QString &r, QStringView testo, int larghezza)
{
    if (testo.size() >= larghezza) {
        r += testo.left(larghezza);
    } else {
        r += testo;
        r.resize(r.size() + larghezza - testo.size(), QLatin1Char(' '));
    }
}

// Appends the date key of the trimmed date d.
void chiave(QString &r, QStringView d)
{
    char16_t k[8];
    qsizetype n = 0;
    for (QStringView pezzo : {d.mid(6, 4), d.mid(3, 2), d.mid(0, 2)})
        for (QChar c : pezzo)
            k[n++] = c.unicode();
    r += Testo::trimVista(QStringView(k, n));
}

QString componi(QStringView data, QStringView esame, QStringView risultato, QStringView um, QStringView rife,
                QStringView esito)
{
    QString r;
    r.reserve(140 + esito.size());
    r += QLatin1String("Cod. ");
    chiave(r, data);
    r += QLatin1String("  Data: ");
    colonna(r, data, 10);
    r += QLatin1String("  ");
    colonna(r, esame, 28);
    r += QLatin1String("  Valore: ");
    colonna(r, risultato, 20);
    r += QLatin1String("  UM: ");
    colonna(r, um, 14);
    r += QLatin1String("  Rif. ");
    colonna(r, rife, 20);
    r += QLatin1String("  ");
    r += esito;
    return r;
}
} // namespace

const std::array<CampoA, NumeroCriteri> campiCriteri = {A::NumRef, A::DataRef,  A::Data,     A::Esame,
                                                        A::Risultato, A::UM,     A::Esito,    A::Commento,
                                                        A::Firmatario, A::Note};
const std::array<const char *, NumeroCriteri> nomiCriteri = {
    "txtNumRef", "txtDataRef", "txtData",     "txtEsame",      "txtRisultato",
    "txtUM",     "txtEsito",   "txtCommento", "txtFirmatario", "txtNote"};

QString chiaveData(QStringView data)
{
    QString k;
    chiave(k, Testo::trimVista(data));
    return k;
}

QString riga(const char *record)
{
    const QString testo = Cp1252::decodifica(QByteArrayView(record, FineEsito));
    return componi(campo(testo, record, A::Data), campo(testo, record, A::Esame),
                   campo(testo, record, A::Risultato), campo(testo, record, A::UM), campo(testo, record, A::Rife),
                   campo(testo, record, A::Esito));
}

bool allarmante(const char *record) { return leggi(record, A::Allarme) == Flag::Si; }

Criteri::Criteri(const std::vector<std::pair<CampoA, QString>> &criteri)
{
    for (const auto &[campo, testo] : criteri) {
        if (!Testo::vuotoTrim(testo))
            ++m_inUso;
        if (!testo.isEmpty())
            m_chiavi.emplace_back(campo, Testo::minuscoloAZ(testo));
    }
}

bool Criteri::corrisponde(const char *record) const
{
    int trovati = 0;
    for (const auto &[campo, chiave] : m_chiavi)
        if (Testo::contieneAZ(Testo::trimVista(Campo::leggiContato(record + t().offset(campo),
                                                                    t().larghezza(campo))),
                              chiave))
            ++trovati;
    return trovati >= m_inUso;
}

Criteri ricerca(const std::array<QString, NumeroCriteri> &caselle)
{
    std::vector<std::pair<CampoA, QString>> c;
    for (int i = 0; i < NumeroCriteri; ++i)
        c.emplace_back(campiCriteri[i], caselle[i]);
    return Criteri(c);
}

Riepilogo::Riepilogo(const QString &codFisc, const QString &esame, const QDate &inizio, const QDate &fine)
    : m_criteri({{A::CodFisc, codFisc}, {A::Esame, esame}}), m_inizio(inizio), m_fine(fine)
{
}

Riepilogo::Esito Riepilogo::valuta(const char *record) const
{
    if (!m_criteri.corrisponde(record))
        return Esito::Escluso;
    const QDate d = Formati::leggiData(leggi(record, A::Data));
    if (!d.isValid())
        return Esito::DataIlleggibile;
    return m_inizio <= d && d <= m_fine ? Esito::Incluso : Esito::Escluso;
}

void righe(const QString &archivio, const std::function<bool(const char *)> &scelto, QStringList &out)
{
    TArchivio a;
    a.Apri(archivio, Dimensione);
    out.reserve(out.size() + a.Conta());
    a.LeggiTutti([&](int, const char *record) {
        if (scelto(record))
            out << riga(record);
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
        if (cercata.corrisponde(riga(record)))
            f(QByteArray(record, Dimensione), i + 1);
    });
    a.Chiudi();
}

} // namespace RigaAnalisi
