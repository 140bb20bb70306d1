#include "shell/Evidenzia.h"

#include <QEvent>
#include <QFrame>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

namespace {
// Pale yellow with a rounded border fading from gold to white, painted
// here rather than by a style sheet: the login shows one at its first
// paint, and a style sheet would cost the start a few milliseconds.
class Cornice : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient bordo(0, 0, 0, height());
        bordo.setColorAt(0, QColor(0xf2, 0xc2, 0x00));
        bordo.setColorAt(1, Qt::white);
        p.setPen(QPen(QBrush(bordo), 2));
        p.setBrush(QColor(0xff, 0xf7, 0xa8));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
};

class Filtro : public QObject
{
public:
    Filtro(QWidget *campo, QFrame *eff) : QObject(campo), m_campo(campo), m_eff(eff) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::FocusIn:
            posiziona();
            m_eff->show();
            m_eff->lower();
            break;
        case QEvent::FocusOut:
            m_eff->hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (m_eff->isVisible())
                posiziona();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void posiziona()
    {
        if (m_eff->parentWidget() != m_campo->parentWidget())
            m_eff->setParent(m_campo->parentWidget());
        m_eff->setGeometry(m_campo->geometry().adjusted(-3, -3, 3, 3));
    }
    QWidget *m_campo;
    QFrame *m_eff;
};
} // namespace

namespace Evidenzia {

QFrame *collega(QWidget *campo, const QString &nomeEff)
{
    auto *eff = new Cornice(campo->parentWidget());
    eff->setObjectName(nomeEff);
    eff->setAttribute(Qt::WA_TransparentForMouseEvents);
    eff->hide();
    campo->installEventFilter(new Filtro(campo, eff));
    return eff;
}

} // namespace Evidenzia
