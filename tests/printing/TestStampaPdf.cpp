// The print service end to end: lists and the patient sheet written as PDF
// and read back with poppler's tools; the print dialog cancelled.
#include "printing/Disegni.h"
#include "printing/ProprietaPdf.h"
#include "printing/Report.h"
#include "printing/ServizioStampa.h"
#include "printing/StampaLista.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "storage/Orologio.h"
#include "support/Supporto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// Runs one of poppler's tools on a file; empty when it fails.
QString poppler(const QString &strumento, const QStringList &argomenti)
{
    // Waits at most 60 seconds. A tool that cannot start, times out or exits with a non-zero code
    // gives an empty string, which callers treat as no output.
    QProcess p;
    p.start(strumento, argomenti);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// -layout keeps the text's position on the page, "-" sends it to standard output, and pdftotext
// separates pages with form feeds, which the tests split on.
QString testoPdf(const QString &file) { return poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")}); }

// Returns what follows "key:" on the first matching line of pdfinfo output, trimmed. For example,
// "Pages:   3" gives "3". A missing key gives an empty string.
QString voce(const QString &info, const QString &chiave)
{
    for (const QString &riga : info.split(QLatin1Char('\n')))
        if (riga.startsWith(chiave + QLatin1Char(':')))
            return riga.mid(chiave.size() + 1).trimmed();
    return {};
}

QStringList righeLista(int n)
{
    QStringList r;
    // Each line is the four-digit number, the name left-aligned and padded to 30 characters, then
    // a fixed code. For example, i = 7 starts "0007  Cognome Nome 7".
    for (int i = 1; i <= n; ++i)
        r << QStringLiteral("%1  %2  %3").arg(i, 4, 10, QLatin1Char('0')).arg(QStringLiteral("Cognome Nome %1").arg(i), -30).arg(QStringLiteral("RSSMRA80A01H501U"));
    return r;
}

} // namespace

class TestStampaPdf : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listaSuPiuPagine();
    void rigaLungaTagliata();
    void secondaStampa();
    void schedaPazienteInPdf();
    void pdfNonScrivibile_data();
    void pdfNonScrivibile();
    void soggettoAggiunto();
    void dialogoAnnullato();
    void dialogoPagineECopie();

private:
    // A fresh folder for every test: made in init and released in cleanup, after the PDF
    // destination is cleared.
    std::unique_ptr<Supporto::CartellaProva> m_cartella;
};

void TestStampaPdf::initTestCase()
{
    Supporto::preparaApplicazione();
    // QSKIP here skips every test in the class when either tool is missing from the path.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo) not installed");
}

void TestStampaPdf::init()
{
    m_cartella = std::make_unique<Supporto::CartellaProva>();
    Orologio::fissa(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
}

void TestStampaPdf::cleanup()
{
    // Clears any destination a test set, so the next test starts with none.
    ServizioStampa::destinazionePdf(QString());
    m_cartella.reset();
}

void TestStampaPdf::listaSuPiuPagine()
{
    const QString file = m_cartella->file(QStringLiteral("lista.pdf"));
    // With a PDF destination set, stampa writes straight to that file; these tests set no dialog
    // handler.
    ServizioStampa::destinazionePdf(file);
    const QStringList righe = righeLista(120);
    StampaLista::stampa(nullptr, QStringLiteral("Riepilogo pazienti"), righe,
                        {QStringLiteral("----------"), QStringLiteral("Totale analisi: 120")});

    const QString info = poppler(QStringLiteral("pdfinfo"), {file});
    // 120 lines plus the 2 closing lines make 122. After 53 and 56 there are 13 left, 11 list
    // lines and the 2 closing ones, all on page 3 with the footer.
    QCOMPARE(voce(info, QStringLiteral("Pages")), QStringLiteral("3"));  // 53 + 56 + 13 lines
    // 842 × 595 points is A4 landscape.
    QVERIFY2(voce(info, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")), qPrintable(info));
    // The PDF title is the design's name, not the heading passed to stampa.
    QCOMPARE(voce(info, QStringLiteral("Title")), QStringLiteral("Riepilogo dati"));

    // pdftotext gives back runs of blanks shortened: compare with blanks collapsed.
    QStringList pagine = testoPdf(file).split(QLatin1Char('\f'));
    for (QString &p : pagine)
        p = p.simplified();
    // The expected line is collapsed the same way as the extracted page, so the two can be
    // compared.
    auto riga = [&](int i) { return righe[i].simplified(); };
    QVERIFY(pagine.size() >= 3);
    QVERIFY(pagine[0].contains(QStringLiteral("Riepilogo pazienti")));
    QVERIFY(!pagine[1].contains(QStringLiteral("Riepilogo pazienti")));
    QVERIFY(pagine[0].contains(riga(0)));
    // The page break falls between index 52 and index 53, the first line of page 2.
    QVERIFY(pagine[0].contains(riga(52)));
    QVERIFY(!pagine[0].contains(riga(53)));
    QVERIFY(pagine[1].contains(riga(53)));
    QVERIFY(pagine[2].contains(riga(119)));
    QVERIFY(pagine[2].contains(QStringLiteral("Totale analisi: 120")));
    QCOMPARE(pagine.join(QString()).count(QStringLiteral("Stampa eseguita in data 05/03/2024")), 1);
    // The footer comes after the closing lines, so it is printed last.
    QVERIFY(pagine[2].indexOf(QStringLiteral("Stampa eseguita")) > pagine[2].indexOf(QStringLiteral("Totale analisi")));

    // The names in the design come out as installed fonts; the list in a fixed-pitch one.
    const QString font = poppler(QStringLiteral("pdffonts"), {file});
    // pdffonts is not required by initTestCase; when it gives nothing, the font check is skipped.
    if (!font.isEmpty())
        QVERIFY2(font.contains(QStringLiteral("Mono")), qPrintable(font));

    // What was printed is what the layout prepared.
    QCOMPARE(ServizioStampa::ultimaStampa().pagine.size(), 3);
    // No message was logged while printing.
    QVERIFY(Messaggi::registro().isEmpty());
}

void TestStampaPdf::rigaLungaTagliata()
{
    // About 161 characters of 8-point fixed-pitch text fit in 273 mm.
    const QString inizio = QString(150, QLatin1Char('x'));
    const QString lunga = inizio + QStringLiteral("-CODA-OLTRE-IL-BORDO-DELLA-CASELLA");
    const QString file = m_cartella->file(QStringLiteral("lunga.pdf"));
    ServizioStampa::destinazionePdf(file);
    StampaLista::stampa(nullptr, QStringLiteral("Titolo"), {lunga, QStringLiteral("seconda riga")});

    const QString testo = testoPdf(file);
    QVERIFY(testo.contains(inizio + QStringLiteral("-CODA")));
    QVERIFY(!testo.contains(QStringLiteral("CASELLA")));  // cut, and not wrapped onto a new line
    QVERIFY(!testo.contains(QStringLiteral("BORDO")));
    QCOMPARE(voce(poppler(QStringLiteral("pdfinfo"), {file}), QStringLiteral("Pages")), QStringLiteral("1"));
}

void TestStampaPdf::secondaStampa()
{
    const QString file = m_cartella->file(QStringLiteral("due.pdf"));
    ServizioStampa::destinazionePdf(file);
    // Both prints go to the same file: the second replaces the first entirely.
    StampaLista::stampa(nullptr, QStringLiteral("Prima stampa"), {QStringLiteral("riga della prima")});
    StampaLista::stampa(nullptr, QStringLiteral("Seconda stampa"), {QStringLiteral("riga della seconda")});
    const QString testo = testoPdf(file);
    QVERIFY(testo.contains(QStringLiteral("riga della seconda")));
    QVERIFY(!testo.contains(QStringLiteral("riga della prima")));
    QVERIFY(!testo.contains(QStringLiteral("Prima stampa")));
}

void TestStampaPdf::schedaPazienteInPdf()
{
    Report r(Disegni::repScheda());
    r.primaPagina().impostaOrientamento(Orientamento::Verticale);
    r.trova(QStringLiteral("txtTitolo"))->impostaTesto(QStringLiteral("SCHEDA ANAGRAFICA PAZIENTE"));
    for (int n = 1; n <= 24; ++n) {
        const QString due = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        r.trova(QStringLiteral("titCampo") + due)->impostaTesto(QStringLiteral("Campo numero %1:").arg(n));
        // Accented letters check that non-ASCII text survives into the PDF.
        r.trova(QStringLiteral("txtCampo") + due)->impostaTesto(QStringLiteral("Valore àèìòù %1").arg(n));
    }
    r.trova(QStringLiteral("txtCalce"))->impostaTesto(QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03"));
    r.prepara();

    const QString file = m_cartella->file(QStringLiteral("Paziente.pdf"));
    // A file already at the target must be replaced by the export.
    Supporto::scriviFile(file, "vecchio contenuto");
    QVERIFY(ServizioStampa::esportaPdf(r, Disegni::pdfScheda(file)));

    const QString info = poppler(QStringLiteral("pdfinfo"), {file});
    QCOMPARE(voce(info, QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(voce(info, QStringLiteral("Title")), QStringLiteral("Scheda informativa"));
    // The subject is set along with the title, both to the design's name.
    QCOMPARE(voce(info, QStringLiteral("Subject")), QStringLiteral("Scheda informativa"));
    // 595 × 842 points is A4 portrait.
    QVERIFY2(voce(info, QStringLiteral("Page size")).startsWith(QStringLiteral("595 x 842")), qPrintable(info));

    const QString testo = testoPdf(file);
    QVERIFY(testo.contains(QStringLiteral("SCHEDA ANAGRAFICA PAZIENTE")));
    QVERIFY(testo.contains(QStringLiteral("Campo numero 1:")));
    QVERIFY(testo.contains(QStringLiteral("Valore àèìòù 1")));
    QVERIFY(testo.contains(QStringLiteral("Valore àèìòù 24")));
    QVERIFY(testo.contains(QStringLiteral("alle ore 09:07:03")));
    // Rows run down the page in order.
    QVERIFY(testo.indexOf(QStringLiteral("Campo numero 2:")) < testo.indexOf(QStringLiteral("Campo numero 3:")));
    // Written through a temporary file: nothing else is left in the folder.
    QCOMPARE(QDir(m_cartella->percorso()).entryList(QDir::Files), QStringList{QStringLiteral("Paziente.pdf")});
    QVERIFY(Messaggi::registro().isEmpty());
}

// Two ways to make the target unwritable: a folder already at its path, or a path whose parent is
// a regular file.
void TestStampaPdf::pdfNonScrivibile_data()
{
    QTest::addColumn<QString>("nome");
    QTest::newRow("a folder where the file should be") << "Paziente.pdf";
    QTest::newRow("a path through a regular file") << "file/Paziente.pdf";
}

void TestStampaPdf::pdfNonScrivibile()
{
    QFETCH(QString, nome);
    // Both obstacles are made in every row, so each row checks that neither is touched.
    QDir(m_cartella->percorso()).mkdir(QStringLiteral("Paziente.pdf"));
    Supporto::scriviFile(m_cartella->file(QStringLiteral("file")), "x");

    Report r(Disegni::repScheda());
    r.prepara();
    // The export fails and returns false. The checks after it show that the folder, the file
    // "file" and the number of entries stay as they were.
    QVERIFY(!ServizioStampa::esportaPdf(r, Disegni::pdfScheda(m_cartella->file(nome))));
    QVERIFY(QFileInfo(m_cartella->file(QStringLiteral("Paziente.pdf"))).isDir());
    QCOMPARE(Supporto::leggiFile(m_cartella->file(QStringLiteral("file"))), QByteArray("x"));
    QCOMPARE(QDir(m_cartella->percorso()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
    QVERIFY(Messaggi::registro().isEmpty());
}

void TestStampaPdf::soggettoAggiunto()
{
    // A minimal document: the subject is added by an update appended at the
    // end, and the original bytes stay as they were.
    const QByteArray corpo = "%PDF-1.4\n1 0 obj\n<<\n/Title (T)\n>>\nendobj\n2 0 obj\n<< /Type /Catalog /Pages 3 0 R >>\nendobj\n";
    // The xref table starts right after the body, so startxref is the body's size.
    const QByteArray pdf = corpo + "xref\n0 3\n0000000000 65535 f \n0000000009 00000 n \n0000000041 00000 n \ntrailer\n<<\n/Size 4\n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n"
                           + QByteArray::number(corpo.size()) + "\n%%EOF";
    const QByteArray esito = ProprietaPdf::aggiungiSoggetto(pdf, QStringLiteral("Scheda"));
    // The result starts with every byte of the input, so the change is appended as an incremental
    // update.
    QVERIFY(esito.startsWith(pdf));
    const QByteArray coda = esito.mid(pdf.size());
    // The rewritten object 1 keeps its title and adds the subject, encoded by stringaPdf.
    QVERIFY(coda.contains("1 0 obj\n<<\n/Title (T)\n/Subject " + ProprietaPdf::stringaPdf(QStringLiteral("Scheda"))));
    // /Prev links the new trailer to the old xref table at the body's end.
    QVERIFY(coda.contains("/Prev " + QByteArray::number(corpo.size())));
    // The new xref section lists one entry starting at object 1; startxref must point to where
    // that section begins.
    const qsizetype xref = esito.lastIndexOf("xref\n1 1\n");
    QVERIFY(xref > 0);
    QVERIFY(coda.endsWith("startxref\n" + QByteArray::number(xref) + "\n%%EOF\n"));
    const qsizetype oggetto = esito.indexOf("1 0 obj", pdf.size());
    // The entry records the new object 1's offset as ten zero-padded digits, generation 00000, in
    // use.
    QVERIFY(coda.contains(QByteArray::number(oggetto).rightJustified(10, '0') + " 00000 n \n"));
    // The text is written as UTF-16BE hex with the FEFF byte-order mark: A is 0041 and à is 00E0.
    QCOMPARE(ProprietaPdf::stringaPdf(QStringLiteral("Aà")), QByteArray("<FEFF004100E0>"));

    // Not a PDF it can read: unchanged.
    QCOMPARE(ProprietaPdf::aggiungiSoggetto("not a pdf", QStringLiteral("x")), QByteArray("not a pdf"));
}

// With no PDF destination set, stampa shows a dialog. Rejecting it must leave the last print
// unchanged and log nothing.
void TestStampaPdf::dialogoAnnullato()
{
    const Impaginato prima = ServizioStampa::ultimaStampa();
    bool visto = false;
    Modale::intercetta([&](QDialog *d) {
        visto = true;
        d->reject();
    });
    StampaLista::stampa(nullptr, QStringLiteral("Annullata"), {QStringLiteral("riga")});
    QVERIFY(visto);
    QCOMPARE(ServizioStampa::ultimaStampa().titolo, prima.titolo);
    QCOMPARE(ServizioStampa::ultimaStampa().pagine.size(), prima.pagine.size());
    QVERIFY(Messaggi::registro().isEmpty());
}

void TestStampaPdf::dialogoPagineECopie()
{
    // The real print path: Qt's print dialog, in Italian, printing to a PDF
    // file pages 2 to 3 of a 3-page list, two collated copies.
    const QString file = m_cartella->file(QStringLiteral("dialogo.pdf"));
    QString titolo;
    int massimo = 0;
    Modale::intercetta([&](QDialog *d) {
        titolo = d->windowTitle();
        // Looks up the dialog's widgets by object name. If any is missing, the dialog is rejected
        // so the test fails on its checks instead of waiting.
        auto *stampanti = d->findChild<QComboBox *>(QStringLiteral("printers"));
        auto *nome = d->findChild<QLineEdit *>(QStringLiteral("filename"));
        auto *intervallo = d->findChild<QRadioButton *>(QStringLiteral("printRange"));
        auto *da = d->findChild<QSpinBox *>(QStringLiteral("from"));
        auto *a = d->findChild<QSpinBox *>(QStringLiteral("to"));
        auto *copie = d->findChild<QSpinBox *>(QStringLiteral("copies"));
        auto *fascicola = d->findChild<QCheckBox *>(QStringLiteral("collate"));
        if (!stampanti || !nome || !intervallo || !da || !a || !copie || !fascicola) {
            d->reject();
            return;
        }
        stampanti->setCurrentIndex(stampanti->count() - 1);  // print to file
        nome->setText(file);
        intervallo->setChecked(true);
        // The "to" box's maximum is the page count: 150 lines split as 53 + 56 + 41 make 3 pages.
        massimo = a->maximum();
        da->setValue(2);
        a->setValue(3);
        copie->setValue(2);
        fascicola->setChecked(true);
        d->accept();
    });
    const QStringList righe = righeLista(150);
    StampaLista::stampa(nullptr, QStringLiteral("Riepilogo referti in archivio"), righe);

    QCOMPARE(titolo, QStringLiteral("Stampa"));
    QCOMPARE(massimo, 3);
    // Pages 2 and 3, two copies, make 4 PDF pages.
    QCOMPARE(voce(poppler(QStringLiteral("pdfinfo"), {file}), QStringLiteral("Pages")), QStringLiteral("4"));
    QStringList pagine = testoPdf(file).split(QLatin1Char('\f'));
    for (QString &p : pagine)
        p = p.simplified();
    for (int copia : {0, 2}) {
        QVERIFY(pagine[copia].startsWith(righe[53].simplified()));
        QVERIFY(pagine[copia + 1].startsWith(righe[109].simplified()));
        QVERIFY(pagine[copia + 1].contains(QStringLiteral("Stampa eseguita in data 05/03/2024")));
    }
    // The title is printed only on page 1, which was left out of the range.
    QVERIFY(!pagine.join(QString()).contains(QStringLiteral("Riepilogo referti")));
    QVERIFY(Messaggi::registro().isEmpty());
}

// Needs a full application because the print dialog is a widget.
QTEST_MAIN(TestStampaPdf)
#include "TestStampaPdf.moc"
