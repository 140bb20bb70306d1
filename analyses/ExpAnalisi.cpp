#include "analyses/ExpAnalisi.h"

#include "shell/Finestre.h"
#include "shell/Guida.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmExpAnalisi::TfrmExpAnalisi(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmExpAnalisi"), QStringLiteral(" Esporta archivio analisi cliniche in Microsoft Excel"), false, false)
{
    cmdGuida = Finestre::pulsante(this, QStringLiteral("cmdGuida"), QStringLiteral("Guida"));
    corpo->addWidget(cmdGuida);
    connect(cmdGuida, &QPushButton::clicked, this, &TfrmExpAnalisi::cmdGuidaClick);
    cmdEsci = chiusura(QStringLiteral("cmdEsci"), QStringLiteral("Esci"));
}

void TfrmExpAnalisi::cmdGuidaClick()
{
    TfrmGuida::mostra(this, QStringLiteral("Esportazione archivio analisi cliniche in Microsoft Excel."), QString());
}
