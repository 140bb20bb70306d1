#include "reports/ExpReferti.h"

#include <QLineEdit>
#include <QPushButton>

TfrmExpReferti::TfrmExpReferti(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmExpReferti"), QStringLiteral(" Esporta archivio referti in Microsoft Excel"), false, false)
{
    btnChiudi = chiusura(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
}
