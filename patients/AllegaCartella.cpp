#include "patients/AllegaCartella.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmAllegaCartella"), QStringLiteral(" Allega file"), false, true)
{
    txtFile01 = new QLineEdit(this);
    txtFile01->setObjectName(QStringLiteral("txtFile01"));
    corpo->addWidget(txtFile01);
    txtFile02 = new QLineEdit(this);
    txtFile02->setObjectName(QStringLiteral("txtFile02"));
    corpo->addWidget(txtFile02);
    txtFile03 = new QLineEdit(this);
    txtFile03->setObjectName(QStringLiteral("txtFile03"));
    corpo->addWidget(txtFile03);
    txtDesc01 = new QLineEdit(this);
    txtDesc01->setObjectName(QStringLiteral("txtDesc01"));
    corpo->addWidget(txtDesc01);
    txtDesc02 = new QLineEdit(this);
    txtDesc02->setObjectName(QStringLiteral("txtDesc02"));
    corpo->addWidget(txtDesc02);
    txtDesc03 = new QLineEdit(this);
    txtDesc03->setObjectName(QStringLiteral("txtDesc03"));
    corpo->addWidget(txtDesc03);
    btnChiudi = chiusura(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
}
