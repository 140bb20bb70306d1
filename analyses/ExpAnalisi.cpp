#include "analyses/ExpAnalisi.h"

#include <QLineEdit>
#include <QPushButton>

TfrmExpAnalisi::TfrmExpAnalisi(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmExpAnalisi"), QStringLiteral(" Esporta archivio analisi cliniche in Microsoft Excel"), false, false)
{
    btnChiudi = chiusura(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
}
