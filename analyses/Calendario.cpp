#include "analyses/Calendario.h"

#include <QLineEdit>
#include <QPushButton>

TfrmCalendario::TfrmCalendario(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmCalendario"), QStringLiteral(" Importazione data"), true, true)
{
    btnChiudi = chiusura(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
}
