/*
 * Sends prepared pages to a printer or to a PDF file. Both paths paint with Pittore onto an A4
 * device with zero margins, oriented as the pages are. Both also keep a static copy of the pages
 * last sent, which ultimaStampa returns. When destinazionePdf has set a path, stampa skips the
 * dialog and writes that PDF instead. Otherwise the page range, order and copy settings chosen in
 * the print dialog decide the sequence of pages painted.
 */
#include "printing/ServizioStampa.h"

#include "printing/Pittore.h"
#include "printing/ProprietaPdf.h"
#include "shell/Modale.h"
#include "shell/OperazioneLunga.h"
#include "storage/FileSicuro.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

QString &destinazione()
{
    static QString d;
    return d;
}

Impaginato &ultima()
{
    static Impaginato u;
    return u;
}

QPageLayout impaginazioneCarta(const Impaginato &pagine)
{
    // The paper is always A4; only the orientation follows the layout.
    return QPageLayout(QPageSize(QPageSize::A4),
                       pagine.orientamento == Orientamento::Orizzontale ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

QList<int> ordineStampa(const QPrinter &stampante, int numeroPagine)
{
    const QPageRanges scelte = stampante.pageRanges();
    QList<int> pagine;
    // An empty range list means all pages; numbers are 1-based.
    for (int n = 1; n <= numeroPagine; ++n)
        if (scelte.isEmpty() || scelte.contains(n))
            pagine.append(n);
    if (stampante.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(pagine.begin(), pagine.end());

    // Copies the printing system cannot make are made here.
    const int copie = stampante.supportsMultipleCopies() ? 1 : qMax(1, stampante.copyCount());
    QList<int> ordine;
    // With collation, two copies of pages 1–2 give the order 1,2,1,2; without it, 1,1,2,2.
    if (stampante.collateCopies()) {
        for (int c = 0; c < copie; ++c)
            ordine += pagine;
    } else {
        for (int n : pagine)
            for (int c = 0; c < copie; ++c)
                ordine.append(n);
    }
    return ordine;
}

// Draws the pages in the given order (1-based numbers) onto a device whose
// origin is the paper's top-left corner.
bool dipingiPagine(QPagedPaintDevice &dispositivo, const Impaginato &pagine, const QList<int> &ordine)
{
    if (ordine.isEmpty())
        return true;
    QPainter pittore;
    if (!pittore.begin(&dispositivo))
        return false;
    for (qsizetype i = 0; i < ordine.size(); ++i) {
        // The device starts on its first page, so a new page is opened only before the second and
        // later ones.
        if (i > 0 && !dispositivo.newPage())
            return false;
        Pittore::dipingi(pittore, pagine.pagine[ordine[i] - 1]);
    }
    return pittore.end();
}

QList<int> tutte(const Impaginato &pagine)
{
    QList<int> n;
    for (int i = 1; i <= pagine.pagine.size(); ++i)
        n.append(i);
    return n;
}

} // namespace

namespace ServizioStampa {

ImpostazioniPdf impostazioniPdf(const Report &report, const QString &file)
{
    return ImpostazioniPdf{file, report.nome(), report.nome()};
}

namespace {

bool scriviPdf(const Impaginato &pagine, const ImpostazioniPdf &impostazioni)
{
    const OperazioneLunga inCorso;
    // Recorded before painting, so it is set even if writing later fails.
    ultima() = pagine;
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&memoria);
        pdf.setTitle(impostazioni.titolo);
        pdf.setCreator(QStringLiteral("Morvanti 3.0"));
        // At 1200 dpi the Scala factor is 12.5 device units per report unit.
        pdf.setResolution(1200);
        pdf.setPageLayout(impaginazioneCarta(pagine));
        if (!dipingiPagine(pdf, pagine, tutte(pagine)))
            return false;
    }
    QByteArray byte = memoria.data();
    if (!impostazioni.soggetto.isEmpty())
        byte = ProprietaPdf::aggiungiSoggetto(byte, impostazioni.soggetto);
    return FileSicuro::scriviTutto(impostazioni.file, byte);
}

} // namespace

bool esportaPdf(const Report &report, const ImpostazioniPdf &impostazioni)
{
    return scriviPdf(report.preparato(), impostazioni);
}

void stampa(QWidget *padre, const Report &report)
{
    const Impaginato &pagine = report.preparato();
    if (!destinazione().isEmpty()) {
        scriviPdf(pagine, impostazioniPdf(report, destinazione()));
        return;
    }

    QPrinter stampante(QPrinter::HighResolution);
    stampante.setDocName(report.nome());
    stampante.setCreator(QStringLiteral("Morvanti 3.0"));
    // Full-page mode puts the painter's origin at the paper corner, as Pittore expects.
    stampante.setFullPage(true);
    stampante.setPageLayout(impaginazioneCarta(pagine));

    QPrintDialog dialogo(&stampante, padre);
    dialogo.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
                       | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog's page range is limited to the pages prepared.
    dialogo.setMinMax(1, int(pagine.pagine.size()));
    // Qt's "..." button that picks the file to print into gets a name.
    if (auto *sfoglia = dialogo.findChild<QAbstractButton *>(QStringLiteral("fileBrowser")))
        sfoglia->setAccessibleName(QStringLiteral("Scegli il file in cui stampare"));
    Modale::esegui(&dialogo);
    // A cancelled dialog prints nothing and leaves the copy of the last printed pages untouched.
    if (dialogo.result() != QDialog::Accepted)
        return;

    const OperazioneLunga inCorso;
    ultima() = pagine;
    dipingiPagine(stampante, pagine, ordineStampa(stampante, int(pagine.pagine.size())));
}

void destinazionePdf(const QString &percorso) { destinazione() = percorso; }

const Impaginato &ultimaStampa() { return ultima(); }

} // namespace ServizioStampa
