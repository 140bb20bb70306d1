/*
 * Fixes Italian-style formats for dates, times and numbers. applica makes an Italian locale
 * without digit grouping the process default. The other functions format or parse with explicit
 * patterns, so their results do not depend on any locale.
 */
#include "storage/Formati.h"

#include <QLocale>

namespace Formati {

void applica()
{
    QLocale it(QLocale::Italian, QLocale::Italy);
    it.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(it);
}

QString data(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

QDate leggiData(const QString &testo)
{
    const QString t = testo.trimmed();
    // The usual shape, dd/mm/yyyy, is read directly: summaries read the
    // date of every record. Anything else goes through the full parser.
    if (t.size() == 10 && t[2] == QLatin1Char('/') && t[5] == QLatin1Char('/')) {
        int v[8], n = 0;
        for (int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
            const char16_t c = t[i].unicode();
            if (c < u'0' || c > u'9')
                return QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
            v[n++] = c - u'0';
        }
        // Example: "07/03/2024" gives the digits 0,7,0,3,2,0,2,4, so year 2024, month 3, day 7. An
        // impossible date such as 31/02 gives an invalid QDate.
        return QDate(v[4] * 1000 + v[5] * 100 + v[6] * 10 + v[7], v[2] * 10 + v[3], v[0] * 10 + v[1]);
    }
    return QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
}

QString ora(const QTime &t) { return t.toString(QStringLiteral("HH:mm")); }
QString oraLunga(const QTime &t) { return t.toString(QStringLiteral("HH:mm:ss")); }

QString numero(double valore, int decimali)
{
    // The 'f' format never groups digits, so only the single point changes: 1234.5 with 2 decimals
    // becomes "1234,50".
    return QString::number(valore, 'f', decimali).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace Formati
