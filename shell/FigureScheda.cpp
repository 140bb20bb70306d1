/*
 * Draws square icons for the record screens. Four kinds come ready-made from Pitture::icona. The
 * rest are painted, with antialiasing, into a transparent pixmap of lato × lato. Every coordinate
 * and pen width is a fraction of lato, so one drawing scales to any size; at lato 32 a foglio
 * border is 1.6 pixels. The helpers foglio, righe, piu, freccia and testo draw the shared parts.
 */
#include "shell/FigureScheda.h"

#include "shell/Pitture.h"

#include <QPainter>
#include <QPainterPath>

namespace {
const QColor blu(0x1f, 0x4e, 0x8c);
const QColor verde(0x2e, 0x8b, 0x57);
const QColor rosso(0xc0, 0x39, 0x2b);
const QColor oro(0xe0, 0xa1, 0x1b);

// A page with its top-right corner folded. piega is 30% of the width, so a 19.2-wide page at lato
// 32 folds 5.76. The outline is cut diagonally there, and the corner triangle is filled with a
// lighter tint of the border.
void foglio(QPainter &p, QRectF f, qreal u, QColor bordo)
{
    QPainterPath s;
    const qreal piega = f.width() * 0.3;
    s.moveTo(f.topLeft());
    s.lineTo(f.right() - piega, f.top());
    s.lineTo(f.right(), f.top() + piega);
    s.lineTo(f.bottomRight());
    s.lineTo(f.bottomLeft());
    s.closeSubpath();
    p.setPen(QPen(bordo, u * 0.05, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(s);
    p.setBrush(bordo.lighter(170));
    QPainterPath angolo;
    angolo.moveTo(f.right() - piega, f.top());
    angolo.lineTo(f.right() - piega, f.top() + piega);
    angolo.lineTo(f.right(), f.top() + piega);
    angolo.closeSubpath();
    p.drawPath(angolo);
}

void righe(QPainter &p, QRectF f, qreal u, int quante)
{
    p.setPen(QPen(QColor(0x9a, 0xa8, 0xb8), u * 0.04));
    for (int i = 0; i < quante; ++i) {
        // quante lines, starting at 38% of the height and 15% apart, each inset 18% on both sides.
        // Four lines reach 83%.
        const qreal y = f.top() + f.height() * (0.38 + i * 0.15);
        p.drawLine(QPointF(f.left() + f.width() * 0.18, y), QPointF(f.right() - f.width() * 0.18, y));
    }
}

// A filled disc of radius r with a white plus. Each arm reaches half the radius from the centre,
// and the stroke is 0.38 r wide.
void piu(QPainter &p, QPointF c, qreal r, QColor colore)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Qt::white, r * 0.38, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - r * 0.5, c.y()), QPointF(c.x() + r * 0.5, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r * 0.5), QPointF(c.x(), c.y() + r * 0.5));
}

void freccia(QPainter &p, QRectF r, bool destra, bool barra)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x5b, 0x9b, 0xd5));
    g.setColorAt(1, blu);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, r.width() * 0.2, r.width() * 0.2);
    const qreal w = r.width();
    const QPointF c = r.center();
    // s mirrors the triangle: its tip lies 0.22 w on the side the arrow points to.
    const qreal s = destra ? 1 : -1;
    QPainterPath t;
    t.moveTo(c.x() + s * w * 0.22, c.y());
    t.lineTo(c.x() - s * w * 0.14, c.y() - w * 0.26);
    t.lineTo(c.x() - s * w * 0.14, c.y() + w * 0.26);
    t.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(t);
    if (barra)
        p.drawRect(QRectF(c.x() + s * w * 0.22 - (destra ? 0 : w * 0.08), c.y() - w * 0.26, w * 0.08, w * 0.52));
}

void testo(QPainter &p, QRectF r, const QString &t, QColor colore, qreal scala)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // The pixel size is the rectangle's height times scala, and never below 6. For example, at
    // lato 32 with r 28.16 high and scala 0.62, the size is 17.
    f.setPixelSize(std::max(6, int(r.height() * scala)));
    p.setFont(f);
    p.setPen(colore);
    p.drawText(r, Qt::AlignCenter, t);
}
} // namespace

namespace FigureScheda {

QPixmap figura(Figura tipo, int lato)
{
    switch (tipo) {
    case Figura::Pdf:
        return Pitture::icona(Pitture::Icona::Pdf, lato);
    case Figura::Guida:
        return Pitture::icona(Pitture::Icona::Guida, lato);
    case Figura::Esci:
        return Pitture::icona(Pitture::Icona::Esci, lato);
    case Figura::Email:
        return Pitture::icona(Pitture::Icona::Email, lato);
    // The four ready-made kinds return above; every other kind falls through to the painting
    // below.
    default:
        break;
    }
    QPixmap pm(lato, lato);
    // A transparent fill, so whatever lies outside the shapes shows the background behind the
    // icon.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal u = lato;
    // r keeps a 6% margin all round. pagina is an upright page left of centre, leaving room on the
    // right for overlays such as the plus or the clip.
    const QRectF r(u * 0.06, u * 0.06, u * 0.88, u * 0.88);
    const QRectF pagina(u * 0.16, u * 0.06, u * 0.6, u * 0.82);
    switch (tipo) {
    case Figura::Nuovo:
        foglio(p, pagina, u, blu);
        righe(p, pagina, u, 3);
        piu(p, QPointF(u * 0.7, u * 0.72), u * 0.2, verde);
        break;
    case Figura::Duplica:
        // A lighter back page is shifted right and down. The front page is narrowed and shortened,
        // so the back one shows at its edges.
        foglio(p, pagina.translated(u * 0.14, u * 0.06).adjusted(0, 0, 0, -u * 0.06), u, blu.lighter(150));
        foglio(p, pagina.adjusted(0, 0, -u * 0.06, -u * 0.1), u, blu);
        righe(p, pagina.adjusted(0, 0, -u * 0.06, -u * 0.1), u, 3);
        break;
    case Figura::Salva: {
        p.setPen(QPen(blu.darker(130), u * 0.05, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(blu);
        // A blue rounded body, then a white upper panel, a grey lower panel and a small blue block
        // inside the upper panel.
        p.drawRoundedRect(r.adjusted(u * 0.04, u * 0.04, -u * 0.04, -u * 0.04), u * 0.08, u * 0.08);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(u * 0.26, u * 0.14, u * 0.48, u * 0.28));
        p.setBrush(QColor(0xcf, 0xd8, 0xe3));
        p.drawRect(QRectF(u * 0.22, u * 0.56, u * 0.56, u * 0.3));
        p.setBrush(blu);
        p.drawRect(QRectF(u * 0.56, u * 0.17, u * 0.1, u * 0.2));
        break;
    }
    case Figura::Allega: {
        foglio(p, pagina, u, blu);
        QPainterPath g;
        g.moveTo(u * 0.62, u * 0.9);
        g.lineTo(u * 0.62, u * 0.3);
        // The path runs up, arcs over the top, runs down the right side, arcs back under the
        // bottom and goes up again inside. It is drawn with no brush, so only the stroke shows.
        g.arcTo(QRectF(u * 0.62, u * 0.16, u * 0.24, u * 0.24), 180, -180);
        g.lineTo(u * 0.86, u * 0.8);
        g.arcTo(QRectF(u * 0.66, u * 0.7, u * 0.2, u * 0.2), 0, -180);
        g.lineTo(u * 0.66, u * 0.36);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x55, 0x5f, 0x6a), u * 0.06, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(g);
        break;
    }
    case Figura::Cartella: {
        QLinearGradient g(0, u * 0.2, 0, u * 0.9);
        g.setColorAt(0, QColor(0xff, 0xd8, 0x6b));
        g.setColorAt(1, oro);
        p.setPen(QPen(oro.darker(140), u * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(oro.darker(110));
        // The tab is drawn first and the body over it, so only the tab's upper part stays visible.
        p.drawRoundedRect(QRectF(u * 0.08, u * 0.18, u * 0.38, u * 0.2), u * 0.05, u * 0.05);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(u * 0.08, u * 0.28, u * 0.84, u * 0.58), u * 0.07, u * 0.07);
        break;
    }
    case Figura::Trova: {
        p.setPen(QPen(QColor(0x55, 0x3a, 0x1a), u * 0.13, Qt::SolidLine, Qt::RoundCap));
        // The handle is drawn before the lens, so the lens covers its inner end.
        p.drawLine(QPointF(u * 0.6, u * 0.6), QPointF(u * 0.86, u * 0.86));
        QRadialGradient g(QPointF(u * 0.34, u * 0.34), u * 0.34);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(0xbf, 0xdf, 0xff));
        p.setPen(QPen(blu, u * 0.07));
        p.setBrush(g);
        p.drawEllipse(QPointF(u * 0.42, u * 0.42), u * 0.28, u * 0.28);
        break;
    }
    case Figura::Stampa: {
        p.setPen(QPen(QColor(0x44, 0x4c, 0x56), u * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        // The paper is drawn first, then the body over it, then the output sheet in front with two
        // lines and a green dot on the right.
        p.drawRect(QRectF(u * 0.26, u * 0.08, u * 0.48, u * 0.34));
        QLinearGradient g(0, u * 0.34, 0, u * 0.74);
        g.setColorAt(0, QColor(0x8a, 0x95, 0xa3));
        g.setColorAt(1, QColor(0x4a, 0x55, 0x63));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(u * 0.08, u * 0.34, u * 0.84, u * 0.4), u * 0.08, u * 0.08);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(u * 0.26, u * 0.6, u * 0.48, u * 0.32));
        righe(p, QRectF(u * 0.26, u * 0.5, u * 0.48, u * 0.4), u, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x7c, 0xfc, 0x00));
        p.drawEllipse(QPointF(u * 0.8, u * 0.46), u * 0.04, u * 0.04);
        break;
    }
    case Figura::Ricontatta:
        p.setPen(Qt::NoPen);
        p.setBrush(oro);
        p.drawEllipse(r);
        testo(p, r, QStringLiteral("\u260E"), Qt::white, 0.62);
        break;
    case Figura::Esporta: {
        const QRectF g(u * 0.08, u * 0.1, u * 0.7, u * 0.78);
        p.setPen(QPen(QColor(0x1d, 0x6f, 0x42), u * 0.05));
        p.setBrush(Qt::white);
        p.drawRect(g);
        p.fillRect(QRectF(g.left(), g.top(), g.width(), g.height() * 0.22), QColor(0x1d, 0x6f, 0x42));
        p.setPen(QPen(QColor(0x1d, 0x6f, 0x42), u * 0.03));
        // Two vertical lines at the thirds. After the header band (22% of the height), three
        // horizontal lines fall at 41.5%, 61% and 80.5%.
        for (int i = 1; i < 3; ++i)
            p.drawLine(QPointF(g.left() + g.width() * i / 3, g.top()), QPointF(g.left() + g.width() * i / 3, g.bottom()));
        for (int i = 1; i < 4; ++i)
            p.drawLine(QPointF(g.left(), g.top() + g.height() * (0.22 + i * 0.195)),
                       QPointF(g.right(), g.top() + g.height() * (0.22 + i * 0.195)));
        p.setPen(QPen(QColor(0xe6, 0x7e, 0x22), u * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // An orange arrow pointing right, drawn over the grid's lower-right side.
        p.drawLine(QPointF(u * 0.52, u * 0.66), QPointF(u * 0.88, u * 0.66));
        p.drawLine(QPointF(u * 0.76, u * 0.54), QPointF(u * 0.88, u * 0.66));
        p.drawLine(QPointF(u * 0.76, u * 0.78), QPointF(u * 0.88, u * 0.66));
        break;
    }
    case Figura::Primo:
    case Figura::Ultimo:
        // Primo and Ultimo differ only in direction; both have the bar.
        freccia(p, r, tipo == Figura::Ultimo, true);
        break;
    case Figura::Indietro:
    case Figura::Avanti:
        freccia(p, r, tipo == Figura::Avanti, false);
        break;
    case Figura::Controllo:
        p.setPen(Qt::NoPen);
        p.setBrush(verde);
        p.drawEllipse(r);
        testo(p, r, QStringLiteral("\u2713"), Qt::white, 0.66);
        break;
    case Figura::Persona:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2a, 0x7a, 0xb9));
        p.drawEllipse(QPointF(u * 0.5, u * 0.3), u * 0.2, u * 0.2);
        // The chord angles are in sixteenths of a degree, so 0 to 180 × 16 is the upper half of
        // the circle, forming the shoulders.
        p.drawChord(QRectF(u * 0.14, u * 0.54, u * 0.72, u * 0.72), 0, 180 * 16);
        break;
    case Figura::Telefono:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x27, 0xae, 0x60));
        p.drawRoundedRect(r, u * 0.2, u * 0.2);
        testo(p, r, QStringLiteral("\u260E"), Qt::white, 0.62);
        break;
    case Figura::Documento: {
        const QRectF c(u * 0.06, u * 0.2, u * 0.88, u * 0.6);
        p.setPen(QPen(QColor(0x8e, 0x44, 0xad), u * 0.05));
        p.setBrush(QColor(0xf4, 0xec, 0xf7));
        p.drawRoundedRect(c, u * 0.08, u * 0.08);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8e, 0x44, 0xad));
        p.drawEllipse(QPointF(u * 0.3, u * 0.44), u * 0.1, u * 0.1);
        // The same head-and-shoulders shape, smaller, on the left of the card, with three lines to
        // its right.
        p.drawChord(QRectF(u * 0.16, u * 0.56, u * 0.28, u * 0.3), 0, 180 * 16);
        righe(p, QRectF(u * 0.46, u * 0.16, u * 0.5, u * 0.6), u, 3);
        break;
    }
    case Figura::Clinica:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(r);
        p.setBrush(rosso);
        // Two rounded bars crossing at the centre form a red cross on a white disc.
        p.drawRoundedRect(QRectF(u * 0.38, u * 0.14, u * 0.24, u * 0.72), u * 0.04, u * 0.04);
        p.drawRoundedRect(QRectF(u * 0.14, u * 0.38, u * 0.72, u * 0.24), u * 0.04, u * 0.04);
        break;
    case Figura::Appunti: {
        const QRectF b(u * 0.16, u * 0.12, u * 0.68, u * 0.8);
        p.setPen(QPen(QColor(0x8b, 0x5a, 0x2b), u * 0.05));
        p.setBrush(QColor(0xff, 0xf3, 0xc4));
        p.drawRoundedRect(b, u * 0.06, u * 0.06);
        righe(p, b, u, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8b, 0x5a, 0x2b));
        // A brown tab straddles the top edge of the board.
        p.drawRoundedRect(QRectF(u * 0.36, u * 0.06, u * 0.28, u * 0.12), u * 0.03, u * 0.03);
        break;
    }
    // Any kind not listed returns the empty transparent pixmap.
    default:
        break;
    }
    return pm;
}

} // namespace FigureScheda
