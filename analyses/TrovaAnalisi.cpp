#include "analyses/TrovaAnalisi.h"

#include <QLineEdit>
#include <QPushButton>

TfrmTrovaAnalisi::TfrmTrovaAnalisi(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmTrovaAnalisi"), QStringLiteral(" Trova analisi cliniche in archivio"), false, true)
{
    btnChiudi = chiusura(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
}
