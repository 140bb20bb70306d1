#include "shell/FinestraBase.h"

#include "shell/Finestre.h"
#include "shell/Schermi.h"

#include <QCloseEvent>

FinestraBase::FinestraBase(QWidget *parent, const QString &classe, const QString &titolo) : QWidget(parent)
{
    setObjectName(classe);
    Finestre::principale(this, titolo);
}

void FinestraBase::FormClose() { Schermi::passa(Schermi::menuPrincipale(), this); }

void FinestraBase::closeEvent(QCloseEvent *e)
{
    // Hiding is done by the close step itself; the window is never destroyed.
    e->ignore();
    FormClose();
}
