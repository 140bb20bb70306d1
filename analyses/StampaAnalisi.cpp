#include "analyses/StampaAnalisi.h"

#include <QLineEdit>
#include <QPushButton>

TfrmStampaAnalisi::TfrmStampaAnalisi(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmStampaAnalisi"), QStringLiteral(" Stampa scheda"), true, false)
{
    btnChiudi = chiusura(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
}
