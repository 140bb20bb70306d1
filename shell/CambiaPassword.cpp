/*
 * The password-change dialog: three masked fields, an OK button that stays disabled until all
 * three hold text, and a close button that only emits chiusa. On OK the stored password is read
 * through TfrmPassword::leggiMemorizzata and compared with the typed old one in normalised form.
 * The new value is then checked against the confirmation and against what the scrambling can
 * store, scrambled into lblMemory and written to the password file. Each show that is not a
 * task-bar restore clears the fields and starts again on the old password.
 */
#include "shell/CambiaPassword.h"

#include "shell/Crypt.h"
#include "shell/Evidenzia.h"
#include "shell/Finestre.h"
#include "shell/Messaggi.h"
#include "shell/Password.h"
#include "shell/Pitture.h"
#include "shell/Schermi.h"
#include "storage/Testo.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Shown when reading the stored password fails for a reason other than a password-file error, and
// when the new password cannot be written.
const QString erroreModifica = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");

// Builds one masked, named password field. The accessible name tells the three fields apart, since
// they look the same.
QLineEdit *campo(QWidget *padre, const QString &nome, const QString &accessibile)
{
    auto *e = new QLineEdit(padre);
    e->setObjectName(nome);
    e->setEchoMode(QLineEdit::Password);
    e->setMinimumWidth(240);
    e->setAccessibleName(accessibile);
    return e;
}
} // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmCambiaPassword"));
    Finestre::dialogo(this, QStringLiteral(" Cambia password"));

    auto *imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(Pitture::icona(Pitture::Icona::Lucchetto, 96));
    imgLogo->setAccessibleName(QStringLiteral("Lucchetto"));

    txtPasswordOld = campo(this, QStringLiteral("txtPasswordOld"), QStringLiteral("Vecchia password"));
    txtPasswordNew = campo(this, QStringLiteral("txtPasswordNew"), QStringLiteral("Nuova password"));
    txtConferma = campo(this, QStringLiteral("txtConferma"), QStringLiteral("Conferma nuova password"));
    auto *lblRigo05 = new QLabel(QStringLiteral("Vecchia password:"), this);
    auto *lblRigo06 = new QLabel(QStringLiteral("Nuova password:"), this);
    auto *lblRigo07 = new QLabel(QStringLiteral("Conferma nuova password:"), this);
    lblRigo05->setObjectName(QStringLiteral("lblRigo05"));
    lblRigo06->setObjectName(QStringLiteral("lblRigo06"));
    lblRigo07->setObjectName(QStringLiteral("lblRigo07"));
    lblRigo05->setBuddy(txtPasswordOld);
    lblRigo06->setBuddy(txtPasswordNew);
    lblRigo07->setBuddy(txtConferma);

    cmdEsci = Finestre::uscita(Finestre::pulsante(this, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi")));
    cmdOK = Finestre::pulsante(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    // OK starts disabled; campiChange enables it only once all three fields hold something other
    // than blanks.
    cmdOK->setEnabled(false);
    lblMemory = Finestre::memoria(this);

    auto *modulo = new QFormLayout;
    modulo->setVerticalSpacing(12);
    modulo->addRow(lblRigo05, txtPasswordOld);
    modulo->addRow(lblRigo06, txtPasswordNew);
    modulo->addRow(lblRigo07, txtConferma);
    auto *tasti = new QHBoxLayout;
    tasti->addStretch();
    tasti->addWidget(cmdOK);
    tasti->addWidget(cmdEsci);
    auto *destra = new QVBoxLayout;
    destra->addLayout(modulo);
    destra->addSpacing(12);
    destra->addLayout(tasti);
    auto *tutto = new QHBoxLayout(this);
    tutto->setContentsMargins(18, 18, 18, 18);
    tutto->setSpacing(18);
    tutto->addWidget(imgLogo, 0, Qt::AlignTop);
    tutto->addLayout(destra);

    // Each field gets a highlight frame, created hidden as its sibling; the frames are kept in the
    // eff members.
    effPasswordOld = Evidenzia::collega(txtPasswordOld, QStringLiteral("effPasswordOld"));
    effPasswordNew = Evidenzia::collega(txtPasswordNew, QStringLiteral("effPasswordNew"));
    effConferma = Evidenzia::collega(txtConferma, QStringLiteral("effConferma"));

    // Tab runs through the three fields, then Chiudi, then OK.
    setTabOrder(txtPasswordOld, txtPasswordNew);
    setTabOrder(txtPasswordNew, txtConferma);
    setTabOrder(txtConferma, cmdEsci);
    setTabOrder(cmdEsci, cmdOK);

    // Every text change re-evaluates the OK button. The event filter installed here also turns
    // Enter into a move to the next field.
    for (QLineEdit *e : {txtPasswordOld, txtPasswordNew, txtConferma}) {
        connect(e, &QLineEdit::textChanged, this, &TfrmCambiaPassword::campiChange);
        e->installEventFilter(this);
    }
    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

void TfrmCambiaPassword::showEvent(QShowEvent *e)
{
    // The base show runs first, so the dialog is on screen before it is centred.
    QDialog::showEvent(e);
    // A restore from the task bar keeps the place and what was typed.
    if (e->spontaneous())
        return;
    // A fixed-size dialog, centred on the screen, like every other one.
    Finestre::centra(this, false);
    // Clearing fields that held text fires textChanged, so campiChange turns OK off again.
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    // Emptied so that a value read during an earlier opening does not remain in the label.
    lblMemory->clear();
    txtPasswordOld->setFocus();
}

bool TfrmCambiaPassword::eventFilter(QObject *o, QEvent *e)
{
    // Return and Enter move the focus in a ring: old, new, confirmation, then old again. Returning
    // true consumes the key, so it never reaches the field or a default button.
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (o == txtPasswordOld)
                txtPasswordNew->setFocus();
            else if (o == txtPasswordNew)
                txtConferma->setFocus();
            else if (o == txtConferma)
                txtPasswordOld->setFocus();
            return true;
        }
    } else if (e->type() == QEvent::KeyRelease) {
        // A key release re-checks the button as well, in addition to textChanged.
        campiChange();
    }
    return QDialog::eventFilter(o, e);
}

void TfrmCambiaPassword::campiChange()
{
    // OK is enabled only when no field counts as blank for Testo::vuotoTrim.
    cmdOK->setEnabled(!Testo::vuotoTrim(txtPasswordOld->text()) && !Testo::vuotoTrim(txtPasswordNew->text())
                      && !Testo::vuotoTrim(txtConferma->text()));
}

void TfrmCambiaPassword::cmdOKClick()
{
    QString p;
    try {
        // A password-file error shows that file's own explanation, missing or damaged. Any other
        // exception shows the general error. Either way the method stops and the fields stay as
        // typed.
        p = TfrmPassword::leggiMemorizzata(lblMemory);
    } catch (const ErroreFilePassword &e) {
        Messaggi::messaggio(this, e.testo());
        return;
    } catch (const std::exception &) {
        Messaggi::messaggio(this, erroreModifica);
        return;
    }
    // The typed old password is normalised first (a–z upper-cased, then trimmed), so a typed "abc
    // " matches a stored "ABC".
    if (p != FilePassword::normalizza(txtPasswordOld->text())) {
        Messaggi::messaggio(this, QStringLiteral("Attenzione: vecchia password errata."));
        // Only the old-password field is cleared; the new password and its confirmation are kept.
        txtPasswordOld->clear();
        txtPasswordOld->setFocus();
        return;
    }
    // The confirmation is compared trimmed, but with case kept. So "abc" against "ABC" is refused
    // here, although both would normalise to the same stored value.
    if (Testo::trim(txtPasswordNew->text()) != Testo::trim(txtConferma->text())) {
        Messaggi::messaggio(this, QStringLiteral(
            "Attenzione: la nuova password non è stata confermata correttamente. "
            "E' necessario reinserire entrambi i valori."));
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus();
        return;
    }
    // Only the normalised form is checked and stored, since that is the form later compared at
    // login.
    const QString nuova = FilePassword::normalizza(txtPasswordNew->text());
    if (!FilePassword::memorizzabile(nuova)) {
        // The scrambling keeps 8 bits of at most 255 characters: such a
        // password could never be typed back.
        Messaggi::avviso(this, QStringLiteral(
            "Attenzione: la nuova password può contenere al massimo 255 caratteri "
            "e soltanto lettere, cifre e simboli dell'alfabeto latino."));
        txtPasswordNew->setFocus();
        return;
    }
    // lblMemory takes the scrambled new value before the file is written.
    lblMemory->setText(Crypt::Encrypt(nuova));
    // scrivi returns false when the password file cannot be loaded or saved.
    if (!FilePassword::scrivi(nuova)) {
        Messaggi::messaggio(this, erroreModifica);
        return;
    }
    Messaggi::messaggio(this, QStringLiteral("Modifica della password completata con successo."));
    // The success message comes first, then the close step.
    chiudi();
}

// Chiudi goes through the same signal. Esc does not, because reject() is overridden to do nothing.
void TfrmCambiaPassword::cmdEsciClick() { chiudi(); }

void TfrmCambiaPassword::chiudi()
{
    // The dialog does not hide itself here; whatever is connected to chiusa decides what comes
    // next.
    emit chiusa();
}
