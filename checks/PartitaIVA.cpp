#include "checks/PartitaIVA.h"

#include "checks/ControlloPartitaIva.h"
#include "checks/Identificativi.h"
#include "shell/Finestre.h"
#include "shell/Messaggi.h"
#include "shell/RegoleCampo.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmPartitaIva::TfrmPartitaIva(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmPartitaIva"), QStringLiteral(" Controllo partita IVA"), false, false)
{
    imgLogo = Identificativi::banner(this, QStringLiteral("Partita IVA"),
                                     QStringLiteral("Verifica della cifra di controllo e dell'Ufficio IVA"));
    lblTitolo = Identificativi::titolo(
        this, QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."));
    txtPartitaIva = Identificativi::campo(this, QStringLiteral("txtPartitaIva"), ControlloPartitaIva::Lunghezza,
                                          QStringLiteral("Partita IVA"));
    lblTitolo->setBuddy(txtPartitaIva);
    btnControlla = Finestre::pulsante(this, QStringLiteral("btnControlla"), QStringLiteral("Controlla"));
    btnChiudi = Finestre::pulsante(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    Identificativi::componi(corpo, imgLogo, lblTitolo, txtPartitaIva, btnControlla, btnChiudi);

    txtPartitaIva->installEventFilter(this);
    connect(btnControlla, &QPushButton::clicked, this, &TfrmPartitaIva::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmPartitaIva::btnChiudiClick);
}

void TfrmPartitaIva::showEvent(QShowEvent *e)
{
    DialogoBase::showEvent(e);
    txtPartitaIva->setFocus();
}

bool TfrmPartitaIva::eventFilter(QObject *o, QEvent *e)
{
    if (o == txtPartitaIva && e->type() == QEvent::KeyPress && txtPartitaIvaKeyPress(static_cast<QKeyEvent *>(e)))
        return true;
    return DialogoBase::eventFilter(o, e);
}

// Enter moves on to the check button; the editing and moving keys work as
// usual; a key that would type anything but a digit is discarded (pasting
// by Ctrl+V included). A pre-filled value is not filtered.
bool TfrmPartitaIva::txtPartitaIvaKeyPress(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        btnControlla->setFocus();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        break;
    }
    if (e->text().isEmpty())
        return false; // modifiers and keys that type nothing
    return !RegoleCampo::scriveCifra(e);
}

void TfrmPartitaIva::btnControllaClick()
{
    const QString numero = txtPartitaIva->text();
    switch (ControlloPartitaIva::verifica(numero)) {
    case ControlloPartitaIva::Esito::LunghezzaErrata:
        Messaggi::avviso(this, ControlloPartitaIva::messaggioLunghezza());
        txtPartitaIva->setFocus();
        return;
    case ControlloPartitaIva::Esito::Errato:
        Messaggi::avviso(this, ControlloPartitaIva::messaggioErrato());
        break;
    case ControlloPartitaIva::Esito::Valido:
        Messaggi::informazione(this, ControlloPartitaIva::messaggioValido(numero));
        break;
    }
    accept();
}

void TfrmPartitaIva::btnChiudiClick() { accept(); }
