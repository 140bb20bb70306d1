#include "patients/TrovaClienti.h"

#include <QLineEdit>
#include <QPushButton>

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmTrovaClienti"), QStringLiteral(" Trova pazienti in archivio"), false, true)
{
    btnChiudi = chiusura(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
}
