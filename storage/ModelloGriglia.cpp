/*
 * A table model that stores every cell as text in one flat list, row after row, at index row ×
 * columns + column. The captions given at construction fix the column count. impostaRighe resets
 * the model and empties all cells. impostaRiga and setData change cells in place and emit
 * dataChanged so that views repaint.
 */
#include "storage/ModelloGriglia.h"

ModelloGriglia::ModelloGriglia(const QStringList &intestazioni, const QList<bool> &modificabili,
                               int righeIniziali, QObject *parent)
    : QAbstractTableModel(parent), m_intestazioni(intestazioni), m_modificabili(modificabili)
{
    // Pads with false or drops the extras, so there is one editable flag per caption.
    m_modificabili.resize(m_intestazioni.size(), false);
    m_righe = qMax(0, righeIniziali);
    // Example: 10 rows and 4 columns make 40 empty strings.
    m_celle.resize(qsizetype(m_righe) * m_intestazioni.size());
}

void ModelloGriglia::impostaRighe(int righe)
{
    // A reset rather than inserted rows, since the count and every cell change at once.
    beginResetModel();
    m_righe = qMax(0, righe);
    m_celle.clear();
    m_celle.resize(qsizetype(m_righe) * m_intestazioni.size());
    endResetModel();
}

void ModelloGriglia::impostaRiga(int riga, const QStringList &celle)
{
    if (riga < 0 || riga >= m_righe)
        return;
    const int colonne = int(m_intestazioni.size());
    const qsizetype base = qsizetype(riga) * colonne;
    for (int c = 0; c < colonne; ++c)
        m_celle[base + c] = c < celle.size() ? celle[c] : QString();
    if (colonne > 0)
        emit dataChanged(index(riga, 0), index(riga, colonne - 1), {Qt::DisplayRole, Qt::EditRole});
}

QString ModelloGriglia::testo(int riga, int colonna) const
{
    if (riga < 0 || riga >= m_righe || colonna < 0 || colonna >= m_intestazioni.size())
        return {};
    // Example: in a 4-column grid, row 2, column 1 is cell 9.
    return m_celle[qsizetype(riga) * m_intestazioni.size() + colonna];
}

int ModelloGriglia::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_righe; }

int ModelloGriglia::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_intestazioni.size());
}

QVariant ModelloGriglia::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return testo(index.row(), index.column());
}

bool ModelloGriglia::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Edits are accepted only in EditRole and only in the columns flagged as editable.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    m_celle[qsizetype(index.row()) * m_intestazioni.size() + index.column()] = value.toString();
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ModelloGriglia::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // value() returns false for a column beyond the list.
    if (m_modificabili.value(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ModelloGriglia::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Only columns get captions; rows get none.
    if (orientation == Qt::Horizontal)
        return m_intestazioni.value(section);
    return {};
}
