#pragma once
// The columns of the report export: the preview grid's 20 columns (the
// running number, then 19 stored fields) with their captions, screen
// widths and whether they can be edited, and the header cells of the file.
#include "storage/FoglioCalcolo.h"
#include "storage/Schede.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace ExpRefertiColonne {

struct Colonna {
    const char16_t *titolo;       // on screen and in the file
    int larghezzaSchermo;
    TSchedaReferto::Campo campo;   // not used by column 0
    bool modificabile;
    int larghezzaFile;             // not used by column 0
    // Dates, times and the amount are values to compute with; every other
    // cell is kept as typed (report number, identifiers, texts).
    FoglioCalcolo::Tipo tipo = FoglioCalcolo::Tipo::Testo;
};

constexpr int NumeroColonne = 20;
extern const std::array<Colonna, NumeroColonne> colonne;

extern const QString nomeFile;   // "Referti.xls"
extern const QString nomeFoglio; // "Riepilogo Referti"

// The 19 header cells of the file, grid columns 1 to 19.
QList<FoglioCalcolo::Colonna> intestazioni();
// The fields the grid shows.
std::vector<TSchedaReferto::Campo> campi();
// Grid row r (from 0) of a record: r + 1, then each field trimmed.
QStringList riga(const char *record, int r);

} // namespace ExpRefertiColonne
