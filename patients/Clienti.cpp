#include "patients/Clienti.h"

#include "shell/Finestre.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmClienti::TfrmClienti(QWidget *parent) : FinestraBase(parent, QStringLiteral("TfrmClienti"), QStringLiteral(" Morvanti 3.0 - Anagrafica Pazienti"))
{
    auto *v = new QVBoxLayout(this);
    lblFile = Finestre::etichettaNascosta(this, QStringLiteral("lblFile"));
    cmdEsci = Finestre::pulsante(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"));
    v->addWidget(cmdEsci);
    cmdTrova = Finestre::pulsante(this, QStringLiteral("cmdTrova"), QStringLiteral("Trova"));
    v->addWidget(cmdTrova);
    cmdFile = Finestre::pulsante(this, QStringLiteral("cmdFile"), QStringLiteral("File"));
    v->addWidget(cmdFile);
    cmdCartella = Finestre::pulsante(this, QStringLiteral("cmdCartella"), QStringLiteral("Cartella"));
    v->addWidget(cmdCartella);
    cmdRicontatta = Finestre::pulsante(this, QStringLiteral("cmdRicontatta"), QStringLiteral("Ricontatta"));
    v->addWidget(cmdRicontatta);
    cmdEsporta = Finestre::pulsante(this, QStringLiteral("cmdEsporta"), QStringLiteral("Esporta"));
    v->addWidget(cmdEsporta);
    cmdGuida = Finestre::pulsante(this, QStringLiteral("cmdGuida"), QStringLiteral("Guida"));
    v->addWidget(cmdGuida);
    btnCodFisc = Finestre::pulsante(this, QStringLiteral("btnCodFisc"), QStringLiteral("CodFisc"));
    v->addWidget(btnCodFisc);
    btnPartitaIva = Finestre::pulsante(this, QStringLiteral("btnPartitaIva"), QStringLiteral("PartitaIva"));
    v->addWidget(btnPartitaIva);
    connect(cmdEsci, &QPushButton::clicked, this, &FinestraBase::chiudi);
}
