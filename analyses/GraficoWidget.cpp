/*
 * Shows the trend chart and lets the user pick one of its points. imposta keeps a pointer to the
 * trend, clears the choice and recomputes the layout. paintEvent redraws and stores the layout it
 * drew. Mouse moves and arrow keys go through scegli, which clamps the index, repaints and emits
 * puntoScelto only when the choice changes. Only the trend's address is kept, so the trend must
 * outlive its use by the widget.
 */
#include "analyses/GraficoWidget.h"

#include "analyses/DipintoAndamento.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Accessibility clients meet a chart, named as the screen names it; the
// chosen point is read from the label beneath it.
class AccessibileGrafico : public QAccessibleWidget
{
public:
    explicit AccessibileGrafico(QWidget *w) : QAccessibleWidget(w, QAccessible::Chart) {}
};

QAccessibleInterface *fabbrica(const QString &classe, QObject *o)
{
    // Qt asks the factory about every accessible object. Only objects whose class name is
    // GraficoWidget get the chart role; for the rest, nullptr lets Qt use its default handling.
    if (classe == QLatin1String("GraficoWidget") && o && o->isWidgetType())
        return new AccessibileGrafico(static_cast<QWidget *>(o));
    return nullptr;
}
} // namespace

GraficoWidget::GraficoWidget(QWidget *parent) : QWidget(parent)
{
    // The static initializer runs once per process, so the factory is installed a single time
    // however many charts are built.
    static const bool installata = [] {
        QAccessible::installFactory(fabbrica);
        return true;
    }();
    (void)installata;
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // This attribute promises that every pixel gets painted, so the empty case below fills the
    // whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(400, 250);
}

void GraficoWidget::imposta(const ModelloAndamento::Andamento &andamento)
{
    m_andamento = &andamento;
    m_scelto = -1;
    ricalcola();
    update();
}

void GraficoWidget::ricalcola()
{
    if (!m_andamento)
        return;
    // The layout of what paintEvent draws, measured with the same fonts.
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(puntiTesto);
    // The line height comes from the regular font and label widths from the bold one.
    QFontMetricsF m(f, this);
    f.setBold(true);
    QFontMetricsF mg(f, this);
    m_layout = GraficoAndamento::disponi(*m_andamento, QRectF(rect()), m.height(),
                                         [&](const QString &s) { return mg.horizontalAdvance(s); });
}

void GraficoWidget::scegli(int indice)
{
    if (!m_andamento || m_andamento->punti.isEmpty())
        indice = -1;
    else
        indice = std::clamp(indice, 0, int(m_andamento->punti.size()) - 1);
    if (indice == m_scelto)
        return;
    m_scelto = indice;
    update();
    emit puntoScelto(indice);
}

void GraficoWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_andamento || m_andamento->punti.isEmpty()) {
        p.fillRect(rect(), Qt::white);
        p.setPen(QColor(90, 90, 90));
        p.drawText(rect(), Qt::AlignCenter,
                   m_andamento ? QStringLiteral("Nessun valore numerico da rappresentare per questo esame.")
                               : QStringLiteral("Scegliere un esame dall'elenco."));
    } else {
        // Storing the drawn layout makes the pointer test against exactly what is on screen.
        m_layout = DipintoAndamento::dipingi(p, QRectF(rect()), *m_andamento, puntiTesto, m_scelto);
    }
    if (hasFocus()) {
        p.setPen(QPen(palette().highlight().color(), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void GraficoWidget::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    ricalcola();
}

void GraficoWidget::mouseMoveEvent(QMouseEvent *e)
{
    const int i = GraficoAndamento::piuVicino(m_layout, e->position(), 12);
    // Only a point within 12 pixels changes the choice; moving away keeps the last one.
    if (i >= 0)
        scegli(i);
    QWidget::mouseMoveEvent(e);
}

void GraficoWidget::keyPressEvent(QKeyEvent *e)
{
    const int n = m_andamento ? int(m_andamento->punti.size()) : 0;
    switch (e->key()) {
    case Qt::Key_Left: scegli(m_scelto < 0 ? n - 1 : m_scelto - 1); break;
    case Qt::Key_Right: scegli(m_scelto < 0 ? 0 : m_scelto + 1); break;
    case Qt::Key_Home: scegli(0); break;
    case Qt::Key_End: scegli(n - 1); break;
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

void GraficoWidget::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    // Focus arriving on the chart shows the most recent point.
    if (m_scelto < 0 && m_andamento && !m_andamento->punti.isEmpty())
        scegli(int(m_andamento->punti.size()) - 1);
    // Repaints so the focus frame appears.
    update();
}
