#pragma once
// Rules shared by every list screen: the sort order of the lines, find in
// list with the remembered key, and how a chosen line is mapped back to its
// record.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace ListaRighe {

// Sorts by the whole line in the order of Testo::confrontaLista (A-Z without
// regard to case, other characters by their Windows-1252 byte). Stable, so
// equal lines keep their file order.
void ordina(QStringList &righe);

// Lines gathered one at a time and put in the order of ordina as they come.
// A list filled while an archive is read ahead on another thread is thus
// sorted while the file is still being read: each batch of lines is sorted
// when it is complete, and two sorted runs of the same length are merged as
// soon as both exist, so that when the last line arrives only the last few
// merges are left. Equal lines keep the order in which they came.
class Raccolta
{
public:
    Raccolta();
    void riserva(qsizetype quante);
    void aggiungi(QString riga);
    qsizetype conta() const { return m_righe.size(); }
    // Every line gathered so far, in list order; the gathering is emptied.
    QStringList prendi();

    // A line's key: its first characters after the beginning every line
    // shares, one byte each, packed eight to a number with the first
    // character in the highest byte, so that comparing the numbers compares
    // the characters.
    static constexpr int LunghezzaChiave = 48;
    using Chiave = std::array<std::uint64_t, LunghezzaChiave / 8>;

private:
    // What the sort moves: the first number of the key and the line.
    struct Posto {
        std::uint64_t primo;
        int indice;
    };
    struct Serie {
        std::vector<Posto> posti;
        int livello; // made of 2^livello batches
    };
    bool primaDi(const Posto &a, const Posto &b) const
    {
        return a.primo != b.primo ? a.primo < b.primo : precede(a, b);
    }
    bool precede(const Posto &a, const Posto &b) const;
    void accorciaComune(qsizetype comune);
    void chiudiLotto();
    void fondiUltime();

    qsizetype m_comune = -1; // the shared beginning so far; -1 before the first line
    QStringList m_righe;     // in the order they came
    std::vector<Chiave> m_chiavi; // of each line, in the same order
    std::vector<Posto> m_lotto;
    std::vector<Serie> m_serie; // longest first
    std::vector<Posto> m_appoggio;
};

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
