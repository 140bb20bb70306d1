#pragma once
// The yearly report archives of the program folder: the path and the card
// title of one year, and every year archive that is there.
#include <QList>
#include <QString>

namespace ArchiviAnnuali {

// The program folder + the year + ".ref".
QString percorso(const QString &anno);
// The report card's title bar once the year is open.
QString titoloScheda(const QString &anno);

struct Archivio {
    int anno = 0;
    QString nome;     // "2024.ref"
    QString percorso;
};
// Every entry of the program folder named with four digits and ".ref",
// oldest year first. Entries that are not plain files are listed too, so
// that whoever reads them reports them instead of passing them over.
QList<Archivio> elenco();

} // namespace ArchiviAnnuali
