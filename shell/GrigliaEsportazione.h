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
// A fill that fails midway calls letturaInterrotta() (see below).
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

    // The archive could not be read to its end while the grid was filled:
    // the rows read so far stay, the window says the grid may be incomplete
    // once it is on screen, and every export from it says so again before
    // writing the file.
    void letturaInterrotta();
    bool incompleta() const { return m_incompleta; }

private:
    ModelloGriglia *m_modello;
    bool m_incompleta = false;
};
