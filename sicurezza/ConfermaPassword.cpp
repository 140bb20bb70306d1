/*
 * Builds a password prompt on DialogoBase: a lock icon, a reason line, the password field and
 * OK/Annulla, all placed in the base's corpo layout. OK is enabled only for non-blank text, and
 * either OK or Enter in the field runs TfrmPassword::verifica. The right password sets
 * m_confermata and accepts the dialog; Annulla rejects it, so confermata stays false.
 */
#include "sicurezza/ConfermaPassword.h"

#include "shell/Evidenzia.h"
#include "shell/Finestre.h"
#include "shell/Password.h"
#include "shell/Pitture.h"
#include "storage/Testo.h"

#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmConfermaPassword::TfrmConfermaPassword(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmConfermaPassword"), QStringLiteral(" Conferma password"), true, true)
{
    auto *icoLucchetto = new QLabel(this);
    icoLucchetto->setObjectName(QStringLiteral("icoLucchetto"));
    icoLucchetto->setPixmap(Pitture::icona(Pitture::Icona::Lucchetto, 56));
    lblRigo05 = new QLabel(QStringLiteral("Per continuare immetti la password di accesso e premi OK."), this);
    lblRigo05->setObjectName(QStringLiteral("lblRigo05"));
    lblRigo05->setWordWrap(true);
    // Word wrap with a minimum width lets a long reason set through impostaMotivo break over
    // several lines instead of widening the dialog.
    lblRigo05->setMinimumWidth(320);
    txtPassword = Finestre::nomina(new QLineEdit(this), QStringLiteral("txtPassword"), QStringLiteral("Password di accesso"));
    txtPassword->setEchoMode(QLineEdit::Password);
    QFont f = txtPassword->font();
    f.setBold(true);
    f.setPointSize(14);
    txtPassword->setFont(f);
    lblRigo05->setBuddy(txtPassword);
    cmdOK = Finestre::pulsante(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setAccessibleName(QStringLiteral("OK: conferma la password"));
    cmdOK->setEnabled(false);
    cmdAnnulla = Finestre::uscita(Finestre::pulsante(this, QStringLiteral("cmdAnnulla"), QStringLiteral("Annulla")));
    cmdAnnulla->setAccessibleName(QStringLiteral("Annulla"));

    auto *destra = new QVBoxLayout;
    destra->addWidget(lblRigo05);
    destra->addWidget(txtPassword);
    auto *alto = new QHBoxLayout;
    alto->addWidget(icoLucchetto, 0, Qt::AlignTop);
    alto->addSpacing(10);
    alto->addLayout(destra, 1);
    auto *tasti = new QHBoxLayout;
    tasti->addStretch();
    tasti->addWidget(cmdOK);
    tasti->addWidget(cmdAnnulla);
    corpo->addLayout(alto);
    corpo->addSpacing(8);
    corpo->addLayout(tasti);
    effPassword = Evidenzia::collega(txtPassword, QStringLiteral("effPassword"));

    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdAnnulla);
    connect(txtPassword, &QLineEdit::textChanged, this,
            [this] { cmdOK->setEnabled(!Testo::vuotoTrim(txtPassword->text())); });
    connect(cmdOK, &QPushButton::clicked, this, &TfrmConfermaPassword::cmdOKClick);
    connect(cmdAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    txtPassword->installEventFilter(this);
    // The size is fixed from the layout as it is at construction.
    setFixedSize(sizeHint());
}

// Only the label's text changes; the dialog's size was fixed in the constructor.
void TfrmConfermaPassword::impostaMotivo(const QString &motivo) { lblRigo05->setText(motivo); }

void TfrmConfermaPassword::showEvent(QShowEvent *e)
{
    DialogoBase::showEvent(e);
    if (!e->spontaneous()) // a restore from the task bar keeps the focus where it was
        txtPassword->setFocus();
}

bool TfrmConfermaPassword::eventFilter(QObject *o, QEvent *e)
{
    // Same Enter handling as the lock screen: if TfrmPassword::invio takes the key press, the
    // event stops here.
    if (TfrmPassword::invio(o, e, txtPassword, [this] { cmdOKClick(); }))
        return true;
    return DialogoBase::eventFilter(o, e);
}

void TfrmConfermaPassword::cmdOKClick()
{
    // Three outcomes: Giusta records the confirmation before accepting, so confermata() is already
    // true when exec returns; Errata clears the field; Illeggibile keeps the typed text. In the
    // last two cases the focus goes back to the field.
    switch (TfrmPassword::verifica(this, lblMemory, txtPassword->text())) {
    case TfrmPassword::Verifica::Giusta:
        m_confermata = true;
        accept();
        return;
    case TfrmPassword::Verifica::Errata:
        txtPassword->clear();
        break;
    case TfrmPassword::Verifica::Illeggibile:
        break;
    }
    txtPassword->setFocus();
}
