#pragma once
// What a list, an export grid or the choosing of a line says when the
// archive could not be opened or read to its end: one plain message, so
// that a partial result is never taken for a whole one. The lines or rows
// read before the failure stay on screen under it.
//
//   try { ...fill the list... } catch (const std::exception &) { illeggibile = true; }
//   lstRecords->imposta(righe, true);
//   if (illeggibile)
//       ArchivioIllegibile::avvisaSopra(this, ArchivioIllegibile::testoElenco());
#include <QString>

class QWidget;

namespace ArchivioIllegibile {

// "Attenzione: il file di archivio non risulta accessibile."
QString testo();
// The same, with the warning that the list shown may be incomplete.
QString testoElenco();
// The same, with the warning that the grid, and so the exported file, may be
// incomplete.
QString testoGriglia();

// Shows the plain message once the window is on screen, so that the user
// reads it over the list it concerns. Nothing is shown if the window is
// gone by then.
void avvisaSopra(QWidget *finestra, const QString &testo);

} // namespace ArchivioIllegibile
