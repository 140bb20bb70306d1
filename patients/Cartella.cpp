#include "patients/Cartella.h"

#include <QLineEdit>
#include <QPushButton>

TfrmCartella::TfrmCartella(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmCartella"), QStringLiteral(" Gestione cartella abbinata alla scheda corrente"), false, true)
{
    btnChiudi = chiusura(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
}
