#include "reports/ExpReferti.h"

#include "shell/Finestre.h"
#include "shell/Guida.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmExpReferti::TfrmExpReferti(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmExpReferti"), QStringLiteral(" Esporta archivio referti in Microsoft Excel"), false, false)
{
    cmdGuida = Finestre::pulsante(this, QStringLiteral("cmdGuida"), QStringLiteral("Guida"));
    corpo->addWidget(cmdGuida);
    connect(cmdGuida, &QPushButton::clicked, this, &TfrmExpReferti::cmdGuidaClick);
    cmdEsci = chiusura(QStringLiteral("cmdEsci"), QStringLiteral("Esci"));
}

void TfrmExpReferti::cmdGuidaClick()
{
    TfrmGuida::mostra(this, QStringLiteral("Esportazione archivio referti in Microsoft Excel."), QString());
}
