/*
 * Dialog that checks the check character of a typed codice fiscale. The constructor builds the
 * shared identifier layout and wires the field and the buttons. Every edit normalises the field
 * and refreshes the line under it with what a well-formed code encodes. The check button reports
 * the outcome of ControlloCodFisc::verifica in a message box: a wrong length leaves the dialog
 * open, while a valid or wrong code closes it.
 */
#include "checks/CodFisc.h"

#include "checks/ConfrontoCodFisc.h"
#include "checks/ControlloCodFisc.h"
#include "checks/Identificativi.h"
#include "shell/Finestre.h"
#include "shell/Messaggi.h"
#include "shell/RegoleCampo.h"
#include "storage/Orologio.h"
#include "storage/Testo.h"

#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmCodFisc::TfrmCodFisc(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmCodFisc"), QStringLiteral(" Controllo codice fiscale"), false, false)
{
    imgLogo = Identificativi::banner(this, QStringLiteral("Codice fiscale"),
                                     QStringLiteral("Verifica del carattere di controllo"));
    lblTitolo = Identificativi::titolo(
        this, QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."));
    txtCodFisc = Identificativi::campo(this, QStringLiteral("txtCodFisc"), ControlloCodFisc::Lunghezza,
                                       QStringLiteral("Codice fiscale"));
    lblTitolo->setBuddy(txtCodFisc);
    btnControlla = Finestre::pulsante(this, QStringLiteral("btnControlla"), QStringLiteral("Controlla"));
    btnChiudi = Finestre::pulsante(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    lblDecodifica = new QLabel(this);
    lblDecodifica->setObjectName(QStringLiteral("lblDecodifica"));
    Identificativi::componi(corpo, imgLogo, lblTitolo, txtCodFisc, btnControlla, btnChiudi, lblDecodifica);

    // The filter lets eventFilter see the field's key presses before the field itself handles
    // them.
    txtCodFisc->installEventFilter(this);
    connect(txtCodFisc, &QLineEdit::textChanged, this, &TfrmCodFisc::txtCodFiscChange);
    connect(btnControlla, &QPushButton::clicked, this, &TfrmCodFisc::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmCodFisc::btnChiudiClick);
}

void TfrmCodFisc::showEvent(QShowEvent *e)
{
    DialogoBase::showEvent(e);
    // Focus goes to the field after the base class has shown the dialog, so the user can type at
    // once.
    txtCodFisc->setFocus();
}

bool TfrmCodFisc::eventFilter(QObject *o, QEvent *e)
{
    if (o == txtCodFisc && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        // Return and Enter are consumed here: they only move focus to the check button, and
        // neither the field nor the dialog's default handling receives them.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            btnControlla->setFocus();
            return true;
        }
    }
    return DialogoBase::eventFilter(o, e);
}

// The field always holds the code without outer blanks and in upper case;
// the cursor stays where the user was typing.
void TfrmCodFisc::txtCodFiscChange()
{
    RegoleCampo::riscrivi(txtCodFisc, true, true);
    // A code that reads well says what it encodes, to the eye and to
    // whoever listens in the field.
    const QString d = ConfrontoCodFisc::descrizioneCodice(txtCodFisc->text(), Orologio::oggi());
    lblDecodifica->setText(d);
    txtCodFisc->setAccessibleDescription(d);
}

void TfrmCodFisc::btnControllaClick()
{
    switch (ControlloCodFisc::verifica(txtCodFisc->text())) {
    case ControlloCodFisc::Esito::LunghezzaErrata:
        Messaggi::avviso(this, ControlloCodFisc::messaggioLunghezza());
        // Only the length error returns before accept, so the user can correct the code in the
        // same dialog; the other two outcomes close it after their box.
        txtCodFisc->setFocus();
        return;
    case ControlloCodFisc::Esito::Valido:
        Messaggi::informazione(this, ControlloCodFisc::messaggioValido());
        break;
    case ControlloCodFisc::Esito::Errato:
        Messaggi::avviso(this, ControlloCodFisc::messaggioErrato());
        break;
    }
    accept();
}

void TfrmCodFisc::btnChiudiClick() { accept(); }
