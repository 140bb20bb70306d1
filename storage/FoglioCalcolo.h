#pragma once
// The spreadsheet export file shared by the three exports (patients, reports,
// analyses): an HTML table wrapped in the worksheet markup that spreadsheet
// programs read from HTML files, saved under a name ending in ".xls".
//
// The file is one line of Windows-1252 text with no line break anywhere:
//   the envelope head (namespaces, charset, worksheet options with the sheet
//   name), "<body><table x:str><tr>", one bold header cell per column
//   (caption and unquoted width), "</tr>", one data row per grid row (one
//   cell per header cell, texts trimmed), "</table></body></html>".
//
// Each column says what its cells hold. A spreadsheet guesses a type for
// every cell it reads, so an identifier, a result or a note would lose
// leading zeros, digits past the fifteenth or a thousands dot; those columns
// (Tipo::Testo, the default) are marked as text both ways the spreadsheet
// programs read it, the cell attribute sdnum="1040;0;@" and the style
// mso-number-format:'\@':
//   <td style="text-align: left; mso-number-format:'\@';" sdnum="1040;0;@">
// Dates, times and amounts (Tipo::Valore) stay plain cells that an Italian
// spreadsheet reads as values to compute with:
//   <td style="text-align: left;">
//
// Cell texts and captions are HTML-escaped (& < > " become &amp; &lt; &gt;
// &quot;) so that a note holding "<" or "&" shows as typed instead of
// breaking the table; a character outside the code page is written as a
// numeric reference (&#8364; style) instead of a lost '?'.
//
// Usage from an export screen (see shell/EsportaFoglio.h for the questions
// and messages around it):
//
//   const QList<FoglioCalcolo::Colonna> intestazioni = {{"Paziente", 250}, ...};
//   bool ok = FoglioCalcolo::scrivi(CartellaProgramma::file("Pazienti.xls"),
//                                   "Archivio Pazienti", intestazioni, modello);
//
// The data cells of row r are the model's display texts of columns
// primaColonna .. primaColonna + intestazioni.size() - 1 (column 0, the
// running number "N.", is never exported); a column the model lacks gives an
// empty cell. The file goes through FileSicuro: a failure at any point keeps
// the previous export whole.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractItemModel;

namespace FoglioCalcolo {

enum class Tipo {
    Testo,  // kept as typed: identifiers, numbers of documents, results, free text
    Valore  // read by the spreadsheet: dates, times, amounts
};

struct Colonna
{
    QString titolo;            // caption of the header cell
    int larghezza;             // width attribute of the header cell
    Tipo tipo = Tipo::Testo;   // how the data cells of the column are marked
};

// Trimmed (characters up to 32 at both ends) and escaped text of one cell.
QString testoCella(QStringView testo);
// The head of the file up to the closing "</tr>" of the header row.
QByteArray testa(const QString &foglio, const QList<Colonna> &colonne);
// One data row "<tr>...</tr>", cell i marked as colonne[i] says; cells are
// trimmed and escaped here.
QByteArray riga(const QList<Colonna> &colonne, const QStringList &celle);
// "</table></body></html>".
QByteArray coda();

// Cell (riga, colonna) of the rows to export; colonna counts header cells
// from 0.
using Cella = std::function<QString(int riga, int colonna)>;

// The whole file in memory (tests, benchmarks).
QByteArray componi(const QString &foglio, const QList<Colonna> &colonne, int righe, const Cella &cella);
QByteArray componi(const QString &foglio, const QList<Colonna> &colonne, const QAbstractItemModel &griglia,
                   int primaColonna = 1);

// Writes the file in one pass through FileSicuro; false on any failure, the
// previous file then stays as it was.
bool scrivi(const QString &percorso, const QString &foglio, const QList<Colonna> &colonne, int righe,
            const Cella &cella);
bool scrivi(const QString &percorso, const QString &foglio, const QList<Colonna> &colonne,
            const QAbstractItemModel &griglia, int primaColonna = 1);

} // namespace FoglioCalcolo
