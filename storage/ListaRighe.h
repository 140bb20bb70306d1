#pragma once
// Rules shared by every list screen: the sort order of the lines, find in
// list with the remembered key, and how a chosen line is mapped back to its
// record.
#include <QString>
#include <QStringList>

namespace ListaRighe {

// Sorts by the whole line in the order of Testo::confrontaLista (A-Z without
// regard to case, other characters by their Windows-1252 byte). Stable, so
// equal lines keep their file order.
void ordina(QStringList &righe);

// Find in list. The object remembers the last key; each screen says when
// that memory is emptied (dimentica).
class TrovaInLista
{
public:
    enum class Esito {
        ListaVuota,   // "Ricerca non applicabile..." and nothing else
        Trovata,      // selezione is the matching line
        NessunaRiga   // no line matches; selezione is the line kept selected
    };
    struct Risultato {
        Esito esito;
        int selezione; // the line to select afterwards (-1 with an empty list)
    };

    // One press of the find button: righe are the list lines in list order,
    // selezione the selected line (-1 when none), digitato the find box as
    // typed (blanks kept).
    Risultato trova(const QStringList &righe, int selezione, const QString &digitato);
    void dimentica() { m_chiave.clear(); }
    const QString &chiave() const { return m_chiave; }

private:
    QString m_chiave; // A-Z lowered
};

// The chosen line, trimmed, compared exactly with the rebuilt line of each
// record (also trimmed). Every record is tried in file order; when several
// give the same line the last one prevails.
class RigaScelta
{
public:
    explicit RigaScelta(const QString &riga);
    bool corrisponde(const QString &ricostruita) const;
    const QString &testo() const { return m_testo; }

private:
    QString m_testo;
};

extern const QString testoListaVuota; // "Ricerca non applicabile: la lista non contiene nessuna voce."

} // namespace ListaRighe
