#pragma once
// The list of frequent exams, Esami_Frequenti.lst: one fixed-column line
// per exam (exam 50, "  UM: ", unit 25, "  Rif. ", reference values 25),
// Windows-1252, lines ended by CR LF.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace EsamiFrequenti {

constexpr int LarghezzaEsame = 50;
constexpr int LarghezzaUM = 25;
constexpr int LarghezzaRife = 25;
constexpr int LunghezzaRiga = 113;

// The entry line of three texts, each trimmed and padded or cut to its
// column: always 113 characters.
QString riga(QStringView esame, QStringView um, QStringView rife);

// An entry read back: exam = characters 1-50, unit = 57-81, reference
// values = 89-113, each trimmed. A line shorter than 113 characters (lines
// lose their trailing blanks when the list is loaded) gives what it holds.
struct Voce {
    QString esame;
    QString um;
    QString rife;
};
Voce voce(QStringView riga);

// The entries of the file's bytes: one per line, lines ended by CR LF or
// by LF alone, each trimmed (an empty line gives an empty entry). The end
// of the last line does not start another entry.
QStringList leggiTesto(QByteArrayView byte);
// The bytes of a list: each entry followed by CR LF.
QByteArray scriviTesto(const QStringList &righe);

// The file in the program folder.
QString percorso();
// The entries of the file; a missing or unreadable file is an empty list.
QStringList carica();
// Rewrites the file whole (a failure leaves the old one as it was).
bool salva(const QStringList &righe);

// Messages of the editor.
extern const QString testoEsameMancante;
extern const QString testoSelezioneMancante;
extern const QString testoSalvataggioFallito;
extern const QString titoloStampa; // "Riepilogo esami frequenti"

} // namespace EsamiFrequenti
