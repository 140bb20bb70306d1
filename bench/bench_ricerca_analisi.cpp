// Analysis search over a generated archive of 50,000 analyses of one
// patient: from the file to the filled, sorted list on the real search
// window, with no criteria (every line) and with one criterion, beside a
// raw scan of the same file's bytes.
#include "analyses/AnalisiCliniche.h"
#include "analyses/RigaAnalisi.h"
#include "analyses/TrovaAnalisi.h"
#include "shell/Applicazione.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "app/Instradamento.h"
#include "bench/Misure.h"
#include "shell/Schermi.h"
#include "storage/Archivio.h"
#include "storage/CartellaProgramma.h"
#include "storage/ListaRighe.h"
#include "summary/MenuRiepLavoro.h"
#include "summary/RiepLavoro.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using A = TSchedaAnalisi;

namespace {
// Sixteen exam names; genera picks one with g.bounded(16), so adding or removing a name needs that
// bound changed to match.
const char *esami[] = {"Glicemia", "Colesterolo totale", "Colesterolo HDL", "Trigliceridi", "Azotemia",
                       "Creatinina", "Emocromo completo con formula leucocitaria", "Emoglobina glicata",
                       "Transaminasi GOT", "Transaminasi GPT", "Sodio", "Potassio", "TSH", "Ferritina",
                       "Vitamina D", "PSA totale"};
// Seven units, drawn with g.bounded(7) in genera; the bound must follow the array's length.
const char *unita[] = {"mg/dl", "mmol/l", "U/l", "ng/ml", "%", "mUI/l", "10^3/ul"};

// Writes text into field c of the raw record r through the analysis record layout, so genera only
// has to name fields.
void scrivi(QByteArray &r, A::Campo c, const QString &t) { Campo::scrivi(A::tracciato(), r, c, t); }

// Writes quanti fixed-size analysis records back to back, truncating any file already at percorso.
// The order of the g.bounded calls fixes every value, so moving or adding a call changes every
// record after it.
void genera(const QString &percorso, int quanti)
{
    // A fixed seed, so every run builds the same archive and timings compare from run to run.
    QRandomGenerator g(20140407);
    QFile f(percorso);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray r(A::Dimensione, '\0');
    for (int i = 0; i < quanti; ++i) {
        // Zeroes the buffer before each record, so nothing from the previous record, such as a
        // comment, is left in a field this one writes empty or shorter.
        r.fill('\0');
        // Day 1 to 28 and month 1 to 12 give a date that exists in every month; the year runs from
        // 1990 to 2024, e.g. 07/03/2001.
        const QString data = QStringLiteral("%1/%2/%3")
                                 .arg(1 + g.bounded(28), 2, 10, QLatin1Char('0'))
                                 .arg(1 + g.bounded(12), 2, 10, QLatin1Char('0'))
                                 .arg(1990 + g.bounded(35));
        // About one record in six is out of range; the flag sets Esito and, for half of those
        // records, Allarme.
        const bool fuori = g.bounded(6) == 0;
        scrivi(r, A::Paziente, QStringLiteral("Rossi Mario"));
        scrivi(r, A::CodFisc, QStringLiteral("RSSMRA80A01H501U"));
        // Eight consecutive analyses share a reference: i = 0 to 7 give R-0, and i = 8 gives R-1.
        scrivi(r, A::NumRef, QStringLiteral("R-%1").arg(i / 8));
        scrivi(r, A::DataRef, data);
        scrivi(r, A::Data, data);
        scrivi(r, A::Esame, QString::fromUtf8(esami[g.bounded(16)]));
        // A result from 0 to 399 with one digit after a decimal comma, e.g. 123,4.
        scrivi(r, A::Risultato, QString::number(g.bounded(400)) + QStringLiteral(",") + QString::number(g.bounded(10)));
        scrivi(r, A::UM, QString::fromUtf8(unita[g.bounded(7)]));
        scrivi(r, A::Rife, QStringLiteral("%1 - %2").arg(g.bounded(50)).arg(100 + g.bounded(100)));
        scrivi(r, A::Esito, fuori ? QStringLiteral("FUORI NORMA") : QStringLiteral("NELLA NORMA"));
        // One record in four carries a comment; the others write an empty string.
        scrivi(r, A::Commento, g.bounded(4) == 0 ? QStringLiteral("Ripetere tra tre mesi") : QString());
        scrivi(r, A::Firmatario, QStringLiteral("Dott. Bianchi"));
        scrivi(r, A::Allarme, fuori && g.bounded(2) ? QStringLiteral("S\u00EC") : QStringLiteral("No"));
        f.write(r);
    }
}

// The lines of the latest search's list, kept so main can reuse the no-criteria result after
// timing it.
QStringList ultimeRighe;

// Times one search on a new search window. Only btnCercaClick is inside the timer; the count and
// the lines are read after it. An empty esito leaves the outcome box empty, which is the
// no-criteria case.
qint64 ricerca(const QString &esito, int &righe)
{
    // A new window for each run, so no list is carried over from the run before.
    TfrmTrovaAnalisi w;
    w.lblMemory->setText(QStringLiteral("analisicliniche"));
    w.txtEsito->setText(esito);
    QElapsedTimer t;
    t.start();
    w.btnCercaClick();
    const qint64 ns = t.nsecsElapsed();
    righe = w.lstRecords->conta();
    ultimeRighe = w.lstRecords->righe();
    return ns;
}

// The results summary of one year of the same archive: the real summary
// window filled as it is shown, from the request screen's fields.
qint64 riepilogo(const QString &archivio, int &righe)
{
    // The request screen is shared, so its fields are set before the summary window is built from
    // it: the patient's fiscal code, no exam, and all of 2014, one of the 35 years the generated
    // dates span.
    TfrmMenuRiepLavoro *m = Schermi::menuRiepLavoro();
    m->txtCodFisc->setText(QStringLiteral("RSSMRA80A01H501U"));
    m->txtEsame->clear();
    m->lblDataInizio->setText(QStringLiteral("01/01/2014"));
    m->lblDataFine->setText(QStringLiteral("31/12/2014"));
    m->lblFile->setText(archivio);
    TfrmRiepLavoro w(m);
    QElapsedTimer t;
    t.start();
    // Only show is timed, since the window fills its list as it is shown.
    w.show();
    const qint64 ns = t.nsecsElapsed();
    righe = w.lstRecords->conta();
    return ns;
}

} // namespace

using namespace Misure;

int main(int argc, char **argv)
{
    // Offscreen unless the caller chose a platform, so the run needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Applicazione::prepara(app);
    Messaggi::registra(true);
    // An optional first argument sets the record count; text that is not a number reads as 0.
    const int quanti = argc > 1 ? QByteArray(argv[1]).toInt() : 50000;
    const int volte = 11; // a busy machine varies: the median of many

    // The program folder is a temporary directory, which is removed with dir when main returns.
    QTemporaryDir dir;
    CartellaProgramma::imposta(dir.path());
    Schermi::crea();
    const QString archivio = CartellaProgramma::file(QStringLiteral("Paziente_CF_RSSMRA80A01H501U.asl"));
    Schermi::analisiCliniche()->lblFile->setText(archivio);
    QElapsedTimer tg;
    tg.start();
    genera(archivio, quanti);
    std::printf("archive: %d analyses, %lld bytes, generated in %.0f ms\n", quanti, QFile(archivio).size(),
                tg.elapsed() * 1.0);

    scriviSulDisco();
    scansioneGrezza(archivio); // warm the page cache
    // misura gets each run's nanoseconds from the lambda; the table prints its minimo and mediano.
    const Misura grezza = misura(volte, [&] { return scansioneGrezza(archivio); });
    int righeTutte = 0, righeFuori = 0;
    const Misura tutte = misura(volte, [&] { return ricerca(QString(), righeTutte); });
    // Copied right after the no-criteria runs, before the outcome runs below overwrite
    // ultimeRighe.
    const QStringList tutteLeRighe = ultimeRighe;
    QStringList inOrdineDiFile; // the lines as the search builds them, before sorting
    {
        // The block keeps the archive object alive for this one pass; LeggiTutti hands each record
        // to the lambda, which builds the lines in file order.
        TArchivio a;
        a.Apri(archivio, TSchedaAnalisi::Dimensione);
        a.LeggiTutti([&](int, const char *record) { inOrdineDiFile << RigaAnalisi::riga(record); });
    }
    // Times ListaRighe::ordina alone, on the lines in file order.
    const Misura ordinamento = misura(volte, [&] {
        QStringList r = inOrdineDiFile;
        // After the copy, r shares its data with inOrdineDiFile. Detaching here makes the deep
        // copy before the timer starts, so the copy is not counted and the source stays unsorted
        // for the next run.
        r.detach();
        QElapsedTimer t;
        t.start();
        ListaRighe::ordina(r);
        return t.nsecsElapsed();
    });
    // Reads with a filter that keeps every record and then takes the collected lines; ordinate is
    // assigned so that prendi falls inside the timing.
    const Misura costruzione = misura(volte, [&] {
        ListaRighe::Raccolta r;
        QElapsedTimer t;
        t.start();
        RigaAnalisi::righe(archivio, [](const char *) { return true; }, r);
        const QStringList ordinate = r.prendi();
        return t.nsecsElapsed();
    });
    // The same reading with a filter that keeps no record, which leaves only the cost of reading.
    const Misura lettura = misura(volte, [&] {
        ListaRighe::Raccolta r;
        QElapsedTimer t;
        t.start();
        RigaAnalisi::righe(archivio, [](const char *) { return false; }, r);
        return t.nsecsElapsed();
    });
    // One list is reused across runs; each run times imposta on the same file-order lines, which
    // the table calls sort and model.
    ListaFissa lista;
    const Misura riempimento = misura(volte, [&] {
        QElapsedTimer t;
        t.start();
        lista.imposta(inOrdineDiFile, true);
        return t.nsecsElapsed();
    });
    const Misura fuori = misura(volte, [&] { return ricerca(QStringLiteral("fuori"), righeFuori); });
    int righeAnno = 0;
    const Misura anno = misura(volte, [&] { return riepilogo(archivio, righeAnno); });

    // The 11 in the header is written out by hand and must follow volte.
    std::printf("\n%-46s %10s %10s %8s\n", "measure (11 runs)", "min ms", "median ms", "lines");
    std::printf("%-46s %10.1f %10.1f %8s\n", "raw scan: read + memchr of the file", ms(grezza.minimo),
                ms(grezza.mediano), "-");
    std::printf("%-46s %10.1f %10.1f %8d\n", "search list fill, no criteria (every line)", ms(tutte.minimo),
                ms(tutte.mediano), righeTutte);
    std::printf("%-46s %10.1f %10.1f %8d\n", "  of which: reading, building, sorting as read", ms(costruzione.minimo),
                ms(costruzione.mediano), int(tutteLeRighe.size()));
    std::printf("%-46s %10.1f %10.1f %8s\n", "    of which: reading the records", ms(lettura.minimo),
                ms(lettura.mediano), "-");
    std::printf("%-46s %10.1f %10.1f %8d\n", "  sorting the same lines after the reading", ms(ordinamento.minimo),
                ms(ordinamento.mediano), int(tutteLeRighe.size()));
    std::printf("%-46s %10.1f %10.1f %8d\n", "  the same lines into the list (sort and model)", ms(riempimento.minimo),
                ms(riempimento.mediano), int(tutteLeRighe.size()));
    std::printf("%-46s %10.1f %10.1f %8d\n", "search list fill, outcome \"fuori\"", ms(fuori.minimo),
                ms(fuori.mediano), righeFuori);
    std::printf("%-46s %10.1f %10.1f %8d\n", "results summary of 2014, shown", ms(anno.minimo), ms(anno.mediano),
                righeAnno);
    // Ratios of medians, e.g. a 300 ms search over a 20 ms raw scan prints 15.0x.
    std::printf("\nratio to the raw scan (median): every line %.1fx, one criterion %.1fx\n",
                double(tutte.mediano) / grezza.mediano, double(fuori.mediano) / grezza.mediano);
    // Screens are destroyed and the program folder reset while app and dir are still alive.
    Schermi::distruggi();
    CartellaProgramma::imposta(QString());
    return 0;
}
