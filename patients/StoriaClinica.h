#pragma once
// A patient's history across the archives: his reports from every year
// archive of the program folder and his laboratory results, one line per
// exam. Which reports are his, the lines and their order, the counts, and
// the reading itself, which fetches from each report only the two fields
// that say whose it is and reads the whole record of his reports alone.
#include "analyses/ModelloAndamento.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace StoriaClinica {

// Whose history: the name and codice fiscale on the patient card.
class Paziente
{
public:
    Paziente(const QString &nome, const QString &codFisc);
    const QString &nome() const { return m_nome; }       // trimmed
    const QString &codFisc() const { return m_codFisc; } // trimmed
    bool vuoto() const { return m_nome.isEmpty() && m_codFisc.isEmpty(); }
    // A report is his when its codice fiscale equals his, both trimmed and
    // A-Z folded. A report that holds no codice fiscale, and every report
    // when he has none, is his when its patient name equals his, compared
    // the same way.
    bool suo(QStringView nomeReferto, QStringView codFiscReferto) const;

private:
    QString m_nome, m_codFisc;
    QString m_chiaveNome, m_chiaveCodFisc; // folded
};

struct Referto {
    int anno = 0;         // of the archive it is in
    QString archivio;     // that archive's path
    int posizione = 0;    // 1-based, its identity in the archive
    QString data, numero, tipologia, medicoRic; // trimmed
    bool emergenza = false;
};

// One exam of the patient, folded as the trend folds it.
struct Esame {
    QString esame;        // as last written
    QString risultato, um, data, rife; // the latest result
    int risultati = 0;    // how many results the exam has
    bool fuori = false;   // the latest lies outside the reference range
    bool allarme = false; // the latest is flagged alarming
};

struct Storia {
    QList<Referto> referti; // newest first
    QList<Esame> esami;     // in the order of the trend's exam list
    QString archivioAnalisi; // the patient's analysis archive; empty when he has none
    QStringList nonLeggibili; // names of the archives that could not be read
    bool interrotta = false;
    int anni() const;     // years with at least one report
    int analisi() const;  // results of the listed exams
};

// Where the reading is: report archive numero of archivi (fatti of totale
// records read), or the analysis archive once numero > archivi.
struct Fase {
    QString archivio;
    int numero = 0, archivi = 0;
    int fatti = 0, totale = 0;
};
// Told at the start of each archive and every few thousand records;
// returning false stops the reading (Storia::interrotta).
using Avanzamento = std::function<bool(const Fase &)>;

// Reads the whole history of the patient from the program folder. A
// missing analysis archive is not created. An archive that cannot be read
// is named in nonLeggibili; its reports read before the failure are kept.
Storia leggi(const Paziente &paziente, const Avanzamento &avanti = {});

// Appends the reports of one year archive that are the patient's, in file
// order. Throws ErroreArchivio when the archive cannot be read, after the
// reports already appended.
void leggiAnno(const Paziente &paziente, int anno, const QString &percorso, QList<Referto> &referti,
               const std::function<bool(int fatti, int totale)> &avanti = {});

// Newest first: by issue date, then by year, then the later record; a
// report whose date cannot be read comes after every dated one.
void ordina(QList<Referto> &referti);

// One line per exam from the trends of an analysis archive.
QList<Esame> esami(const QList<ModelloAndamento::Analisi> &archivio);

// The whole stored record of a report of the list, for the report card.
// Throws ErroreArchivio when it cannot be read.
QByteArray leggiRecord(const Referto &referto);

// The fixed-column lines of the two lists and their column headings.
QString intestazioneReferti();
QString riga(const Referto &r);
QString intestazioneEsami();
QString riga(const Esame &e);

// "12 referti in 5 anni, 48 analisi di 9 esami".
QString conteggio(const Storia &s);
// "Lettura dell'archivio 2019.ref (3 di 20): 40%..."
QString testoAvanzamento(const Fase &f);
// The archives that could not be read, said in one sentence; empty when none.
QString testoNonLeggibili(const QStringList &nomi);

// The title of the print and of the PDF: "Storia clinica di " + the name
// (the codice fiscale for a patient without one).
QString titolo(const Paziente &p);
// The printed lines: the office header, the patient, the date and counts,
// then the reports and the exams under their headings.
QStringList righeStampa(const Paziente &p, const Storia &s, const QStringList &intestazioneStudio,
                        const QString &data);

} // namespace StoriaClinica
