#include "reports/TrovaReferti.h"

#include <QLineEdit>
#include <QPushButton>

TfrmTrovaReferti::TfrmTrovaReferti(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmTrovaReferti"), QStringLiteral(" Trova referti in archivio"), false, true)
{
    btnChiudi = chiusura(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
}
