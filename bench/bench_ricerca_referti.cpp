// Report search over a generated year archive of 20,000 reports (about
// 546 MB): from the file to the filled list on the real search window,
// beside a raw scan of the same file's bytes in the same run. Also the
// emergency list, the export grid and the mapping of a chosen line back to
// its report. The archive is written in a temporary folder and removed.
//
//   bench_ricerca_referti [reports [existing .ref file to use instead]]
#include "reports/ElencoReferti.h"
#include "reports/ExpReferti.h"
#include "reports/LettoreReferti.h"
#include "reports/RefertiEmergenze.h"
#include "reports/Referti.h"
#include "reports/SchedaReferto.h"
#include "reports/TrovaReferti.h"
#include "shell/Applicazione.h"
#include "shell/GrigliaEsportazione.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "shell/Schermi.h"
#include "storage/CartellaProgramma.h"

#include "bench/Misure.h"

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

using R = TSchedaReferto;

namespace {
// 16 surnames, drawn with bound 16 in genera.
const char *cognomi[] = {"Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci",
                         "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Costa", "Giordano"};
// 10 first names, drawn with bound 10.
const char *nomi[] = {"Mario", "Giulia", "Luca", "Anna", "Marco", "Sara", "Paolo", "Chiara", "Andrea", "Elena"};
// Six report types, drawn with bound 6.
const char *tipi[] = {"Visita specialistica", "Ecografia addominale completa con studio doppler",
                      "Elettrocardiogramma", "Visita domiciliare urgente", "Controllo post operatorio",
                      "Certificato medico sportivo"};
// Four doctors, used for both the requesting doctor and the reporting doctor.
const char *medici[] = {"Dr. Neri", "Dr.ssa Verdi", "Dr. Bruni", "Dr.ssa Galli"};
// Five ASL codes, drawn with bound 5.
const char *asl[] = {"RM1", "RM2", "MI3", "NA1", "TO4"};

// One of the first n strings of v; n must match the array's length.
QString caso(QRandomGenerator &g, const char *const *v, int n) { return QString::fromUtf8(v[g.bounded(n)]); }

// parole words from a 16-word list, each followed by a space, e.g. two words give "dolore senza "
// with the trailing space.
QString testoLungo(QRandomGenerator &g, int parole)
{
    static const char *p[] = {"paziente", "riferisce", "dolore", "addominale", "da", "tre", "giorni", "senza",
                              "febbre", "esame", "obiettivo", "nella", "norma", "si", "consiglia", "riposo"};
    QString s;
    for (int i = 0; i < parole; ++i)
        s += QString::fromLatin1(p[g.bounded(16)]) + QLatin1Char(' ');
    return s;
}

// Writes quanti report records, truncating the file. The same set of fields is written into r for
// every record, and the order of the g.bounded calls fixes all their values.
void genera(const QString &percorso, int quanti)
{
    // A fixed seed, so every run writes the same archive.
    QRandomGenerator g(20250312);
    QFile f(percorso);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray r(R::Dimensione, '\0');
    for (int i = 0; i < quanti; ++i) {
        auto s = [&](R::Campo c, const QString &t) { SchedaReferto::scrivi(r, c, t); };
        s(R::StudioMedico, QStringLiteral("Studio Medico Associato"));
        s(R::IntRigo02, QStringLiteral("Via Roma 1 - 00100 Roma"));
        // The invoice number counts through the year, e.g. i = 0 gives 1/2025.
        s(R::NumFatt, QStringLiteral("%1/2025").arg(i + 1));
        // Day 1 to 28 and month 1 to 12 of 2025, a date that exists in every month.
        s(R::Data, QStringLiteral("%1/%2/2025").arg(1 + g.bounded(28), 2, 10, QLatin1Char('0'))
                       .arg(1 + g.bounded(12), 2, 10, QLatin1Char('0')));
        s(R::Luogo, QStringLiteral("Roma"));
        s(R::OraInizio, QStringLiteral("09:30"));
        s(R::EstremiRic, QStringLiteral("Prot. %1").arg(g.bounded(100000)));
        s(R::MedicoRic, caso(g, medici, 4));
        s(R::Tipologia, caso(g, tipi, 6));
        s(R::Importo, QStringLiteral("%1,00").arg(g.bounded(300)));
        s(R::Paziente, caso(g, cognomi, 16) + QLatin1Char(' ') + caso(g, nomi, 10));
        // Three padded digits, e.g. 7 gives RSSMRA80A01H007U, so there are at most 1000 distinct
        // codes.
        s(R::CodFisc, QStringLiteral("RSSMRA80A01H%1U").arg(g.bounded(1000), 3, 10, QLatin1Char('0')));
        // Card numbers from 80380000 to 80479999.
        s(R::Tessera, QString::number(80380000 + g.bounded(100000)));
        s(R::Asl, caso(g, asl, 5));
        s(R::Pagamento, QStringLiteral("Contanti"));
        s(R::MedicoRef, caso(g, medici, 4));
        // Six long text sections of 100 to 499 words each; these hold most of each record's text.
        for (R::Campo c : {R::Sintomi, R::Referto, R::Esami, R::Interventi, R::Farmaci, R::Diagnosi})
            s(c, testoLungo(g, 100 + g.bounded(400)));
        // One report in twenty is an emergency.
        s(R::Emergenza, g.bounded(20) == 0 ? QStringLiteral("S\u00EC") : QStringLiteral("No"));
        f.write(r);
    }
}

// Each criterion has the form objectName=text. The part before the first = names a QLineEdit on
// the window and the rest is its text, e.g. txtData=/2025. Only btnCercaClick is timed; scelta
// gets the middle line of the result.
qint64 ricerca(const QStringList &criteri, int &righe, QString &scelta)
{
    TfrmTrovaReferti w;
    w.lblMemory->setText(QStringLiteral("referti"));
    for (const QString &c : criteri)
        w.findChild<QLineEdit *>(c.section(QLatin1Char('='), 0, 0))->setText(c.section(QLatin1Char('='), 1));
    QElapsedTimer t;
    t.start();
    w.btnCercaClick();
    const qint64 ns = t.nsecsElapsed();
    righe = w.lstRecords->conta();
    // The middle line, e.g. riga(10000) when there are 20,000 lines.
    scelta = w.lstRecords->riga(righe / 2);
    return ns;
}

// Times the emergency window's show, which fills its list, and then hides the window.
qint64 emergenze(int &righe)
{
    TfrmRefertiEmergenze w;
    QElapsedTimer t;
    t.start();
    w.show(); // fills the list
    const qint64 ns = t.nsecsElapsed();
    righe = w.lstRecords->conta();
    w.hide();
    return ns;
}

// Times the export window's show, which fills its grid; the row count comes from the grid's model.
qint64 griglia(int &righe)
{
    TfrmExpReferti w;
    QElapsedTimer t;
    t.start();
    w.show(); // fills the grid
    const qint64 ns = t.nsecsElapsed();
    righe = w.grdRecords->model()->rowCount();
    w.hide();
    return ns;
}

} // namespace

using namespace Misure;

int main(int argc, char **argv)
{
    // Offscreen unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Applicazione::prepara(app);
    Messaggi::registra(true);
    // The report count comes from the first argument, or is 20,000 without one.
    const int quanti = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;
    // Fewer runs than the other searches, since each run reads the whole archive.
    const int volte = 5;

    QTemporaryDir dir;
    CartellaProgramma::imposta(dir.path());
    const QString archivio = CartellaProgramma::file(QStringLiteral("2025.ref"));
    // An optional second argument names an existing .ref file to use in place of a generated one.
    const QString esistente = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // The report screen is registered with Schermi and pointed at the archive before any search
    // window is built; dimenticaTutti drops the registration before scheda goes out of scope.
    TfrmReferti scheda;
    Schermi::registra(&scheda);
    scheda.lblFile->setText(archivio);
    QElapsedTimer tg;
    tg.start();
    // With an existing file, a link at the archive path takes the place of generation; the printed
    // count is still quanti, and the time shown is the time of the link.
    if (esistente.isEmpty())
        genera(archivio, quanti);
    else
        QFile::link(esistente, archivio);
    std::printf("archive: %d reports, %lld bytes, generated in %.0f ms\n", quanti, QFile(archivio).size(),
                tg.elapsed() * 1.0);

    scriviSulDisco();
    scansioneGrezza(archivio); // warm the page cache
    const Misura grezza = misura(volte, [&] { return scansioneGrezza(archivio); });

    int rNessuno = 0, rTre = 0, rDieci = 0, rEmerg = 0, rGriglia = 0, consegnati = 0;
    QString scelta, sceltaTre;
    // Keeps scelta from the no-criteria search, since its middle line is the one sceltaM maps
    // back.
    const Misura nessuno = misura(volte, [&] { return ricerca({}, rNessuno, scelta); });
    // sceltaTre takes the middle lines of the three-criteria and ten-criteria runs; nothing reads
    // it afterwards.
    const Misura tre = misura(volte, [&] {
        return ricerca({"txtPaziente=ross", "txtData=2025", "txtMedicoRef=dr"}, rTre, sceltaTre);
    });
    const QStringList dieci = {"txtNumFatt=/", "txtTipologia=i", "txtPaziente=a", "txtCodFisc=rss",
                               "txtData=/2025", "txtEstremiRic=prot", "txtMedicoRic=dr", "txtTessera=80",
                               "txtAsl=r", "txtMedicoRef=neri"};
    const Misura conDieci = misura(volte, [&] { return ricerca(dieci, rDieci, sceltaTre); });
    const Misura emerg = misura(volte, [&] { return emergenze(rEmerg); });
    const Misura grid = misura(volte, [&] { return griglia(rGriglia); });
    // Times mapping the chosen line back to its report. The callback counts what scegli delivers,
    // and the count is reset each run, so the printed number belongs to one run.
    const Misura sceltaM = misura(volte, [&] {
        QElapsedTimer t;
        t.start();
        consegnati = 0;
        LettoreReferti::scegli(archivio, scelta, [&](const QByteArray &, int) { ++consegnati; });
        return t.nsecsElapsed();
    });

    // The 5 in the header is literal and must follow volte.
    std::printf("\n%-48s %10s %10s %8s\n", "measure (5 runs)", "min ms", "median ms", "lines");
    std::printf("%-48s %10.1f %10.1f %8s\n", "raw scan: read + memchr of the whole file", ms(grezza.minimo),
                ms(grezza.mediano), "-");
    std::printf("%-48s %10.1f %10.1f %8d\n", "search, no criteria (every report)", ms(nessuno.minimo),
                ms(nessuno.mediano), rNessuno);
    std::printf("%-48s %10.1f %10.1f %8d\n", "search, three criteria", ms(tre.minimo), ms(tre.mediano), rTre);
    std::printf("%-48s %10.1f %10.1f %8d\n", "search, all ten criteria", ms(conDieci.minimo),
                ms(conDieci.mediano), rDieci);
    std::printf("%-48s %10.1f %10.1f %8d\n", "emergency list shown", ms(emerg.minimo), ms(emerg.mediano), rEmerg);
    std::printf("%-48s %10.1f %10.1f %8d\n", "export grid filled", ms(grid.minimo), ms(grid.mediano), rGriglia);
    std::printf("%-48s %10.1f %10.1f %8d\n", "chosen line mapped back (double click)", ms(sceltaM.minimo),
                ms(sceltaM.mediano), consegnati);
    // Median ratios with two decimals, e.g. 600 ms over a 500 ms scan prints 1.20x.
    std::printf("\nratio to the raw scan (median): search no criteria %.2fx, three %.2fx, ten %.2fx\n",
                double(nessuno.mediano) / grezza.mediano, double(tre.mediano) / grezza.mediano,
                double(conDieci.mediano) / grezza.mediano);
    Schermi::dimenticaTutti();
    // Resets the program folder while dir is still alive.
    CartellaProgramma::imposta(QString());
    return 0;
}
