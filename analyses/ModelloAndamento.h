#pragma once
// One exam's results over time, taken from a patient's analysis archive:
// the exams the archive holds, the readable values in date order with the
// reference band, and the results that cannot be drawn.
#include "analyses/ValoriEsame.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace ModelloAndamento {

// The fields of one stored analysis that the trend needs.
struct Analisi
{
    QString esame, data, risultato, um, rife, esito;
    bool allarme = false;
};

struct Misura
{
    QDate data;
    QString dataTesto;
    QString risultato;   // as stored
    ValoriEsame::Valore valore;
    QString um, rife, esito;
    bool allarme = false;
    bool fuori = false;  // outside the band drawn on the chart
    bool rosso() const { return fuori || allarme; }
};

struct Andamento
{
    QString esame;                  // as last written in the archive
    QString unita;                  // the most frequent unit of the drawn values
    QList<Misura> punti;            // readable values, in date order
    QList<Misura> nonRappresentati; // unreadable value or date, in date order where known
    ValoriEsame::Intervallo banda;  // the range of the most recent record that has a readable one
    QString testoBanda;
};

// Reads every record of the archive (record size of the analysis card).
// Throws ErroreArchivio when the file cannot be read.
QList<Analisi> leggiArchivio(const QString &percorso);

// Every distinct exam (compared trimmed and with A-Z folded), in list
// order; each shown as last written.
QStringList esami(const QList<Analisi> &archivio);

// The trend of one exam, matched as the exam list matches.
Andamento costruisci(const QList<Analisi> &archivio, const QString &esame);

// The trend of every exam, in the order of esami(); the records are
// grouped once, so a large archive costs one pass, not one per exam.
QList<Andamento> tutti(const QList<Analisi> &archivio);

// "Non rappresentati: 2 risultati non numerici", then one line per result.
QStringList righeNonRappresentati(const Andamento &andamento);

// The table of the drawn values: date, result, unit, outcome.
QStringList righeTabella(const Andamento &andamento);

// A number as the program writes it: decimal comma, no more decimals than needed (at most 4).
QString numero(double valore);

} // namespace ModelloAndamento
