#include "checks/PartitaIVA.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmPartitaIva::TfrmPartitaIva(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmPartitaIva"), QStringLiteral(" Controllo partita IVA"), false, false)
{
    txtPartitaIva = new QLineEdit(this);
    txtPartitaIva->setObjectName(QStringLiteral("txtPartitaIva"));
    corpo->addWidget(txtPartitaIva);
    btnChiudi = chiusura(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
}
