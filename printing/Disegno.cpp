/*
 * Gives text boxes their line split and join, and derives the page's oriented paper size and
 * printable rectangle from size, orientation and margins.
 */
#include "printing/Disegno.h"

#include <QRegularExpression>

void Oggetto::impostaTesto(const QString &testo)
{
    static const QRegularExpression aCapo(QStringLiteral("\r\n|\n|\r"));
    // Empty text yields zero lines, not one empty line.
    righe = testo.isEmpty() ? QStringList() : testo.split(aCapo);
}

QString Oggetto::testo() const { return righe.join(QStringLiteral("\r\n")); }

QSizeF Pagina::cartaOrientata() const
{
    const double corto = qMin(carta.width(), carta.height());
    const double lungo = qMax(carta.width(), carta.height());
    return orientamento == Orientamento::Verticale ? QSizeF(corto, lungo) : QSizeF(lungo, corto);
}

QRectF Pagina::areaStampabile() const
{
    return QRectF(QPointF(0, 0), cartaOrientata()).marginsRemoved(margini);
}
