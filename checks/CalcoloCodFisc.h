#pragma once
// Computing a codice fiscale from a person's data and reading a code back:
// surname, first name, date of birth, sex and birthplace code, by the
// Agenzia delle Entrate's rules. Pure logic, no table: the birthplace is a
// cadastral code here (see LuoghiNascita for the names).
#include <QChar>
#include <QDate>
#include <QString>
#include <optional>
#include <utility>

namespace CalcoloCodFisc {

// The letters of a name as the code counts them: each letter in upper case
// without its accent or other mark ("Müller" -> MULLER, "Forlì" -> FORLI,
// "ß" -> SS, "Æ" -> AE); apostrophes, blanks, hyphens, digits and every
// other character left out.
QString lettere(QStringView testo);

// The three letters of the surname and of the first name; empty when the
// text holds no letter.
QString parteCognome(QStringView cognome);
QString parteNome(QStringView nome);
// The five characters of the date and sex: year, month letter, day (+40
// for a woman). Sex is 'M' or 'F'.
QString parteData(const QDate &data, QChar sesso);

// The whole code, check character included; empty when something is
// missing or wrong (no letter in a name, an invalid date, a sex other than
// M/F, a birthplace code not shaped as a letter and three digits).
QString calcola(QStringView cognome, QStringView nome, const QDate &data, QChar sesso, QStringView codiceLuogo);

// What a code encodes.
struct Dati {
    QDate data;             // the century is the latest that does not put the date after oggi
    QChar sesso;            // 'M' or 'F'
    QString codiceLuogo;    // cadastral code, omocodia undone (Z110, D704)
    QString senzaOmocodia;  // the code with its letters for digits undone, new check character
    bool omocodia = false;  // some digits were written as letters
};
// Empty for a text that is not a well-formed code with the right check
// character (letters a-z count as A-Z).
std::optional<Dati> decodifica(QStringView codice, const QDate &oggi);

// A birth date as people type it on the card: d/m/yyyy with "/", "-" or
// "." between the parts; invalid otherwise.
QDate leggiData(QStringView testo);

// A guess of surname and first name from the card's one field "Cognome e
// nome": the surname is the first word with the particles before it
// ("De Santis Maria", "D'Angelo Anna", "Lo Bianco Ugo"), the rest the
// first name.
std::pair<QString, QString> cognomeENome(QStringView pazienteNome);

} // namespace CalcoloCodFisc
