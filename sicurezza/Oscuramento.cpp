#include "sicurezza/Oscuramento.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QList<QPointer<QWidget>> &coperte()
{
    static QList<QPointer<QWidget>> c;
    return c;
}

class Oscurato : public QAccessibleWidget
{
public:
    explicit Oscurato(QWidget *w) : QAccessibleWidget(w, QAccessible::NoRole) {}
    QString text(QAccessible::Text) const override { return {}; }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = true;
        return s;
    }
    // No text, value, table or action interface reaches the client.
    void *interface_cast(QAccessible::InterfaceType) override { return nullptr; }
    QStringList actionNames() const override { return {}; }
};

QAccessibleInterface *fabbrica(const QString &classe, QObject *o)
{
    // Asked once per object, for its own class first: answer there only.
    if (coperte().isEmpty() || !o || !o->isWidgetType() || classe != QLatin1String(o->metaObject()->className()))
        return nullptr;
    auto *w = static_cast<QWidget *>(o);
    return Oscuramento::coperta(w->window()) ? new Oscurato(w) : nullptr;
}

// Drops the interfaces accessibility clients were given for these windows,
// so that the next query builds them afresh (dark or lit).
void dimentica(const QList<QPointer<QWidget>> &finestre)
{
    for (const QPointer<QWidget> &f : finestre) {
        if (!f)
            continue;
        QList<QWidget *> tutti = f->findChildren<QWidget *>();
        tutti.prepend(f);
        for (QWidget *w : tutti)
            if (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(a));
    }
}

} // namespace

namespace Oscuramento {

void copri(const QList<QPointer<QWidget>> &finestre)
{
    // Asked before any other factory, those installed later included.
    QAccessible::removeFactory(fabbrica);
    QAccessible::installFactory(fabbrica);
    scopri();
    coperte() = finestre;
    dimentica(finestre);
}

void scopri()
{
    const QList<QPointer<QWidget>> erano = coperte();
    if (erano.isEmpty())
        return;
    dimentica(erano);
    coperte().clear();
}

bool coperta(const QWidget *finestra)
{
    for (const QPointer<QWidget> &f : coperte())
        if (f == finestra)
            return true;
    return false;
}

} // namespace Oscuramento
