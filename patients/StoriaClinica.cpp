/*
 * Gathers one patient's history. leggi walks every year archive listed by ArchiviAnnuali, and
 * leggiAnno scans each one by reading two identity fields per record and the whole record only on
 * a match. leggi then reads the patient's analysis archive and folds it into one Esame per exam.
 * Progress and cancellation share one callback: cancellation unwinds as the private Interrotta
 * exception, while an ErroreArchivio only marks that archive as unreadable. The remaining
 * functions format fixed-column lines, counts and messages for the screen and the print.
 */
#include "patients/StoriaClinica.h"

#include "analyses/SchedaAnalisi.h"
#include "reports/ArchiviAnnuali.h"
#include "reports/ElencoReferti.h"
#include "reports/LettoreReferti.h"
#include "reports/SchedaReferto.h"
#include "storage/Archivio.h"
#include "storage/Formati.h"
#include "storage/Testo.h"

#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace StoriaClinica {

using R = TSchedaReferto;

namespace {

// Comparison key: trimmed, then A-Z folded, so " abc " and "ABC" give the same key.
QString chiave(QStringView testo) { return Testo::minuscoloAZ(Testo::trimVista(testo)); }

// The field trimmed, padded with blanks to its width or cut to it.
QString colonna(const QString &testo, int larghezza)
{
    // Truncation is on: colonna("abc", 5) gives "abc  " and colonna("abcdef", 4) gives "abcd".
    return Testo::trim(testo).leftJustified(larghezza, QLatin1Char(' '), true);
}

// Records between two reports of progress.
constexpr int Passo = 2048;

// Thrown to unwind the scan once the progress callback says stop; only leggi catches it.
struct Interrotta {};

QString plurale(qsizetype n, const char *uno, const char *molti)
{
    // plurale(1, "anno", "anni") gives "1 anno"; plurale(0, "anno", "anni") gives "0 anni".
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? uno : molti);
}

} // namespace

// ---- whose reports ----------------------------------------------------------

Paziente::Paziente(const QString &nome, const QString &codFisc)
    : m_nome(Testo::trim(nome)), m_codFisc(Testo::trim(codFisc)), m_chiaveNome(chiave(nome)),
      m_chiaveCodFisc(chiave(codFisc))
{
}

bool Paziente::suo(QStringView nomeReferto, QStringView codFiscReferto) const
{
    const QString cf = chiave(codFiscReferto);
    // Whenever both sides carry a codice fiscale, it alone decides, even when the names differ.
    if (!m_chiaveCodFisc.isEmpty() && !cf.isEmpty())
        return cf == m_chiaveCodFisc;
    // An empty name never matches, so a patient with neither field owns no report.
    return !m_chiaveNome.isEmpty() && chiave(nomeReferto) == m_chiaveNome;
}

// ---- reading ----------------------------------------------------------------

void leggiAnno(const Paziente &paziente, int anno, const QString &percorso, QList<Referto> &referti,
               const std::function<bool(int, int)> &avanti)
{
    // Whose report it is sits in two neighbouring fields: only those are
    // read from every record, the whole record only for his reports.
    LettoreReferti lettore({R::Paziente, R::CodFisc});
    // Stays 0 until scorri reports the record count; testoAvanzamento shows no percentage while it
    // is 0.
    int totale = 0;
    lettore.scorri(
        percorso, [&](int n) { totale = n; },
        [&](int i, const char *chi) {
            // Progress is reported at record 0 and every 2048th record. A false answer aborts the
            // scan and keeps the reports appended so far; with no callback there is no check at
            // all.
            if (avanti && i % Passo == 0 && !avanti(i, totale))
                throw Interrotta{};
            if (!paziente.suo(SchedaReferto::leggi(chi, R::Paziente), SchedaReferto::leggi(chi, R::CodFisc)))
                return;
            // Fetched only for matching records; every other record is read for its two identity
            // fields alone.
            const QByteArray &record = lettore.intero(i);
            Referto x;
            x.anno = anno;
            x.archivio = percorso;
            // Stored 1-based; leggiRecord subtracts one when reading the record back.
            x.posizione = i + 1;
            x.data = Testo::trim(SchedaReferto::leggi(record, R::Data));
            x.numero = Testo::trim(SchedaReferto::leggi(record, R::NumFatt));
            x.tipologia = Testo::trim(SchedaReferto::leggi(record, R::Tipologia));
            x.medicoRic = Testo::trim(SchedaReferto::leggi(record, R::MedicoRic));
            x.emergenza = ElencoReferti::emergenza(record.constData());
            referti.append(x);
        });
}

Storia leggi(const Paziente &paziente, const Avanzamento &avanti)
{
    Storia s;
    const QList<ArchiviAnnuali::Archivio> archivi = ArchiviAnnuali::elenco();
    const int quanti = int(archivi.size());
    try {
        for (int k = 0; k < quanti; ++k) {
            const ArchiviAnnuali::Archivio &a = archivi[k];
            // Wraps the record progress into a Fase carrying this archive's name and its 1-based
            // number. With no callback the reading always continues.
            auto passo = [&](int fatti, int totale) {
                return !avanti || avanti(Fase{a.nome, k + 1, quanti, fatti, totale});
            };
            // Asked at the start of each archive, before any of its records are read.
            if (!passo(0, 0))
                throw Interrotta{};
            // Only ErroreArchivio is caught per archive. Interrotta passes through to the outer
            // catch and ends the whole reading.
            try {
                leggiAnno(paziente, a.anno, a.percorso, s.referti, passo);
            } catch (const ErroreArchivio &) {
                // The reports read before the failure stay in the history.
                s.nonLeggibili << a.nome;
            }
        }
        const QString analisi = SchedaAnalisi::percorsoArchivio(paziente.codFisc());
        // A patient without a result has no archive, and none is created.
        if (!analisi.isEmpty() && QFileInfo::exists(analisi)) {
            // Here numero is quanti + 1, which exceeds archivi; testoAvanzamento takes that as the
            // analysis phase.
            if (avanti && !avanti(Fase{QFileInfo(analisi).fileName(), quanti + 1, quanti, 0, 0}))
                throw Interrotta{};
            // Set before parsing, so the path stays recorded even when the archive fails to parse.
            s.archivioAnalisi = analisi;
            try {
                s.esami = StoriaClinica::esami(ModelloAndamento::leggiArchivio(analisi));
            } catch (const ErroreArchivio &) {
                s.nonLeggibili << QFileInfo(analisi).fileName();
            }
        }
    } catch (const Interrotta &) {
        // An interrupted Storia keeps everything read so far, and its reports are still sorted
        // below.
        s.interrotta = true;
    }
    ordina(s.referti);
    return s;
}

QByteArray leggiRecord(const Referto &referto)
{
    // Opening a missing archive would create it: a vanished one is a failure.
    if (!QFileInfo(referto.archivio).isFile())
        throw ErroreArchivio("archivio dei referti mancante");
    TArchivio a;
    a.Apri(referto.archivio, R::Dimensione);
    // posizione is 1-based, while Leggi takes the 0-based index: position 1 reads record 0.
    a.Leggi(referto.posizione - 1);
    QByteArray r = a.buffer();
    a.Chiudi();
    return r;
}

void ordina(QList<Referto> &referti)
{
    // Each date is parsed once per report rather than in every comparison. Pointers are sorted so
    // that reports are copied only once, in the final pass.
    struct Chiave {
        QDate data;
        const Referto *r;
    };
    std::vector<Chiave> k;
    k.reserve(referti.size());
    for (const Referto &r : referti)
        k.push_back({Formati::leggiData(r.data), &r});
    std::stable_sort(k.begin(), k.end(), [](const Chiave &x, const Chiave &y) {
        // Dated reports come before undated ones, then the newer date, the later year and the
        // later record. Two reports of the same day in the same year at positions 4 and 9 put 9
        // first.
        if (x.data.isValid() != y.data.isValid())
            return x.data.isValid();
        if (x.data != y.data)
            return x.data > y.data;
        if (x.r->anno != y.r->anno)
            return x.r->anno > y.r->anno;
        return x.r->posizione > y.r->posizione;
    });
    QList<Referto> ordinati;
    ordinati.reserve(referti.size());
    for (const Chiave &c : k)
        ordinati.append(*c.r);
    referti = std::move(ordinati);
}

QList<Esame> esami(const QList<ModelloAndamento::Analisi> &archivio)
{
    using ModelloAndamento::Misura;
    QList<Esame> r;
    for (const ModelloAndamento::Andamento &a : ModelloAndamento::tutti(archivio)) {
        // The latest result: the trend keeps the drawn values and the others
        // apart, each in date order (undated ones last).
        const Misura *ultima = a.punti.isEmpty() ? nullptr : &a.punti.last();
        for (const Misura &m : a.nonRappresentati)
            if (m.data.isValid() && (!ultima || !(m.data < ultima->data)))
                ultima = &m;
        // Reached only when there are no drawn points and every undrawn result is undated; the
        // last of them is taken.
        if (!ultima && !a.nonRappresentati.isEmpty())
            ultima = &a.nonRappresentati.last();
        Esame e;
        e.esame = a.esame;
        // Counts drawn and undrawn results together.
        e.risultati = int(a.punti.size() + a.nonRappresentati.size());
        if (ultima) {
            e.risultato = ultima->risultato;
            e.um = ultima->um;
            e.data = ultima->dataTesto;
            // A result with no reference text of its own falls back to the trend's band text.
            e.rife = ultima->rife.isEmpty() ? a.testoBanda : ultima->rife;
            e.fuori = ultima->fuori;
            e.allarme = ultima->allarme;
        }
        r.append(e);
    }
    return r;
}

int Storia::anni() const
{
    QSet<int> visti;
    for (const Referto &r : referti)
        visti.insert(r.anno);
    // Counts distinct years among the reports found, not the archives read.
    return int(visti.size());
}

int Storia::analisi() const
{
    int n = 0;
    for (const Esame &e : esami)
        n += e.risultati;
    return n;
}

// ---- lines ------------------------------------------------------------------

QString intestazioneReferti()
{
    // Widths match riga(Referto): 10, 4, 15, 30 and 9 with two-blank gaps. "  Anno  " covers the
    // gap, the 4-wide year and the next gap.
    return colonna(QStringLiteral("Data"), 10) + QStringLiteral("  Anno  ") + colonna(QStringLiteral("Numero"), 15)
           + QStringLiteral("  ") + colonna(QStringLiteral("Tipologia prestazione"), 30) + QStringLiteral("  ")
           + colonna(QStringLiteral("Emergenza"), 9) + QStringLiteral("  Medico richiedente");
}

QString riga(const Referto &r)
{
    return colonna(r.data, 10) + QStringLiteral("  ") + colonna(QString::number(r.anno), 4) + QStringLiteral("  ")
           + colonna(r.numero, 15) + QStringLiteral("  ") + colonna(r.tipologia, 30) + QStringLiteral("  ")
           + colonna(r.emergenza ? QStringLiteral("EMERGENZA") : QString(), 9) + QStringLiteral("  ") + r.medicoRic;
}

QString intestazioneEsami()
{
    // The first four widths, 28, 24, 10 and 22, match riga(Esame).
    return colonna(QStringLiteral("Esame"), 28) + QStringLiteral("  ") + colonna(QStringLiteral("Ultimo risultato"), 24)
           + QStringLiteral("  ") + colonna(QStringLiteral("Data"), 10) + QStringLiteral("  ")
           + colonna(QStringLiteral("Valori di riferimento"), 22) + QStringLiteral("  N.  Segnalazione");
}

QString riga(const Esame &e)
{
    QString valore = e.risultato;
    if (!e.um.isEmpty())
        valore += QLatin1Char(' ') + e.um;
    QString segno;
    // Both flags give the combined text; with neither flag the last column stays empty.
    if (e.allarme && e.fuori)
        segno = QStringLiteral("ALLARME, FUORI INTERVALLO");
    else if (e.allarme)
        segno = QStringLiteral("ALLARME");
    else if (e.fuori)
        segno = QStringLiteral("FUORI INTERVALLO");
    return colonna(e.esame, 28) + QStringLiteral("  ") + colonna(valore, 24) + QStringLiteral("  ")
           + colonna(e.data, 10) + QStringLiteral("  ") + colonna(e.rife, 22) + QStringLiteral("  ")
           + QString::number(e.risultati).rightJustified(3, QLatin1Char(' ')) + QStringLiteral("  ") + segno;
}

QString conteggio(const Storia &s)
{
    const QString referti = s.referti.isEmpty()
                                ? QStringLiteral("Nessun referto")
                                : plurale(s.referti.size(), "referto", "referti") + QStringLiteral(" in ")
                                      + plurale(s.anni(), "anno", "anni");
    const QString analisi = s.esami.isEmpty() ? QStringLiteral("nessuna analisi")
                                              : plurale(s.analisi(), "analisi", "analisi") + QStringLiteral(" di ")
                                                    + plurale(s.esami.size(), "esame", "esami");
    return referti + QStringLiteral(", ") + analisi;
}

QString testoAvanzamento(const Fase &f)
{
    // numero beyond archivi marks the analysis phase that leggi reports.
    if (f.numero > f.archivi)
        return QStringLiteral("Lettura delle analisi cliniche (%1)...").arg(f.archivio);
    QString t =
        QStringLiteral("Lettura dei referti: archivio %1 (%2 di %3)").arg(f.archivio).arg(f.numero).arg(f.archivi);
    // qint64 keeps fatti * 100 from overflowing int: 30000 of 120000 records gives "25%".
    if (f.totale > 0)
        t += QStringLiteral(", %1%").arg(qint64(f.fatti) * 100 / f.totale);
    return t + QStringLiteral("...");
}

QString testoNonLeggibili(const QStringList &nomi)
{
    if (nomi.isEmpty())
        return {};
    if (nomi.size() == 1)
        return QStringLiteral("Attenzione: l'archivio %1 non risulta leggibile per intero; la storia mostra quanto "
                              "\u00E8 stato possibile leggere.")
            .arg(nomi.first());
    return QStringLiteral("Attenzione: gli archivi %1 non risultano leggibili per intero; la storia mostra quanto "
                          "\u00E8 stato possibile leggere.")
        .arg(nomi.join(QStringLiteral(", ")));
}

QString titolo(const Paziente &p)
{
    return QStringLiteral("Storia clinica di ") + (p.nome().isEmpty() ? p.codFisc() : p.nome());
}

QStringList righeStampa(const Paziente &p, const Storia &s, const QStringList &intestazioneStudio,
                        const QString &data)
{
    QStringList r;
    for (const QString &rigo : intestazioneStudio)
        if (!Testo::vuotoTrim(rigo))
            r << Testo::trim(rigo);
    if (!r.isEmpty())
        r << QString();
    QString chi = QStringLiteral("Paziente: ") + p.nome();
    if (!p.codFisc().isEmpty())
        chi += QStringLiteral("   Codice fiscale: ") + p.codFisc();
    r << chi;
    r << QStringLiteral("Storia clinica al ") + data + QStringLiteral(": ") + conteggio(s);
    if (!s.nonLeggibili.isEmpty())
        r << testoNonLeggibili(s.nonLeggibili);
    r << QString() << QStringLiteral("REFERTI") << intestazioneReferti();
    for (const Referto &x : s.referti)
        r << riga(x);
    r << QString() << QStringLiteral("ANALISI CLINICHE") << intestazioneEsami();
    for (const Esame &x : s.esami)
        r << riga(x);
    return r;
}

} // namespace StoriaClinica
