#include "patients/ExpClienti.h"

#include <QLineEdit>
#include <QPushButton>

TfrmExpClienti::TfrmExpClienti(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmExpClienti"), QStringLiteral(" Esporta archivio pazienti in Microsoft Excel"), false, false)
{
    btnChiudi = chiusura(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
}
