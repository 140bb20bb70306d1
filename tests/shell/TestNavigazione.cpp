// Routing between the screens: the four tiles, every way back to the main
// menu, the sub-menu hand-over, the small screens of the main menu and the
// end of the program.
#include "analyses/AnalisiCliniche.h"
#include "analyses/MenuAnalisi.h"
#include "reports/ExpReferti.h"
#include "patients/Clienti.h"
#include "reports/MenuReferti.h"
#include "reports/Referti.h"
#include "app/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Collegamento.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "shell/OpenURL.h"
#include "shell/Password.h"
#include "app/Instradamento.h"
#include "shell/Schermi.h"
#include "shell/Splash.h"
#include "storage/Orologio.h"
#include "summary/MenuRiepLavoro.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// Drives the shared screens through Schermi and checks where control lands. It covers each
// main-menu tile reached four ways, each working screen's way back, the two sub-menus handing
// their fields to the screen they open, the dialogs each screen raises, the main menu's small
// screens and links, the three ways to end the program, and screens being built on first use. init
// gives every test a fresh test folder and screen set and starts on the main menu, and cleanup
// removes them in reverse order. Dialogs are caught with Modale::intercetta, and each test
// inspects and closes them inside that callback.
class TestNavigazione : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before every row of every test; the per-test folder and screens are made in init,
    // not here.
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init();
    void cleanup();
    void riquadri_data();
    void riquadri();
    void ritornoAlMenu_data();
    void ritornoAlMenu();
    void sottomenuAnalisi();
    void sottomenuReferti();
    void dialoghi_data();
    void dialoghi();
    void schermateDelMenu();
    void collegamenti();
    void fine_data();
    void fine();
    void costruzioneAlBisogno();

private:
    // Brings the main menu up in place of the login, as after a successful access, and makes it
    // the active window so keyboard input in the tests goes to it.
    void alMenu();
    // Maps a tile number from 1 to 4 to its screen, in the order the tiles are numbered in
    // riquadri_data.
    QWidget *applicazione(int n);
    // Raw owners made in init and deleted in cleanup; costruzioneAlBisogno deletes the screens
    // early and sets the pointer to null, so cleanup's delete does nothing.
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
};

void TestNavigazione::init()
{
    // The folder is made before the screens, and cleanup deletes them in the reverse order.
    m_cartella = new Supporto::CartellaProva;
    m_schermi = new Supporto::SchermiProva;
    alMenu();
}

void TestNavigazione::cleanup()
{
    // Screens go first, then the folder, the reverse of init.
    delete m_schermi;
    delete m_cartella;
}

void TestNavigazione::alMenu()
{
    // In every call here, the first argument of passa is the screen brought up and the second is
    // the one it replaces.
    Schermi::passa(Schermi::avvio(), Schermi::password());
    QApplication::setActiveWindow(Schermi::avvio());
}

QWidget *TestNavigazione::applicazione(int n)
{
    // Indexed by n - 1, so n must be 1 to 4; for example n = 3 gives menuRiepLavoro.
    QWidget *app[] = {Schermi::clienti(), Schermi::menuAnalisi(), Schermi::menuRiepLavoro(), Schermi::menuReferti()};
    return app[n - 1];
}

void TestNavigazione::riquadri_data()
{
    // 16 rows: each of the 4 tiles is reached by its picture, its button, its digit key and
    // keyboard focus, with rows named like "2 tasto".
    QTest::addColumn<int>("app");
    QTest::addColumn<QString>("come");
    for (int n = 1; n <= 4; ++n)
        for (const char *come : {"foto", "pulsante", "tasto", "tab+invio"})
            QTest::addRow("%d %s", n, come) << n << QString::fromLatin1(come);
}

void TestNavigazione::riquadri()
{
    QFETCH(int, app);
    QFETCH(QString, come);
    TfrmAvvio *avvio = Schermi::avvio();
    // The "tasto" case sends the tile's digit to the main menu itself; for example, app 3 sends
    // '3'.
    if (come == QLatin1String("foto"))
        QTest::mouseClick(avvio->imgApp[app - 1], Qt::LeftButton);
    else if (come == QLatin1String("pulsante"))
        QTest::mouseClick(avvio->btnApp[app - 1], Qt::LeftButton);
    else if (come == QLatin1String("tasto"))
        QTest::keyClick(avvio, char('0' + app));
    else {
        // The keyboard alone: Tab from the first control reaches the tile's button.
        avvio->imgInfo->setFocus();
        // Tab is pressed at most 100 times until the tile's button holds the focus; the cap ends
        // the loop if the focus chain never reaches it, and the QCOMPARE below then fails.
        for (int i = 0; i < 100 && QApplication::focusWidget() != avvio->btnApp[app - 1]; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), avvio->btnApp[app - 1]);
        QTest::keyClick(avvio->btnApp[app - 1], Qt::Key_Return);
        // QTRY_VERIFY keeps processing events until the switch shows, in case it happens after the
        // key event returns.
        QTRY_VERIFY(applicazione(app)->isVisible());
    }
    // Every way of reaching a tile must end with that screen shown and the main menu hidden.
    QVERIFY(applicazione(app)->isVisible());
    QVERIFY(!avvio->isVisible());
}

void TestNavigazione::ritornoAlMenu_data()
{
    // 12 rows: each of the 6 screens is left once by its own exit control and once by closing its
    // window.
    QTest::addColumn<int>("schermo");
    QTest::addColumn<bool>("chiusuraFinestra");
    // The row's int indexes schermi and esci in ritornoAlMenu, so these names must stay in that
    // same order.
    const char *nomi[] = {"TfrmClienti", "TfrmMenuAnalisi", "TfrmAnalisiCliniche", "TfrmMenuRiepLavoro",
                          "TfrmMenuReferti", "TfrmReferti"};
    for (int i = 0; i < 6; ++i) {
        QTest::addRow("%s, own button", nomi[i]) << i << false;
        QTest::addRow("%s, window closed", nomi[i]) << i << true;
    }
}

void TestNavigazione::ritornoAlMenu()
{
    QFETCH(int, schermo);
    QFETCH(bool, chiusuraFinestra);
    QWidget *schermi[] = {Schermi::clienti(), Schermi::menuAnalisi(), Schermi::analisiCliniche(),
                          Schermi::menuRiepLavoro(), Schermi::menuReferti(), Schermi::referti()};
    // Each screen's own exit control (cmdEsci, imgEsci or btnEsci), in the same order as schermi.
    QAbstractButton *esci[] = {Schermi::clienti()->cmdEsci, Schermi::menuAnalisi()->imgEsci,
                               Schermi::analisiCliniche()->cmdEsci, Schermi::menuRiepLavoro()->btnEsci,
                               Schermi::menuReferti()->imgEsci, Schermi::referti()->cmdEsci};
    QWidget *w = schermi[schermo];
    // Each screen is brought up straight from the main menu, so leaving must reach the main menu
    // even for screens normally opened from a sub-menu.
    Schermi::passa(w, Schermi::avvio());
    if (chiusuraFinestra)
        w->close();
    else
        QTest::mouseClick(esci[schermo], Qt::LeftButton);
    QVERIFY(Schermi::avvio()->isVisible());
    QVERIFY(!w->isVisible());
    // The working screens never lead back to their sub-menu.
    QVERIFY(!Schermi::menuAnalisi()->isVisible());
    QVERIFY(!Schermi::menuReferti()->isVisible());
    // Going back to the main menu must not end the program.
    QVERIFY(!Schermi::terminato());
}

void TestNavigazione::sottomenuAnalisi()
{
    TfrmMenuAnalisi *m = Schermi::menuAnalisi();
    // btnApp[1] is tile 2; opening the sub-menu from the main menu sets its tag to "avvio".
    QTest::mouseClick(Schermi::avvio()->btnApp[1], Qt::LeftButton);
    QCOMPARE(m->lblMemory->text(), QStringLiteral("avvio"));
    // With the patient fields empty, Apri is disabled; filling both fields below enables it.
    QVERIFY(!m->btnApri->isEnabled());
    // The patient search writes the chosen patient; here the fields are set as it would.
    m->txtPaziente->setText(QStringLiteral("Rossi Mario"));
    m->txtCodFisc->setText(QStringLiteral("ABCDEF12G34H567I"));
    QVERIFY(m->btnApri->isEnabled());
    QVERIFY(m->imgFrecciaSeleziona->isHidden());
    // btnCancella02 empties the patient and disables Apri again.
    QTest::mouseClick(m->btnCancella02, Qt::LeftButton);
    QVERIFY(!m->btnApri->isEnabled());
    QVERIFY(m->txtPaziente->text().isEmpty());
    // Leave with its own exit, come back: label and fields are reset.
    m->txtPaziente->setText(QStringLiteral("Rossi Mario"));
    QTest::mouseClick(m->imgEsci, Qt::LeftButton);
    QVERIFY(Schermi::avvio()->isVisible());
    QTest::mouseClick(Schermi::avvio()->btnApp[1], Qt::LeftButton);
    // Leaving and coming back resets the tag and the patient field.
    QCOMPARE(m->lblMemory->text(), QStringLiteral("avvio"));
    QVERIFY(m->txtPaziente->text().isEmpty());

    // The spaces around the name are trimmed on the way to the card, and the tax code names its
    // file: Paziente_CF_ABCDEF12G34H567I.asl under Analisi_Cliniche.
    m->txtPaziente->setText(QStringLiteral(" Rossi Mario "));
    m->txtCodFisc->setText(QStringLiteral("ABCDEF12G34H567I"));
    QTest::mouseClick(m->btnApri, Qt::LeftButton);
    TfrmAnalisiCliniche *card = Schermi::analisiCliniche();
    QVERIFY(card->isVisible());
    QVERIFY(!m->isVisible());
    QCOMPARE(card->txtPaziente->text(), QStringLiteral("Rossi Mario"));
    QCOMPARE(card->lblFile->text(), m_cartella->file(QStringLiteral("Analisi_Cliniche/Paziente_CF_ABCDEF12G34H567I.asl")));
    // The folder is created by opening the card, but the file itself is not.
    QVERIFY(QFileInfo(m_cartella->file(QStringLiteral("Analisi_Cliniche"))).isDir());
    QVERIFY(!QFile::exists(card->lblFile->text())); // nothing opened yet
}

void TestNavigazione::sottomenuReferti()
{
    // The clock is fixed so that the year field starts at 2025.
    Orologio::fissa(QDateTime(QDate(2025, 3, 14), QTime(10, 0)));
    TfrmMenuReferti *m = Schermi::menuReferti();
    QTest::mouseClick(Schermi::avvio()->btnApp[3], Qt::LeftButton);
    QCOMPARE(m->txtAnnoPreventivi->text(), QStringLiteral("2025"));
    QCOMPARE(m->lblMemory->text(), QStringLiteral("avvio"));
    QApplication::setActiveWindow(m);
    m->txtAnnoPreventivi->clear();
    // Only digits are kept: from "2a0-2" the letter and the dash are refused, leaving "202".
    QTest::keyClicks(m->txtAnnoPreventivi, QStringLiteral("2a0-2"));
    QCOMPARE(m->txtAnnoPreventivi->text(), QStringLiteral("202"));
    QTest::keyClick(m->txtAnnoPreventivi, Qt::Key_Return); // only moves the focus
    QVERIFY(m->isVisible());
    // A three-digit year is refused; the warning is the first entry of Messaggi::registro, and
    // value(0) gives an empty entry if nothing was recorded, so the compare fails cleanly.
    QTest::mouseClick(m->btnApriPreventivi, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().value(0).tipo, Messaggi::Tipo::Avviso);
    QCOMPARE(Messaggi::registro().value(0).testo,
             QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    QVERIFY(m->isVisible());
    // The field holds at most four characters: "202" followed by "49" keeps "2024" and drops the
    // 9.
    QTest::keyClicks(m->txtAnnoPreventivi, QStringLiteral("49"));
    QCOMPARE(m->txtAnnoPreventivi->text(), QStringLiteral("2024"));
    QTest::mouseClick(m->btnApriPreventivi, Qt::LeftButton);
    TfrmReferti *r = Schermi::referti();
    QVERIFY(r->isVisible());
    QVERIFY(!m->isVisible());
    // Year 2024 sets the title and points to 2024.ref in the test folder, and opening the screen
    // does not create that file.
    QCOMPARE(r->windowTitle(), QStringLiteral(" Morvanti 3.0 - Emissione referti anno 2024"));
    QCOMPARE(r->lblFile->text(), m_cartella->file(QStringLiteral("2024.ref")));
    QVERIFY(!QFile::exists(m_cartella->file(QStringLiteral("2024.ref"))));
}

void TestNavigazione::dialoghi_data()
{
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("controllo");
    // For example "TfrmListaPresc|| Gestione elenco esami frequenti" is a dialog with no direct
    // lblMemory, so its middle part is empty.
    QTest::addColumn<QString>("atteso"); // class|tag|title of the fresh dialog
    auto riga = [](const char *s, const char *c, const char *a) {
        QTest::addRow("%s.%s", s, c) << QString::fromLatin1(s) << QString::fromLatin1(c) << QString::fromUtf8(a);
    };
    riga("TfrmMenuAnalisi", "btnSeleziona", "TfrmTrovaClienti|menuanalisi| Trova pazienti in archivio");
    riga("TfrmMenuAnalisi", "btnEsamiFrequenti", "TfrmListaPresc|| Gestione elenco esami frequenti");
    riga("TfrmMenuAnalisi", "imgGuida", "TfrmGuida|| Guida all'utilizzo del software");
    riga("TfrmAnalisiCliniche", "cmdTrova", "TfrmTrovaAnalisi|analisicliniche| Trova analisi cliniche in archivio");
    riga("TfrmAnalisiCliniche", "cmdFile", "TfrmAllegaCartella|analisicliniche| Allega file");
    riga("TfrmAnalisiCliniche", "txtData", "TfrmCalendario|analisi_data| Importazione data");
    riga("TfrmAnalisiCliniche", "txtDataRef", "TfrmCalendario|analisi_dataref| Importazione data");
    riga("TfrmAnalisiCliniche", "btnImpEsame", "TfrmImportaPresc|lblMemory| Importazione dati da elenco esami frequenti");
    riga("TfrmAnalisiCliniche", "cmdListino", "TfrmAllarmanti|| Riepilogo esami clinici con risultati allarmanti");
    riga("TfrmAnalisiCliniche", "cmdStampa", "TfrmStampaAnalisi|| Stampa scheda");
    riga("TfrmAnalisiCliniche", "cmdEsporta", "TfrmExpAnalisi|| Esporta archivio analisi cliniche in Microsoft Excel");
    riga("TfrmAnalisiCliniche", "cmdGuida", "TfrmGuida|| Guida all'utilizzo del software");
    riga("TfrmMenuRiepLavoro", "impPaziente", "TfrmTrovaClienti|riepilogo| Trova pazienti in archivio");
    riga("TfrmMenuReferti", "imgGuida", "TfrmGuida|| Guida all'utilizzo del software");
    riga("TfrmReferti", "impPaziente", "TfrmTrovaClienti|referti| Trova pazienti in archivio");
    riga("TfrmReferti", "cmdTrova", "TfrmTrovaReferti|referti| Trova referti in archivio");
    riga("TfrmReferti", "cmdFile", "TfrmAllegaCartella|referti| Allega file");
    riga("TfrmReferti", "cmdNumerazione", "TfrmNumerazione|referti| Impostazione inizio numerazione referti");
    riga("TfrmReferti", "cmdDuplica", "TfrmRefertiEmergenze|| Riepilogo referti per casi di emergenza");
    riga("TfrmReferti", "cmdEsporta", "TfrmExpReferti|| Esporta archivio referti in Microsoft Excel");
    riga("TfrmReferti", "cmdGuida", "TfrmGuida|| Guida all'utilizzo del software");
    riga("TfrmReferti", "btnCodFisc", "TfrmPartitaIva|| Controllo partita IVA");
}

void TestNavigazione::dialoghi()
{
    QFETCH(QString, schermo);
    QFETCH(QString, controllo);
    QFETCH(QString, atteso);
    QWidget *w = nullptr;
    // The screen is found by objectName among the top-level widgets; if several match, the last
    // one wins.
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->objectName() == schermo)
            w = t;
    QVERIFY(w);
    Schermi::passa(w, Schermi::avvio());
    // Only the TfrmReferti rows fill txtCodFisc, with spaces around, before the control is used.
    if (schermo == QLatin1String("TfrmReferti"))
        Schermi::referti()->txtCodFisc->setText(QStringLiteral(" 01234567890 "));
    QString visto;
    Modale::intercetta([&](QDialog *d) {
        // Only a direct child counts as the tag; a deeper lblMemory leaves the middle part empty.
        auto *m = d->findChild<QLabel *>(QStringLiteral("lblMemory"), Qt::FindDirectChildrenOnly);
        visto = d->objectName() + QLatin1Char('|') + (m ? m->text() : QString()) + QLatin1Char('|') + d->windowTitle();
        // A failing QCOMPARE returns from the lambda only, skipping accept(); the failure is still
        // recorded for the row.
        QCOMPARE(d->parentWidget(), w); // owned by its caller
        d->accept();
    });
    QWidget *c = w->findChild<QWidget *>(controllo);
    QVERIFY(c);
    // Buttons are clicked; the date fields open their picker on any key, so Key_A stands for
    // typing.
    if (auto *b = qobject_cast<QAbstractButton *>(c))
        QTest::mouseClick(b, Qt::LeftButton);
    else
        QTest::keyClick(c, Qt::Key_A); // any key in a date field opens the picker
    // If no dialog was caught, visto stays empty and the compare fails.
    QCOMPARE(visto, atteso);
    QVERIFY(w->isVisible());
}

void TestNavigazione::schermateDelMenu()
{
    TfrmAvvio *a = Schermi::avvio();
    QStringList aperte;
    // Each caught dialog is recorded and closed with its own btnChiudi; intercetta is called once
    // for each of the three dialogs the clicks below open.
    auto registra = [&](QDialog *d) {
        aperte << d->objectName() + QLatin1Char('|') + d->windowTitle();
        if (auto *g = qobject_cast<TfrmGuida *>(d)) {
            QCOMPARE(g->lblTitolo->text(), QStringLiteral("Uno sguardo ad Morvanti 3.0."));
            const QStringList p = g->txtGuida->toPlainText().split(QStringLiteral("\n\n"));
            // The help text splits on blank lines into 33 paragraphs; paragraph 30 contains the
            // word that costruzioneAlBisogno types at the login.
            QCOMPARE(p.size(), 33);
            QVERIFY(p[0].startsWith(QStringLiteral(
                "Morvanti 3.0 è un software facile e intuitivo rivolto a studi medici per archiviare l'anagrafica dei "
                "pazienti, registrare e monitorare i risultati degli esami clinici ed emettere referti.")));
            QVERIFY(p[30].contains(QStringLiteral("parolainiziale")));
        }
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btnChiudi")), Qt::LeftButton);
        QVERIFY(!d->isVisible());
    };
    for (int i = 0; i < 3; ++i)
        Modale::intercetta(registra);
    QTest::mouseClick(a->imgInfo, Qt::LeftButton);
    QTest::mouseClick(a->imgGuida, Qt::LeftButton);
    QTest::mouseClick(a->imgCopyright, Qt::LeftButton);
    QCOMPARE(aperte, (QStringList{QStringLiteral("TfrmInfo| Informazioni su Morvanti 3.0"),
                                  QStringLiteral("TfrmGuida| Guida all'utilizzo del software"),
                                  QStringLiteral("TfrmSplash| Morvanti 3.0 - Software per studi medici di Morvanti Software")}));
    // Each small screen returns to the main menu, which stays shown.
    QVERIFY(a->isVisible());
    // The help text keeps its paragraphs separated by one empty line.
    QVERIFY(TfrmGuida::testoPanoramica().contains(QStringLiteral(".\r\n\r\n")));
}

void TestNavigazione::collegamenti()
{
    // Five activations record their targets in TMisc::aperti, in order: icoSito, the info link
    // pressed and released, imgEmail, imgPDF and the splash link.
    QTest::mouseClick(Schermi::avvio()->icoSito, Qt::LeftButton);
    TfrmInfo info(Schermi::avvio());
    auto *link = static_cast<Collegamento *>(info.lnkWeb);
    // The link turns orange while pressed and dark blue once released.
    QTest::mousePress(link, Qt::LeftButton);
    QCOMPARE(link->colore(), Collegamento::arancio);
    QTest::mouseRelease(link, Qt::LeftButton);
    QCOMPARE(link->colore(), Collegamento::bluScuro);
    QTest::mouseClick(info.imgEmail, Qt::LeftButton);
    TfrmGuida guida(Schermi::avvio());
    QTest::mouseClick(guida.imgPDF, Qt::LeftButton);
    TfrmSplash splash(Schermi::avvio());
    QTest::mouseClick(splash.lnkWeb, Qt::LeftButton);
    // Targets are kept as passed, with double quotes around the mail and file ones; bersaglio
    // strips the quotes, as the last line checks with a path holding a space.
    QCOMPARE(TMisc::aperti(),
             (QStringList{QStringLiteral("https://www.morvanti-software.it"),
                          QStringLiteral("\"mailto:assistenza@morvanti-software.it?subject=Software Morvanti 3.0&body=Salve, "
                                         "desidererei avere le seguenti informazioni sul software in oggetto:\""),
                          QStringLiteral("\"mailto:assistenza@morvanti-software.it?subject=Software Morvanti 3.0&body=Salve, "
                                         "desidererei avere le seguenti informazioni sul software in oggetto:\""),
                          QLatin1Char('"') + m_cartella->file(QStringLiteral("Guida.pdf")) + QLatin1Char('"'),
                          QStringLiteral("https://www.morvanti-software.it")}));
    // Qt's own buttons speak Italian.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
    QCOMPARE(TMisc::bersaglio(QStringLiteral("\"/a b/Guida.pdf\"")), QStringLiteral("/a b/Guida.pdf"));
}

void TestNavigazione::fine_data()
{
    // The three ways to end: the main menu's exit image, closing the main menu window, and Esci on
    // the login.
    QTest::addColumn<int>("modo");
    QTest::newRow("imgEsci") << 0;
    QTest::newRow("main menu window closed") << 1;
    QTest::newRow("Esci on the login") << 2;
}

void TestNavigazione::fine()
{
    QFETCH(int, modo);
    if (modo == 0)
        QTest::mouseClick(Schermi::avvio()->imgEsci, Qt::LeftButton);
    else if (modo == 1)
        Schermi::avvio()->close();
    else {
        // The login is brought up in place of the main menu before its Esci is pressed.
        Schermi::passa(Schermi::password(), Schermi::avvio());
        QTest::mouseClick(Schermi::password()->cmdEsci, Qt::LeftButton);
    }
    // Once the program ends, every top-level widget must be hidden, and any that is still visible
    // is named in the failure.
    QVERIFY(Schermi::terminato());
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

// At start-up only the login exists; each application-wide screen is built
// the first time the user reaches it and is the same one every later time.
void TestNavigazione::costruzioneAlBisogno()
{
    // The shared screen set is deleted now and its pointer set to null, so cleanup does nothing
    // with it; this test builds its own with Schermi::crea.
    delete m_schermi;
    m_schermi = nullptr;
    // Fine's destructor calls Schermi::distruggi on every exit from this function, including the
    // early return of a failing QVERIFY.
    struct Fine {
        ~Fine() { Schermi::distruggi(); }
    } fine;
    // Prepares the folder for the first access, which the login below relies on.
    m_cartella->passwordIniziale();
    Schermi::crea();
    // Sorted objectNames of the top-level widgets starting with "Tfrm", so the compares do not
    // depend on creation order.
    const auto costruiti = [] {
        QStringList nomi;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(QLatin1String("Tfrm")))
                nomi << w->objectName();
        nomi.sort();
        return nomi;
    };
    QCOMPARE(costruiti(), QStringList{QStringLiteral("TfrmPassword")});

    TfrmPassword *login = Schermi::password();
    login->show();
    QApplication::setActiveWindow(login);
    QVERIFY(QTest::qWaitForWindowActive(login));
    // Opening the password change builds that screen and hides the login; its Esci shows the login
    // again.
    QTest::mouseClick(login->btnCambiaPassword, Qt::LeftButton);
    QVERIFY(Schermi::costruito(&TfrmCambiaPassword::staticMetaObject));
    QVERIFY(Schermi::cambiaPassword()->isVisible());
    QVERIFY(!login->isVisible());
    QTest::mouseClick(Schermi::cambiaPassword()->cmdEsci, Qt::LeftButton);
    QVERIFY(login->isVisible());

    // The initial password followed by Return builds and shows the main menu.
    QTest::keyClicks(login->txtPassword, QStringLiteral("parolainiziale"));
    QTest::keyClick(login->txtPassword, Qt::Key_Return);
    QVERIFY(Schermi::costruito(&TfrmAvvio::staticMetaObject));
    QVERIFY(Schermi::avvio()->isVisible());
    // After the login only these three are built; the tile screens are not.
    QCOMPARE(costruiti(), (QStringList{QStringLiteral("TfrmAvvio"), QStringLiteral("TfrmCambiaPassword"),
                                       QStringLiteral("TfrmPassword")}));

    QTest::mouseClick(Schermi::avvio()->btnApp[0], Qt::LeftButton);
    // costruito gives the built instance of a class, or null if it was never built, as the
    // TfrmReferti check shows.
    auto *clienti = qobject_cast<TfrmClienti *>(Schermi::costruito(&TfrmClienti::staticMetaObject));
    QVERIFY(clienti);
    QVERIFY(clienti->isVisible());
    QVERIFY(!Schermi::costruito(&TfrmReferti::staticMetaObject));
    clienti->close();
    QVERIFY(Schermi::avvio()->isVisible());
    QTest::mouseClick(Schermi::avvio()->btnApp[0], Qt::LeftButton);
    // The second visit returns the same pointer, so no new screen was made.
    QCOMPARE(Schermi::costruito(&TfrmClienti::staticMetaObject), clienti);
    QVERIFY(clienti->isVisible());
}

QTEST_MAIN(TestNavigazione)
#include "TestNavigazione.moc"
