// The year selection before the report card and the numbering dialog,
// driven by keys and clicks.
#include "reports/MenuReferti.h"
#include "reports/Numerazione.h"
#include "reports/Referti.h"
#include "app/Avvio.h"
#include "app/Instradamento.h"
#include "shell/Guida.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "shell/Schermi.h"
#include "storage/Orologio.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// Each test slot gets a fresh folder, clock and screen set from init, so the year screen, the card
// and the numbering dialog start from the same state every time.
class TestMenuReferti : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init();
    void cleanup();

    void annoProposto();
    void tastiDellAnno();
    void controlloQuattroCifre();
    void guidaEdEsci();
    void ridottaAIconaERipristinata();
    void numerazioneSenzaFile();
    void numerazioneApplicaEAnnulla();

private:
    // Taken from Schermi in init rather than created here, so cleanup does not delete it.
    TfrmMenuReferti *m = nullptr;
    // The program folder for the test: the card's archive path and the settings file are both
    // resolved inside it.
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
    void mostraMenu();
    // Opens the numbering dialog from the card and hands it to f.
    void numerazione(const std::function<void(TfrmNumerazione *)> &f);
};

void TestMenuReferti::init()
{
    m_cartella = new Supporto::CartellaProva;
    // Fixed at 30 June 2025, so the year proposed on opening is 2025 and report numbers carry
    // "/2025".
    Orologio::fissa(QDateTime(QDate(2025, 6, 30), QTime(12, 0)));
    // Created after the folder and the clock, and deleted before the folder in cleanup, the
    // reverse of creation.
    m_schermi = new Supporto::SchermiProva;
    m = Schermi::menuReferti();
    // Cleared so that each test counts only the messages it causes itself.
    Messaggi::registro().clear();
}

void TestMenuReferti::cleanup()
{
    delete m_schermi;
    delete m_cartella;
}

// Passing from the main menu is the real opening that proposes the current year; waiting for
// activation lets the keys sent later reach the screen.
void TestMenuReferti::mostraMenu()
{
    Schermi::passa(m, Schermi::avvio());
    QApplication::setActiveWindow(m);
    QVERIFY(QTest::qWaitForWindowActive(m));
}

void TestMenuReferti::annoProposto()
{
    // Both values are set before opening to show that opening overwrites them: the year with the
    // clock's 2025, the memory label with the screen the user came from.
    m->lblMemory->setText(QStringLiteral("referti"));
    m->txtAnnoPreventivi->setText(QStringLiteral("1999"));
    mostraMenu();
    QCOMPARE(m->txtAnnoPreventivi->text(), QStringLiteral("2025"));
    QCOMPARE(m->lblMemory->text(), QStringLiteral("avvio"));
    QCOMPARE(QApplication::focusWidget(), m->txtAnnoPreventivi);
    QCOMPARE(m->windowTitle(), QStringLiteral(" Morvanti 3.0 - Emissione Referti"));
    QCOMPARE(m->findChild<QLabel *>(QStringLiteral("lblInfo"))->text(),
             QStringLiteral("In questo ambiente è possibile emettere referti per i propri Pazienti."));
}

void TestMenuReferti::tastiDellAnno()
{
    mostraMenu();
    QLineEdit *t = m->txtAnnoPreventivi;
    t->selectAll();
    // Only digits are accepted and only four of them: of "2a0 2-4.9" the field takes 2, 0, 2 and
    // 4, and the final 9 is refused.
    QTest::keyClicks(t, QStringLiteral("2a0 2-4.9"));
    QCOMPARE(t->text(), QStringLiteral("2024")); // letters and the fifth digit are not typed
    // Left puts the cursor before the 4; Backspace removes the 2 before it, giving "204", and
    // Delete then removes the 4 after it, giving "20".
    QTest::keyClick(t, Qt::Key_Left);
    QTest::keyClick(t, Qt::Key_Backspace);
    QCOMPARE(t->text(), QStringLiteral("204"));
    QTest::keyClick(t, Qt::Key_Delete);
    QCOMPARE(t->text(), QStringLiteral("20"));
    QTest::keyClick(t, Qt::Key_Return); // only moves the focus
    QCOMPARE(QApplication::focusWidget(), m->btnApriPreventivi);
    QVERIFY(m->isVisible());
    // A short year on Return raises no warning; the four-digit check runs only when Apri is
    // pressed.
    QVERIFY(Messaggi::registro().isEmpty());
}

void TestMenuReferti::controlloQuattroCifre()
{
    mostraMenu();
    m->txtAnnoPreventivi->selectAll();
    QTest::keyClicks(m->txtAnnoPreventivi, QStringLiteral("202"));
    // Enter, Enter: the first moves to "Apri", the second presses it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), m->btnApriPreventivi);
    QVERIFY(Messaggi::registro().isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // A three-digit year is refused at Apri without leaving the screen and without changing the
    // memory label.
    QTRY_COMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Avviso);
    QCOMPARE(Messaggi::registro()[0].testo, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    QCOMPARE(QApplication::focusWidget(), m->txtAnnoPreventivi);
    QVERIFY(m->isVisible());
    QCOMPARE(m->lblMemory->text(), QStringLiteral("avvio"));

    QTest::keyClick(m->txtAnnoPreventivi, Qt::Key_End);
    // End and then "5" append to "202", giving "2025".
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    // Key_Enter from the keypad acts as Return: the first press moves to Apri, the second presses
    // it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QVERIFY(m->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    TfrmReferti *r = Schermi::referti();
    QTRY_VERIFY(r->isVisible());
    QVERIFY(!m->isVisible());
    QCOMPARE(m->lblMemory->text(), QStringLiteral("referti"));
    QCOMPARE(r->windowTitle(), QStringLiteral(" Morvanti 3.0 - Emissione referti anno 2025"));
    // The card's file label is the year's archive inside the test folder, named year plus ".ref",
    // and opening the card alone does not create that file.
    QCOMPARE(r->lblFile->text(), m_cartella->file(QStringLiteral("2025.ref")));
    QVERIFY(!QFile::exists(m_cartella->file(QStringLiteral("2025.ref"))));
    // Closing the card comes back to the main menu, not to the year screen.
    QTest::mouseClick(r->cmdEsci, Qt::LeftButton);
    QVERIFY(Schermi::avvio()->isVisible());
    QVERIFY(!m->isVisible());
}

void TestMenuReferti::guidaEdEsci()
{
    mostraMenu();
    QString titolo, testo;
    // The interceptor runs on the modal dialog in place of a user, reads what it shows and accepts
    // it, so the click returns.
    Modale::intercetta([&](QDialog *d) {
        auto *g = qobject_cast<TfrmGuida *>(d);
        titolo = g->lblTitolo->text();
        testo = g->txtGuida->toPlainText();
        d->accept();
    });
    QTest::mouseClick(m->imgGuida, Qt::LeftButton);
    QCOMPARE(titolo, QStringLiteral("Applicazione Emissione Referti."));
    QCOMPARE(testo.split(QStringLiteral("\n\n")).size(), 6);
    // Esci goes back to the main menu without passing through the card.
    QTest::mouseClick(m->imgEsci, Qt::LeftButton);
    QVERIFY(!m->isVisible());
    QVERIFY(Schermi::avvio()->isVisible());
    QVERIFY(!Schermi::referti()->isVisible());
}

// Shows the card directly, with no screen to hide, then checks that the dialog really opened;
// without the flag, a click that opened nothing would let every check in f pass unseen.
void TestMenuReferti::numerazione(const std::function<void(TfrmNumerazione *)> &f)
{
    TfrmReferti *r = Schermi::referti();
    Schermi::passa(r, nullptr);
    QApplication::setActiveWindow(r);
    bool visto = false;
    Modale::intercetta([&](QDialog *d) {
        visto = true;
        auto *n = qobject_cast<TfrmNumerazione *>(d);
        // A failed QVERIFY here only leaves the lambda; the failure is still recorded for the
        // test.
        QVERIFY(n);
        QApplication::setActiveWindow(n);
        QVERIFY(QTest::qWaitForWindowActive(n));
        f(n);
    });
    QTest::mouseClick(r->cmdNumerazione, Qt::LeftButton);
    QVERIFY(visto);
}

void TestMenuReferti::numerazioneSenzaFile()
{
    // With no settings file the dialog shows its defaults: start 1 and the year box unchecked.
    const QString ini = m_cartella->file(QStringLiteral("Lindavel.ini"));
    numerazione([&](TfrmNumerazione *n) {
        QCOMPARE(n->windowTitle(), QStringLiteral(" Impostazione inizio numerazione referti"));
        QCOMPARE(n->lblMemory->text(), QStringLiteral("referti"));
        QCOMPARE(n->grpNumerazione->title(), QStringLiteral(" Inizia numerazione da: "));
        QCOMPARE(n->txtInizio->text(), QStringLiteral("1"));
        QVERIFY(!n->chkTipo->isChecked());
        QCOMPARE(QApplication::focusWidget(), n->txtInizio);
        // The highlight frame shows only while the start field has focus.
        QVERIFY(n->findChild<QFrame *>(QStringLiteral("effInizio"))->isVisible());
        n->txtInizio->selectAll();
        // Only digits are typed, so "0a07-" gives "007"; leaving with Tab then drops the leading
        // zeros.
        QTest::keyClicks(n->txtInizio, QStringLiteral("0a07-"));
        QCOMPARE(n->txtInizio->text(), QStringLiteral("007"));
        QTest::keyClick(n->txtInizio, Qt::Key_Tab);
        QCOMPARE(n->txtInizio->text(), QStringLiteral("7"));
        QCOMPARE(QApplication::focusWidget(), n->chkTipo);
        QVERIFY(!n->findChild<QFrame *>(QStringLiteral("effInizio"))->isVisible());
        n->txtInizio->setFocus();
        n->txtInizio->selectAll();
        // An emptied start becomes 1 again once the field is left with Return.
        QTest::keyClick(n->txtInizio, Qt::Key_Backspace);
        QTest::keyClick(n->txtInizio, Qt::Key_Return); // moves to "Applica e chiudi"
        QCOMPARE(QApplication::focusWidget(), n->btnApplica);
        QCOMPARE(n->txtInizio->text(), QStringLiteral("1"));
        QTest::mouseClick(n->btnAnnulla, Qt::LeftButton);
        QVERIFY(!n->isVisible());
    });
    // Annulla writes nothing, so the settings file is never created.
    QVERIFY(!QFile::exists(ini));
}

void TestMenuReferti::numerazioneApplicaEAnnulla()
{
    const QString ini = m_cartella->file(QStringLiteral("Lindavel.ini"));
    numerazione([&](TfrmNumerazione *n) {
        n->txtInizio->selectAll();
        // "00120" is stored as 120, and Space turns the year box on.
        QTest::keyClicks(n->txtInizio, QStringLiteral("00120"));
        QTest::keyClick(n->txtInizio, Qt::Key_Tab);
        QTest::keyClick(n->chkTipo, Qt::Key_Space);
        QTest::mouseClick(n->btnApplica, Qt::LeftButton);
        QVERIFY(!n->isVisible());
    });
    // The settings file gets its own section with CR LF line ends: the start first, then the year
    // flag.
    QCOMPARE(Supporto::leggiFile(ini),
             QByteArray("[Numerazione Referti]\r\nInizio=120\r\nIndicazione Anno Solare=S\xEC\r\n"));
    // Shown again as stored; Annulla after a change stores nothing.
    numerazione([&](TfrmNumerazione *n) {
        QCOMPARE(n->txtInizio->text(), QStringLiteral("120"));
        QVERIFY(n->chkTipo->isChecked());
        n->txtInizio->selectAll();
        QTest::keyClicks(n->txtInizio, QStringLiteral("5"));
        QTest::keyClick(n->txtInizio, Qt::Key_Tab);
        QTest::keyClick(n->chkTipo, Qt::Key_Space);
        QTest::mouseClick(n->btnAnnulla, Qt::LeftButton);
    });
    QCOMPARE(Supporto::leggiFile(ini),
             QByteArray("[Numerazione Referti]\r\nInizio=120\r\nIndicazione Anno Solare=S\xEC\r\n"));
    // The card reads the settings afresh for the next report.
    TfrmReferti *r = Schermi::referti();
    // Pointed at a 2024 archive that does not exist, the card counts no reports, so the number is
    // the start alone, 120, and the suffix is the clock's year, not 2024.
    r->lblFile->setText(m_cartella->file(QStringLiteral("2024.ref")));
    QTest::mouseClick(r->cmdNuovo, Qt::LeftButton);
    QCOMPARE(r->txtNumFatt->text(), QStringLiteral("120/2025"));
    // Applied without the year: "No".
    numerazione([&](TfrmNumerazione *n) {
        // The click unchecks the box; Return on Applica presses it, and QTRY waits for the dialog
        // to close.
        QTest::mouseClick(n->chkTipo, Qt::LeftButton);
        QTest::keyClick(n->btnApplica, Qt::Key_Return);
        QTRY_VERIFY(!n->isVisible());
    });
    QCOMPARE(Supporto::leggiFile(ini),
             QByteArray("[Numerazione Referti]\r\nInizio=120\r\nIndicazione Anno Solare=No\r\n"));
    QVERIFY(Messaggi::registro().isEmpty());
}

// Restored from the task bar, the screen keeps the year typed; only a real
// opening from the main menu proposes the current year again.
void TestMenuReferti::ridottaAIconaERipristinata()
{
    mostraMenu();
    QLineEdit *t = m->txtAnnoPreventivi;
    t->selectAll();
    QTest::keyClicks(t, QStringLiteral("2019"));
    m->showMinimized();
    QTRY_VERIFY(m->isMinimized());
    m->showMaximized();
    QTRY_VERIFY(!m->isMinimized());
    QCOMPARE(t->text(), QStringLiteral("2019"));
    // Returning to the main menu and opening again is what resets the year to 2025.
    Schermi::passa(Schermi::avvio(), m);
    mostraMenu();
    QCOMPARE(t->text(), QStringLiteral("2025"));
}

QTEST_MAIN(TestMenuReferti)
#include "TestMenuReferti.moc"
