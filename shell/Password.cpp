/*
 * The login dialog: a password field whose non-blank text enables OK, plus the OK, Esci and
 * password-change buttons. OK, or Enter in the field (caught by the dialog's event filter through
 * invio), runs verifica. verifica reads the stored value through the hidden memory label and
 * compares it with the typed text. A match passes to the main menu, a mismatch clears the field,
 * and an unreadable file leaves it as typed. verifica, leggiMemorizzata and invio are static, so
 * other screens that ask for the password share the same check and messages.
 */
#include "shell/Password.h"

#include "shell/CambiaPassword.h"
#include "shell/Crypt.h"
#include "shell/Evidenzia.h"
#include "shell/Finestre.h"
#include "shell/Messaggi.h"
#include "shell/Pitture.h"
#include "shell/Schermi.h"
#include "storage/Ini.h"
#include "storage/Testo.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmPassword::TfrmPassword(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmPassword"));
    Finestre::dialogo(this, QStringLiteral(" Morvanti 3.0 - Accesso"));

    auto *imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(Pitture::logoAccesso(QSize(230, 260)));
    // Read as what the picture shows (Pitture::logoAccesso), a padlock and
    // its text, but never a password: the initial one is not spoken.
    imgLogo->setAccessibleName(QStringLiteral(
        "Lucchetto. Proteggi l'accesso al programma con una password a tua scelta. "
        "Per il primo accesso usa la password iniziale."));

    auto *lblRigo05 = new QLabel(QStringLiteral("Immetti la password e premi OK."), this);
    lblRigo05->setObjectName(QStringLiteral("lblRigo05"));
    QFont grande = lblRigo05->font();
    grande.setPointSize(11);
    lblRigo05->setFont(grande);

    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    QFont f = txtPassword->font();
    f.setBold(true);
    f.setPointSize(14);
    txtPassword->setFont(f);
    txtPassword->setMinimumWidth(260);
    lblRigo05->setBuddy(txtPassword);
    txtPassword->setAccessibleName(QStringLiteral("Password"));

    cmdOK = Finestre::pulsante(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    // Stays disabled until the field holds something Testo::vuotoTrim does not count as empty;
    // txtPasswordChange keeps it in step.
    cmdOK->setEnabled(false);
    cmdEsci = Finestre::uscita(Finestre::pulsante(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci")));
    btnCambiaPassword = Finestre::pulsante(this, QStringLiteral("btnCambiaPassword"),
                                           QStringLiteral("Cambia password"));
    lblMemory = Finestre::memoria(this);

    auto *titolo = new QLabel(QStringLiteral("Morvanti 3.0"), this);
    titolo->setObjectName(QStringLiteral("lblTitolo"));
    QFont ft(QStringLiteral("Verdana"));
    ft.setPointSize(20);
    ft.setBold(true);
    titolo->setFont(ft);
    QPalette blu = titolo->palette(); // a palette, not a style sheet: this is on the first paint
    blu.setColor(QPalette::WindowText, QColor(0x1f, 0x4e, 0x8c));
    titolo->setPalette(blu);
    auto *destra = new QVBoxLayout;
    destra->addStretch();
    destra->addWidget(titolo);
    destra->addSpacing(10);
    destra->addWidget(lblRigo05);
    destra->addSpacing(6);
    destra->addWidget(txtPassword);
    destra->addSpacing(14);
    auto *tasti = new QHBoxLayout;
    tasti->addWidget(cmdOK);
    tasti->addWidget(cmdEsci);
    destra->addLayout(tasti);
    destra->addSpacing(6);
    destra->addWidget(btnCambiaPassword);
    destra->addStretch();
    auto *tutto = new QHBoxLayout(this);
    tutto->setContentsMargins(0, 0, 18, 0);
    tutto->addWidget(imgLogo);
    tutto->addSpacing(18);
    tutto->addLayout(destra);

    effPassword = Evidenzia::collega(txtPassword, QStringLiteral("effPassword"));

    // Tab runs field, OK, Esci, password change.
    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdEsci);
    setTabOrder(cmdEsci, btnCambiaPassword);

    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
    // The dialog sees the field's key events before the line edit does, so invio can take Enter
    // first.
    txtPassword->installEventFilter(this);
}

void TfrmPassword::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A restore from the task bar keeps the place and the focus.
    if (e->spontaneous())
        return;
    // A fixed-size dialog, centred on the screen, like every other one.
    Finestre::centra(this, false);
    txtPassword->setFocus();
}

bool TfrmPassword::invio(QObject *o, QEvent *e, const QLineEdit *campo, const std::function<void()> &conferma)
{
    // Anything other than a key press on campo passes through untouched (false).
    if (o != campo || e->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<QKeyEvent *>(e)->key();
    if (k != Qt::Key_Return && k != Qt::Key_Enter)
        return false;
    // Enter on an empty or blank field is still reported as handled, so it goes no further, but
    // the check runs only when there is text.
    if (!Testo::vuotoTrim(campo->text()))
        conferma();
    return true;
}

bool TfrmPassword::eventFilter(QObject *o, QEvent *e)
{
    if (invio(o, e, txtPassword, [this] { cmdOKClick(); }))
        return true;
    // Every key release also re-evaluates OK, on top of the textChanged connection.
    if (o == txtPassword && e->type() == QEvent::KeyRelease)
        txtPasswordChange();
    return QDialog::eventFilter(o, e);
}

void TfrmPassword::txtPasswordChange()
{
    cmdOK->setEnabled(!Testo::vuotoTrim(txtPassword->text()));
}

void TfrmPassword::cmdOKClick()
{
    // Giusta leaves the login for the main menu; Errata empties the field for a new try. Each
    // message has already been shown by verifica.
    switch (verifica(this, lblMemory, txtPassword->text())) {
    case Verifica::Giusta:
        Schermi::passa(Schermi::menuPrincipale(), this);
        return;
    case Verifica::Errata:
        txtPassword->clear();
        txtPassword->setFocus();
        return;
    // An unreadable file keeps the typed text; the message came from verifica.
    case Verifica::Illeggibile:
        return;
    }
}

TfrmPassword::Verifica TfrmPassword::verifica(QWidget *padre, QLabel *memoria, const QString &digitata)
{
    QString p;
    try {
        p = leggiMemorizzata(memoria);
    } catch (const ErroreFilePassword &e) {
        Messaggi::messaggio(padre, e.testo());
        return Verifica::Illeggibile;
    } catch (const std::exception &) {
        Messaggi::messaggio(padre, QStringLiteral(
            "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
            "Si consiglia di reinstallare il software."));
        return Verifica::Illeggibile;
    }
    // The trimmed stored value is compared with the typed text after FilePassword::normalizza; any
    // difference shows the message and gives Errata.
    if (p == FilePassword::normalizza(digitata))
        return Verifica::Giusta;
    Messaggi::messaggio(padre, QStringLiteral("Attenzione: password errata."));
    return Verifica::Errata;
}

QString TfrmPassword::leggiMemorizzata(QLabel *memoria)
{
    // The label holds the password only while it is being unscrambled.
    struct Svuota {
        QLabel *l;
        // The destructor clears the label on every way out, also when valore or decifra throws.
        ~Svuota() { l->clear(); }
    } svuota{memoria};
    memoria->setText(FilePassword::valore());
    // The label's text is replaced in place: first the stored value, then its unscrambled form,
    // which is read back trimmed.
    memoria->setText(FilePassword::decifra(memoria->text()));
    return Testo::trim(memoria->text());
}

void TfrmPassword::cmdEsciClick()
{
    // The only way out besides a correct password, since reject is overridden to do nothing.
    hide();
    Schermi::termina();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    // Only emits the signal; the screen that is connected to it shows the change.
    emit cambioPasswordRichiesto();
}
