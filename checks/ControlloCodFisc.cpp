#include "checks/ControlloCodFisc.h"

#include "storage/Testo.h"

namespace ControlloCodFisc {

namespace {
// Odd positions: the digits 0-9 count as the letters A-J.
constexpr int dispari[26] = {1,  0,  5,  7,  9,  13, 15, 17, 19, 21, 2,  4,  18,
                             20, 11, 3,  6,  8,  12, 14, 16, 10, 22, 25, 24, 23};

// Index of a character in the tables: 0-9 for the digits, 0-25 for A-Z.
// A digit and the letter in the same place (0 and A, 1 and B ...) count
// the same in either position.
std::optional<int> indice(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return int(u - u'0');
    if (u >= u'A' && u <= u'Z')
        return int(u - u'A');
    return std::nullopt;
}
} // namespace

std::optional<int> valoreDispari(QChar c)
{
    const auto i = indice(c);
    if (!i)
        return std::nullopt;
    return dispari[*i];
}

std::optional<int> valorePari(QChar c)
{
    return indice(c);
}

std::optional<QChar> carattereControllo(QStringView primi15)
{
    if (primi15.size() < Lunghezza - 1)
        return std::nullopt;
    int somma = 0;
    for (int i = 0; i < Lunghezza - 1; ++i) {
        // i counts from 0: i even is an odd position (1st, 3rd, ...).
        const auto v = (i % 2 == 0) ? valoreDispari(primi15[i]) : valorePari(primi15[i]);
        if (!v)
            return std::nullopt;
        somma += *v;
    }
    return QChar(u'A' + somma % 26);
}

Esito verifica(QStringView codice)
{
    const QString cf = Testo::maiuscoloAZ(codice);
    if (cf.size() != Lunghezza)
        return Esito::LunghezzaErrata;
    const auto atteso = carattereControllo(QStringView(cf).left(Lunghezza - 1));
    return (atteso && *atteso == cf[Lunghezza - 1]) ? Esito::Valido : Esito::Errato;
}

QString messaggioLunghezza()
{
    return QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
}

QString messaggioValido() { return QStringLiteral("Il codice fiscale digitato è VALIDO."); }

QString messaggioErrato() { return QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."); }

} // namespace ControlloCodFisc
