/*
 * Builds the status label and links controls to it through one event filter per control.
 * suggerimento gives a control a filter that writes its hint into the label on Enter and clears it
 * on Leave. sfondo gives a widget a filter with an empty hint, whose Enter empties the label. Each
 * filter is a child of the widget it watches and holds the label by QPointer, so it does nothing
 * once the label is gone.
 */
#include "shell/PannelloInfo.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace {
class Filtro : public QObject
{
public:
    Filtro(QObject *padre, QLabel *pan, QString testo)
        : QObject(padre), m_pan(pan), m_testo(std::move(testo)) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (!m_pan)
            return false;
        if (e->type() == QEvent::Enter)
            m_pan->setText(m_testo);
        // Leaving a control for its background (the parent gets no Enter
        // of its own) empties the band; the next control's Enter, which
        // follows, writes its own hint.
        else if (e->type() == QEvent::Leave && !m_testo.isEmpty() && m_pan->text() == m_testo)
            m_pan->clear();
        // False in every case, so the watched widget still gets its Enter and Leave events.
        return false;
    }

private:
    QPointer<QLabel> m_pan;
    QString m_testo;
};
} // namespace

namespace PannelloInfo {

QLabel *crea(QWidget *padre, const QString &iniziale)
{
    auto *l = new QLabel(iniziale, padre);
    l->setObjectName(QStringLiteral("panInfo"));
    l->setAccessibleName(QStringLiteral("Barra di stato"));
    l->setMinimumHeight(26);
    l->setContentsMargins(8, 0, 8, 0);
    l->setStyleSheet(QStringLiteral(
        "QLabel#panInfo { background: #1f4e8c; color: white; font-weight: bold; }"));
    return l;
}

void suggerimento(QWidget *controllo, QLabel *panInfo, const QString &testo)
{
    controllo->installEventFilter(new Filtro(controllo, panInfo, testo));
    // A tooltip or accessible description already set is kept; the hint fills only empty ones.
    if (controllo->toolTip().isEmpty())
        controllo->setToolTip(testo);
    if (controllo->accessibleDescription().isEmpty())
        controllo->setAccessibleDescription(testo);
}

void sfondo(QWidget *w, QLabel *panInfo)
{
    w->installEventFilter(new Filtro(w, panInfo, QString()));
}

} // namespace PannelloInfo
