#include "reports/RefertiEmergenze.h"

#include <QLineEdit>
#include <QPushButton>

TfrmRefertiEmergenze::TfrmRefertiEmergenze(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmRefertiEmergenze"), QStringLiteral(" Riepilogo referti per casi di emergenza"), false, false)
{
    btnChiudi = chiusura(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
}
