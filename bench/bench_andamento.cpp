// The trend chart: load an archive of one patient and draw the chart of an
// exam with 2,000 values, beside reading the same bytes raw.
// Usage: bench_andamento [folder to keep the archive, a screenshot and the PDF in]
#include "analyses/Andamento.h"
#include "analyses/GraficoWidget.h"
#include "shell/Applicazione.h"
#include "shell/Messaggi.h"
#include "shell/OpenURL.h"
#include "storage/CartellaProgramma.h"
#include "storage/Schede.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using A = TSchedaAnalisi;

// Builds the archive in memory as valori days with two records a day, Glicemia then Emocromo, and
// both records of a day carry the same result, unit, reference and flags.
QByteArray archivio(int valori)
{
    // Glucose every few days over the years, a few other exams between.
    QByteArray tutto;
    // Reserves the exact final size, two records of A::Dimensione bytes for each value, so the
    // appends never reallocate.
    tutto.reserve(qsizetype(valori) * 2 * A::Dimensione);
    const Tracciato &t = A::tracciato();
    QDate giorno(2010, 1, 4);
    for (int i = 0; i < valori; ++i) {
        for (const char *esame : {"Glicemia", "Emocromo"}) {
            QByteArray b(A::Dimensione, '\0');
            Campo::scrivi(t, b, A::Paziente, u"Rossi Mario");
            Campo::scrivi(t, b, A::Esame, QString::fromLatin1(esame));
            Campo::scrivi(t, b, A::Data, giorno.toString(QStringLiteral("dd/MM/yyyy")));
            // The result cycles through 85 to 124, and every 97th index adds 60: i=0 gives 145,
            // which is out of range and raises the alarm; i=1 gives 122, out of range with no
            // alarm; i=97 gives 85+29+60=174.
            const int v = 85 + (i * 37) % 40 + (i % 97 == 0 ? 60 : 0);
            Campo::scrivi(t, b, A::Risultato, QString::number(v));
            Campo::scrivi(t, b, A::UM, u"mg/dL");
            Campo::scrivi(t, b, A::Rife, u"70 - 110");
            Campo::scrivi(t, b, A::Esito, v > 110 ? u"FUORI NORMA" : u"NELLA NORMA");
            Campo::scrivi(t, b, A::Allarme, Flag::testo(v > 140));
            tutto += b;
        }
        // Days advance by 1 to 5, from 1+(i*7)%5: i=0 moves one day, i=1 three days, i=2 five
        // days.
        giorno = giorno.addDays(1 + (i * 7) % 5);
    }
    return tutto;
}

double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

} // namespace

int main(int argc, char **argv)
{
    // Falls back to the offscreen platform unless one is already set, so the benchmark runs
    // without a display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Applicazione::prepara(app);
    Messaggi::registra(true);
    TMisc::registra(true);

    QTemporaryDir temporanea;
    const QString cartella = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporanea.path();
    // CartellaProgramma is given the folder with a trailing slash.
    CartellaProgramma::imposta(cartella + QLatin1Char('/'));
    const QString file = cartella + QStringLiteral("/Paziente_CF_RSSMRA50A01H501U.asl");
    constexpr int valori = 2000;
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(archivio(valori));
    }

    // The baseline reads the same archive's bytes once, with no parsing.
    QElapsedTimer t;
    t.start();
    {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        // The volatile store keeps the read and its size from being optimised away.
        volatile qsizetype n = f.readAll().size();
        (void)n;
    }
    const double grezzo = ms(t);

    TfrmAndamento d;
    t.restart();
    d.carica(file, QStringLiteral("Rossi Mario"), QStringLiteral("Glicemia"));
    const double carica = ms(t);
    d.show();
    QCoreApplication::processEvents();
    // One grab before the timer restarts keeps font loading out of the redraw figure.
    d.panGrafico->grab();  // first paint loads the fonts
    t.restart();
    constexpr int ridisegni = 20;
    QImage ultima;
    for (int i = 0; i < ridisegni; ++i) {
        // Each pass calls scegli with a new value (0, 50, … 950) before grabbing, and the image is
        // kept so each grab is fully produced.
        d.panGrafico->scegli(i * 50);
        ultima = d.panGrafico->grab().toImage();
    }
    // Average cost of one redraw over the 20 passes.
    const double ridisegno = ms(t) / ridisegni;

    std::printf("trend of %d values (%d records, %.1f MB)\n", valori, 2 * valori, QFile(file).size() / 1e6);
    std::printf("  raw read of the archive      %8.2f ms\n", grezzo);
    std::printf("  load archive + build trend   %8.2f ms\n", carica);
    std::printf("  one redraw of the chart      %8.2f ms\n", ridisegno);
    // Outputs are saved only when a folder is given; otherwise the temporary folder goes away with
    // the run.
    if (argc > 1) {
        d.grab().save(cartella + QStringLiteral("/andamento.png"));
        d.cmdPDF->click();
        std::printf("  screenshot and Andamento.pdf written to %s\n", qPrintable(cartella));
    }
    // MORVANTI_MOSTRA=1 leaves the screen open to look at it in a real window.
    if (qEnvironmentVariableIsSet("MORVANTI_MOSTRA"))
        return d.exec();
    return 0;
}
