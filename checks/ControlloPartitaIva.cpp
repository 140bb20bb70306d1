/*
 * Checks a partita IVA with the Luhn scheme and words the outcome. verifica normalises the text,
 * requires eleven characters and compares the last one with cifraControllo of the first ten.
 * messaggioValido takes the office code from characters 8 to 10 and names the office through
 * UfficiIva.
 */
#include "checks/ControlloPartitaIva.h"

#include "checks/UfficiIva.h"
#include "storage/Testo.h"

namespace ControlloPartitaIva {

namespace {
bool cifra(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
} // namespace

std::optional<int> cifraControllo(QStringView primi10)
{
    // Only the first ten characters are read; anything after them is ignored.
    if (primi10.size() < Lunghezza - 1)
        return std::nullopt;
    int s = 0;
    for (int i = 0; i < Lunghezza - 1; ++i) {
        if (!cifra(primi10[i]))
            return std::nullopt;
        const int d = primi10[i].unicode() - u'0';
        if (i % 2 == 0) {
            s += d; // digits 1, 3, 5, 7, 9 as they are
        } else {
            const int doppio = 2 * d; // digits 2, 4, 6, 8, 10 doubled,
            // E.g. the digit 7 doubles to 14 and adds 1 + 4 = 5.
            s += doppio / 10 + doppio % 10; // adding the two digits of the product
        }
    }
    // E.g. s = 23 gives 10 - 3 = 7; s = 30 gives 10, which % 10 turns into 0.
    return (10 - s % 10) % 10;
}

Esito verifica(QStringView numero)
{
    // Letters pass the length test but then fail the digit check, giving Errato.
    const QString p = Testo::maiuscoloAZ(numero);
    if (p.size() != Lunghezza)
        return Esito::LunghezzaErrata;
    const auto attesa = cifraControllo(QStringView(p).left(Lunghezza - 1));
    if (!attesa || !cifra(p[Lunghezza - 1]) || p[Lunghezza - 1].unicode() - u'0' != *attesa)
        return Esito::Errato;
    return Esito::Valido;
}

// Zero-based offset 7, three characters, taken from the text as passed.
QString codiceUfficio(QStringView numero) { return numero.mid(7, 3).toString(); }

QString messaggioLunghezza()
{
    return QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
}

QString messaggioErrato()
{
    return QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                          "Non è quindi possibile fornire informazioni relative all'Ufficio IVA "
                          "che lo ha rilasciato.");
}

QString messaggioValido(QStringView numero)
{
    const QString codice = codiceUfficio(numero);
    const QString ufficio = UfficiIva::nome(codice);
    const QString valido = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n");
    if (ufficio.isEmpty()) {
        // An office code missing from the table: say so rather than
        // naming an office with an empty name.
        return valido + QStringLiteral("Il codice ufficio ") + codice
               + QStringLiteral(" non corrisponde a nessuno degli Uffici IVA conosciuti: "
                                "non è quindi possibile indicare quale lo abbia rilasciato.");
    }
    return valido + QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ") + ufficio
           + QStringLiteral(".");
}

} // namespace ControlloPartitaIva
