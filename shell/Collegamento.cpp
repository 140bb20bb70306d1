/*
 * A QLabel that behaves as a clickable link. It is drawn in bluScuro and turns arancio while the
 * left button is held on it or on a paired icon button. It emits clicked on a left release inside
 * its rectangle, on Return, Enter or Space, or on the icon's click. The colour is kept in the
 * palette's WindowText role, which colore() reads back.
 */
#include "shell/Collegamento.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>

const QColor Collegamento::bluScuro = QColor::fromRgba(0xFF00008B);
const QColor Collegamento::arancio = QColor::fromRgba(0xFFFFA500);

Collegamento::Collegamento(const QString &nome, const QString &testo, QWidget *padre)
    : QLabel(testo, padre)
{
    setObjectName(nome);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(14);
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(testo);
    colora(bluScuro);
}

QColor Collegamento::colore() const { return palette().color(QPalette::WindowText); }

void Collegamento::colora(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
}

void Collegamento::abbinaIcona(QAbstractButton *icona)
{
    // The icon's press and release recolour the link. The icon's click restores blue and re-emits
    // the link's own clicked, so one connection serves both.
    connect(icona, &QAbstractButton::pressed, this, [this] { colora(arancio); });
    connect(icona, &QAbstractButton::released, this, [this] { colora(bluScuro); });
    connect(icona, &QAbstractButton::clicked, this, [this] {
        colora(bluScuro);
        emit clicked();
    });
}

void Collegamento::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        colora(arancio);
}

void Collegamento::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    colora(bluScuro);
    // A release after dragging off the label restores the colour but emits nothing.
    if (rect().contains(e->position().toPoint()))
        emit clicked();
}

void Collegamento::keyPressEvent(QKeyEvent *e)
{
    // The keyboard path sets blue directly, because no press ever turned the link orange.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
        colora(bluScuro);
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(e);
}
