#include "analyses/AnalisiCliniche.h"

#include "shell/Finestre.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmAnalisiCliniche::TfrmAnalisiCliniche(QWidget *parent) : FinestraBase(parent, QStringLiteral("TfrmAnalisiCliniche"), QStringLiteral(" Morvanti 3.0 - Analisi Cliniche"))
{
    auto *v = new QVBoxLayout(this);
    lblFile = Finestre::etichettaNascosta(this, QStringLiteral("lblFile"));
    txtPaziente = new QLineEdit(this);
    txtPaziente->setObjectName(QStringLiteral("txtPaziente"));
    v->addWidget(txtPaziente);
    txtCodFisc = new QLineEdit(this);
    txtCodFisc->setObjectName(QStringLiteral("txtCodFisc"));
    v->addWidget(txtCodFisc);
    txtData = new QLineEdit(this);
    txtData->setObjectName(QStringLiteral("txtData"));
    v->addWidget(txtData);
    txtDataRef = new QLineEdit(this);
    txtDataRef->setObjectName(QStringLiteral("txtDataRef"));
    v->addWidget(txtDataRef);
    cmdEsci = Finestre::pulsante(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"));
    v->addWidget(cmdEsci);
    cmdTrova = Finestre::pulsante(this, QStringLiteral("cmdTrova"), QStringLiteral("Trova"));
    v->addWidget(cmdTrova);
    cmdFile = Finestre::pulsante(this, QStringLiteral("cmdFile"), QStringLiteral("File"));
    v->addWidget(cmdFile);
    btnImpEsame = Finestre::pulsante(this, QStringLiteral("btnImpEsame"), QStringLiteral("ImpEsame"));
    v->addWidget(btnImpEsame);
    cmdListino = Finestre::pulsante(this, QStringLiteral("cmdListino"), QStringLiteral("Listino"));
    v->addWidget(cmdListino);
    cmdStampa = Finestre::pulsante(this, QStringLiteral("cmdStampa"), QStringLiteral("Stampa"));
    v->addWidget(cmdStampa);
    cmdEsporta = Finestre::pulsante(this, QStringLiteral("cmdEsporta"), QStringLiteral("Esporta"));
    v->addWidget(cmdEsporta);
    cmdGuida = Finestre::pulsante(this, QStringLiteral("cmdGuida"), QStringLiteral("Guida"));
    v->addWidget(cmdGuida);
    connect(cmdEsci, &QPushButton::clicked, this, &FinestraBase::chiudi);
}
