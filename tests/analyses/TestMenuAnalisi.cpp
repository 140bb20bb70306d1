// The patient selection on the real window: the patient picked in the
// search, the open button and arrows, the erasers, the hand-over that
// opens the card on the archive named after the codice fiscale, and the
// refusals that create nothing.
#include "analyses/AnalisiCliniche.h"
#include "analyses/ListaPresc.h"
#include "analyses/MenuAnalisi.h"
#include "app/Avvio.h"
#include "app/Instradamento.h"
#include "patients/FixturePazienti.h"
#include "patients/TrovaClienti.h"
#include "shell/Guida.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "shell/Schermi.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace FixturePazienti;

class TestMenuAnalisi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init();
    void cleanup();

    void sceltaEApertura();
    void codiceFiscaleRifiutato_data();
    void codiceFiscaleRifiutato();
    void cartellaNonCreabile();
    void gommeEFrecce();
    void esciEGuida();
    void ridottaAIconaERipristinata();

private:
    void scegli(const QByteArray &nome, const QByteArray &codFisc);
    QStringList tuttiIFile() const;

    TfrmMenuAnalisi *m = nullptr;
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
};

void TestMenuAnalisi::init()
{
    m_cartella = new Supporto::CartellaProva;
    m_schermi = new Supporto::SchermiProva;
    m = Schermi::menuAnalisi();
    Schermi::passa(m, nullptr);
    QApplication::setActiveWindow(m);
    QVERIFY(QTest::qWaitForWindowActive(m));
    Messaggi::registro().clear();
}

void TestMenuAnalisi::cleanup()
{
    delete m_schermi;
    delete m_cartella;
}

QStringList TestMenuAnalisi::tuttiIFile() const
{
    QStringList r;
    QDirIterator it(m_cartella->percorso(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        r << it.next().mid(m_cartella->percorso().size());
    r.sort();
    return r;
}

// The patient chosen as the user does: search, double click on the line.
void TestMenuAnalisi::scegli(const QByteArray &nome, const QByteArray &codFisc)
{
    scriviArchivio(m_cartella->file(QStringLiteral("Pazienti.pro")),
                   {record({{"Paziente", nome}, {"Recapito", "06 1"}, {"CodFisc", codFisc}})});
    Modale::intercetta([](QDialog *d) {
        auto *t = static_cast<TfrmTrovaClienti *>(d);
        QCOMPARE(t->lblMemory->text(), QStringLiteral("menuanalisi"));
        QTest::mouseClick(t->btnCerca, Qt::LeftButton);
        ListaFissa *l = t->lstRecords;
        QCOMPARE(l->conta(), 1);
        const QPoint p = l->visualRect(l->model()->index(0, 0)).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
    });
    QTest::mouseClick(m->btnSeleziona, Qt::LeftButton);
}

void TestMenuAnalisi::sceltaEApertura()
{
    QVERIFY(!m->btnApri->isEnabled());
    scegli(" Rossi Mario ", "ABCDEF12G34H567I");
    QCOMPARE(m->txtPaziente->text(), QStringLiteral("Rossi Mario"));
    QCOMPARE(m->txtCodFisc->text(), QStringLiteral("ABCDEF12G34H567I"));
    QVERIFY(m->btnApri->isEnabled());
    QVERIFY(m->imgFrecciaApri->isVisibleTo(m));
    QVERIFY(!m->imgFrecciaSeleziona->isVisibleTo(m));
    const QStringList prima = tuttiIFile();

    // The focus waits on the button that opens the card: Enter opens it.
    QCOMPARE(QApplication::focusWidget(), m->btnApri);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    TfrmAnalisiCliniche *c = Schermi::analisiCliniche();
    QTRY_VERIFY(c->isVisible());
    QVERIFY(!m->isVisible());
    QVERIFY(Messaggi::registro().isEmpty());
    QCOMPARE(c->percorsoArchivio(),
             m_cartella->percorso() + QStringLiteral("Analisi_Cliniche/Paziente_CF_ABCDEF12G34H567I.asl"));
    QCOMPARE(c->nomePaziente(), QStringLiteral("Rossi Mario"));
    QCOMPARE(c->codiceFiscale(), QStringLiteral("ABCDEF12G34H567I"));
    // The folder is created; the archive only when the card first uses it.
    QStringList attesi = QStringList(prima) << QStringLiteral("Analisi_Cliniche");
    attesi.sort();
    QCOMPARE(tuttiIFile(), attesi);
    QCOMPARE(c->lblPosizione->text(), QString());
    QTest::mouseClick(c->cmdUltimo, Qt::LeftButton);
    QCOMPARE(QFileInfo(c->percorsoArchivio()).size(), 0);

    // Closing the card returns to the main menu, not to the selection.
    QTest::mouseClick(c->cmdEsci, Qt::LeftButton);
    QVERIFY(Schermi::avvio()->isVisible());
    QVERIFY(!m->isVisible());
}

void TestMenuAnalisi::codiceFiscaleRifiutato_data()
{
    QTest::addColumn<QByteArray>("codFisc");
    QTest::newRow("parent folders") << QByteArray("../../x/../evil");
    QTest::newRow("15 characters") << QByteArray("ABCDEF12G34H567");
    QTest::newRow("a dot and a slash") << QByteArray("AB.DEF12G34/567I");
    QTest::newRow("blank inside") << QByteArray("ABCDEF12 34H567I");
    QTest::newRow("empty") << QByteArray();
}

void TestMenuAnalisi::codiceFiscaleRifiutato()
{
    QFETCH(QByteArray, codFisc);
    scegli("Rossi Mario", codFisc);
    const QStringList prima = tuttiIFile();
    if (!m->btnApri->isEnabled()) // an empty code leaves only the name to go by
        QVERIFY(codFisc.isEmpty());
    m->txtPaziente->setText(QStringLiteral("Rossi Mario")); // the button follows the field changed last
    QTest::mouseClick(m->btnApri, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro().value(0).tipo, Messaggi::Tipo::Avviso);
    QVERIFY(Messaggi::registro().value(0).testo.contains(QLatin1String("16 caratteri alfanumerici")));
    QCOMPARE(tuttiIFile(), prima); // nothing created anywhere
    QVERIFY(m->isVisible());
    QVERIFY(!Schermi::analisiCliniche()->isVisible());
    QCOMPARE(m->lblMemory->text(), QStringLiteral("avvio"));
    // The program stays usable: leaving goes back to the main menu.
    QTest::mouseClick(m->imgEsci, Qt::LeftButton);
    QVERIFY(Schermi::avvio()->isVisible());
}

void TestMenuAnalisi::cartellaNonCreabile()
{
    // A file where the folder should be.
    Supporto::scriviFile(m_cartella->file(QStringLiteral("Analisi_Cliniche")), "x");
    scegli("Rossi Mario", "ABCDEF12G34H567I");
    QTest::mouseClick(m->btnApri, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro().value(0).tipo, Messaggi::Tipo::Errore);
    QVERIFY(Messaggi::registro().value(0).testo.contains(QLatin1String("Analisi_Cliniche")));
    QVERIFY(m->isVisible());
    QVERIFY(!Schermi::analisiCliniche()->isVisible());
    QCOMPARE(m->txtCodFisc->text(), QStringLiteral("ABCDEF12G34H567I"));
    // Once the obstacle is gone the same choice opens the card.
    QFile::remove(m_cartella->file(QStringLiteral("Analisi_Cliniche")));
    QTest::mouseClick(m->btnApri, Qt::LeftButton);
    QVERIFY(Schermi::analisiCliniche()->isVisible());
}

void TestMenuAnalisi::gommeEFrecce()
{
    for (QToolButton *gomma : {m->btnCancella01, m->btnCancella02}) {
        scegli("Rossi Mario", "ABCDEF12G34H567I");
        QVERIFY(m->btnApri->isEnabled());
        QTest::mouseClick(gomma, Qt::LeftButton);
        QCOMPARE(m->txtPaziente->text(), QString());
        QCOMPARE(m->txtCodFisc->text(), QString());
        QVERIFY(!m->btnApri->isEnabled());
        QVERIFY(m->imgFrecciaSeleziona->isVisibleTo(m));
        QVERIFY(!m->imgFrecciaApri->isVisibleTo(m));
        QVERIFY(!gomma->accessibleName().isEmpty());
    }
    QVERIFY(m->btnCancella01->accessibleName() != m->btnCancella02->accessibleName());
    // The button follows the field changed last.
    m->txtCodFisc->setText(QStringLiteral("ABCDEF12G34H567I"));
    QVERIFY(m->btnApri->isEnabled());
    m->txtPaziente->setText(QStringLiteral(" "));
    QVERIFY(!m->btnApri->isEnabled());
}

void TestMenuAnalisi::esciEGuida()
{
    QString titolo, testo;
    Modale::intercetta([&](QDialog *d) {
        auto *g = static_cast<TfrmGuida *>(d);
        titolo = g->lblTitolo->text();
        testo = g->txtGuida->toPlainText();
        QTest::mouseClick(g->btnChiudi, Qt::LeftButton);
    });
    QTest::mouseClick(m->imgGuida, Qt::LeftButton);
    QCOMPARE(titolo, QStringLiteral("Applicazione Analisi Cliniche."));
    QVERIFY(testo.startsWith(QLatin1String("L'applicazione Analisi Cliniche permette")));
    QVERIFY(testo.endsWith(QLatin1String("esportato in un file di Microsoft Excel.")));

    bool editor = false;
    Modale::intercetta([&](QDialog *d) {
        editor = qobject_cast<TfrmListaPresc *>(d) != nullptr;
        QTest::mouseClick(static_cast<TfrmListaPresc *>(d)->btnAnnulla, Qt::LeftButton);
    });
    QTest::mouseClick(m->btnEsamiFrequenti, Qt::LeftButton);
    QVERIFY(editor);

    scegli("Rossi Mario", "ABCDEF12G34H567I");
    m->close(); // the window's close button
    QVERIFY(Schermi::avvio()->isVisible());
    QVERIFY(!Schermi::analisiCliniche()->isVisible());
    QVERIFY(!QFileInfo::exists(m_cartella->file(QStringLiteral("Analisi_Cliniche"))));
    // Shown again: emptied, tag back to "avvio".
    Schermi::passa(m, Schermi::avvio());
    QCOMPARE(m->txtPaziente->text(), QString());
    QCOMPARE(m->lblMemory->text(), QStringLiteral("avvio"));
    QVERIFY(!m->btnApri->isEnabled());
}

// Restored from the task bar, the screen keeps the patient chosen; only a
// real opening from the main menu empties it.
void TestMenuAnalisi::ridottaAIconaERipristinata()
{
    scegli("Rossi Mario", "ABCDEF12G34H567I");
    m->showMinimized();
    QTRY_VERIFY(m->isMinimized());
    m->showMaximized();
    QTRY_VERIFY(!m->isMinimized());
    QCOMPARE(m->txtPaziente->text(), QStringLiteral("Rossi Mario"));
    QCOMPARE(m->txtCodFisc->text(), QStringLiteral("ABCDEF12G34H567I"));
    QVERIFY(m->btnApri->isEnabled());
    // Back to the main menu and in again: a new choice.
    Schermi::passa(Schermi::avvio(), m);
    Schermi::passa(m, Schermi::avvio());
    QCOMPARE(m->txtPaziente->text(), QString());
    QVERIFY(!m->btnApri->isEnabled());
}

QTEST_MAIN(TestMenuAnalisi)
#include "TestMenuAnalisi.moc"
