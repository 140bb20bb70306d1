#include "patients/ExpClienti.h"

#include "shell/Finestre.h"
#include "shell/Guida.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmExpClienti::TfrmExpClienti(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmExpClienti"), QStringLiteral(" Esporta archivio pazienti in Microsoft Excel"), false, false)
{
    cmdGuida = Finestre::pulsante(this, QStringLiteral("cmdGuida"), QStringLiteral("Guida"));
    corpo->addWidget(cmdGuida);
    connect(cmdGuida, &QPushButton::clicked, this, &TfrmExpClienti::cmdGuidaClick);
    cmdEsci = chiusura(QStringLiteral("cmdEsci"), QStringLiteral("Esci"));
}

void TfrmExpClienti::cmdGuidaClick()
{
    TfrmGuida::mostra(this, QStringLiteral("Esportazione archivio pazienti in Microsoft Excel."), QString());
}
