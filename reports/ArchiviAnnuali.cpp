/*
 * Builds the path and card title of one year's archive, and lists the year archives found in the
 * program folder, sorted by name.
 */
#include "reports/ArchiviAnnuali.h"

#include "storage/CartellaProgramma.h"

#include <QDir>
#include <QRegularExpression>

namespace ArchiviAnnuali {

QString percorso(const QString &anno) { return CartellaProgramma::file(anno + QStringLiteral(".ref")); }

QString titoloScheda(const QString &anno) { return QStringLiteral(" Morvanti 3.0 - Emissione referti anno ") + anno; }

QList<Archivio> elenco()
{
    static const QRegularExpression nome(QStringLiteral("^([0-9]{4})\\.ref$"));
    QList<Archivio> r;
    const QDir cartella(CartellaProgramma::percorso());
    // The wildcard also admits names such as abcd.ref; the pattern below keeps only four digits,
    // and sorting by name puts four-digit years in year order.
    const QStringList voci = cartella.entryList({QStringLiteral("????.ref")},
                                                QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot,
                                                QDir::Name);
    for (const QString &v : voci) {
        const QRegularExpressionMatch m = nome.match(v);
        if (m.hasMatch())
            r.append(Archivio{m.captured(1).toInt(), v, CartellaProgramma::file(v)});
    }
    return r;
}

} // namespace ArchiviAnnuali
