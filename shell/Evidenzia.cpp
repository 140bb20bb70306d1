#include "shell/Evidenzia.h"

#include <QEvent>
#include <QFrame>
#include <QWidget>

namespace {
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
    auto *eff = new QFrame(campo->parentWidget());
    eff->setObjectName(nomeEff);
    eff->setAttribute(Qt::WA_TransparentForMouseEvents);
    eff->setStyleSheet(QStringLiteral(
        "QFrame#%1 { background: #fff7a8; border: 2px solid qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #f2c200, stop:1 #ffffff); border-radius: 4px; }").arg(nomeEff));
    eff->hide();
    campo->installEventFilter(new Filtro(campo, eff));
    return eff;
}

} // namespace Evidenzia
