/*
 * A common base for the program's dialogs. It sets the object name and the window setup through
 * Finestre::dialogo, creates lblMemory only on request, and gives subclasses a vertical body
 * layout with 14-pixel margins to fill. chiusura appends a right-aligned close-button row wired to
 * accept.
 */
#include "shell/DialogoBase.h"

#include "shell/Finestre.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

DialogoBase::DialogoBase(QWidget *parent, const QString &classe, const QString &titolo, bool sulProprietario,
                         bool conMemoria)
    : QDialog(parent)
{
    setObjectName(classe);
    Finestre::dialogo(this, titolo, sulProprietario);
    if (conMemoria)
        lblMemory = Finestre::memoria(this);
    corpo = new QVBoxLayout(this);
    corpo->setContentsMargins(14, 14, 14, 14);
}

QPushButton *DialogoBase::chiusura(const QString &nome, const QString &testo)
{
    auto *b = Finestre::uscita(Finestre::pulsante(this, nome, testo));
    auto *riga = new QHBoxLayout;
    riga->addStretch();
    riga->addWidget(b);
    // The row goes at the current end of corpo, so subclasses call chiusura after adding their
    // content.
    corpo->addLayout(riga);
    connect(b, &QPushButton::clicked, this, &QDialog::accept);
    return b;
}
