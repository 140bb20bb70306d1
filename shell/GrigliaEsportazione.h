#pragma once
// The preview grid grdRecords of the export screens: a table view over a
// ModelloGriglia, rows 21 pixels high with alternating backgrounds, the
// column widths of the screen, column 0 holding the running number "N.".
// Columns marked editable accept edits (double click, F2 or typing); what
// the grid holds is what the export writes.
//
//   grdRecords = new GrigliaEsportazione(this, {{"N.", 60, false}, {"Paziente", 220, false}, ...});
//   grdRecords->modello()->impostaRighe(n);          // only when n > 0
//   grdRecords->modello()->impostaRiga(r, {QString::number(r + 1), ...});
//
// The model keeps fixed row heights, so tens of thousands of rows scroll
// without delay.
#include "storage/ModelloGriglia.h"

#include <QTableView>

class GrigliaEsportazione : public QTableView
{
    Q_OBJECT
public:
    struct Colonna
    {
        QString titolo;
        int larghezza;
        bool modificabile;
    };

    GrigliaEsportazione(QWidget *padre, const QList<Colonna> &colonne, int righeIniziali = 10);

    ModelloGriglia *modello() const { return m_modello; }
    // Commits an edit still open in a cell, so the export sees it.
    void confermaModifica();

private:
    ModelloGriglia *m_modello;
};
