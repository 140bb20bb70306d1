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
    return QDate::fromString(testo.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QString ora(const QTime &t) { return t.toString(QStringLiteral("HH:mm")); }
QString oraLunga(const QTime &t) { return t.toString(QStringLiteral("HH:mm:ss")); }

QString numero(double valore, int decimali)
{
    return QString::number(valore, 'f', decimali).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace Formati
