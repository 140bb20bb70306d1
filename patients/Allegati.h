#pragma once
// The attachment store: the folder Documenti_Allegati under the program
// folder, holding plain copies of the attached files under their own names.
// A card refers to an attachment by its bare file name only: a name holding
// a path separator, or "." or "..", is never opened nor copied to, so a
// crafted archive cannot reach files outside the store.
#include <QString>

namespace Allegati {

QString cartella();                          // program folder + "Documenti_Allegati"
bool nomeSicuro(QStringView nome);           // a bare file name, not "." or ".."
QString percorso(const QString &nome);       // the stored copy; empty for an unsafe name

// Copies the file into the store under the name, replacing a stored copy
// only when the whole copy is written (temporary file renamed into place).
// Creates the store when missing. False on any failure.
bool copia(const QString &origine, const QString &nome);

} // namespace Allegati
