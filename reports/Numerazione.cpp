#include "reports/Numerazione.h"

#include <QLineEdit>
#include <QPushButton>

TfrmNumerazione::TfrmNumerazione(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmNumerazione"), QStringLiteral(" Impostazione inizio numerazione"), true, true)
{
    btnChiudi = chiusura(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
}
