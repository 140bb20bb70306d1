// The inactivity lock on the real screens: it falls after the set minutes
// of no input (the idle clock is moved, never waited for), covers the
// screen above a dialog left open, blocks the windows beneath, refuses a
// wrong password and gives the user back the half-typed card.
#include "app/Avvio.h"
#include "patients/Clienti.h"
#include "sicurezza/Blocco.h"
#include "sicurezza/Inattivita.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "shell/Password.h"
#include "shell/Schermi.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QPointer>
#include <QTest>
#include <QTimer>

class TestBlocco : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init();
    void cleanup();

    void cadeDopoIlTempoEConservaLaScheda();
    void passwordErrataRifiutata_data();
    void passwordErrataRifiutata();
    void copreIlDialogoAperto();
    void copreUnMessaggioVero();
    void ogniSchermo();
    void tendinaApertaRichiusa();
    void esciChiedeConferma();
    void maiPrimaDelMenuNeConZero();

private:
    // The main menu reached through the login, then the patient card with a
    // half-typed name in its first field.
    void schedaIniziata();
    void attendi(qint64 secondi) { Inattivita::spostaOrologio(secondi * 1000); }
    void sblocca(const QString &password);
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
};

void TestBlocco::init()
{
    m_cartella = new Supporto::CartellaProva;
    m_cartella->passwordIniziale();
    m_schermi = new Supporto::SchermiProva;
    Inattivita::intervalloControllo(5);
}

void TestBlocco::cleanup()
{
    Inattivita::ferma();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_schermi;
    delete m_cartella;
}

void TestBlocco::schedaIniziata()
{
    TfrmPassword *login = Schermi::password();
    login->show();
    QApplication::setActiveWindow(login);
    QVERIFY(QTest::qWaitForWindowActive(login));
    Inattivita::avvia(1);
    QTest::keyClicks(login->txtPassword, QStringLiteral("parolainiziale"));
    QTest::keyClick(login->txtPassword, Qt::Key_Return);
    QVERIFY(Schermi::avvio()->isVisible());
    QTest::mouseClick(Schermi::avvio()->btnApp[0], Qt::LeftButton);
    TfrmClienti *c = Schermi::clienti();
    QVERIFY(c->isVisible());
    QApplication::setActiveWindow(c);
    QVERIFY(QTest::qWaitForWindowActive(c));
    c->txtPaziente->setFocus();
    QTest::keyClicks(c->txtPaziente, QStringLiteral("Ross"));
    QCOMPARE(QApplication::focusWidget(), c->txtPaziente);
    Messaggi::registro().clear();
}

void TestBlocco::sblocca(const QString &password)
{
    TfrmBlocco *b = Inattivita::schermata();
    QVERIFY(b);
    QTest::keyClicks(b->txtPassword, password);
    QTest::mouseClick(b->cmdOK, Qt::LeftButton);
}

void TestBlocco::cadeDopoIlTempoEConservaLaScheda()
{
    schedaIniziata();
    TfrmClienti *c = Schermi::clienti();

    // Input keeps it away: 50 s, a key, 50 s more.
    attendi(50);
    QTest::qWait(30);
    QTest::keyClick(c->txtPaziente, Qt::Key_End);
    attendi(50);
    QTest::qWait(30);
    QVERIFY(!Inattivita::bloccato());

    attendi(11);
    QTRY_VERIFY(Inattivita::bloccato());
    TfrmBlocco *b = Inattivita::schermata();
    QVERIFY(b->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), b);
    QCOMPARE(b->geometry(), b->screen()->geometry());
    QVERIFY(b->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(b->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(), QStringLiteral("Morvanti 3.0"));
    QTRY_COMPARE(QApplication::focusWidget(), b->txtPassword);
    QVERIFY(!b->cmdOK->isEnabled());
    // Nothing beneath is closed, and nothing beneath takes a click coming
    // from the window system.
    QVERIFY(c->isVisible());
    const QPoint salva = c->cmdSalva->mapTo(c, c->cmdSalva->rect().center());
    QTest::mouseClick(c->windowHandle(), Qt::LeftButton, {}, salva);
    QVERIFY(Messaggi::registro().isEmpty());

    sblocca(QStringLiteral("  PAROLAiniziale "));
    QVERIFY(!Inattivita::bloccato());
    QVERIFY(Messaggi::registro().isEmpty());
    QTRY_VERIFY(!b || !b->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), c);
    QCOMPARE(QApplication::focusWidget(), c->txtPaziente);
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Ross"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("i"));
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Rossi"));
    // The same click reaches the card again (its save asks for the rest of the card).
    QTest::mouseClick(c->windowHandle(), Qt::LeftButton, {}, salva);
    QCOMPARE(Messaggi::registro().size(), 1);

    // The idle time counts again from the unlock.
    attendi(59);
    QTest::qWait(30);
    QVERIFY(!Inattivita::bloccato());
    attendi(2);
    QTRY_VERIFY(Inattivita::bloccato());
}

void TestBlocco::passwordErrataRifiutata_data()
{
    QTest::addColumn<QString>("digitata");
    QTest::newRow("another word") << QStringLiteral("parolasbagliata");
    QTest::newRow("blank inside") << QStringLiteral("parola iniziale");
}

void TestBlocco::passwordErrataRifiutata()
{
    QFETCH(QString, digitata);
    schedaIniziata();
    attendi(61);
    QTRY_VERIFY(Inattivita::bloccato());
    TfrmBlocco *b = Inattivita::schermata();
    sblocca(digitata);
    QVERIFY(Inattivita::bloccato());
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[0].testo, QStringLiteral("Attenzione: password errata."));
    QVERIFY(b->txtPassword->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), b->txtPassword);

    // Enter in the field confirms, as on the login.
    QTest::keyClicks(b->txtPassword, QStringLiteral("parolainiziale"));
    QTest::keyClick(b->txtPassword, Qt::Key_Return);
    QVERIFY(!Inattivita::bloccato());
    QCOMPARE(Schermi::clienti()->txtPaziente->text(), QStringLiteral("Ross"));
}

void TestBlocco::copreIlDialogoAperto()
{
    schedaIniziata();
    TfrmClienti *c = Schermi::clienti();
    bool visto = false;
    Modale::intercetta([&](QDialog *d) {
        QApplication::setActiveWindow(d);
        QVERIFY(QTest::qWaitForWindowActive(d));
        auto *campo = d->findChild<QLineEdit *>(QStringLiteral("txtPaziente"));
        QVERIFY(campo);
        campo->setFocus();
        QTest::keyClicks(campo, QStringLiteral("Bian"));
        attendi(61);
        QTRY_VERIFY(Inattivita::bloccato());
        TfrmBlocco *b = Inattivita::schermata();
        // The dialog stays open, under the lock.
        QVERIFY(d->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), b);
        QTRY_COMPARE(QApplication::activeWindow(), b);
        sblocca(QStringLiteral("parolainiziale"));
        QVERIFY(!Inattivita::bloccato());
        QTRY_COMPARE(QApplication::activeWindow(), d);
        QCOMPARE(QApplication::focusWidget(), campo);
        QCOMPARE(campo->text(), QStringLiteral("Bian"));
        visto = true;
    });
    QTest::mouseClick(c->cmdTrova, Qt::LeftButton);
    QVERIFY(visto);
}

void TestBlocco::copreUnMessaggioVero()
{
    // A real message box in its own event loop, as the program shows them.
    schedaIniziata();
    Messaggi::registra(false);
    QPointer<QWidget> casella;
    bool sotto = false, tornata = false;
    QTimer::singleShot(0, this, [&] {
        casella = QApplication::activeModalWidget();
        QVERIFY(casella);
        attendi(61);
        QTRY_VERIFY(Inattivita::bloccato());
        sotto = casella && casella->isVisible() && QApplication::activeModalWidget() == Inattivita::schermata();
        sblocca(QStringLiteral("parolainiziale"));
        QTRY_COMPARE(QApplication::activeModalWidget(), casella.data());
        tornata = casella->isVisible();
        QTest::keyClick(casella, Qt::Key_Return);
    });
    Messaggi::informazione(Schermi::clienti(), QStringLiteral("Prova"));
    Messaggi::registra(true);
    QVERIFY(sotto);
    QVERIFY(tornata);
    QCOMPARE(Schermi::clienti()->txtPaziente->text(), QStringLiteral("Ross"));
}

void TestBlocco::ogniSchermo()
{
    // Run again by ctest on two screens (SCHERMI_ATTESI=2).
    QCOMPARE(QGuiApplication::screens().size(), qEnvironmentVariableIntValue("SCHERMI_ATTESI") > 0
                                                     ? qEnvironmentVariableIntValue("SCHERMI_ATTESI") : 1);
    schedaIniziata();
    attendi(61);
    QTRY_VERIFY(Inattivita::bloccato());
    QList<QScreen *> coperti;
    for (QWidget *w : QApplication::topLevelWidgets())
        if ((qobject_cast<TfrmBlocco *>(w) || qobject_cast<CoperturaBlocco *>(w)) && w->isVisible()) {
            QCOMPARE(w->geometry(), w->screen()->geometry());
            QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
            coperti << w->screen();
        }
    std::sort(coperti.begin(), coperti.end());
    QList<QScreen *> schermi = QGuiApplication::screens();
    std::sort(schermi.begin(), schermi.end());
    QCOMPARE(coperti, schermi);
    // The password is asked on the screen of the window the user was using.
    QCOMPARE(Inattivita::schermata()->screen(), Schermi::clienti()->screen());
    sblocca(QStringLiteral("parolainiziale"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<CoperturaBlocco *>(w) && !qobject_cast<TfrmBlocco *>(w));
}

void TestBlocco::tendinaApertaRichiusa()
{
    // A drop-down list left open would stay above the lock.
    schedaIniziata();
    TfrmClienti *c = Schermi::clienti();
    c->txtProvNasc->showPopup();
    QTRY_VERIFY(QApplication::activePopupWidget());
    attendi(61);
    QTRY_VERIFY(Inattivita::bloccato());
    QVERIFY(!QApplication::activePopupWidget());
    sblocca(QStringLiteral("parolainiziale"));
    QVERIFY(!Inattivita::bloccato());
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Ross"));
}

void TestBlocco::esciChiedeConferma()
{
    schedaIniziata();
    attendi(61);
    QTRY_VERIFY(Inattivita::bloccato());
    TfrmBlocco *b = Inattivita::schermata();
    Messaggi::prossimaRisposta(false);
    QTest::mouseClick(b->cmdEsci, Qt::LeftButton);
    QVERIFY(Inattivita::bloccato());
    QVERIFY(!Schermi::terminato());
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Domanda);
    QVERIFY(Messaggi::registro()[0].testo.contains(QStringLiteral("non ancora salvati")));
    QVERIFY(Schermi::clienti()->isVisible());

    Messaggi::prossimaRisposta(true);
    QTest::mouseClick(b->cmdEsci, Qt::LeftButton);
    QVERIFY(Schermi::terminato());
    QVERIFY(!Inattivita::bloccato());
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void TestBlocco::maiPrimaDelMenuNeConZero()
{
    // The login alone is never locked.
    TfrmPassword *login = Schermi::password();
    login->show();
    Inattivita::avvia(1);
    attendi(600);
    QTest::qWait(50);
    QVERIFY(!Inattivita::bloccato());
    Inattivita::ferma();

    // Zero minutes: never.
    schedaIniziata();
    Inattivita::impostaMinuti(0);
    attendi(100000);
    QTest::qWait(50);
    QVERIFY(!Inattivita::bloccato());
    Inattivita::impostaMinuti(1);
    QTRY_VERIFY(Inattivita::bloccato());
}

QTEST_MAIN(TestBlocco)
#include "TestBlocco.moc"
