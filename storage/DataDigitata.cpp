/*
 * Reads a typed date in one of two forms, with separators or digits alone, and places a two-digit
 * year against a given today. The result also carries the date rewritten as gg/mm/aaaa, so
 * avviso() can quote it when it refuses the day.
 */
#include "storage/DataDigitata.h"

#include "storage/Orologio.h"
#include "storage/Testo.h"

#include <QRegularExpression>

namespace DataDigitata {

QDate primoGiorno() { return QDate(1900, 1, 1); }
QDate ultimoGiorno() { return QDate(9999, 12, 31); }

Lettura leggi(QStringView testo) { return leggi(testo, Orologio::oggi()); }

Lettura leggi(QStringView testo, const QDate &oggi)
{
    // The same separator between day and month and between month and year.
    static const QRegularExpression conSeparatori(
        QStringLiteral("^([0-9]{1,2})([/.-])([0-9]{1,2})\\2([0-9]{2}|[0-9]{4})$"));
    // Day and month take exactly two digits here; "1122014", seven digits, matches neither form
    // and reads as unreadable.
    static const QRegularExpression soloCifre(QStringLiteral("^([0-9]{2})([0-9]{2})([0-9]{2}|[0-9]{4})$"));
    const QString t = Testo::trim(testo);
    QString g, m, a;
    if (const auto x = conSeparatori.match(t); x.hasMatch()) {
        g = x.captured(1);
        m = x.captured(3);
        a = x.captured(4);
    } else if (const auto y = soloCifre.match(t); y.hasMatch()) {
        g = y.captured(1);
        m = y.captured(2);
        a = y.captured(3);
    } else {
        // The default Lettura: Illeggibile, with an empty scritta.
        return {};
    }
    int anno = a.toInt();
    // With today in 2024, "15" gives 2015 (2015 <= 2024), while "30" gives 1930 because 2030 still
    // lies ahead.
    if (a.size() == 2)
        anno += (2000 + anno <= oggi.year()) ? 2000 : 1900; // the year must not lie ahead
    const int mese = m.toInt(), giorno = g.toInt();
    Lettura l;
    // Built before the checks, so a day that does not exist is still quoted: "31.2.14" becomes
    // "31/02/2014".
    l.scritta = QStringLiteral("%1/%2/%3")
                    .arg(giorno, 2, 10, QLatin1Char('0'))
                    .arg(mese, 2, 10, QLatin1Char('0'))
                    .arg(anno, 4, 10, QLatin1Char('0'));
    const QDate d(anno, mese, giorno);
    // A typed year "0000" is refused as nonexistent, not as before the calendar.
    if (!d.isValid() || anno == 0)
        l.esito = Esito::Inesistente;
    else if (d < primoGiorno() || d > ultimoGiorno())
        l.esito = Esito::FuoriCalendario;
    else {
        l.esito = Esito::Letta;
        l.data = d;
    }
    return l;
}

QString avviso(const Lettura &l)
{
    switch (l.esito) {
    case Esito::Letta:
        return {};
    case Esito::Illeggibile:
        return QStringLiteral("Data non leggibile: scriverla come gg/mm/aaaa.");
    case Esito::Inesistente:
        return QStringLiteral("La data %1 non esiste.").arg(l.scritta);
    case Esito::FuoriCalendario:
        return QStringLiteral("La data %1 è anteriore al 1900.").arg(l.scritta);
    }
    return {};
}

} // namespace DataDigitata
