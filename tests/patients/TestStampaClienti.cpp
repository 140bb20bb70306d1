// The patient card printed and written as PDF from the real screen: the
// sheet's texts on the page model, one PDF read back with poppler's tools,
// the open question, and a PDF that cannot be written.
#include "patients/Clienti.h"
#include "patients/StampaScheda.h"
#include "printing/ServizioStampa.h"
#include "shell/Messaggi.h"
#include "shell/OpenURL.h"
#include "app/Instradamento.h"
#include "shell/Schermi.h"
#include "storage/Orologio.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using Messaggi::Tipo;

namespace {
QString poppler(const QString &strumento, const QStringList &argomenti)
{
    // Standard output is decoded as UTF-8. A timeout after 60 s, a failed start or a nonzero exit
    // all give an empty string, so the checks that follow fail instead of stopping the run.
    QProcess p;
    p.start(strumento, argomenti);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The expected captions of rows 1 to 24 in print order. titoli[n - 1] is the caption of box
// titCampo0n or titCampon.
const QStringList titoli = {
    "Cognome e nome:", "Data di nascita:", "Comune di nascita:", "Sesso:", "Tel. preferenziale:",
    "Indirizzo di residenza:", "Comune di residenza:", "Professione:", "Tel. casa:", "Tel. ufficio:",
    "Tel. cellulare:", "Fax:", "E-mail:", "Codice fiscale:", "Partita IVA:", "Vaccinazioni:", "Patologie:",
    "Allergie e intolleranze:", "Farmaci assunti:", "Interventi subiti:", "Protesi:", "Handicap psicomotori:",
    "Questioni in sospeso:", "Note:"};

// Zero-padded to two digits, e.g. 7 gives "07", to build box names such as txtCampo07.
QString due(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The one text line printed in a named box of the last printed page.
QString stampato(const QString &nome)
{
    const auto &pagine = ServizioStampa::ultimaStampa().pagine;
    // The marker texts returned here make a failing QCOMPARE show whether the page count or the
    // box was wrong. The page count must be exactly one.
    if (pagine.size() != 1)
        return QStringLiteral("<%1 pagine>").arg(pagine.size());
    const Elemento *e = pagine[0].trova(nome);
    if (!e)
        return QStringLiteral("<manca %1>").arg(nome);
    QStringList righe;
    for (const auto &r : e->righe)
        righe << r.testo;
    // A value printed on several lines shows up with '|' between them, so a wrapped value fails an
    // exact comparison.
    return righe.join(QLatin1Char('|'));
}
} // namespace

class TestStampaClienti : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init();
    void cleanup();

    void foglio_data();
    void foglio();
    void scorciatoiaStampa();
    void pdfLettoDaPoppler();
    void pdfNonScrivibile();

private:
    // Taken from Schermi in init and not deleted here. The folder and the screens are created in
    // init and deleted in cleanup.
    TfrmClienti *c = nullptr;
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
};

void TestStampaClienti::init()
{
    m_cartella = new Supporto::CartellaProva;
    m_schermi = new Supporto::SchermiProva;
    c = Schermi::istanza<TfrmClienti>();
    Schermi::passa(c, nullptr);
    QApplication::setActiveWindow(c);
    QVERIFY(QTest::qWaitForWindowActive(c));
    // Each test then counts only the messages it causes itself.
    Messaggi::registro().clear();
    // The fixed clock gives the footer its known date and time, 05/03/2024 09:07:03.
    Orologio::fissa(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
    // Printing goes to a PDF in the test folder, so no real printer is used.
    ServizioStampa::destinazionePdf(m_cartella->file(QStringLiteral("stampante.pdf")));
}

void TestStampaClienti::cleanup()
{
    // The destination is cleared before its folder is deleted.
    ServizioStampa::destinazionePdf(QString());
    delete m_schermi;
    delete m_cartella;
}

void TestStampaClienti::foglio_data()
{
    QTest::addColumn<QStringList>("campi");   // control=text, typed into the card (not saved)
    QTest::addColumn<QStringList>("attesi");  // row=value

    // On an empty card, row 4 still keeps its joining text between sex and ASL. Rows 3 and 7 still
    // keep the blank between town and province.
    QTest::newRow("empty card") << QStringList{} << QStringList{"4=   -   ASL: ", "1=", "3= ", "7= ", "24="};
    QTest::newRow("town without province")
        << QStringList{"txtComuneNasc=  Roma  ", "txtSesso=M", "txtASL= RM1 "}
        << QStringList{"3=Roma ", "4=M   -   ASL: RM1"};
    QTest::newRow("joined rows and plain rows")
        << QStringList{"txtPaziente=Rossi Mario", "txtComuneRes=Forlì", "txtProvRes=FC", "txtPartitaIva=12345678901",
                       "txtQuestioni=richiamare", "txtNote=  spazi  "}
        << QStringList{"1=Rossi Mario", "7=Forlì FC", "15=12345678901", "23=richiamare", "24=spazi"};
    QTest::newRow("long note on one line")
        << QStringList{"txtNote=" + QString(240, QLatin1Char('n')) + "0123456789"}
        << QStringList{"24=" + QString(240, QLatin1Char('n')) + "0123456789"};
}

void TestStampaClienti::foglio()
{
    QFETCH(QStringList, campi);
    QFETCH(QStringList, attesi);
    for (const QString &campo : campi) {
        const QString nome = campo.section(QLatin1Char('='), 0, 0);
        // section(..., 1) takes everything after the first '=', so a value that itself holds '='
        // stays whole.
        const QString testo = campo.section(QLatin1Char('='), 1);
        QWidget *w = c->findChild<QWidget *>(nome);
        // Line edits take setText and combo boxes take setEditText. A name that matches neither,
        // or no control at all, fails the row with that name.
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setText(testo);
        else if (auto *k = qobject_cast<QComboBox *>(w))
            k->setEditText(testo);
        else
            QFAIL(qPrintable(nome));
    }
    QTest::mouseClick(c->cmdStampa, Qt::LeftButton);

    QCOMPARE(stampato(QStringLiteral("txtTitolo")), QStringLiteral("SCHEDA ANAGRAFICA PAZIENTE"));
    // Every row checks all 24 captions, but only the values listed in attesi.
    for (int n = 1; n <= 24; ++n)
        QCOMPARE(stampato(QStringLiteral("titCampo") + due(n)), titoli[n - 1]);
    for (const QString &a : attesi) {
        const int n = a.section(QLatin1Char('='), 0, 0).toInt();
        QCOMPARE(stampato(QStringLiteral("txtCampo") + due(n)), a.section(QLatin1Char('='), 1));
    }
    QCOMPARE(stampato(QStringLiteral("txtCalce")), QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03"));
    // The value box is 128 mm wide: a long note is cut there by the painter, never wrapped.
    const Elemento *nota = ServizioStampa::ultimaStampa().pagine[0].trova(QStringLiteral("txtCampo24"));
    QVERIFY(nota->righe.size() <= 1);
    QVERIFY(qAbs(Unita::inMm(nota->area.width()) - 128) < 0.01);
    QCOMPARE(ServizioStampa::ultimaStampa().orientamento, Orientamento::Verticale);
    // Printing asks nothing and opens nothing; the archive is not touched.
    QVERIFY(Messaggi::registro().isEmpty());
    QVERIFY(TMisc::aperti().isEmpty());
    QVERIFY(!QFile::exists(m_cartella->file(QStringLiteral("Pazienti.pro"))));
}

void TestStampaClienti::scorciatoiaStampa()
{
    c->txtPaziente->setFocus();
    c->txtPaziente->setText(QStringLiteral("Bianchi Anna"));
    // The shortcut is sent to the focused name field, so Ctrl+P works from inside a field. The
    // typed, unsaved name reaches row 01.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(stampato(QStringLiteral("txtCampo01")), QStringLiteral("Bianchi Anna"));
}

void TestStampaClienti::pdfLettoDaPoppler()
{
    // Both poppler tools are needed; without them the test is skipped, not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo) not installed");
    const QString file = m_cartella->file(QStringLiteral("Paziente.pdf"));
    c->txtPaziente->setText(QStringLiteral("Rossi Mario"));
    c->txtComuneNasc->setText(QStringLiteral("Forlì"));
    c->txtSesso->setText(QStringLiteral("M"));
    // The note is 244 characters. Only the "FINE" at its end must fall past the box's right edge.
    c->txtNote->setText(QString(240, QLatin1Char('n')) + QStringLiteral("FINE"));

    // The queued answer "yes" makes the program open the file. The opened item is recorded with
    // the path in double quotes.
    Messaggi::prossimaRisposta(true);
    QTest::mouseClick(c->cmdPDF, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Domanda);
    QCOMPARE(Messaggi::registro()[0].testo,
             QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?"));
    QCOMPARE(TMisc::aperti(), QStringList{QLatin1Char('"') + file + QLatin1Char('"')});

    const QString info = poppler(QStringLiteral("pdfinfo"), {file});
    // The regular expression allows any run of blanks after the label, however pdfinfo aligns its
    // columns.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title: +Scheda informativa\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Subject: +Scheda informativa\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))), qPrintable(info));
    const QString testo = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    QVERIFY(testo.contains(QStringLiteral("SCHEDA ANAGRAFICA PAZIENTE")));
    QVERIFY(testo.contains(QStringLiteral("Rossi Mario")));
    QVERIFY(testo.contains(QStringLiteral("Forlì")));
    // Either spacing is accepted, whether the extracted text keeps the three blanks or collapses
    // them.
    QVERIFY(testo.contains(QStringLiteral("M   -   ASL:")) || testo.contains(QStringLiteral("M - ASL:")));
    QVERIFY(testo.contains(QStringLiteral("Handicap psicomotori:")));
    QVERIFY(testo.contains(QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03")));
    QVERIFY(testo.contains(QStringLiteral("nnnnnnnnnn")));
    QVERIFY(!testo.contains(QStringLiteral("FINE")));  // cut at the box's right edge

    // A second press overwrites without asking anything but the open question.
    c->txtPaziente->setText(QStringLiteral("Verdi Luca"));
    // Answering "no" opens nothing, so the list of opened items stays at one.
    Messaggi::prossimaRisposta(false);
    QTest::mouseClick(c->cmdPDF, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 2);
    QCOMPARE(TMisc::aperti().size(), 1);
    const QString secondo = poppler(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    QVERIFY(secondo.contains(QStringLiteral("Verdi Luca")));
    QVERIFY(!secondo.contains(QStringLiteral("Rossi Mario")));
    // The folder holds just the one PDF: the second export replaced the first and left no other
    // file.
    QCOMPARE(QDir(m_cartella->percorso()).entryList(QDir::Files), QStringList{QStringLiteral("Paziente.pdf")});
}

void TestStampaClienti::pdfNonScrivibile()
{
    // A directory with the PDF's name keeps the file from being created.
    QVERIFY(QDir(m_cartella->percorso()).mkdir(QStringLiteral("Paziente.pdf")));
    QTest::mouseClick(c->cmdPDF, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Messaggio);
    QVERIFY(Messaggi::registro()[0].testo.startsWith(
        QStringLiteral("Attenzione: il sistema non permette di creare il file PDF della scheda.")));
    QVERIFY(TMisc::aperti().isEmpty());
    // The failed export leaves that directory as it was.
    QVERIFY(QFileInfo(m_cartella->file(QStringLiteral("Paziente.pdf"))).isDir());
}

QTEST_MAIN(TestStampaClienti)
#include "TestStampaClienti.moc"
