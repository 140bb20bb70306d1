#include "checks/CodFisc.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmCodFisc::TfrmCodFisc(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmCodFisc"), QStringLiteral(" Controllo codice fiscale"), false, false)
{
    txtCodFisc = new QLineEdit(this);
    txtCodFisc->setObjectName(QStringLiteral("txtCodFisc"));
    corpo->addWidget(txtCodFisc);
    btnChiudi = chiusura(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
}
