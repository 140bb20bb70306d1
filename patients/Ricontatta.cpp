#include "patients/Ricontatta.h"

#include <QLineEdit>
#include <QPushButton>

TfrmRicontatta::TfrmRicontatta(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmRicontatta"), QStringLiteral(" Riepilogo pazienti da ricontattare"), false, false)
{
    btnChiudi = chiusura(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
}
