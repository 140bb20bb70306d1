#include "patients/AllegaCartella.h"

#include "shell/Schermi.h"
#include "storage/Testo.h"

#include <QBoxLayout>
#include <QLabel>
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

void TfrmAllegaCartella::apri(QWidget *chiamante, const QString &tag, const std::array<QLabel *, 6> &allegati)
{
    Schermi::modale<TfrmAllegaCartella>(chiamante, [&](TfrmAllegaCartella *d) {
        d->lblMemory->setText(tag);
        QLineEdit *caselle[6] = {d->txtFile01, d->txtFile02, d->txtFile03, d->txtDesc01, d->txtDesc02, d->txtDesc03};
        for (int i = 0; i < 6; ++i)
            caselle[i]->setText(Testo::trim(allegati[i]->text()));
    });
}
