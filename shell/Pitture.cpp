/*
 * Draws each picture with QPainter on a pixmap of the requested size. Icons go on a transparent
 * square, while tiles, the banner and the login picture cover their whole area with a gradient.
 * Lengths inside a picture are fractions of its side (lato) or of a unit u, so one drawing scales
 * to any size. Private helpers draw a shaded disc, a padlock and a centred glyph and are shared by
 * the public functions. banner reuses icona for its product mark and adatta to shrink its two
 * lines of text.
 */
#include "shell/Pitture.h"

#include <QLinearGradient>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {
const QColor bluScuro(0x1f, 0x4e, 0x8c);
const QColor bluChiaro(0x5b, 0x9b, 0xd5);

// Cleared to transparent so the corners of an icon outside its drawing show whatever lies behind.
QPixmap tela(QSize d)
{
    QPixmap p(d);
    p.fill(Qt::transparent);
    return p;
}

void cerchio(QPainter &p, QRectF r, QColor c)
{
    // The gradient's centre sits a fifth of the size up and left of the disc's centre, light there
    // and the base colour at three quarters of the width. The outline is the base darkened,
    // width/24 but at least 1 pixel (2 on a 48-wide disc).
    QRadialGradient g(r.center() - QPointF(r.width() / 5, r.height() / 5), r.width() * 0.75);
    g.setColorAt(0, c.lighter(140));
    g.setColorAt(1, c);
    p.setBrush(g);
    p.setPen(QPen(c.darker(130), std::max(1.0, r.width() / 24)));
    p.drawEllipse(r);
}

void lucchetto(QPainter &p, QRectF r)
{
    const qreal w = r.width();
    // Every length is a fraction of the width only, so a non-square r still gets a square padlock
    // drawn from its top-left corner.
    QPen arco(QColor(0x70, 0x78, 0x80), w * 0.12, Qt::SolidLine, Qt::RoundCap);
    p.setPen(arco);
    p.setBrush(Qt::NoBrush);
    QRectF a(r.left() + w * 0.22, r.top() + w * 0.06, w * 0.56, w * 0.6);
    // Qt angles are in sixteenths of a degree: 0 to 180*16 is the upper half of the shackle
    // ellipse. The two legs then run from its middle (0.36 w down) to 0.5 w, under the body that
    // starts at 0.45 w.
    p.drawArc(a, 0, 180 * 16);
    p.drawLine(QPointF(a.left(), a.center().y()), QPointF(a.left(), r.top() + w * 0.5));
    p.drawLine(QPointF(a.right(), a.center().y()), QPointF(a.right(), r.top() + w * 0.5));
    QRectF corpo(r.left() + w * 0.1, r.top() + w * 0.45, w * 0.8, w * 0.52);
    QLinearGradient g(corpo.topLeft(), corpo.bottomLeft());
    g.setColorAt(0, QColor(0xf6, 0xc3, 0x4a));
    g.setColorAt(1, QColor(0xd1, 0x8b, 0x12));
    p.setPen(QPen(QColor(0xa0, 0x68, 0x08), w * 0.03));
    p.setBrush(g);
    p.drawRoundedRect(corpo, w * 0.08, w * 0.08);
    p.setBrush(QColor(0x5a, 0x3a, 0x05));
    p.setPen(Qt::NoPen);
    // The keyhole: a dark circle a little above the body's centre with a narrow slot below it.
    p.drawEllipse(QPointF(corpo.center().x(), corpo.center().y() - w * 0.05), w * 0.07, w * 0.07);
    p.drawRect(QRectF(corpo.center().x() - w * 0.03, corpo.center().y() - w * 0.03, w * 0.06, w * 0.16));
}

void simbolo(QPainter &p, QRectF r, const QString &testo, QColor colore)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // Glyph height is 60% of the box: at lato 32, r is 28.16 high, giving 16 px.
    f.setPixelSize(int(r.height() * 0.6));
    p.setFont(f);
    p.setPen(colore);
    p.drawText(r, Qt::AlignCenter, testo);
}
} // namespace

namespace Pitture {

QPixmap icona(Icona tipo, int lato)
{
    QPixmap pm = tela(QSize(lato, lato));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing area inset 6% per side: at lato 32, from 1.92 to 30.08.
    const QRectF r(lato * 0.06, lato * 0.06, lato * 0.88, lato * 0.88);
    switch (tipo) {
    case Icona::Info:
        cerchio(p, r, bluScuro);
        simbolo(p, r, QStringLiteral("i"), Qt::white);
        break;
    case Icona::Guida:
        cerchio(p, r, QColor(0x2e, 0x8b, 0x57));
        simbolo(p, r, QStringLiteral("?"), Qt::white);
        break;
    case Icona::Esci: {
        cerchio(p, r, QColor(0xc0, 0x39, 0x2b));
        QPen pen(Qt::white, lato * 0.09, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const QRectF a = r.adjusted(lato * 0.24, lato * 0.24, -lato * 0.24, -lato * 0.24);
        // An arc of 300 degrees starting at 120 leaves a 60-degree gap around the top. The line
        // drawn next runs through that gap, from just above the ring down to its centre.
        p.drawArc(a, 120 * 16, 300 * 16);
        p.drawLine(QPointF(a.center().x(), a.top() - lato * 0.04), QPointF(a.center().x(), a.center().y()));
        break;
    }
    case Icona::Copyright:
        cerchio(p, r, QColor(0x70, 0x80, 0x90));
        simbolo(p, r, QStringLiteral("\u00A9"), Qt::white);
        break;
    case Icona::Email: {
        QRectF b = r.adjusted(0, lato * 0.16, 0, -lato * 0.16);
        p.setPen(QPen(bluScuro, lato * 0.05));
        p.setBrush(QColor(0xf5, 0xf8, 0xff));
        p.drawRoundedRect(b, lato * 0.06, lato * 0.06);
        QPainterPath v;
        v.moveTo(b.topLeft());
        v.lineTo(b.center());
        v.lineTo(b.topRight());
        p.setBrush(Qt::NoBrush);
        p.drawPath(v);
        break;
    }
    case Icona::Web: {
        cerchio(p, r, QColor(0x1e, 0x90, 0xff));
        p.setPen(QPen(Qt::white, lato * 0.04));
        p.setBrush(Qt::NoBrush);
        // A narrower ellipse plus a horizontal and a vertical line across the disc.
        p.drawEllipse(r.adjusted(lato * 0.25, 0, -lato * 0.25, 0));
        p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        break;
    }
    case Icona::Pdf: {
        QRectF f = r.adjusted(lato * 0.14, 0, -lato * 0.14, 0);
        p.setPen(QPen(QColor(0x99, 0x1b, 0x1b), lato * 0.04));
        p.setBrush(Qt::white);
        p.drawRoundedRect(f, lato * 0.05, lato * 0.05);
        QRectF banda(f.left(), f.center().y() - lato * 0.12, f.width(), lato * 0.26);
        p.fillRect(banda, QColor(0xc6, 0x28, 0x28));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(int(lato * 0.2));
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(banda, Qt::AlignCenter, QStringLiteral("PDF"));
        break;
    }
    case Icona::Lucchetto:
        lucchetto(p, r);
        break;
    case Icona::Gomma: {
        // An eraser: a tilted block, pink on top and blue at the rubbing end.
        p.translate(r.center());
        // After translating to the centre, rotating turns the block about its middle, so g is laid
        // out around the origin.
        p.rotate(-35);
        const QRectF g(-lato * 0.38, -lato * 0.17, lato * 0.76, lato * 0.34);
        p.setPen(QPen(QColor(0x5a, 0x5a, 0x6e), lato * 0.04));
        p.setBrush(QColor(0xf4, 0x8f, 0xb1));
        p.drawRoundedRect(g, lato * 0.06, lato * 0.06);
        p.setBrush(QColor(0x42, 0x7a, 0xd6));
        // The blue end covers the left 38% of the block, drawn over the pink.
        p.drawRoundedRect(QRectF(g.left(), g.top(), g.width() * 0.38, g.height()), lato * 0.06, lato * 0.06);
        break;
    }
    case Icona::Prodotto: {
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, bluChiaro);
        g.setColorAt(1, bluScuro);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(r, lato * 0.18, lato * 0.18);
        p.setBrush(Qt::white);
        const qreal s = lato * 0.14;
        const QPointF c = r.center();
        // Two white rounded bars form a cross, each 3.6 s long and s wide; at lato 48, s is 6.72
        // and each bar is about 24.2 by 6.72.
        p.drawRoundedRect(QRectF(c.x() - s / 2, c.y() - s * 1.8, s, s * 3.6), s * 0.2, s * 0.2);
        p.drawRoundedRect(QRectF(c.x() - s * 1.8, c.y() - s / 2, s * 3.6, s), s * 0.2, s * 0.2);
        break;
    }
    }
    return pm;
}

QPixmap riquadro(int app, QSize d)
{
    QPixmap pm(d);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor toni[] = {QColor(0x2a, 0x7a, 0xb9), QColor(0x8e, 0x44, 0xad), QColor(0x27, 0xae, 0x60),
                           QColor(0xd3, 0x54, 0x00)};
    // (app - 1) & 3 picks the tone in a cycle: 1..4 give 0..3, 5 wraps to 0, and 0 gives 3. Any
    // value indexes within the four.
    const QColor base = toni[(app - 1) & 3];
    QLinearGradient g(0, 0, d.width(), d.height());
    g.setColorAt(0, base.lighter(170));
    g.setColorAt(1, base.lighter(115));
    p.fillRect(pm.rect(), g);
    // u is a tenth of the shorter side: 200x150 gives u = 15.
    const qreal u = std::min(d.width(), d.height()) / 10.0;
    const QPointF c(d.width() / 2.0, d.height() / 2.0);
    p.setPen(QPen(base.darker(150), u * 0.25, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Any app other than 1, 2 or 3 draws the signed report under default.
    switch (app) {
    case 1: { // a patient's card with a portrait
        QRectF s(c.x() - u * 3.6, c.y() - u * 2.4, u * 7.2, u * 4.8);
        p.setBrush(Qt::white);
        p.drawRoundedRect(s, u * 0.4, u * 0.4);
        p.setBrush(base.lighter(140));
        p.drawEllipse(QPointF(s.left() + u * 1.7, s.top() + u * 1.7), u * 0.8, u * 0.8);
        p.drawChord(QRectF(s.left() + u * 0.6, s.top() + u * 2.7, u * 2.2, u * 2.6), 0, 180 * 16);
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(s.left() + u * 3.4, s.top() + u * (1.0 + i * 0.9)),
                       QPointF(s.right() - u * 0.6, s.top() + u * (1.0 + i * 0.9)));
        break;
    }
    case 2: { // test tubes
        for (int i = 0; i < 3; ++i) {
            const qreal x = c.x() + (i - 1) * u * 2.2;
            QRectF t(x - u * 0.6, c.y() - u * 3, u * 1.2, u * 5.6);
            p.setBrush(Qt::white);
            p.drawRoundedRect(t, u * 0.6, u * 0.6);
            const QColor liquidi[] = {QColor(0xe7, 0x4c, 0x3c), QColor(0xf1, 0xc4, 0x0f), QColor(0x34, 0x98, 0xdb)};
            p.setBrush(liquidi[i]);
            // Each liquid top sits 0.6 u higher than the previous one (at +0.2 u, -0.4 u and -1.0
            // u from the centre), and each liquid fills down to the tube's bottom.
            p.drawRoundedRect(QRectF(t.left(), c.y() + u * (0.2 - i * 0.6), t.width(), t.bottom() - c.y() - u * (0.2 - i * 0.6)),
                              u * 0.6, u * 0.6);
        }
        break;
    }
    case 3: { // a chart of results
        QRectF a(c.x() - u * 3.6, c.y() - u * 2.6, u * 7.2, u * 5.2);
        p.setBrush(Qt::white);
        p.drawRoundedRect(a, u * 0.3, u * 0.3);
        for (int i = 0; i < 4; ++i) {
            // (i*7)%5 gives 0, 2, 4, 1 for i = 0..3, so the bar heights are 1.2, 2.6, 4.0 and 1.9
            // u.
            const qreal h = u * (1.2 + ((i * 7) % 5) * 0.7);
            p.setBrush(base.lighter(120 + i * 10));
            p.drawRect(QRectF(a.left() + u * (0.8 + i * 1.6), a.bottom() - u * 0.5 - h, u * 1.0, h));
        }
        break;
    }
    default: { // a signed report
        QRectF f(c.x() - u * 2.6, c.y() - u * 3.4, u * 5.2, u * 6.8);
        p.setBrush(Qt::white);
        p.drawRoundedRect(f, u * 0.3, u * 0.3);
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(f.left() + u * 0.7, f.top() + u * (1.0 + i * 0.9)),
                       QPointF(f.right() - u * 0.7, f.top() + u * (1.0 + i * 0.9)));
        QPainterPath firma;
        firma.moveTo(f.left() + u * 2.4, f.bottom() - u * 0.9);
        // One cubic curve near the bottom of the sheet stands for the signature.
        firma.cubicTo(f.left() + u * 3, f.bottom() - u * 2, f.left() + u * 3.4, f.bottom() - u * 0.2,
                      f.right() - u * 0.6, f.bottom() - u * 1.2);
        p.setBrush(Qt::NoBrush);
        p.drawPath(firma);
        break;
    }
    }
    return pm;
}

QPixmap banner(const QString &titolo, const QString &sottotitolo, QSize d)
{
    QPixmap pm(d);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, d.width(), 0);
    g.setColorAt(0, bluScuro);
    g.setColorAt(1, bluChiaro);
    p.fillRect(pm.rect(), g);
    // Icon side is the height less 16, drawn at (8, 8) with 8 px margins; at height 80 it is 64,
    // and the text starts 20 px past it.
    const int lato = d.height() - 16;
    p.drawPixmap(8, 8, icona(Icona::Prodotto, lato));
    QFont f(QStringLiteral("Verdana"));
    f.setBold(true);
    // Starting size is 36% of the height; adatta then shrinks it until the title fits the box
    // width.
    f.setPixelSize(int(d.height() * 0.36));
    p.setFont(f);
    p.setPen(Qt::white);
    // The title box ends at height/2 + 10 and is bottom-aligned, and the subtitle starts at
    // height/2 + 12 top-aligned, so the two lines meet near the middle. At height 80 these are 50
    // and 52.
    QRect testo(lato + 20, 4, d.width() - lato - 28, d.height() / 2 + 6);
    p.setFont(adatta(f, titolo, testo.width()));
    p.drawText(testo, Qt::AlignLeft | Qt::AlignBottom, titolo);
    f.setBold(false);
    f.setPixelSize(int(d.height() * 0.18));
    const QRect sotto(lato + 22, d.height() / 2 + 12, d.width() - lato - 30, d.height() / 2 - 14);
    p.setFont(adatta(f, sottotitolo, sotto.width()));
    p.drawText(sotto, Qt::AlignLeft | Qt::AlignTop, sottotitolo);
    return pm;
}

QFont adatta(QFont carattere, const QString &testo, int larghezza, int minimo)
{
    // Starts from the font's pixel size or, for a point-sized font, its metric height. It tries
    // each size down to minimo + 1 and returns the first whose advance fits. Otherwise it returns
    // minimo even if the text is still too wide.
    int px = carattere.pixelSize() > 0 ? carattere.pixelSize() : QFontMetrics(carattere).height();
    for (; px > minimo; --px) {
        carattere.setPixelSize(px);
        if (QFontMetrics(carattere).horizontalAdvance(testo) <= larghezza)
            return carattere;
    }
    carattere.setPixelSize(minimo);
    return carattere;
}

QPixmap logoAccesso(QSize d)
{
    QPixmap pm(d);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, d.height());
    g.setColorAt(0, QColor(0xea, 0xf2, 0xfb));
    g.setColorAt(1, Qt::white);
    p.fillRect(pm.rect(), g);
    // Padlock side is the smaller of width - 20 and half the height: at 230x260 that is 130,
    // centred at x 50. The text then fills from y 154, 100 px high.
    const int lato = std::min(d.width() - 20, d.height() / 2);
    lucchetto(p, QRectF((d.width() - lato) / 2.0, 12, lato, lato));
    // The application's own font and size (10 points, 13 pixels on an
    // ordinary screen): its glyphs are those the login's buttons need
    // anyway, so the first paint renders them once.
    p.setFont(QGuiApplication::font());
    p.setPen(QColor(0x22, 0x33, 0x44));
    // Word-wrapped and centred horizontally below the padlock.
    p.drawText(QRect(12, lato + 24, d.width() - 24, d.height() - lato - 30), Qt::AlignHCenter | Qt::TextWordWrap,
               QStringLiteral("Proteggi l'accesso al programma con una password a tua scelta.\n\n"
                              "Per il primo accesso usa la password iniziale: parolainiziale"));
    return pm;
}

} // namespace Pitture
