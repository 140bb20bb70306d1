#include "shell/FinestraBase.h"

#include "shell/Finestre.h"
#include "shell/Schermi.h"

#include <QCloseEvent>

FinestraBase::FinestraBase(QWidget *parent, const QString &classe, const QString &titolo) : QWidget(parent)
{
    setObjectName(classe);
    Finestre::principale(this, titolo);
}

void FinestraBase::cedi(FinestraBase *altra)
{
    altra->m_ritorno = this;
    Schermi::passa(altra, this);
}

void FinestraBase::FormClose()
{
    // Going back is done once: the next opening from the main menu closes
    // to the main menu again.
    if (QPointer<FinestraBase> ritorno = std::exchange(m_ritorno, nullptr)) {
        ritorno->m_ripresa = true;
        Schermi::passa(ritorno, this);
        if (ritorno)
            ritorno->m_ripresa = false;
        return;
    }
    Schermi::passa(Schermi::menuPrincipale(), this);
}

void FinestraBase::closeEvent(QCloseEvent *e)
{
    // Hiding is done by the close step itself; the window is never destroyed.
    e->ignore();
    FormClose();
}
