/*
 * A dialog that takes a partita IVA in a digits-only field and reports the result of its check in
 * a message box. The constructor builds the widgets, applies the field's character rule and wires
 * the two buttons. An event filter on the field catches Enter and moves the focus to the check
 * button instead of checking. btnControllaClick passes the text to ControlloPartitaIva::verifica.
 * A wrong length keeps the dialog open for correction, while a wrong or valid number closes it
 * after its message.
 */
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
    btnChiudi = Finestre::uscita(Finestre::pulsante(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi")));
    Identificativi::componi(corpo, imgLogo, lblTitolo, txtPartitaIva, btnControlla, btnChiudi);

    RegoleCampo::applica(txtPartitaIva, RegoleCampo::Caratteri::SoloCifre);
    // Without this filter eventFilter never sees the field's keys, so Enter would not be diverted
    // by txtPartitaIvaKeyPress.
    txtPartitaIva->installEventFilter(this);
    connect(btnControlla, &QPushButton::clicked, this, &TfrmPartitaIva::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmPartitaIva::btnChiudiClick);
}

void TfrmPartitaIva::showEvent(QShowEvent *e)
{
    DialogoBase::showEvent(e);
    if (!e->spontaneous()) // a restore from the task bar keeps the focus where it was
        txtPartitaIva->setFocus();
}

bool TfrmPartitaIva::eventFilter(QObject *o, QEvent *e)
{
    // Only key presses on the field are offered to txtPartitaIvaKeyPress; a consumed key stops
    // here, and every other event goes on to the base filter.
    if (o == txtPartitaIva && e->type() == QEvent::KeyPress && txtPartitaIvaKeyPress(static_cast<QKeyEvent *>(e)))
        return true;
    return DialogoBase::eventFilter(o, e);
}

// Enter moves on to the check button without checking; every other key
// edits as usual, and the field's character rule keeps only digits from
// whatever is typed, pasted or dropped. A pre-filled value is not filtered.
bool TfrmPartitaIva::txtPartitaIvaKeyPress(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        btnControlla->setFocus();
        return true;
    }
    return false;
}

void TfrmPartitaIva::btnControllaClick()
{
    const QString numero = txtPartitaIva->text();
    // The three outcomes close differently: a wrong length warns and returns with the focus back
    // in the field, while a wrong digit warns and a valid number shows its message built from the
    // number, and both fall through to accept().
    switch (ControlloPartitaIva::verifica(numero)) {
    case ControlloPartitaIva::Esito::LunghezzaErrata:
        Messaggi::avviso(this, ControlloPartitaIva::messaggioLunghezza());
        txtPartitaIva->setFocus();
        // Returning instead of breaking skips accept(), so the dialog stays open and the user can
        // fix the length.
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

// Closing accepts just as a finished check does, so the caller gets the same result either way.
void TfrmPartitaIva::btnChiudiClick() { accept(); }
