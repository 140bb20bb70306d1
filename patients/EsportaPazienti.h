#pragma once
// The patient export's columns: the 26 columns of the preview grid (caption,
// width on screen, editable or not), the 25 header cells of the file and the
// cells of one record. Every field is trimmed before use; joined columns
// join the trimmed fields.
#include "storage/FoglioCalcolo.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace EsportaPazienti {

struct ColonnaGriglia
{
    QString titolo;
    int larghezza;
    bool modificabile;
};

const QList<ColonnaGriglia> &colonneGriglia();          // 26, column 0 "N."
const QList<FoglioCalcolo::Colonna> &intestazioni();   // 25 header cells of the file
inline const QString foglio = QStringLiteral("Archivio Pazienti");
inline const QString nomeFile = QStringLiteral("Pazienti.xls");

// The 26 cells of grid row r (0-based) for one patient record.
QStringList celle(const char *record, int riga);

} // namespace EsportaPazienti
