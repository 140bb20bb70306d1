// The analysis sheet: the card as it stands, the thirteen rows and the
// footer on the page model, once in a real PDF, and the screen closing.
#include "analyses/AnalisiCliniche.h"
#include "analyses/StampaAnalisi.h"
#include "printing/Disegni.h"
#include "printing/Report.h"
#include "printing/ServizioStampa.h"
#include "app/Instradamento.h"
#include "shell/Schermi.h"
#include "storage/Orologio.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {
// Tells whether the card has a line edit or combo box called nome; rows for names the card lacks
// are expected to print empty.
bool haControllo(const char *nome)
{
    const QString n = QLatin1String(nome);
    TfrmAnalisiCliniche *c = Schermi::analisiCliniche();
    return c->findChild<QLineEdit *>(n) || c->findChild<QComboBox *>(n);
}
} // namespace

class TestStampaAnalisi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init();
    void cleanup();
    void righeDellaScheda();
    void inPdf();
    void annulla();

private:
    void compilaScheda();
    void stampa();
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
};

void TestStampaAnalisi::init()
{
    // Each test gets a fresh folder and fresh screens, and the clock is fixed so the footer date
    // is known: 05/03/2024 at 09:07:03.
    m_cartella = new Supporto::CartellaProva;
    m_schermi = new Supporto::SchermiProva;
    Orologio::fissa(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
}

void TestStampaAnalisi::cleanup()
{
    // The PDF destination is cleared before the folder that holds it is deleted.
    ServizioStampa::destinazionePdf(QString());
    delete m_schermi;
    delete m_cartella;
}

// What the user has on the card, saved or not; the fields the card lacks
// print empty.
void TestStampaAnalisi::compilaScheda()
{
    TfrmAnalisiCliniche *c = Schermi::analisiCliniche();
    const QList<std::pair<const char *, QString>> valori = {
        {"txtPaziente", QStringLiteral(" Rossi Mario ")}, {"txtCodFisc", QStringLiteral("RSSMRA80A01H501U")},
        {"txtNumRef", QStringLiteral("R-12")},             {"txtData", QStringLiteral("07/04/2014")},
        {"txtEsame", QStringLiteral("Glicemia")},          {"txtRisultato", QStringLiteral("95")},
        {"txtUM", QStringLiteral("mg/dl")},                {"txtRife", QStringLiteral("70-110")},
        {"txtEsito", QStringLiteral("NELLA NORMA")},       {"txtCommento", QString(250, QLatin1Char('c'))},
        {"txtNote", QStringLiteral("a digiuno\t")}};
    // Each name is tried first as a line edit and then as a combo box; a name that matches neither
    // is skipped without error.
    for (const auto &[nome, testo] : valori) {
        if (auto *e = c->findChild<QLineEdit *>(QLatin1String(nome)))
            e->setText(testo);
        else if (auto *b = c->findChild<QComboBox *>(QLatin1String(nome)))
            b->setCurrentText(testo);
    }
}

void TestStampaAnalisi::stampa()
{
    // The dialog takes the card as parent and reads its values from there; the title keeps its
    // leading blank.
    auto *d = new TfrmStampaAnalisi(Schermi::analisiCliniche());
    d->show();
    QCOMPARE(d->windowTitle(), QStringLiteral(" Stampa scheda"));
    // Clicking print must both produce the output and close the dialog.
    QTest::mouseClick(d->btnStampa, Qt::LeftButton);
    QVERIFY(!d->isVisible());
    delete d;
}

void TestStampaAnalisi::righeDellaScheda()
{
    compilaScheda();
    ServizioStampa::destinazionePdf(m_cartella->file(QStringLiteral("scheda.pdf")));
    stampa();
    const Impaginato &s = ServizioStampa::ultimaStampa();
    QCOMPARE(s.pagine.size(), 1);
    QCOMPARE(s.orientamento, Orientamento::Verticale);
    const PaginaStampata &p = s.pagine[0];
    // Expected texts in row order: values arrive trimmed (" Rossi Mario " gives "Rossi Mario", and
    // the trailing tab leaves the notes), rows 4 and 12 are never filled, and the 250-character
    // comment stays on a single line.
    QStringList attesi = {"Rossi Mario", "RSSMRA80A01H501U", "R-12", "", "07/04/2014", "Glicemia", "95",
                          "mg/dl", "70-110", "NELLA NORMA", QString(250, QLatin1Char('c')), "", "a digiuno"};
    // A row whose control is missing from the card is expected to be empty, matching what
    // compilaScheda could not set.
    for (int i = 0; i < 13; ++i)
        if (!haControllo(TfrmStampaAnalisi::righe[i]))
            attesi[i].clear();
    // A value of -1 means there is no previous row yet, so the spacing check starts at the second
    // row.
    double altoPrima = -1;
    for (int i = 0; i < 13; ++i) {
        const QString nome = QLatin1String(TfrmStampaAnalisi::righe[i]);
        const Elemento *e = p.trova(nome);
        QVERIFY2(e, qPrintable(nome));
        // An element with no lines is compared as an empty string.
        QCOMPARE(e->righe.isEmpty() ? QString() : e->righe[0].testo, attesi[i]);
        QVERIFY(e->righe.size() <= 1);
        // One row every 5 mm, the value boxes 44 mm from the printable edge.
        if (altoPrima >= 0)
            QVERIFY(qAbs(Unita::inMm(e->area.top() - altoPrima) - 5.0) < 0.01);
        altoPrima = e->area.top();
        // Each value's caption has the same name after the three-letter prefix (txtEsame gives
        // titEsame) and must end before the value box starts.
        const Elemento *titolo = p.trova(QStringLiteral("tit") + nome.mid(3));
        QVERIFY(titolo);
        QVERIFY(titolo->area.right() < e->area.left());
    }
    const Elemento *calce = p.trova(QStringLiteral("txtCalce"));
    // The footer is built from the clock fixed in init, with day and month first and seconds
    // shown.
    QCOMPARE(calce->righe.value(0).testo, QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03"));
}

void TestStampaAnalisi::inPdf()
{
    // The PDF check needs the external pdftotext tool, so the test is skipped when the tool is
    // missing.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils (pdftotext) not installed");
    compilaScheda();
    const QString pdf = m_cartella->file(QStringLiteral("scheda.pdf"));
    ServizioStampa::destinazionePdf(pdf);
    stampa();
    QProcess p;
    // The -layout option keeps the column layout, and "-" sends the text to standard output, which
    // is read below.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    const QString testo = QString::fromUtf8(p.readAllStandardOutput());
    for (const char *atteso : {"SCHEDA ESAME CLINICO", "Paziente:", "Rossi Mario", "Valori di riferimento:",
                               "Unità di Misura:", "07/04/2014", "Firmatario referto:",
                               "Stampa eseguita in data 05/03/2024 alle ore 09:07:03"})
        QVERIFY2(testo.contains(QString::fromUtf8(atteso)), atteso);
    // pdftotext ends every page with a form feed, so a single form feed means the PDF has one
    // page.
    QCOMPARE(testo.count(QLatin1Char('\f')), 1); // one page
}

void TestStampaAnalisi::annulla()
{
    // A destination is set so that cancelling can be shown to write nothing: the file must not
    // exist afterwards.
    ServizioStampa::destinazionePdf(m_cartella->file(QStringLiteral("annullata.pdf")));
    auto *d = new TfrmStampaAnalisi(Schermi::analisiCliniche());
    d->show();
    QTest::mouseClick(d->btnAnnulla, Qt::LeftButton);
    QVERIFY(!d->isVisible());
    delete d;
    QVERIFY(!QFile::exists(m_cartella->file(QStringLiteral("annullata.pdf"))));
}

QTEST_MAIN(TestStampaAnalisi)
#include "TestStampaAnalisi.moc"
