#include "sicurezza/FiguraImpostazioni.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace FiguraImpostazioni {

QPixmap figura(int lato)
{
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pm(QSize(lato, lato) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(lato * 0.42, lato * 0.42);
    const qreal esterno = lato * 0.38, interno = lato * 0.28, foro = lato * 0.12;

    // The gear: twelve alternating radii make eight teeth.
    QPainterPath ruota;
    const int denti = 8;
    for (int i = 0; i < denti * 4; ++i) {
        const qreal a = (i + 0.5) * 2 * M_PI / (denti * 4);
        const qreal r = (i % 4 < 2) ? esterno : interno;
        const QPointF pt(c.x() + r * qCos(a), c.y() + r * qSin(a));
        i == 0 ? ruota.moveTo(pt) : ruota.lineTo(pt);
    }
    ruota.closeSubpath();
    QPainterPath buco;
    buco.addEllipse(c, foro, foro);
    p.setPen(QPen(QColor(0x12, 0x2f, 0x57), lato * 0.03));
    p.setBrush(QColor(0xe8, 0xee, 0xf6));
    p.drawPath(ruota.subtracted(buco));

    // The shield of the backups, bottom right.
    const qreal s = lato * 0.42;
    const QRectF r(lato - s - lato * 0.02, lato - s - lato * 0.02, s, s);
    QPainterPath scudo;
    scudo.moveTo(r.center().x(), r.top());
    scudo.lineTo(r.right(), r.top() + s * 0.18);
    scudo.quadTo(r.right(), r.bottom() - s * 0.25, r.center().x(), r.bottom());
    scudo.quadTo(r.left(), r.bottom() - s * 0.25, r.left(), r.top() + s * 0.18);
    scudo.closeSubpath();
    p.setPen(QPen(Qt::white, lato * 0.03));
    p.setBrush(QColor(0x2e, 0x9d, 0x4f));
    p.drawPath(scudo);
    p.setPen(QPen(Qt::white, lato * 0.05, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(r.left() + s * 0.28, r.top() + s * 0.52),
                              QPointF(r.left() + s * 0.45, r.top() + s * 0.68),
                              QPointF(r.left() + s * 0.74, r.top() + s * 0.36)}));
    return pm;
}

} // namespace FiguraImpostazioni
