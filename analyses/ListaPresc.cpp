#include "analyses/ListaPresc.h"

#include <QLineEdit>
#include <QPushButton>

TfrmListaPresc::TfrmListaPresc(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmListaPresc"), QStringLiteral(" Gestione elenco esami frequenti"), false, false)
{
    btnChiudi = chiusura(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
}
