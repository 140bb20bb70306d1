#include "analyses/Allarmanti.h"

#include <QLineEdit>
#include <QPushButton>

TfrmAllarmanti::TfrmAllarmanti(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmAllarmanti"), QStringLiteral(" Riepilogo esami clinici con risultati allarmanti"), false, false)
{
    btnChiudi = chiusura(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
}
