// Printing a long list: lay out and write a 5,000-line list as PDF through
// the list print, beside writing the same lines to a plain text file.
// Usage: bench_stampa_lista [folder to keep the files in]
#include "printing/Disegni.h"
#include "printing/Report.h"
#include "printing/ServizioStampa.h"
#include "printing/StampaLista.h"
#include "shell/Applicazione.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

// Builds n fixed-width lines numbered from 1: a name left-aligned in 40 characters, a birth date,
// a town in 30, a code and a phone number. For example, i = 1 gives COGNOME1 NOME1 and 02/02/1931.
QStringList righe(int n)
{
    // Lines shaped like a patient search result: fixed-width columns.
    QStringList r;
    r.reserve(n);
    for (int i = 1; i <= n; ++i)
        r << QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(QStringLiteral("COGNOME%1 NOME%2").arg(i).arg(i % 97), -40)
                 .arg(QStringLiteral("%1/%2/19%3").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(30 + i % 70))
                 .arg(QStringLiteral("COMUNE DI PROVA %1").arg(i % 500), -30)
                 .arg(QStringLiteral("RSSMRA80A01H%1U").arg(i % 1000, 3, 10, QLatin1Char('0')))
                 .arg(QStringLiteral("333 %1").arg(i, 7, 10, QLatin1Char('0')));
    return r;
}

// Nanoseconds since start or restart, converted to milliseconds.
double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

} // namespace

int main(int argc, char **argv)
{
    // Keeps the caller's platform if one is set, and uses offscreen otherwise.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Applicazione::prepara(app);
    Applicazione::completa(app);

    QTemporaryDir temporanea;
    // A folder given as the first argument keeps the PDF and the text file; otherwise both go in
    // the temporary folder and are removed at exit.
    const QString cartella = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporanea.path();
    const QString pdf = cartella + QStringLiteral("/lista.pdf");
    const QString txt = cartella + QStringLiteral("/lista.txt");
    constexpr int quante = 5000;
    const QStringList lista = righe(quante);

    // Warm-up: fonts are loaded on the first print.
    ServizioStampa::destinazionePdf(pdf);
    // Ten lines only; this print is not timed.
    StampaLista::stampa(nullptr, QStringLiteral("Riepilogo pazienti"), lista.mid(0, 10));

    QElapsedTimer t;
    t.start();
    Report report(Disegni::riepilogoDati());
    // Timed alone: the layout of the whole list into the report's pages, which are counted just
    // below.
    StampaLista::prepara(report, QStringLiteral("Riepilogo pazienti"), lista);
    const double tPrepara = ms(t);
    const int pagine = int(report.preparato().pagine.size());

    t.restart();
    // Paints and writes the report that is already prepared, so this time leaves out the layout.
    ServizioStampa::esportaPdf(report, ServizioStampa::impostazioniPdf(report, pdf));
    const double tPdf = ms(t);

    t.restart();
    // Layout and PDF together in one call, as a list is printed.
    StampaLista::stampa(nullptr, QStringLiteral("Riepilogo pazienti"), lista);
    const double tTutto = ms(t);

    t.restart();
    {
        // The block ends before the time is taken, so the stream's flush and the file's close fall
        // inside the measure.
        QFile f(txt);
        f.open(QIODevice::WriteOnly);
        QTextStream out(&f);
        // A title line first, then one line for each entry, all ending in CRLF.
        out << QStringLiteral("Riepilogo pazienti\r\n");
        for (const QString &r : lista)
            out << r << QStringLiteral("\r\n");
    }
    const double tTesto = ms(t);

    std::printf("List print of %d lines: %d pages, PDF %.1f KiB\n", quante, pagine, QFileInfo(pdf).size() / 1024.0);
    std::printf("  layout (prepare)            %9.1f ms\n", tPrepara);
    std::printf("  paint and write PDF         %9.1f ms\n", tPdf);
    std::printf("  whole list print to PDF     %9.1f ms\n", tTutto);
    std::printf("  baseline: plain text file   %9.1f ms (%.1f KiB)\n", tTesto, QFileInfo(txt).size() / 1024.0);
    return 0;
}
