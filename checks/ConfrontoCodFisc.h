#pragma once
// What a codice fiscale says about its holder, compared with what the
// patient card says: date of birth, sex and birthplace. The comparison only
// informs; it never stops a save nor changes a record.
#include <QDate>
#include <QString>
#include <QStringList>

namespace CalcoloCodFisc {
struct Dati;
}

namespace ConfrontoCodFisc {

// "a", "a e b", "a, b e c".
QString elenco(const QStringList &voci);

// What a code encodes, in words: "nascita il 12/06/1968 a Forlì (FC, D704),
// sesso maschile". Reads the birthplace table.
QString contenuto(const CalcoloCodFisc::Dati &d);
// The sentence of the check dialog for a typed code: what a well-formed
// code with the right check character encodes (and the code without
// omocodia, when it has some); empty for any other text.
QString descrizioneCodice(QStringView codice, const QDate &oggi);

// The card's own fields, as typed.
struct Scheda {
    QString dataNasc, comuneNasc, provNasc, sesso;
};

enum class Stato {
    Nessuno,   // no code, or nothing on the card to compare with
    NonValido, // not a well-formed code with the right check character
    Concorda,
    Discorda
};

struct Esito {
    Stato stato = Stato::Nessuno;
    QString descrizione; // for the eye (tooltip) and for screen readers
};

// Compares the code with the card. The birthplace table is read only for a
// well-formed code. The code's two-digit year matches the card's year in
// any century.
Esito confronta(QStringView codice, const Scheda &scheda, const QDate &oggi);

} // namespace ConfrontoCodFisc
