/*
 * Builds the data for exam trend views from a patient's analysis archive. leggiArchivio copies
 * each record's trimmed fields into Analisi values. esami and tutti group those values by a key
 * that is trimmed with A-Z folded. costruisci takes the records of one key, sorts them by date and
 * takes the reference band from the most recent dated record with a readable range. It then splits
 * the records into drawable points and non-drawable ones, and picks the most frequent unit. The
 * righe functions and numero turn the results into text lines and numbers with a decimal comma.
 */
#include "analyses/ModelloAndamento.h"

#include "storage/Archivio.h"
#include "storage/Formati.h"
#include "storage/Schede.h"
#include "storage/Testo.h"

#include <QHash>
#include <algorithm>

namespace ModelloAndamento {

namespace {

using A = TSchedaAnalisi;

// " Glucosio " and "GLUCOSIO" give the same key, so they count as one exam.
QString chiave(const QString &esame) { return Testo::minuscoloAZ(Testo::trim(esame)); }

// Reads the counted field at its offset in the layout, limited to the field's width, and trims it.
QString campo(const char *record, int quale)
{
    const Tracciato &t = A::tracciato();
    return Testo::trim(Campo::leggiContato(record + t.offset(quale), t.larghezza(quale)));
}

// leftJustified pads to the width but does not cut longer text, which then pushes the following
// columns to the right.
QString colonna(const QString &testo, int larghezza) { return testo.leftJustified(larghezza, u' '); }

// The order of the exam list: list order, then by code.
bool precedeEsame(const QString &x, const QString &y)
{
    // When the list order calls two names equal, a plain string comparison breaks the tie, so the
    // sort order does not depend on the input order.
    const int c = Testo::confrontaLista(x, y);
    return c != 0 ? c < 0 : x < y;
}

} // namespace

QList<Analisi> leggiArchivio(const QString &percorso)
{
    QList<Analisi> tutte;
    TArchivio a;
    a.Apri(percorso, A::Dimensione);
    a.LeggiTutti([&](int, const char *r) {
        Analisi x;
        x.esame = campo(r, A::Esame);
        x.data = campo(r, A::Data);
        x.risultato = campo(r, A::Risultato);
        x.um = campo(r, A::UM);
        x.rife = campo(r, A::Rife);
        x.esito = campo(r, A::Esito);
        // The alarm is set only when the stored flag reads as 1.
        x.allarme = Flag::leggi(campo(r, A::Allarme)) == 1;
        tutte.append(x);
    });
    a.Chiudi();
    return tutte;
}

QStringList esami(const QList<Analisi> &archivio)
{
    // insert overwrites, so each key keeps the spelling of its last record in file order:
    // "GLUCOSIO" followed later by "Glucosio" lists as Glucosio.
    QHash<QString, QString> visti;  // folded key -> last spelling
    for (const Analisi &a : archivio) {
        const QString k = chiave(a.esame);
        if (!k.isEmpty())
            visti.insert(k, Testo::trim(a.esame));
    }
    // The hash gives its values in no fixed order, and the sort below fixes it.
    QStringList lista = visti.values();
    std::sort(lista.begin(), lista.end(), precedeEsame);
    return lista;
}

Andamento costruisci(const QList<Analisi> &archivio, const QString &esame)
{
    Andamento r;
    // An empty or blank exam name matches no record and gives an empty Andamento.
    const QString k = chiave(esame);
    QList<Misura> tutte;
    for (const Analisi &a : archivio) {
        if (k.isEmpty() || chiave(a.esame) != k)
            continue;
        // This is overwritten on each match, so the name kept is the spelling of the last matching
        // record in file order.
        r.esame = Testo::trim(a.esame);
        Misura m;
        m.dataTesto = a.data;
        m.data = Formati::leggiData(a.data);
        m.risultato = a.risultato;
        m.valore = ValoriEsame::leggiValore(a.risultato);
        m.um = a.um;
        m.rife = a.rife;
        m.esito = a.esito;
        m.allarme = a.allarme;
        tutte.append(m);
    }
    // Date order; results of the same day keep the order they were recorded in.
    std::stable_sort(tutte.begin(), tutte.end(), [](const Misura &x, const Misura &y) {
        // Records with an unreadable date go after all the dated ones. Two unreadable dates
        // compare equal, so they keep their file order.
        if (x.data.isValid() != y.data.isValid())
            return x.data.isValid();
        return x.data < y.data;
    });

    // The search runs from the latest date backwards and skips undated records. The first readable
    // range wins, and if none is found the band keeps its default value.
    for (auto it = tutte.crbegin(); it != tutte.crend(); ++it) {
        if (!it->data.isValid())
            continue;
        const ValoriEsame::Intervallo i = ValoriEsame::leggiIntervallo(it->rife);
        if (i.letto) {
            r.banda = i;
            r.testoBanda = it->rife;
            break;
        }
    }

    QHash<QString, int> unita;
    QString unitaPiuFrequente;
    int volte = 0;
    for (Misura &m : tutte) {
        // A record with an unreadable date or value is kept, already in date order, to be listed
        // as not drawn.
        if (!m.data.isValid() || !m.valore.letto) {
            r.nonRappresentati.append(m);
            continue;
        }
        // Each point is judged against the single band chosen above, not against the range written
        // on its own record.
        m.fuori = ValoriEsame::fuoriIntervallo(m.valore, r.banda);
        r.punti.append(m);
        if (!m.um.isEmpty()) {
            // Ties go to the most recent unit.
            const int n = ++unita[m.um];
            // Because of >=, a later unit that reaches the same count takes over: mg/dl, mg/dl,
            // mmol/l, mmol/l gives mmol/l.
            if (n >= volte) {
                volte = n;
                unitaPiuFrequente = m.um;
            }
        }
    }
    r.unita = unitaPiuFrequente;
    return r;
}

QList<Andamento> tutti(const QList<Analisi> &archivio)
{
    QHash<QString, QList<Analisi>> gruppi; // folded key -> its records, in file order
    for (const Analisi &a : archivio) {
        const QString k = chiave(a.esame);
        if (!k.isEmpty())
            gruppi[k].append(a);
    }
    QList<Andamento> r;
    r.reserve(gruppi.size());
    // Each group is passed with its folded key as the exam. costruisci matches every record of the
    // group and names the trend with the last spelling, which is the same name esami() would show.
    for (auto it = gruppi.cbegin(); it != gruppi.cend(); ++it)
        r.append(costruisci(it.value(), it.key()));
    std::sort(r.begin(), r.end(),
              [](const Andamento &x, const Andamento &y) { return precedeEsame(x.esame, y.esame); });
    return r;
}

QStringList righeNonRappresentati(const Andamento &a)
{
    QStringList righe;
    if (a.nonRappresentati.isEmpty())
        return righe;
    const qsizetype n = a.nonRappresentati.size();
    // The header uses the singular wording only when exactly one result is not drawn.
    righe << QStringLiteral("Non rappresentati: %1 %2").arg(n).arg(n == 1 ? QStringLiteral("risultato non numerico")
                                                                          : QStringLiteral("risultati non numerici"));
    for (const Misura &m : a.nonRappresentati) {
        const QString data = m.dataTesto.isEmpty() ? QStringLiteral("(senza data)") : m.dataTesto;
        // A value is quoted so blanks inside it can be seen, and an empty one shows as (vuoto).
        const QString valore = m.risultato.isEmpty() ? QStringLiteral("(vuoto)") : QLatin1Char('"') + m.risultato + QLatin1Char('"');
        righe << data + QStringLiteral(": ") + valore + (m.data.isValid() ? QString() : QStringLiteral(" - data non leggibile"));
    }
    return righe;
}

QStringList righeTabella(const Andamento &a)
{
    QStringList righe;
    righe << colonna(QStringLiteral("Data"), 12) + colonna(QStringLiteral("Risultato"), 20)
                 + colonna(QStringLiteral("Unità"), 16) + QStringLiteral("Esito");
    for (const Misura &m : a.punti) {
        QString esito = m.esito;
        // An alarm is added to the stored outcome. The out-of-band note is used only when the
        // stored outcome is empty.
        if (m.allarme)
            esito += esito.isEmpty() ? QStringLiteral("ALLARME") : QStringLiteral(" - ALLARME");
        else if (m.fuori && esito.isEmpty())
            esito = QStringLiteral("fuori intervallo");
        righe << colonna(m.dataTesto, 12) + colonna(m.risultato, 20) + colonna(m.um, 16) + esito;
    }
    return righe;
}

// 12.5 becomes "12.5000", then "12.5" and finally "12,5". 3.0 loses its zeros and the point and
// becomes "3". A tiny negative value that prints as "-0.0000" becomes "0".
QString numero(double valore)
{
    QString s = QString::number(valore, 'f', 4);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s.replace(u'.', u',');
}

} // namespace ModelloAndamento
