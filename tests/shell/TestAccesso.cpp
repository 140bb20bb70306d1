// The login and password change screens, driven as a user would.
#include "analyses/MenuAnalisi.h"
#include "app/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Crypt.h"
#include "shell/Messaggi.h"
#include "shell/Password.h"
#include "app/Instradamento.h"
#include "shell/Schermi.h"
#include "storage/FileSicuro.h"
#include "support/Supporto.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using Messaggi::Tipo;

class TestAccesso : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all test functions, before any per-test init.
    void initTestCase() { Supporto::preparaApplicazione(); }
    // Runs before every test function and every data row, so each case starts from a fresh folder
    // and a fresh set of screens.
    void init();
    // Runs after every test function and data row. The screens are deleted before the folder, the
    // reverse of the order init created them.
    void cleanup();
    void avvioSoloLogin();
    void passwordGiusta_data();
    void passwordGiusta();
    void passwordErrata();
    void campoVuoto();
    void passwordNonEsposta();
    void fileGuasto_data();
    void fileGuasto();
    void cambio_data();
    void cambio();
    void cambioRiuscito();
    void cambioNonScrivibile();

private:
    // Types the text into the login field, then submits it with Return or with a click on OK, so
    // the data rows can cover both ways of submitting.
    void accedi(const QString &digitata, bool conInvio);
    // Created in init and deleted in cleanup, so it lives for a single test or data row. After
    // init, the stored password accepts "parolainiziale".
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
    // Screens are always fetched through Schermi rather than stored here, so each call returns the
    // instance that Schermi currently holds.
    TfrmPassword *login() { return Schermi::password(); }
    TfrmCambiaPassword *cambia() { return Schermi::cambiaPassword(); }
};

void TestAccesso::init()
{
    m_cartella = new Supporto::CartellaProva;
    m_cartella->passwordIniziale();
    m_schermi = new Supporto::SchermiProva;
    login()->show();
    // Key clicks and the hasFocus checks need the login to be the active window. The test fails
    // here if it never becomes active.
    QApplication::setActiveWindow(login());
    QVERIFY(QTest::qWaitForWindowActive(login()));
}

void TestAccesso::cleanup()
{
    delete m_schermi;
    delete m_cartella;
}

void TestAccesso::accedi(const QString &digitata, bool conInvio)
{
    // Moves the focus back into the field first, so the typed keys reach it even after an earlier
    // step left the focus elsewhere.
    login()->txtPassword->setFocus();
    QTest::keyClicks(login()->txtPassword, digitata);
    if (conInvio)
        QTest::keyClick(login()->txtPassword, Qt::Key_Return);
    else
        QTest::mouseClick(login()->cmdOK, Qt::LeftButton);
}

// Checks the state at startup: the title, the focus in the field, OK disabled while the field is
// empty, and effPassword shown.
void TestAccesso::avvioSoloLogin()
{
    QCOMPARE(login()->windowTitle(), QStringLiteral(" Morvanti 3.0 - Accesso"));
    QVERIFY(login()->txtPassword->hasFocus());
    QVERIFY(!login()->cmdOK->isEnabled());
    QVERIFY(!login()->effPassword->isHidden());
    // Counts the visible top-level widgets, with each bool adding 0 or 1. A total of 1 means no
    // screen other than the login is open at start.
    int visibili = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        visibili += w->isVisible();
    QCOMPARE(visibili, 1);
    QCOMPARE(login()->txtPassword->echoMode(), QLineEdit::Password);
}

// The rows show that the typed password is matched ignoring case and surrounding blanks, through
// both the OK click and the Return key.
void TestAccesso::passwordGiusta_data()
{
    QTest::addColumn<QString>("digitata");
    QTest::addColumn<bool>("conInvio");
    QTest::newRow("lower case, OK") << "parolainiziale" << false;
    QTest::newRow("upper case, Enter") << "PAROLAINIZIALE" << true;
    QTest::newRow("mixed case with blanks") << "  ParolaIniziale " << true;
}

void TestAccesso::passwordGiusta()
{
    QFETCH(QString, digitata);
    QFETCH(bool, conInvio);
    accedi(digitata, conInvio);
    // An empty message log means that a correct password raises no message box at all.
    QVERIFY(Messaggi::registro().isEmpty());
    QVERIFY(Schermi::avvio()->isVisible());
    QVERIFY(!login()->isVisible());
}

void TestAccesso::passwordErrata()
{
    accedi(QStringLiteral("parolasbagliata"), true);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[0].pulsanti, QStringList{QStringLiteral("OK")});
    QCOMPARE(Messaggi::registro()[0].testo, QStringLiteral("Attenzione: password errata."));
    // After a wrong password the field is emptied and gets the focus back, ready for a new
    // attempt.
    QVERIFY(login()->txtPassword->text().isEmpty());
    QVERIFY(login()->txtPassword->hasFocus());
    QVERIFY(!Schermi::avvio()->isVisible());
}

// Walks the accessibility tree depth first and collects the name, value and description of every
// node. A null interface ends that branch.
static void testiAccessibili(QAccessibleInterface *a, QStringList &testi)
{
    if (!a)
        return;
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
        testi << a->text(t);
    for (int i = 0; i < a->childCount(); ++i)
        testiAccessibili(a->child(i), testi);
}

void TestAccesso::passwordNonEsposta()
{
    // After a wrong attempt nothing an accessibility client can read holds
    // the stored password, and the scratch label is empty again.
    accedi(QStringLiteral("parolasbagliata"), true);
    QCOMPARE(Messaggi::registro().value(0).testo, QStringLiteral("Attenzione: password errata."));
    QStringList testi;
    testiAccessibili(QAccessible::queryAccessibleInterface(login()), testi);
    // Requires more than 10 texts, so that a walk which found almost nothing cannot pass the check
    // below by default.
    QVERIFY(testi.size() > 10);
    for (const QString &t : testi)
        QVERIFY2(!t.contains(QLatin1String("parolainiziale"), Qt::CaseInsensitive), qPrintable(t));
    QVERIFY(login()->lblMemory->text().isEmpty());
    // The caller tags of the other screens are not read out either.
    QAccessibleInterface *tag = QAccessible::queryAccessibleInterface(Schermi::menuAnalisi()->lblMemory);
    QVERIFY(tag);
    QVERIFY(tag->text(QAccessible::Name).isEmpty());
    QVERIFY(tag->state().invisible);
}

void TestAccesso::campoVuoto()
{
    // A field holding only blanks keeps OK disabled, and Return then does nothing: no message
    // appears and the login stays open.
    QTest::keyClicks(login()->txtPassword, QStringLiteral("   "));
    QVERIFY(!login()->cmdOK->isEnabled());
    QTest::keyClick(login()->txtPassword, Qt::Key_Return);
    QVERIFY(Messaggi::registro().isEmpty());
    QVERIFY(login()->isVisible());
    // A single non-blank character is enough to enable OK.
    QTest::keyClicks(login()->txtPassword, QStringLiteral("x"));
    QVERIFY(login()->cmdOK->isEnabled());
}

void TestAccesso::fileGuasto_data()
{
    // What is in place of the password file ("" = no file at all).
    QTest::addColumn<QByteArray>("contenuto");
    // A true value means no file at all. The "<cartella>" marker row creates a directory under the
    // file's name instead of writing any bytes.
    QTest::addColumn<bool>("mancante");
    QTest::newRow("missing") << QByteArray() << true;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("a folder in its place") << QByteArray("<cartella>") << false;
    QTest::newRow("no key") << QByteArray("[Accesso]\r\nAltro=6C\r\n") << false;
    QTest::newRow("empty value") << QByteArray("[Accesso]\r\nValore=\r\n") << false;
    QTest::newRow("not hexadecimal") << QByteArray("[Accesso]\r\nValore=6C6AZZ\r\n") << false;
    QTest::newRow("one digit only") << QByteArray("[Accesso]\r\nValore=6\r\n") << false;
    // The value here is the valid scrambling of two blanks, so decoding succeeds and only the
    // content itself is unusable.
    QTest::newRow("blanks only")
        << QByteArray("[Accesso]\r\nValore=") + Crypt::Encrypt(QStringLiteral("  ")).toLatin1() + "\r\n" << false;
}

void TestAccesso::fileGuasto()
{
    // A lost or spoilt password file is said to be so, with the way to put
    // it back; it is never taken for a wrong password, on either screen.
    QFETCH(QByteArray, contenuto);
    QFETCH(bool, mancante);
    const QString f = m_cartella->file(QStringLiteral("unins000.dll"));
    // The file is removed first, so each row starts from nothing before its own content is put in
    // place.
    QFile::remove(f);
    if (contenuto == "<cartella>")
        QVERIFY(QDir().mkdir(f));
    else if (!mancante)
        Supporto::scriviFile(f, contenuto);
    // Both expected texts must name the file and tell the user to reinstall.
    const QString atteso = mancante ? FilePassword::testoMancante : FilePassword::testoDanneggiato;
    QVERIFY(atteso.contains(QStringLiteral("unins000.dll")));
    QVERIFY(atteso.contains(QStringLiteral("reinstallare")));

    accedi(QStringLiteral("parolainiziale"), true);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[0].testo, atteso);
    // Unlike a wrong password, the typed text is kept, which is how the test tells the two cases
    // apart.
    QCOMPARE(login()->txtPassword->text(), QStringLiteral("parolainiziale"));
    QVERIFY(login()->isVisible());

    // The log is cleared so that the change screen's message is counted on its own.
    Messaggi::registro().clear();
    QTest::mouseClick(login()->btnCambiaPassword, Qt::LeftButton);
    QTest::keyClicks(cambia()->txtPasswordOld, QStringLiteral("parolainiziale"));
    QTest::keyClicks(cambia()->txtPasswordNew, QStringLiteral("nuova"));
    QTest::keyClicks(cambia()->txtConferma, QStringLiteral("nuova"));
    QTest::mouseClick(cambia()->cmdOK, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].testo, atteso);
    QVERIFY(cambia()->isVisible());
    QCOMPARE(cambia()->txtPasswordOld->text(), QStringLiteral("parolainiziale"));
    // A failed change must leave the file untouched: it is not created when it was missing, and
    // its bytes are unchanged otherwise. The directory case is not read back.
    if (mancante)
        QVERIFY(!QFile::exists(f)); // never created here
    else if (contenuto != "<cartella>")
        QCOMPARE(Supporto::leggiFile(f), contenuto);
}

// Each row fails a different check and names the widget that should hold the focus after the
// message.
void TestAccesso::cambio_data()
{
    QTest::addColumn<QString>("vecchia");
    QTest::addColumn<QString>("nuova");
    QTest::addColumn<QString>("conferma");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<QString>("focus");
    QTest::newRow("wrong old password")
        << "altra" << "abc" << "abc" << "Attenzione: vecchia password errata." << "txtPasswordOld";
    QTest::newRow("confirmation differs in case")
        << "parolainiziale" << "abc" << "ABC"
        << "Attenzione: la nuova password non è stata confermata correttamente. E' necessario reinserire entrambi i valori."
        << "txtPasswordNew";
    // With 256 characters the value is one over the 255 limit stated in the message.
    QTest::newRow("longer than 255")
        << "parolainiziale" << QString(256, QLatin1Char('a')) << QString(256, QLatin1Char('a'))
        << "Attenzione: la nuova password può contenere al massimo 255 caratteri e soltanto lettere, cifre e simboli "
           "dell'alfabeto latino."
        << "txtPasswordNew";
}

void TestAccesso::cambio()
{
    QFETCH(QString, vecchia);
    QFETCH(QString, nuova);
    QFETCH(QString, conferma);
    QFETCH(QString, messaggio);
    QFETCH(QString, focus);
    // A snapshot of the file, used at the end to prove that a refused change leaves it byte for
    // byte the same.
    const QByteArray prima = Supporto::leggiFile(m_cartella->file(QStringLiteral("unins000.dll")));
    QTest::mouseClick(login()->btnCambiaPassword, Qt::LeftButton);
    QVERIFY(cambia()->isVisible());
    QVERIFY(!login()->isVisible());
    QApplication::setActiveWindow(cambia());
    QVERIFY(QTest::qWaitForWindowActive(cambia()));
    QVERIFY(cambia()->txtPasswordOld->hasFocus());
    QTest::keyClicks(cambia()->txtPasswordOld, vecchia);
    QTest::keyClick(cambia()->txtPasswordOld, Qt::Key_Return);
    // With only the old password filled in, OK stays disabled.
    QVERIFY(!cambia()->cmdOK->isEnabled());
    QTest::keyClicks(cambia()->txtPasswordNew, nuova);
    QTest::keyClick(cambia()->txtPasswordNew, Qt::Key_Return);
    QVERIFY(cambia()->txtConferma->hasFocus());
    QTest::keyClicks(cambia()->txtConferma, conferma);
    QTest::keyClick(cambia()->txtConferma, Qt::Key_Return); // never confirms
    // Return in the confirmation field wraps the focus back to the old password field instead of
    // submitting.
    QVERIFY(cambia()->txtPasswordOld->hasFocus());
    QVERIFY(Messaggi::registro().isEmpty());
    QVERIFY(cambia()->cmdOK->isEnabled());
    QTest::mouseClick(cambia()->cmdOK, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].testo, messaggio);
    // Compares the focused widget's object name with the row's focus column.
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QVERIFY(cambia()->isVisible());
    QCOMPARE(Supporto::leggiFile(m_cartella->file(QStringLiteral("unins000.dll"))), prima);
}

void TestAccesso::cambioRiuscito()
{
    QTest::mouseClick(login()->btnCambiaPassword, Qt::LeftButton);
    // The old password typed in mixed case is still accepted.
    QTest::keyClicks(cambia()->txtPasswordOld, QStringLiteral("PAROLAiniziale"));
    // Accented letters are not on the test keyboard: typed as inserted text.
    cambia()->txtPasswordNew->insert(QStringLiteral("  nuova è "));
    // The new value has blanks around it and the confirmation does not, yet they match. The file
    // stores the scrambling of "NUOVA è", which is trimmed and upper-cased with the accent kept.
    cambia()->txtConferma->insert(QStringLiteral("nuova è"));
    QTest::mouseClick(cambia()->cmdOK, Qt::LeftButton);
    // value(0) gives an empty entry when the log is empty, so a missing message shows up as a
    // failed comparison rather than an out-of-range access.
    QCOMPARE(Messaggi::registro().value(0).testo, QStringLiteral("Modifica della password completata con successo."));
    QVERIFY(!cambia()->isVisible());
    QVERIFY(login()->isVisible());
    QVERIFY(login()->txtPassword->text().isEmpty());
    QCOMPARE(Supporto::leggiFile(m_cartella->file(QStringLiteral("unins000.dll"))),
             QByteArray("[Accesso]\r\nValore=") + Crypt::Encrypt(QStringLiteral("NUOVA è")).toLatin1() + "\r\n");
    Messaggi::registro().clear();
    // After the change, the old password is refused and the new one is accepted even when typed in
    // a different case.
    accedi(QStringLiteral("parolainiziale"), true);
    QCOMPARE(Messaggi::registro().value(0).testo, QStringLiteral("Attenzione: password errata."));
    login()->txtPassword->insert(QStringLiteral("Nuova è"));
    QTest::keyClick(login()->txtPassword, Qt::Key_Return);
    QVERIFY(Schermi::avvio()->isVisible());
}

void TestAccesso::cambioNonScrivibile()
{
    const QByteArray prima = Supporto::leggiFile(m_cartella->file(QStringLiteral("unins000.dll")));
    QTest::mouseClick(login()->btnCambiaPassword, Qt::LeftButton);
    QTest::keyClicks(cambia()->txtPasswordOld, QStringLiteral("parolainiziale"));
    QTest::keyClicks(cambia()->txtPasswordNew, QStringLiteral("nuova"));
    QTest::keyClicks(cambia()->txtConferma, QStringLiteral("nuova"));
    // Set before OK, so the save triggered by this click is the one expected to fail. The test
    // then requires the error message, the screen and its fields kept, and the file unchanged.
    FileSicuro::guastoProssimaConferma(true);
    QTest::mouseClick(cambia()->cmdOK, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().value(0).testo,
             QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della password. "
                            "Si consiglia di reinstallare il software."));
    QVERIFY(cambia()->isVisible());
    QCOMPARE(cambia()->txtPasswordNew->text(), QStringLiteral("nuova"));
    QCOMPARE(Supporto::leggiFile(m_cartella->file(QStringLiteral("unins000.dll"))), prima);
    // Chiudi goes back to the login with an empty field.
    QTest::mouseClick(cambia()->cmdEsci, Qt::LeftButton);
    QVERIFY(login()->isVisible());
    // Leaving the change screen also leaves the login's scratch label empty.
    QVERIFY(login()->lblMemory->text().isEmpty());
}

QTEST_MAIN(TestAccesso)
#include "TestAccesso.moc"
