/*
 * Paints the trend chart of one exam onto any `QPainter`, sized from a font of `punti` points
 * measured on the painter's device, so the same code serves the screen and the printed page.
 * `GraficoAndamento::disponi` computes the layout first. The chart is then painted in layers:
 * white background, reference band, grid with labels, axes and titles, legend, the line through
 * the points, the points, and a ring around the highlighted one. The painter's state is saved at
 * the start and restored at the end, and the layout that was drawn is returned.
 */
#include "analyses/DipintoAndamento.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace DipintoAndamento {

namespace {

const QColor bluLinea(30, 80, 160);
const QColor rosso(200, 20, 20);
// Translucent, and painted before the grid, so the grid lines stay visible across the band.
const QColor verdeBanda(120, 200, 120, 70);
const QColor verdeBordo(40, 140, 60);
const QColor grigioGriglia(220, 220, 220);

// A point: a disc for a measured value, a triangle pointing where the
// true value lies for "<" and ">" values. A value out of range or
// alarming is told apart by its shape too, not by its red alone: a
// diamond instead of the disc, a hollow triangle instead of the full one.
void punto(QPainter &p, const GraficoAndamento::Punto &x, double r, bool contorno)
{
    p.setBrush(x.rosso ? rosso : bluLinea);
    if (contorno)
        p.setPen(QPen(Qt::white, r * 0.35));
    else
        p.setPen(Qt::NoPen);
    if (x.segno == ValoriEsame::Segno::Esatto) {
        if (!x.rosso) {
            p.drawEllipse(x.centro, r, r);
            return;
        }
        // The diamond's half-diagonal is 1.45 r: with r 3 its corners lie about 4.35 from the
        // centre.
        const double d = r * 1.45;
        const QPointF rombo[] = {x.centro + QPointF(0, -d), x.centro + QPointF(d, 0), x.centro + QPointF(0, d),
                                 x.centro + QPointF(-d, 0)};
        p.drawPolygon(rombo, 4);
        return;
    }
    const double s = x.segno == ValoriEsame::Segno::Minore ? 1 : -1;  // down for "<", up for ">"
    QPainterPath t;
    // For "<", `s` is 1: the base sits 0.9 r above the centre and the tip 1.3 r below it, because
    // y grows downward, so the triangle points down.
    t.moveTo(x.centro + QPointF(-r * 1.2, -s * r * 0.9));
    t.lineTo(x.centro + QPointF(r * 1.2, -s * r * 0.9));
    t.lineTo(x.centro + QPointF(0, s * r * 1.3));
    t.closeSubpath();
    // Red triangles are drawn hollow, with a thick pen and sharp corners so their shape stays
    // clear.
    if (x.rosso) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(rosso, r * 0.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    }
    p.drawPath(t);
}

} // namespace

// `evidenziato` is the index of the point to ring; a value outside the points draws no ring.
GraficoAndamento::Layout dipingi(QPainter &p, const QRectF &area, const ModelloAndamento::Andamento &a,
                                 double punti, int evidenziato)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punti);
    p.setFont(f);
    QFont grassetto = f;
    grassetto.setBold(true);
    // Metrics on the painter's device keep text sizes right at the printer's resolution as well as
    // on screen.
    const QFontMetricsF m(f, p.device());
    const QFontMetricsF mg(grassetto, p.device());
    const double h = m.height();
    const GraficoAndamento::Layout l =
        GraficoAndamento::disponi(a, area, h, [&](const QString &s) { return mg.horizontalAdvance(s); });
    const QRectF &pn = l.piano;
    // The line width grows with the text height but is never under 1: with `h` 28 it is 2.
    const double sottile = std::max(1.0, h / 14);

    p.fillRect(area, Qt::white);

    // Reference band, with its limits as dashed lines (an open side has none).
    if (l.banda) {
        p.fillRect(l.rettangoloBanda, verdeBanda);
        QPen bordo(verdeBordo, sottile, Qt::DashLine);
        p.setPen(bordo);
        if (!l.bandaApertaSopra)
            p.drawLine(QLineF(pn.left(), l.rettangoloBanda.top(), pn.right(), l.rettangoloBanda.top()));
        if (!l.bandaApertaSotto)
            p.drawLine(QLineF(pn.left(), l.rettangoloBanda.bottom(), pn.right(), l.rettangoloBanda.bottom()));
    }

    // Grid and value labels.
    for (const auto &t : l.taccheY) {
        // The extreme ticks get a darker dotted line and a bold label.
        p.setPen(QPen(t.estremo ? QColor(170, 170, 170) : grigioGriglia, sottile, t.estremo ? Qt::DotLine : Qt::SolidLine));
        p.drawLine(QLineF(pn.left(), t.posizione, pn.right(), t.posizione));
        p.setPen(Qt::black);
        p.setFont(t.estremo ? grassetto : f);
        // Right-aligned in the left margin, ending 0.4 h before the plot.
        p.drawText(QRectF(area.left(), t.posizione - h / 2, pn.left() - area.left() - h * 0.4, h),
                   Qt::AlignRight | Qt::AlignVCenter, t.testo);
    }
    p.setFont(f);
    for (const auto &t : l.taccheX) {
        p.setPen(QPen(QColor(120, 120, 120), sottile));
        p.drawLine(QLineF(t.posizione, pn.bottom(), t.posizione, pn.bottom() + h * 0.3));
        p.setPen(Qt::black);
        p.setFont(t.estremo ? grassetto : f);
        // Bold width plus one line height, so labels of either weight are centred on their tick
        // without clipping.
        const double w = mg.horizontalAdvance(t.testo) + h;
        p.drawText(QRectF(t.posizione - w / 2, pn.bottom() + h * 0.35, w, h), Qt::AlignCenter, t.testo);
    }
    p.setFont(f);

    // Axes and their titles.
    p.setPen(QPen(Qt::black, sottile * 1.3));
    p.drawLine(pn.bottomLeft(), pn.bottomRight());
    p.drawLine(pn.bottomLeft(), pn.topLeft());
    p.drawText(QRectF(pn.left(), pn.bottom() + h * 1.45, pn.width(), h), Qt::AlignHCenter | Qt::AlignVCenter, l.titoloX);
    p.save();
    // The y title is drawn turned by -90 degrees, reading upward, near the left edge.
    p.translate(area.left() + h * 0.2, pn.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-pn.height() / 2, 0, pn.height(), h * 1.2), Qt::AlignCenter, l.titoloY);
    p.restore();

    // Legend above the plot.
    {
        double x = pn.left();
        const double y = area.top() + h * 0.2;
        const double r = h * 0.28;
        auto voce = [&](bool fuori, const QString &testo, bool banda) {
            if (banda)
                p.fillRect(QRectF(x, y + h * 0.2, h * 0.9, h * 0.6), verdeBanda);
            else {
                GraficoAndamento::Punto esempio;
                esempio.centro = QPointF(x + h * 0.45, y + h / 2);
                esempio.rosso = fuori;
                punto(p, esempio, r, false);
            }
            p.setPen(Qt::black);
            const double w = m.horizontalAdvance(testo);
            p.drawText(QRectF(x + h * 1.1, y, w + 2, h), Qt::AlignLeft | Qt::AlignVCenter, testo);
            // Moves past the sample, the text and a gap, so the next entry starts after this one.
            x += h * 1.1 + w + h * 1.2;
        };
        voce(false, QStringLiteral("valore nella norma"), false);
        voce(true, QStringLiteral("fuori intervallo o allarmante"), false);
        if (l.banda)
            voce(false, QStringLiteral("intervallo di riferimento: ") + a.testoBanda, true);
    }

    // The line in date order, then the points over it.
    p.setClipRect(pn.adjusted(-h, -h, h, h));
    // A line needs at least two points.
    if (l.punti.size() > 1) {
        QPolygonF linea;
        for (const auto &x : l.punti)
            linea << x.centro;
        // Many points: a thin line, which the painter strokes much faster.
        p.setPen(l.punti.size() > 300 ? QPen(bluLinea, sottile, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin)
                                      : QPen(bluLinea, sottile * 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(linea);
    }
    // With more than 300 points they are drawn smaller and without the white outline.
    const bool molti = l.punti.size() > 300;
    const double r = molti ? h * 0.18 : h * 0.3;
    for (const auto &x : l.punti)
        punto(p, x, r, !molti);
    if (evidenziato >= 0 && evidenziato < l.punti.size()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, sottile * 1.5));
        p.drawEllipse(l.punti[evidenziato].centro, r * 2.2, r * 2.2);
    }
    // Undoes the clip, font, pens and antialiasing set here.
    p.restore();
    return l;
}

} // namespace DipintoAndamento
