#include "analyses/RigaAnalisi.h"

#include "storage/Archivio.h"
#include "storage/Formati.h"
#include "storage/ListaRighe.h"
#include "storage/Testo.h"
#include "storage/Tracciato.h"

namespace RigaAnalisi {

namespace {
using A = TSchedaAnalisi;

const Tracciato &t() { return A::tracciato(); }

void colonna(QString &r, const QString &testo, int larghezza)
{
    if (testo.size() >= larghezza) {
        r += QStringView(testo).left(larghezza);
    } else {
        r += testo;
        r += QString(larghezza - testo.size(), QLatin1Char(' '));
    }
}
} // namespace

const std::array<CampoA, NumeroCriteri> campiCriteri = {A::NumRef, A::DataRef,  A::Data,     A::Esame,
                                                        A::Risultato, A::UM,     A::Esito,    A::Commento,
                                                        A::Firmatario, A::Note};
const std::array<const char *, NumeroCriteri> nomiCriteri = {
    "txtNumRef", "txtDataRef", "txtData",     "txtEsame",      "txtRisultato",
    "txtUM",     "txtEsito",   "txtCommento", "txtFirmatario", "txtNote"};

QString leggi(const char *record, CampoA c)
{
    return Testo::trim(Campo::leggiContato(record + t().offset(c), t().larghezza(c)));
}

QString chiaveData(QStringView data)
{
    const QString t = Testo::trim(data);
    const QStringView d(t);
    QString k;
    k.reserve(8);
    k += d.mid(6, 4);
    k += d.mid(3, 2);
    k += d.mid(0, 2);
    return Testo::trim(k);
}

QString riga(const QString &data, const QString &esame, const QString &risultato, const QString &um,
             const QString &rife, const QString &esito)
{
    const QString d = Testo::trim(data);
    const QString e = Testo::trim(esito);
    QString r;
    r.reserve(140 + e.size());
    r += QLatin1String("Cod. ");
    r += chiaveData(d);
    r += QLatin1String("  Data: ");
    colonna(r, d, 10);
    r += QLatin1String("  ");
    colonna(r, Testo::trim(esame), 28);
    r += QLatin1String("  Valore: ");
    colonna(r, Testo::trim(risultato), 20);
    r += QLatin1String("  UM: ");
    colonna(r, Testo::trim(um), 14);
    r += QLatin1String("  Rif. ");
    colonna(r, Testo::trim(rife), 20);
    r += QLatin1String("  ");
    r += e;
    return r;
}

QString riga(const char *record)
{
    return riga(leggi(record, A::Data), leggi(record, A::Esame), leggi(record, A::Risultato), leggi(record, A::UM),
                leggi(record, A::Rife), leggi(record, A::Esito));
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
        if (Testo::contieneAZ(leggi(record, campo), chiave))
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
