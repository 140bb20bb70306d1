/*
 * Holds the part of the results summary that needs no widgets: the day and month pick lists built
 * once, the conversion of a month name into its date part, the ordered checks that turn a
 * Richiesta into an Esito, and the scan of an analysis archive that collects the matching lines.
 * controlla stops at the first failing check. carica catches std::exception and reports it through
 * errore.
 */
#include "summary/RichiestaRiepilogo.h"

#include "analyses/RigaAnalisi.h"
#include "analyses/SchedaAnalisi.h"
#include "storage/Archivio.h"
#include "storage/Formati.h"
#include "storage/Testo.h"

namespace RichiestaRiepilogo {

namespace {
const QString dopoData = QStringLiteral("Per poter visualizzare il riepilogo \u00E8 necessario indicare una data valida.");
} // namespace

const QStringList &giorni()
{
    // Built on the first call and kept: 1 becomes "01", 31 stays "31".
    static const QStringList g = [] {
        QStringList l;
        for (int i = 1; i <= 31; ++i)
            l << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        return l;
    }();
    return g;
}

const QStringList &mesi()
{
    static const QStringList m = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                  "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    return m;
}

bool giornoValido(const QString &testo) { return giorni().contains(Testo::trim(testo)); }

QString numeroMese(const QString &testo)
{
    // Both sides are lowered A-Z, so "MARZO" and "Marzo" both give "/03/"; an unknown name gives
    // an empty string, so the joined date has no month part.
    const QString m = Testo::minuscoloAZ(Testo::trim(testo));
    for (int i = 0; i < 12; ++i)
        if (m == Testo::minuscoloAZ(mesi()[i]))
            return QStringLiteral("/%1/").arg(i + 1, 2, 10, QLatin1Char('0'));
    return {};
}

Esito controlla(const Richiesta &r)
{
    Esito e;
    // Each refusal fills three fields of e and returns it, so dates built by earlier steps stay in
    // the result.
    auto rifiuta = [&](bool avviso, const QString &messaggio, Campo campo) {
        e.avviso = avviso;
        e.messaggio = messaggio;
        e.campo = campo;
        return e;
    };
    // Checks the length of the text as typed, which must be exactly four characters; "202" is
    // refused and the focus goes to the year.
    if (r.anno.size() != 4)
        return rifiuta(true, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."), Campo::Anno);
    if (Testo::vuotoTrim(r.codFisc))
        return rifiuta(true, QStringLiteral("Attenzione: indicare il codice fiscale del paziente."), Campo::CodFisc);
    // A blank box was caught above, so this message is only for a wrong length or wrong
    // characters.
    if (r.codFisc.size() != 16 || !SchedaAnalisi::codiceFiscaleValido(r.codFisc))
        return rifiuta(true,
                       QStringLiteral("Attenzione: indicare il codice fiscale del paziente utilizzando 16 caratteri "
                                      "alfanumerici."),
                       Campo::CodFisc);
    // The four lists are checked in screen order and the first blank one is reported; each entry
    // refers to a string of r.
    const struct {
        const QString &testo;
        Campo campo;
        const char16_t *messaggio;
    } liste[] = {
        {r.giornoInizio, Campo::GiornoInizio,
         u"Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."},
        {r.meseInizio, Campo::MeseInizio,
         u"Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."},
        {r.giornoFine, Campo::GiornoFine,
         u"Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."},
        {r.meseFine, Campo::MeseFine,
         u"Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."},
    };
    for (const auto &l : liste)
        if (Testo::vuotoTrim(l.testo))
            return rifiuta(true, QString::fromUtf16(l.messaggio), l.campo);

    // Joins day, month part and year: "15", "Marzo" and "2024" give "15/03/2024", which
    // Formati::leggiData must turn into a valid date.
    e.dataInizio = Testo::trim(r.giornoInizio) + numeroMese(r.meseInizio) + Testo::trim(r.annoInizio);
    e.inizio = Formati::leggiData(e.dataInizio);
    if (!e.inizio.isValid())
        return rifiuta(false,
                       QStringLiteral("Attenzione: la data ") + e.dataInizio +
                           QStringLiteral(" di inizio intervallo non esiste.\n\r\n\r") + dopoData,
                       Campo::GiornoInizio);
    e.dataFine = Testo::trim(r.giornoFine) + numeroMese(r.meseFine) + Testo::trim(r.annoFine);
    e.fine = Formati::leggiData(e.dataFine);
    if (!e.fine.isValid())
        return rifiuta(false,
                       QStringLiteral("Attenzione: la data ") + e.dataFine +
                           QStringLiteral(" di fine intervallo non esiste.\n\r\n\r") + dopoData,
                       Campo::GiornoFine);
    // Equal dates pass, so a one-day interval is allowed; Nessuno keeps the focus in place.
    if (e.inizio > e.fine)
        return rifiuta(false,
                       QStringLiteral("Attenzione: la data di fine intervallo (") + e.dataFine +
                           QStringLiteral(") non pu\u00F2 essere anteriore a quella di inizio intervallo (") +
                           e.dataInizio +
                           QStringLiteral(").\n\r\n\rPer poter visualizzare il riepilogo \u00E8 necessario indicare "
                                          "un intervallo di tempo valido."),
                       Campo::Nessuno);
    e.valida = true;
    return e;
}

Caricamento carica(const QString &archivio, const QString &codFisc, const QString &esame, const QDate &inizio,
                   const QDate &fine)
{
    Caricamento c;
    // The criteria are built once and then applied to every record in file order.
    const RigaAnalisi::Riepilogo scelta(codFisc, esame, inizio, fine);
    try {
        TArchivio a;
        a.Apri(archivio, TSchedaAnalisi::Dimensione);
        a.LeggiTutti([&](int, const char *record) {
            switch (scelta.valuta(record)) {
            case RigaAnalisi::Riepilogo::Esito::Incluso:
                c.righe << RigaAnalisi::riga(record);
                break;
            case RigaAnalisi::Riepilogo::Esito::DataIlleggibile:
                ++c.dateIlleggibili;
                break;
            case RigaAnalisi::Riepilogo::Esito::Escluso:
                break;
            }
        });
        a.Chiudi();
    } catch (const std::exception &) {
        c.errore = true;
    }
    return c;
}

QString avvisoDateIlleggibili(int quanti)
{
    // A count of one gets the singular message; any other count is written into the plural one.
    if (quanti == 1)
        return QStringLiteral("Attenzione: una scheda del paziente non \u00E8 stata inclusa nel riepilogo perch\u00E9 "
                              "la data del prelievo non \u00E8 leggibile.\n\r\n\rPer includerla, aprire la scheda "
                              "nell'applicazione Analisi Cliniche e indicare di nuovo la data del prelievo.");
    return QStringLiteral("Attenzione: %1 schede del paziente non sono state incluse nel riepilogo perch\u00E9 la "
                          "data del prelievo non \u00E8 leggibile.\n\r\n\rPer includerle, aprire le schede "
                          "nell'applicazione Analisi Cliniche e indicare di nuovo la data del prelievo.")
        .arg(quanti);
}

} // namespace RichiestaRiepilogo
