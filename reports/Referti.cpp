#include "reports/Referti.h"

#include "shell/Finestre.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmReferti::TfrmReferti(QWidget *parent) : FinestraBase(parent, QStringLiteral("TfrmReferti"), QStringLiteral(" Morvanti 3.0 - Archivio referti"))
{
    auto *v = new QVBoxLayout(this);
    lblFile = Finestre::etichettaNascosta(this, QStringLiteral("lblFile"));
    txtPaziente = new QLineEdit(this);
    txtPaziente->setObjectName(QStringLiteral("txtPaziente"));
    v->addWidget(txtPaziente);
    txtCodFisc = new QLineEdit(this);
    txtCodFisc->setObjectName(QStringLiteral("txtCodFisc"));
    v->addWidget(txtCodFisc);
    txtSesso = new QLineEdit(this);
    txtSesso->setObjectName(QStringLiteral("txtSesso"));
    v->addWidget(txtSesso);
    txtDataNasc = new QLineEdit(this);
    txtDataNasc->setObjectName(QStringLiteral("txtDataNasc"));
    v->addWidget(txtDataNasc);
    txtRecapito = new QLineEdit(this);
    txtRecapito->setObjectName(QStringLiteral("txtRecapito"));
    v->addWidget(txtRecapito);
    txtTessera = new QLineEdit(this);
    txtTessera->setObjectName(QStringLiteral("txtTessera"));
    v->addWidget(txtTessera);
    txtAsl = new QLineEdit(this);
    txtAsl->setObjectName(QStringLiteral("txtAsl"));
    v->addWidget(txtAsl);
    cmdEsci = Finestre::pulsante(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"));
    v->addWidget(cmdEsci);
    impPaziente = Finestre::pulsante(this, QStringLiteral("impPaziente"), QStringLiteral("Paziente"));
    v->addWidget(impPaziente);
    cmdTrova = Finestre::pulsante(this, QStringLiteral("cmdTrova"), QStringLiteral("Trova"));
    v->addWidget(cmdTrova);
    cmdFile = Finestre::pulsante(this, QStringLiteral("cmdFile"), QStringLiteral("File"));
    v->addWidget(cmdFile);
    cmdNumerazione = Finestre::pulsante(this, QStringLiteral("cmdNumerazione"), QStringLiteral("Numerazione"));
    v->addWidget(cmdNumerazione);
    cmdDuplica = Finestre::pulsante(this, QStringLiteral("cmdDuplica"), QStringLiteral("Duplica"));
    v->addWidget(cmdDuplica);
    cmdEsporta = Finestre::pulsante(this, QStringLiteral("cmdEsporta"), QStringLiteral("Esporta"));
    v->addWidget(cmdEsporta);
    cmdGuida = Finestre::pulsante(this, QStringLiteral("cmdGuida"), QStringLiteral("Guida"));
    v->addWidget(cmdGuida);
    btnCodFisc = Finestre::pulsante(this, QStringLiteral("btnCodFisc"), QStringLiteral("CodFisc"));
    v->addWidget(btnCodFisc);
    connect(cmdEsci, &QPushButton::clicked, this, &FinestraBase::chiudi);
}
