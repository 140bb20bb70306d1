/*
 * Draws the report card's pictures on a transparent square pixmap; every coordinate and pen width
 * is a fraction of the side, so at side 32, u * 0.04 is 1.28 pixels.
 */
#include "reports/FigureReferti.h"

#include <QPainter>
#include <QPainterPath>

namespace {
const QColor blu(0x1f, 0x4e, 0x8c);
const QColor rosso(0xc0, 0x39, 0x2b);
} // namespace

namespace FigureReferti {

QPixmap figura(Figura tipo, int lato)
{
    QPixmap pm(lato, lato);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal u = lato;
    switch (tipo) {
    case Figura::Ambulanza: {
        // The van: a box with the cab in front, a red cross, two wheels.
        QPainterPath s;
        // The outline runs along the box top, steps down at x 0.62 to the cab roof, follows the
        // slope to the front and closes along the bottom at 0.76.
        s.moveTo(u * 0.04, u * 0.24);
        s.lineTo(u * 0.62, u * 0.24);
        s.lineTo(u * 0.62, u * 0.38);
        s.lineTo(u * 0.8, u * 0.38);
        s.lineTo(u * 0.96, u * 0.56);
        s.lineTo(u * 0.96, u * 0.76);
        s.lineTo(u * 0.04, u * 0.76);
        s.closeSubpath();
        p.setPen(QPen(QColor(0x55, 0x5f, 0x6a), u * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPath(s);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x9c, 0xc8, 0xf0));
        QPainterPath vetro;
        vetro.moveTo(u * 0.67, u * 0.43);
        vetro.lineTo(u * 0.78, u * 0.43);
        vetro.lineTo(u * 0.88, u * 0.55);
        vetro.lineTo(u * 0.67, u * 0.55);
        vetro.closeSubpath();
        p.drawPath(vetro);
        p.setBrush(rosso);
        p.drawRect(QRectF(u * 0.04, u * 0.62, u * 0.92, u * 0.05));
        // Two bars crossing at (0.31, 0.43): the vertical one spans x 0.27 to 0.35, the horizontal
        // one y 0.39 to 0.47.
        p.drawRect(QRectF(u * 0.27, u * 0.3, u * 0.08, u * 0.26));
        p.drawRect(QRectF(u * 0.18, u * 0.39, u * 0.26, u * 0.08));
        p.setBrush(rosso.lighter(130));
        p.drawRect(QRectF(u * 0.44, u * 0.16, u * 0.1, u * 0.08));
        p.setBrush(QColor(0x2b, 0x2b, 0x2b));
        // Wheels of radius 0.1 centred at y 0.78 reach 0.88, below the body, with hubs of radius
        // 0.04 drawn over them.
        p.drawEllipse(QPointF(u * 0.24, u * 0.78), u * 0.1, u * 0.1);
        p.drawEllipse(QPointF(u * 0.76, u * 0.78), u * 0.1, u * 0.1);
        p.setBrush(QColor(0xcc, 0xcc, 0xcc));
        p.drawEllipse(QPointF(u * 0.24, u * 0.78), u * 0.04, u * 0.04);
        p.drawEllipse(QPointF(u * 0.76, u * 0.78), u * 0.04, u * 0.04);
        break;
    }
    case Figura::Calendario: {
        const QRectF f(u * 0.1, u * 0.16, u * 0.8, u * 0.74);
        p.setPen(QPen(blu, u * 0.05));
        p.setBrush(Qt::white);
        p.drawRoundedRect(f, u * 0.08, u * 0.08);
        p.setPen(Qt::NoPen);
        p.setBrush(rosso);
        // A header strip 0.2 tall across the frame's top.
        p.drawRect(QRectF(f.left(), f.top(), f.width(), u * 0.2));
        p.setBrush(blu);
        // Two rows of three cells, stepped 0.22 across and 0.2 down: columns start at 0.2, 0.42
        // and 0.64, and the last ends at 0.78, inside the frame's 0.9 edge.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(u * (0.2 + c * 0.22), u * (0.48 + r * 0.2), u * 0.14, u * 0.12));
        p.setPen(QPen(QColor(0x55, 0x5f, 0x6a), u * 0.07, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(u * 0.32, u * 0.08), QPointF(u * 0.32, u * 0.24));
        p.drawLine(QPointF(u * 0.68, u * 0.08), QPointF(u * 0.68, u * 0.24));
        break;
    }
    case Figura::Orologio: {
        const QPointF c(u * 0.5, u * 0.5);
        p.setPen(QPen(blu, u * 0.07));
        p.setBrush(Qt::white);
        p.drawEllipse(c, u * 0.4, u * 0.4);
        p.setPen(QPen(QColor(0x2b, 0x2b, 0x2b), u * 0.07, Qt::SolidLine, Qt::RoundCap));
        // One hand points straight up with length 0.26; the other points down to the right.
        p.drawLine(c, QPointF(u * 0.5, u * 0.24));
        p.drawLine(c, QPointF(u * 0.7, u * 0.58));
        break;
    }
    case Figura::Numerazione: {
        QLinearGradient g(0, 0, 0, u);
        g.setColorAt(0, QColor(0x5b, 0x9b, 0xd5));
        g.setColorAt(1, blu);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(u * 0.06, u * 0.06, u * 0.88, u * 0.88), u * 0.16, u * 0.16);
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setBold(true);
        // The letter is about two thirds of the side, never below 6 pixels: side 32 gives 21, and
        // side 8 gives int(5.28) = 5, raised to 6.
        f.setPixelSize(std::max(6, int(u * 0.66)));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, u, u), Qt::AlignCenter, QStringLiteral("N"));
        break;
    }
    }
    return pm;
}

} // namespace FigureReferti
