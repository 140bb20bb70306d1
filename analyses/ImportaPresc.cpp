#include "analyses/ImportaPresc.h"

#include <QLineEdit>
#include <QPushButton>

TfrmImportaPresc::TfrmImportaPresc(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmImportaPresc"), QStringLiteral(" Importazione dati da elenco esami frequenti"), false, true)
{
    btnChiudi = chiusura(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
}
