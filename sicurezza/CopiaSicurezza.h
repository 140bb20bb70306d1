#pragma once
// Backups of the office's data: one zip file per copy, holding every data
// file of the program folder under its relative path, verified before it
// gets its final name; and the restore of such a copy.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace CopiaSicurezza {

// Called with the bytes done so far and the total, while a copy is written
// and verified or while a copy is restored.
using Avanzamento = std::function<void(qint64 fatti, qint64 totale)>;

// The data files of a program folder (no trailing separator needed), as
// sorted relative paths with '/' separators: the patient archive, the year
// report archives, the settings, the frequent exams list, the password file
// and every file under Analisi_Cliniche/, Documenti_Allegati/ and the
// patient folders Paziente_N/.
QStringList fileDati(const QString &radice);
// Whether a relative path names a data file (the rule above): no absolute
// path, no "..", no "." or empty part, no backslash.
bool percorsoDati(const QString &relativo);

// The data files a restore or an import sets aside: those of fileDati,
// and the journals that an interrupted save left beside the patient and
// year archives (Pazienti.pro.giornale, 2024.ref.giornale). Such a journal
// must go with its archive: left behind, the next opening would write its
// record into the archive that takes the old one's place.
QStringList datiDaSpostare(const QString &radice);

struct Copia
{
    QString percorso;
    QDateTime momento;  // from the file name
    qint64 dimensione = 0;
};
// The name of a copy taken at the given moment: Morvanti_yyyymmdd_hhmmss.zip.
QString nomeCopia(const QDateTime &momento);
// The finished copies in the folder, newest first.
QList<Copia> elenco(const QString &cartella);
// True when the folder holds no copy taken within the last day.
bool serveCopia(const QString &cartella, const QDateTime &adesso);

struct Esito
{
    bool riuscita = false;
    QString file;       // the copy written, or the folder of the replaced data
    QString messaggio;  // what went wrong, in Italian, for the user
};

// Writes a copy of the program folder's data into the folder (created when
// missing), named after the clock's current time, then keeps only the
// newest `daTenere` copies. Archives are read under a shared lock. The
// copy is written under a temporary name, reopened, and every entry's size
// and CRC compared with what was read; only then it takes its final name.
// A failed copy leaves no file behind and removes no older copy.
Esito crea(const QString &radice, const QString &cartella, int daTenere, const Avanzamento &avanzamento = {});

// Test seam: called with the path of each copy once it is written and before
// it is verified, so that a test can damage it there. Empty restores the
// normal run.
void primaDellaVerifica(std::function<void(const QString &copia)> f);

// Checks a copy before restoring it: readable, and every entry a data file
// path. A copy naming any other path is refused whole.
Esito controlla(const QString &copia);
// Restores a copy into the program folder: the entries are extracted into a
// staging folder first; then the current data files are moved into
// Dati_sostituiti_yyyymmdd_hhmmss/ (nothing is deleted) and the extracted
// ones take their place. On success `file` names the folder of the
// replaced data.
Esito ripristina(const QString &copia, const QString &radice, const Avanzamento &avanzamento = {});

} // namespace CopiaSicurezza
