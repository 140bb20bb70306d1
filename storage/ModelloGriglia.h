#pragma once
// The table behind an export screen's preview grid: rows of texts, one
// caption per column, and the columns the user may edit on screen. Edits
// change what the export writes and never the archive.
//
// An export screen creates it with its columns, sets the row count once the
// archive's record count is known, then fills row after row; a failure while
// reading simply leaves the remaining rows empty.
#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

class ModelloGriglia : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Starts with the given number of empty rows (10 on every export screen).
    ModelloGriglia(const QStringList &intestazioni, const QList<bool> &modificabili, int righeIniziali = 10,
                   QObject *parent = nullptr);

    // Sets the row count; every cell becomes empty.
    void impostaRighe(int righe);
    // Fills one row; missing cells are empty, extra cells are ignored.
    void impostaRiga(int riga, const QStringList &celle);
    QString testo(int riga, int colonna) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_intestazioni;
    QList<bool> m_modificabili;
    int m_righe = 0;
    QList<QString> m_celle; // m_righe * columns, row after row
};
