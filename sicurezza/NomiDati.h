#pragma once
// The names the program gives its data files, and the data files of a
// folder whatever the case of their names: a folder copied from a disk
// that ignores letter case may hold PAZIENTI.PRO or analisi_cliniche, which
// the program, looking for its own names, would not find.
#include <QList>
#include <QString>
#include <QStringList>

namespace NomiDati {

// The program's name for a data file at `relativo` ('/'-separated, any
// case), or an empty text when the path is not a data file. The fixed
// files and folders take the program's spelling, the codice fiscale in an
// analysis archive's name is put in capitals (A-Z only), and the names of
// attached files and of the files in the patient folders stay as they are.
// A save journal (an archive's name plus ".giornale") is a data file too.
QString normalizza(const QString &relativo);

// The journal of an archive, for a relative path the program uses.
bool giornale(const QString &relativo);

struct Voce {
    QString trovato; // the path as found in the folder
    QString nome;    // the program's name for it
    qint64 dimensione = 0;
};

struct Elenco {
    bool leggibile = false;   // false when the folder itself cannot be read
    QList<Voce> voci;         // sorted by the program's name
    // Groups of found paths that share one program name (two spellings of
    // one file): nothing can tell which one the program should use.
    QList<QStringList> doppi;
};

// The data files of a folder (symbolic links are not followed).
Elenco scandisci(const QString &radice);

} // namespace NomiDati
