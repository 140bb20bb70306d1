#pragma once
// The program folder: the folder of the executable, with its trailing
// separator. Every data file is this folder plus a fixed name. Tests move it
// to a temporary folder through imposta().
#include <QString>

namespace CartellaProgramma {
QString percorso();                       // always ends with '/'
QString file(const QString &nome);        // percorso() + nome
void imposta(const QString &cartella);    // test seam; empty restores the default
}
