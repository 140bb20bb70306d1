// The inactivity lock on the real screens: it falls after the set minutes
// of no input (the idle clock is moved, never waited for), covers the
// screen above a dialog left open, blocks the windows beneath, refuses a
// wrong password and gives the user back the half-typed card.
#include "app/Avvio.h"
#include "patients/Clienti.h"
#include "printing/Disegno.h"
#include "printing/Pittore.h"
#include "printing/Report.h"
#include "printing/ServizioStampa.h"
#include "reports/MenuReferti.h"
#include "reports/Referti.h"
#include "sicurezza/CopiaGuidata.h"
#include "sicurezza/ImpostazioniSicurezza.h"
#include "shell/EsportaFoglio.h"
#include "sicurezza/Blocco.h"
#include "sicurezza/Inattivita.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "shell/Password.h"
#include "shell/Schermi.h"
#include "support/Supporto.h"

#include <QAccessible>
#include <QApplication>
#include <QStandardItemModel>
#include <QSet>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QPointer>
#include <QProcess>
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
    void nessunTestoAgliStrumentiDiAccessibilita();
    void copertaAncheDalGestore();
    void esciChiudeLeSchermateComeSempre();
    void esciFaLaCopiaDiChiusura();
    void maiDuranteUnaOperazioneLunga_data();
    void maiDuranteUnaOperazioneLunga();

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

namespace {
// Everything an accessibility client can read from the program: the tree
// from the application down, every name, description, value and text of
// every node, and the cells of lists and tables.
void leggi(QAccessibleInterface *a, QStringList &testi, QSet<QAccessible::Id> &visti, int profondita = 0)
{
    if (!a || !a->isValid() || profondita > 40 || visti.contains(QAccessible::uniqueId(a)))
        return;
    visti.insert(QAccessible::uniqueId(a));
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        testi << a->text(t);
    if (QAccessibleTextInterface *t = a->textInterface())
        testi << t->text(0, t->characterCount());
    if (QAccessibleValueInterface *v = a->valueInterface())
        testi << v->currentValue().toString();
    if (QAccessibleTableInterface *t = a->tableInterface())
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (QAccessibleInterface *cella = t->cellAt(r, c))
                    testi << cella->text(QAccessible::Name) << cella->text(QAccessible::Value);
    for (int i = 0; i < a->childCount(); ++i)
        leggi(a->child(i), testi, visti, profondita + 1);
}

QStringList leggibili(const QList<QWidget *> &anche = {})
{
    QStringList testi;
    QSet<QAccessible::Id> visti;
    leggi(QAccessible::queryAccessibleInterface(qApp), testi, visti);
    // A client that kept a node from before the lock asks it directly.
    for (QWidget *w : anche)
        leggi(QAccessible::queryAccessibleInterface(w), testi, visti);
    return testi;
}

bool contiene(const QStringList &testi, const QString &cercato)
{
    for (const QString &t : testi)
        if (t.contains(cercato, Qt::CaseInsensitive))
            return true;
    return false;
}
} // namespace

// While locked, the covered windows show accessibility clients nothing:
// no patient name, codice fiscale or pathology from the card, not even
// through a node asked for directly; after the unlock the same texts read
// again, unchanged.
void TestBlocco::nessunTestoAgliStrumentiDiAccessibilita()
{
    schedaIniziata();
    TfrmClienti *c = Schermi::clienti();
    QTest::keyClicks(c->txtPaziente, QStringLiteral("i Mario"));
    c->txtCodFisc->setFocus();
    QTest::keyClicks(c->txtCodFisc, QStringLiteral("RSSMRA80A01H501U"));
    c->txtPatologie->setFocus();
    QTest::keyClicks(c->txtPatologie, QStringLiteral("Ipertensione arteriosa"));
    const QStringList dati = {QStringLiteral("Rossi Mario"), QStringLiteral("RSSMRA80A01H501U"),
                              QStringLiteral("Ipertensione")};
    const QList<QWidget *> campi = {c->txtPaziente, c->txtCodFisc, c->txtPatologie, c};
    const QStringList prima = leggibili(campi);
    for (const QString &d : dati)
        QVERIFY2(contiene(prima, d), qPrintable(d)); // the walk does reach them

    attendi(61);
    QTRY_VERIFY(Inattivita::bloccato());
    const QStringList durante = leggibili(campi);
    for (const QString &d : dati)
        QVERIFY2(!contiene(durante, d), qPrintable(d));
    // The lock itself is read: its notice and its password field.
    QVERIFY(contiene(durante, QStringLiteral("immetti la password")));
    QVERIFY(contiene(durante, QStringLiteral("Password di accesso")));

    sblocca(QStringLiteral("parolainiziale"));
    QVERIFY(!Inattivita::bloccato());
    const QStringList dopo = leggibili(campi);
    for (const QString &d : dati)
        QVERIFY2(contiene(dopo, d), qPrintable(d));
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Rossi Mario"));
    QCOMPARE(c->txtPatologie->text(), QStringLiteral("Ipertensione arteriosa"));
}

// Under a real window manager (run by ctest on Xvfb with openbox): a
// covered window activated as a task bar entry or Alt+Tab activates it
// never comes above the lock; the screen shows the lock throughout.
void TestBlocco::copertaAncheDalGestore()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with a window manager (ctest runs it so)");
    schedaIniziata();
    TfrmClienti *c = Schermi::clienti();
    QVERIFY(QTest::qWaitForWindowExposed(c));
    attendi(61);
    QTRY_VERIFY(Inattivita::bloccato());
    TfrmBlocco *b = Inattivita::schermata();
    QVERIFY(QTest::qWaitForWindowExposed(b));
    QTRY_COMPARE(QApplication::activeWindow(), b);
    QTest::qWait(300);
    QScreen *schermo = b->screen();
    const QImage bloccato = schermo->grabWindow(0).toImage();
    // Only what the lock draws: the card's title band would show at the top.
    auto uguale = [&](const QImage &ora) {
        int diversi = 0;
        for (int y = 0; y < ora.height(); y += 4)
            for (int x = 0; x < ora.width(); x += 4)
                if (ora.pixel(x, y) != bloccato.pixel(x, y))
                    ++diversi;
        return diversi < (ora.width() / 4) * (ora.height() / 4) / 100; // the caret may blink
    };
    const auto comando = [](const QStringList &argomenti) {
        QProcess p;
        p.start(QStringLiteral("xdotool"), argomenti);
        QVERIFY(p.waitForFinished(5000));
    };
    // The task bar's way: the window manager is asked to activate the card.
    comando({QStringLiteral("windowactivate"), QString::number(c->window()->winId())});
    QTest::qWait(600);
    QTRY_COMPARE(QApplication::activeWindow(), b);
    QVERIFY(uguale(schermo->grabWindow(0).toImage()));
    // Alt+Tab, twice.
    for (int i = 0; i < 2; ++i) {
        comando({QStringLiteral("key"), QStringLiteral("alt+Tab")});
        QTest::qWait(600);
        QTRY_COMPARE(QApplication::activeWindow(), b);
        QVERIFY(uguale(schermo->grabWindow(0).toImage()));
    }
    QVERIFY(Inattivita::bloccato());
    // The password still reaches the lock, and the card comes back.
    sblocca(QStringLiteral("parolainiziale"));
    QVERIFY(!Inattivita::bloccato());
    QTRY_COMPARE(QApplication::activeWindow(), c);
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Ross"));
}

// The lock's Esci ends the program through each screen's own close: the
// report card stores the office header in Lindavel.ini as when it closes;
// what the patient card held unsaved is dropped, as closing it drops it.
void TestBlocco::esciChiudeLeSchermateComeSempre()
{
    schedaIniziata(); // the patient card, with a half-typed name
    TfrmMenuReferti *m = Schermi::menuReferti();
    Schermi::passa(m, Schermi::avvio());
    QApplication::setActiveWindow(m);
    QTest::mouseClick(m->btnApriPreventivi, Qt::LeftButton); // this year's archive
    TfrmReferti *r = Schermi::referti();
    QVERIFY(r->isVisible());
    QApplication::setActiveWindow(r);
    QVERIFY(QTest::qWaitForWindowActive(r));
    r->txtStudioMedico->setFocus();
    QTest::keyClicks(r->txtStudioMedico, QStringLiteral("Studio Verdi"));
    r->txtLuogo->setFocus();
    QTest::keyClicks(r->txtLuogo, QStringLiteral("Padova"));
    r->txtPaziente->setFocus();
    QTest::keyClicks(r->txtPaziente, QStringLiteral("Bianchi Anna"));
    Schermi::passa(Schermi::clienti(), nullptr); // both cards on view
    Messaggi::registro().clear();

    attendi(61);
    QTRY_VERIFY(Inattivita::bloccato());
    Messaggi::prossimaRisposta(true);
    QTest::mouseClick(Inattivita::schermata()->cmdEsci, Qt::LeftButton);
    QVERIFY(Schermi::terminato());
    const QByteArray ini = Supporto::leggiFile(m_cartella->file(QStringLiteral("Lindavel.ini")));
    QVERIFY2(ini.contains("Denominazione=Studio Verdi\r\n"), ini.constData());
    QVERIFY2(ini.contains("Luogo=Padova\r\n"), ini.constData());
    QVERIFY(!ini.contains("Bianchi"));
    QVERIFY(!QFile::exists(m_cartella->file(QStringLiteral("Pazienti.pro")))
            || !Supporto::leggiFile(m_cartella->file(QStringLiteral("Pazienti.pro"))).contains("Ross"));
    QCOMPARE(Messaggi::registro().size(), 1); // the question only: nothing asked on the way out
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void TestBlocco::esciFaLaCopiaDiChiusura()
{
    // A program locked overnight and closed from the lock still takes the
    // closing backup, as the main menu's way out does.
    Supporto::scriviFile(m_cartella->file(QStringLiteral("Pazienti.pro")), QByteArray(4436, 'a'));
    schedaIniziata();
    const QString copie = ImpostazioniSicurezza::leggi().cartellaEffettiva();
    QVERIFY(QDir(copie).entryList({QStringLiteral("*.zip")}).isEmpty());
    attendi(61);
    QTRY_VERIFY(Inattivita::bloccato());
    Messaggi::prossimaRisposta(true);
    QTest::mouseClick(Inattivita::schermata()->cmdEsci, Qt::LeftButton);
    QVERIFY(Schermi::terminato());
    QCOMPARE(QDir(copie).entryList({QStringLiteral("*.zip")}).size(), 1);
    QCOMPARE(Messaggi::registro().size(), 1); // the question only
}

void TestBlocco::maiDuranteUnaOperazioneLunga_data()
{
    QTest::addColumn<QString>("operazione");
    QTest::newRow("backup") << QStringLiteral("copia");
    QTest::newRow("export") << QStringLiteral("esportazione");
    QTest::newRow("print") << QStringLiteral("stampa");
}

// A long operation keeps the lock away however long it takes (here each
// step of it moves the idle clock past the lock's minute and lets the
// lock's check run), and the idle time counts again from its end.
void TestBlocco::maiDuranteUnaOperazioneLunga()
{
    QFETCH(QString, operazione);
    schedaIniziata();
    int passi = 0;
    bool caduto = false;
    auto passo = [&] {
        attendi(61);
        QTest::qWait(15); // the lock's check runs every 5 ms here
        caduto = caduto || Inattivita::bloccato();
        ++passi;
    };
    QWidget *c = Schermi::clienti();
    if (operazione == QLatin1String("copia")) {
        // A real copy of the program folder, its progress bar shown at once.
        Supporto::scriviFile(m_cartella->file(QStringLiteral("Pazienti.pro")), QByteArray(200000, 'p'));
        CopiaGuidata::attesaAvanzamento(0);
        QTimer tic;
        connect(&tic, &QTimer::timeout, this, [&] {
            if (passi < 3) {
                attendi(61);
                ++passi;
            }
            caduto = caduto || Inattivita::bloccato();
        });
        tic.start(0);
        const auto esito = CopiaGuidata::crea(c, ImpostazioniSicurezza::leggi());
        tic.stop();
        CopiaGuidata::attesaAvanzamento(800);
        QVERIFY(esito.riuscita);
    } else if (operazione == QLatin1String("esportazione")) {
        // The grid is read while the file is written: each cell read is a step.
        class Griglia : public QStandardItemModel
        {
        public:
            std::function<void()> passo;
            QVariant data(const QModelIndex &i, int ruolo) const override
            {
                if (ruolo == Qt::DisplayRole && i.column() == 1 && passo)
                    passo();
                return QStandardItemModel::data(i, ruolo);
            }
        } griglia;
        griglia.setRowCount(3);
        griglia.setColumnCount(2);
        for (int r = 0; r < 3; ++r)
            griglia.setItem(r, 1, new QStandardItem(QStringLiteral("riga %1").arg(r)));
        griglia.passo = passo;
        Messaggi::prossimaRisposta(true);
        Messaggi::prossimaRisposta(false);
        const auto esito = EsportaFoglio::esegui(c, QStringLiteral("Prova.xls"), QStringLiteral("Prova"),
                                                 {FoglioCalcolo::Colonna{QStringLiteral("Testo"), 20}}, griglia, 1);
        QCOMPARE(esito, EsportaFoglio::Esito::Scritto);
    } else {
        // A page with pictures drawn by the program: drawing each is a step.
        Pittore::registraImmagine(QStringLiteral("imgProva"), [&](QPainter &, const QRectF &) { passo(); });
        Disegno d;
        d.nome = QStringLiteral("Prova");
        Banda banda{QStringLiteral("ReportTitle"), TipoBanda::TitoloReport, Unita::mm(100), {}};
        for (int i = 0; i < 3; ++i) {
            Oggetto o;
            o.tipo = TipoOggetto::Immagine;
            o.nome = QStringLiteral("img%1").arg(i);
            o.immagine = QStringLiteral("imgProva");
            o.area = QRectF(Unita::mm(10 + 30 * i), 0, Unita::mm(25), Unita::mm(25));
            banda.oggetti.append(o);
        }
        d.bande = {banda};
        Report report(d);
        report.prepara();
        ServizioStampa::destinazionePdf(m_cartella->file(QStringLiteral("Prova.pdf")));
        ServizioStampa::stampa(c, report);
        ServizioStampa::destinazionePdf(QString());
        Pittore::registraImmagine(QStringLiteral("imgProva"), {});
    }
    QVERIFY2(passi >= 2, qPrintable(QString::number(passi)));
    QVERIFY(!caduto);
    QTest::qWait(30);
    QVERIFY(!Inattivita::bloccato());
    attendi(59);
    QTest::qWait(30);
    QVERIFY(!Inattivita::bloccato());
    attendi(2);
    QTRY_VERIFY(Inattivita::bloccato());
}

QTEST_MAIN(TestBlocco)
#include "TestBlocco.moc"
