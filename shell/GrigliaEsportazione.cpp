/*
 * Sets up the export preview table over its ModelloGriglia and covers the two steps around an
 * export: committing an edit still open in a cell, and recording that the fill stopped early and
 * saying so on screen.
 */
#include "shell/GrigliaEsportazione.h"

#include "shell/ArchivioIllegibile.h"

#include <QHeaderView>

namespace {
QStringList titoli(const QList<GrigliaEsportazione::Colonna> &colonne)
{
    QStringList t;
    for (const auto &c : colonne)
        t << c.titolo;
    return t;
}

QList<bool> modificabili(const QList<GrigliaEsportazione::Colonna> &colonne)
{
    QList<bool> m;
    for (const auto &c : colonne)
        m << c.modificabile;
    return m;
}
} // namespace

// The model gets the titles and editable flags in column order; widths are then set column by
// column from the same list.
GrigliaEsportazione::GrigliaEsportazione(QWidget *padre, const QList<Colonna> &colonne, int righeIniziali)
    : QTableView(padre),
      m_modello(new ModelloGriglia(titoli(colonne), modificabili(colonne), righeIniziali, this))
{
    setObjectName(QStringLiteral("grdRecords"));
    setAccessibleName(QStringLiteral("Griglia dei dati da esportare"));
    setModel(m_modello);
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing in a selected cell start an edit straight away.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    // With Tab navigation off, Tab leaves the grid instead of moving between cells.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(21);
    verticalHeader()->setDefaultSectionSize(21);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 0; c < colonne.size(); ++c)
        setColumnWidth(c, colonne[c].larghezza);
}

void GrigliaEsportazione::confermaModifica()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    // commitData writes the editor's value into the model before the editor closes; NoHint keeps
    // the current cell where it is.
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void GrigliaEsportazione::letturaInterrotta()
{
    // The flag is set before the warning, so it stays set whatever the warning does; incompleta()
    // reads it.
    m_incompleta = true;
    ArchivioIllegibile::avvisaSopra(window(), ArchivioIllegibile::testoGriglia());
}
