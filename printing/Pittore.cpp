/*
 * Draws laid-out pages onto a Qt paint device. dipingi builds one Scala from the device's logical
 * resolution, which turns report units of 1/96 inch into device pixels. It then sends each
 * element, by type, to the text, line, rectangle or picture drawer in list order, so later
 * elements paint over earlier ones. Text lines are cut to their slot width by taglia. Pictures
 * come from the built-in folder drawing or from functions kept in a process-wide registry.
 */
#include "printing/Pittore.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>

namespace {

QColor colore(Colore c) { return QColor::fromRgba(c); }

class Scala
{
public:
    // At 1200 dpi each unit becomes 12.5 device pixels; x and y scale separately in case the
    // device's two resolutions differ.
    explicit Scala(const QPaintDevice &d) : m_x(d.logicalDpiX() / 96.0), m_y(d.logicalDpiY() / 96.0) {}
    QRectF operator()(const QRectF &r) const
    {
        return QRectF(r.x() * m_x, r.y() * m_y, r.width() * m_x, r.height() * m_y);
    }
    QPointF operator()(const QPointF &p) const { return QPointF(p.x() * m_x, p.y() * m_y); }
    double spessore(double unita) const { return unita * m_x; }

private:
    double m_x, m_y;
};

QPen penna(const Elemento &e, const Scala &s)
{
    QPen p(colore(e.bordo));
    p.setWidthF(s.spessore(e.spessore));
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

void testo(QPainter &p, const Elemento &e, const Scala &s)
{
    const QRectF area = s(e.area);
    // The background is painted before the empty check, so a filled box with no text still shows.
    if (visibile(e.sfondo))
        p.fillRect(area, colore(e.sfondo));
    if (e.righe.isEmpty())
        return;
    p.save();
    // Clipping to the element's area keeps any glyph overflow of a slot inside the box.
    p.setClipRect(area);
    p.setFont(Pittore::font(e.carattere));
    p.setPen(colore(e.colore));
    // Metrics are taken for the device, so taglia measures in the same pixels the slots are in.
    const QFontMetricsF metriche(p.font(), p.device());
    // Only the horizontal part of the designed alignment is kept; each line is vertically centred
    // in its own slot and never wrapped.
    const int allineamento = int(e.allineamento & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine;
    for (const RigaStampata &r : e.righe) {
        const QRectF slot = s(r.area);
        p.drawText(slot, allineamento, Pittore::taglia(metriche, r.testo, slot.width()));
    }
    p.restore();
}

void linea(QPainter &p, const Elemento &e, const Scala &s)
{
    p.save();
    p.setPen(penna(e, s));
    // A line runs from the area's top-left to its bottom-right corner, so a zero-height area gives
    // a horizontal line.
    p.drawLine(s(e.area.topLeft()), s(e.area.bottomRight()));
    p.restore();
}

void rettangolo(QPainter &p, const Elemento &e, const Scala &s)
{
    const QRectF area = s(e.area);
    if (visibile(e.sfondo))
        p.fillRect(area, colore(e.sfondo));
    if (visibile(e.bordo)) {
        p.save();
        p.setPen(penna(e, s));
        p.setBrush(Qt::NoBrush);
        p.drawRect(area);
        p.restore();
    }
}

// The yellow folder of the patient sheet, drawn in a 4:3 frame centred in the box.
void cartella(QPainter &p, const QRectF &box)
{
    // Width is capped by the box width and by 4/3 of its height; e.g. a 400×200 box gives w 266.7
    // and h 200.
    const double w = qMin(box.width(), box.height() * 4 / 3);
    const double h = w * 3 / 4;
    const QRectF q(box.center().x() - w / 2, box.center().y() - h / 2, w, h);
    const double lato = h;
    // Shape y coordinates run from 0.1 to 0.9 and are stretched to fill the frame height.
    auto pt = [&](double x, double y) { return QPointF(q.left() + x * w, q.top() + (y - 0.1) / 0.8 * h); };

    QPainterPath retro;
    retro.moveTo(pt(0.04, 0.16));
    retro.lineTo(pt(0.38, 0.16));
    retro.lineTo(pt(0.46, 0.26));
    retro.lineTo(pt(0.96, 0.26));
    retro.lineTo(pt(0.96, 0.86));
    retro.lineTo(pt(0.04, 0.86));
    retro.closeSubpath();

    QPainterPath fronte;
    fronte.moveTo(pt(0.14, 0.38));
    fronte.lineTo(pt(1.00, 0.38));
    fronte.lineTo(pt(0.90, 0.86));
    fronte.lineTo(pt(0.04, 0.86));
    fronte.closeSubpath();

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen bordo(QColor(150, 100, 0));
    bordo.setWidthF(lato * 0.025);
    bordo.setJoinStyle(Qt::RoundJoin);
    p.setPen(bordo);
    p.setBrush(QColor(230, 170, 20));
    p.drawPath(retro);
    // a sheet of paper peeking out
    p.setBrush(Qt::white);
    p.drawRect(QRectF(pt(0.16, 0.30), pt(0.86, 0.60)));
    QLinearGradient luce(pt(0, 0.38), pt(0, 0.86));
    luce.setColorAt(0, QColor(255, 222, 90));
    luce.setColorAt(1, QColor(245, 185, 30));
    p.setBrush(luce);
    p.drawPath(fronte);
    p.restore();
}

QHash<QString, Pittore::DisegnoImmagine> &registrate()
{
    // One registry for the whole process, created on first use.
    static QHash<QString, Pittore::DisegnoImmagine> r;
    return r;
}

void immagine(QPainter &p, const Elemento &e, const Scala &s)
{
    // The name "cartella" is checked before the registry, so a function registered under that name
    // is never called.
    if (e.immagine == QLatin1String("cartella")) {
        cartella(p, s(e.area));
    } else if (const auto d = registrate().value(e.immagine)) {
        p.save();
        d(p, s(e.area));
        p.restore();
    }
}

} // namespace

namespace Pittore {

QFont font(const Carattere &c)
{
    QFont f(c.famiglia);
    f.setPointSizeF(c.punti);
    f.setBold(c.grassetto);
    if (c.passoFisso) {
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
    } else {
        f.setStyleHint(QFont::SansSerif);
    }
    f.setKerning(false);
    return f;
}

QString taglia(const QFontMetricsF &metriche, const QString &riga, double larghezza)
{
    if (metriche.horizontalAdvance(riga) <= larghezza)
        return riga;
    // Binary search on prefix length ends with the longest prefix whose advance fits; it may be
    // empty when not even one character fits.
    qsizetype dentro = 0, fuori = riga.size();  // riga.left(dentro) fits, riga.left(fuori) does not
    while (fuori - dentro > 1) {
        const qsizetype mezzo = (dentro + fuori) / 2;
        (metriche.horizontalAdvance(riga.left(mezzo)) <= larghezza ? dentro : fuori) = mezzo;
    }
    return riga.left(dentro);
}

void dipingi(QPainter &pittore, const PaginaStampata &pagina)
{
    const Scala scala(*pittore.device());
    for (const Elemento &e : pagina.elementi) {
        switch (e.tipo) {
        case TipoOggetto::Testo: testo(pittore, e, scala); break;
        case TipoOggetto::Linea: linea(pittore, e, scala); break;
        case TipoOggetto::Rettangolo: rettangolo(pittore, e, scala); break;
        case TipoOggetto::Immagine: immagine(pittore, e, scala); break;
        }
    }
}

void registraImmagine(const QString &nome, DisegnoImmagine disegno)
{
    if (disegno)
        registrate().insert(nome, std::move(disegno));
    else
        registrate().remove(nome);
}

} // namespace Pittore
