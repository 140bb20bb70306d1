#pragma once
// Reading results and reference ranges as Italian laboratories write them:
// decimal comma or point, thousands dots, a leading "<" or ">", units and
// other words around the number. A text that cannot be read with
// certainty is reported as unread, never guessed.
#include <QString>
#include <optional>

namespace ValoriEsame {

enum class Segno { Esatto, Minore, Maggiore };  // "< 0,5": the true value lies below

struct Valore
{
    bool letto = false;
    double numero = 0;
    Segno segno = Segno::Esatto;
};

struct Intervallo
{
    bool letto = false;
    std::optional<double> minimo;  // lower limit, included
    std::optional<double> massimo; // upper limit, included
};

// One number as written ("1.234,5", "5,2", "12.5", "0.500"); nullopt when
// its separators do not say for sure which is the decimal one.
std::optional<double> leggiNumero(QStringView testo);

// "126", "5,4 mg/dL", "< 0,5", "> 90", "1.250 U/L". Unread: words alone
// ("assente"), ranges ("2-4"), titres ("1:80"), more than one comparison.
Valore leggiValore(QStringView testo);

// "70 - 110", "70-110", "3,5 – 5,0", "70 ÷ 110", "da 70 a 110", "< 200",
// "fino a 5", "inferiore a 200", "> 40", "superiore a 40".
Intervallo leggiIntervallo(QStringView testo);

// True when the value certainly lies outside the range: a value written
// "< x" or "> x" is judged by where its true value must lie.
bool fuoriIntervallo(const Valore &valore, const Intervallo &intervallo);

} // namespace ValoriEsame
