/*
 * Builds the window pieces every screen shares: main-window and dialog setup, centring, hidden and
 * value-reading labels, the title band, the panel layout and buttons pressed by Enter. Two label
 * kinds get their accessibility interface from one factory, installed the first time either kind
 * is made: state labels show an empty, invisible node, and value labels are read through their own
 * function. Each dialog set up by dialogo() gets an event filter that turns Esc and a
 * window-manager close into a click on the first visible, enabled button marked with the "uscita"
 * property. Buttons built by pulsante() and immagine() get a second filter that presses them on
 * Return or Enter.
 */
#include "shell/Finestre.h"

#include "shell/Pitture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QToolButton>

namespace {
// A hidden label that carries program state (a caller tag, the password
// during its check, a count, a file name): accessibility clients see an
// empty, invisible node with no text, never its contents.
class EtichettaStato : public QLabel
{
    Q_OBJECT
public:
    EtichettaStato(const QString &testo, QWidget *padre) : QLabel(testo, padre) {}
};

// Interface for EtichettaStato: no role, every text kind empty, and only the invisible flag
// raised, so a screen reader neither reads nor lists the state the label carries.
class AccessibileMuto : public QAccessibleWidget
{
public:
    explicit AccessibileMuto(QWidget *w) : QAccessibleWidget(w, QAccessible::NoRole) {}
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        // A default-built State has every flag cleared; raising only invisible means the node is
        // not reported as focusable or selectable either.
        QAccessible::State s;
        s.invisible = true;
        return s;
    }
};

// A label read as its current value.
class EtichettaValore : public QLabel
{
    Q_OBJECT
public:
    EtichettaValore(QWidget *padre, std::function<QString(const QString &)> lettura)
        : QLabel(padre), lettura(std::move(lettura)) {}
    std::function<QString(const QString &)> lettura;
};

class AccessibileValore : public QAccessibleWidget
{
public:
    // Interface for EtichettaValore; StaticText makes clients treat it as a read-only label.
    explicit AccessibileValore(EtichettaValore *w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    // Name and Value are both worked out from the label's current text on each query, so what is
    // spoken follows every setText; other kinds, such as Description, fall back to the widget's
    // own.
    QString text(QAccessible::Text t) const override
    {
        // The cast holds because fabbricaMuta builds this interface only for objects whose class
        // name is EtichettaValore.
        auto *e = static_cast<EtichettaValore *>(widget());
        if (t == QAccessible::Name || t == QAccessible::Value)
            return e->lettura(e->text());
        return QAccessibleWidget::text(t);
    }
};

// Matches by class name (the Q_OBJECT in each class makes its name visible); returning nullptr for
// any other object lets Qt try its other factories and its built-in interfaces.
QAccessibleInterface *fabbricaMuta(const QString &classe, QObject *o)
{
    if (classe == QLatin1String("EtichettaStato") && o && o->isWidgetType())
        return new AccessibileMuto(static_cast<QWidget *>(o));
    if (classe == QLatin1String("EtichettaValore") && o && o->isWidgetType())
        return new AccessibileValore(static_cast<EtichettaValore *>(o));
    return nullptr;
}

void installaFabbrica()
{
    // The static local runs the installation once, however many labels are made, so the factory is
    // never registered twice.
    static const bool installata = [] {
        QAccessible::installFactory(fabbricaMuta);
        return true;
    }();
    (void)installata;
}

// The factory is installed before the label exists, so the first time Qt asks for the label's
// interface it already gets the muted one.
QLabel *etichettaStato(QWidget *padre, const QString &testo)
{
    installaFabbrica();
    return new EtichettaStato(testo, padre);
}
} // namespace

namespace Finestre {

// Qt::Window makes the widget a top-level window even when it has a parent; 1366 by 740 is its
// starting size, and the "principale" property is left for code that reads it.
void principale(QWidget *w, const QString &titolo)
{
    w->setWindowTitle(titolo);
    w->setWindowFlags(Qt::Window);
    w->setProperty("principale", true);
    w->resize(1366, 740);
}

namespace {
// A dialog is left only through its own buttons. Esc, and a close asked by
// the window manager (Alt+F4, a title bar button), press the dialog's own
// cancel or close button, so that every rule of that button applies; a
// dialog without one stays open.
class SoloPropriPulsanti : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Events also arrive while the dialog is being taken apart, when it
        // is no longer a dialog: look at its type only for the two events.
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::Close)
            return false;
        auto *d = qobject_cast<QDialog *>(o);
        if (!d)
            return false;
        if (e->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(e);
            // Esc with Shift, Ctrl or Alt is passed on; only the keypad flag is masked out. Plain
            // Esc is always consumed, even when no exit button is found, so QDialog's own reject
            // on Esc never runs.
            if (k->key() != Qt::Key_Escape || (k->modifiers() & ~Qt::KeypadModifier))
                return false;
            if (QAbstractButton *b = pulsanteUscita(d))
                b->click();
            return true;
        }
        // Only spontaneous closes (from the window system) are redirected; a close() called by the
        // program is not spontaneous and goes through.
        if (e->type() == QEvent::Close && e->spontaneous()) {
            // The press runs once the window manager's close is over, so that
            // a button that closes the dialog itself can do so.
            if (QAbstractButton *b = pulsanteUscita(d))
                QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection);
            // Ignoring the close keeps the dialog open; the queued click alone decides whether it
            // then closes.
            e->ignore();
            return true;
        }
        return false;
    }
};
} // namespace

// The dynamic property is what pulsanteUscita looks for.
void segnaUscita(QAbstractButton *b) { b->setProperty("uscita", true); }

QAbstractButton *pulsanteUscita(QDialog *d)
{
    // The dialog's own buttons only, not those of a dialog it owns.
    const auto candidati = d->findChildren<QAbstractButton *>();
    // findChildren also returns buttons of nested dialogs, so window() == d drops those, and
    // isVisibleTo(d) drops buttons on pages not currently shown. With two marked buttons, one per
    // page, only the one on the visible page qualifies.
    for (QAbstractButton *b : candidati)
        if (b->property("uscita").toBool() && b->window() == d && b->isVisibleTo(d) && b->isEnabled())
            return b;
    return nullptr;
}

// The filter is a child of the dialog and is deleted with it.
void esceConPropriPulsanti(QDialog *d) { d->installEventFilter(new SoloPropriPulsanti(d)); }

// CustomizeWindowHint with only WindowTitleHint gives a title bar without close, minimise or
// maximise buttons. The sulProprietario choice is kept as a property; centra() takes its own
// argument.
void dialogo(QDialog *d, const QString &titolo, bool sulProprietario)
{
    esceConPropriPulsanti(d);
    d->setWindowTitle(titolo);
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    d->setSizeGripEnabled(false);
    d->setProperty("sulProprietario", sulProprietario);
}

void centra(QWidget *w, bool sulProprietario)
{
    w->adjustSize();
    // The fixed size is the larger of the hint and the current size in each direction: a hint of
    // 400x300 and a size of 500x250 give 500x300, so a dialog already widened is not shrunk.
    w->setFixedSize(w->sizeHint().expandedTo(w->size()));
    QRect area;
    QWidget *p = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    // The owner's frame is used only when asked for and visible; otherwise the primary screen's
    // free area. With neither, the area stays invalid and the dialog is not moved.
    if (sulProprietario && p && p->isVisible())
        area = p->frameGeometry();
    else if (QScreen *s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    // Example: an area of 0,0,1366x740 has its centre at (682,369); a 400x300 dialog then moves to
    // (482,219).
    if (area.isValid())
        w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}

QLabel *memoria(QWidget *padre, const QString &iniziale)
{
    // Made as a state label, so the caller tag it holds is never read aloud; it starts with its
    // own name unless another text is given.
    QLabel *l = etichettaStato(padre, iniziale);
    l->setObjectName(QStringLiteral("lblMemory"));
    l->setVisible(false);
    l->hide();
    return l;
}

QLabel *testo(QWidget *padre, const QString &t, bool grassetto, const QString &nome)
{
    auto *l = new QLabel(t, padre);
    if (!nome.isEmpty())
        l->setObjectName(nome);
    // Word wrap lets a long text follow the width of its layout instead of widening the window.
    l->setWordWrap(true);
    if (grassetto) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QLabel *etichettaValore(QWidget *padre, const QString &nome, std::function<QString(const QString &)> lettura)
{
    // As with state labels, the factory must be in place before the label is created.
    installaFabbrica();
    auto *l = new EtichettaValore(padre, std::move(lettura));
    l->setObjectName(nome);
    return l;
}

QLabel *etichettaPosizione(QWidget *padre, const QString &cosa)
{
    // cosa is captured by value and the text is trimmed first: "8" reads "Scheda 8", while "" or "
    // " reads "Scheda nuova, non ancora in archivio".
    QLabel *l = etichettaValore(padre, QStringLiteral("lblPosizione"), [cosa](const QString &testo) {
        const QString t = testo.trimmed();
        return t.isEmpty() ? cosa + QStringLiteral(" nuova, non ancora in archivio") : cosa + QLatin1Char(' ') + t;
    });
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLabel *etichettaNascosta(QWidget *padre, const QString &nome)
{
    // Built as a state label with empty text, so whatever text is stored later stays hidden from
    // accessibility clients.
    auto *l = etichettaStato(padre, QString());
    l->setObjectName(nome);
    l->hide();
    return l;
}

void nominaAccessibile(QWidget *w, const QString &nome, const QString &accessibile)
{
    w->setObjectName(nome);
    // An empty accessible name leaves whatever name Qt would give the control.
    if (!accessibile.isEmpty())
        w->setAccessibleName(accessibile);
}

void mano(QWidget *w) { w->setCursor(Qt::PointingHandCursor); }

namespace {
class InvioPreme : public QObject
{
public:
    using QObject::QObject;

protected:
    // The filter is installed only through invioPreme, so the watched object is always a button.
    // Return and Enter are consumed even on a disabled button, so the key never reaches the window
    // underneath; animateClick shows the press briefly, then emits clicked.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                auto *b = static_cast<QAbstractButton *>(o);
                if (b->isEnabled())
                    b->animateClick();
                return true;
            }
        }
        return false;
    }
};
} // namespace

namespace {
// The title band: its picture is drawn again at the band's own width, so it
// spans the window whatever the screen size.
class Intestazione : public QLabel
{
public:
    Intestazione(QWidget *padre, const QString &titolo, const QString &sottotitolo)
        : QLabel(padre), m_titolo(titolo), m_sottotitolo(sottotitolo)
    {
        setFixedHeight(altezza);
        // Drawn first at 1340 pixels, before the layout gives the band its real width.
        disegna(1340);
    }

protected:
    void resizeEvent(QResizeEvent *e) override
    {
        QLabel::resizeEvent(e);
        // Redrawing only when the width differs from the picture's avoids repainting on events
        // that leave the width unchanged; the height is fixed at 50.
        if (width() != pixmap().width())
            disegna(width());
    }

private:
    static constexpr int altezza = 50;
    void disegna(int larghezza) { setPixmap(Pitture::banner(m_titolo, m_sottotitolo, QSize(larghezza, altezza))); }
    QString m_titolo, m_sottotitolo;
};
} // namespace

QLabel *intestazione(QWidget *padre, const QString &titolo, const QString &sottotitolo)
{
    auto *l = new Intestazione(padre, titolo, sottotitolo);
    l->setObjectName(QStringLiteral("imgTitolo"));
    l->setAccessibleName(titolo);
    l->setMinimumWidth(200);
    // The Ignored horizontal policy keeps the picture's width from forcing the window wider; the
    // minimum of 200 keeps the band visible when the window is narrowed.
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return l;
}

QFrame *pannello(QWidget *padre, const QString &nome)
{
    auto *f = new QFrame(padre);
    f->setObjectName(nome);
    // The rule is limited to the frame with this object name, so frames nested inside the panel do
    // not get the white background and border.
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: 1px solid #b8c9de; border-radius: 12px; }")
                         .arg(nome));
    return f;
}

QVBoxLayout *schermataConPannello(QWidget *schermo, const QString &titolo, const QString &sottotitolo,
                                  QLayout *alto, const QString &nomePannello)
{
    QFrame *p = pannello(schermo, nomePannello);
    auto *dentro = new QVBoxLayout(p);
    dentro->setContentsMargins(36, 28, 36, 28);
    dentro->setSpacing(18);
    auto *centro = new QHBoxLayout;
    centro->addStretch();
    centro->addWidget(p);
    centro->addStretch();
    auto *v = new QVBoxLayout(schermo);
    v->addWidget(intestazione(schermo, titolo, sottotitolo));
    if (alto)
        v->addLayout(alto);
    // One part of stretch above and two below put the panel a third of the way down the spare
    // height: 300 spare pixels give 100 above and 200 below. The horizontal stretches centre it.
    v->addStretch();
    v->addLayout(centro);
    v->addStretch(2);
    return dentro;
}

void invioPreme(QAbstractButton *b) { b->installEventFilter(new InvioPreme(b)); }

QPushButton *pulsante(QWidget *padre, const QString &nome, const QString &testo)
{
    auto *b = new QPushButton(testo, padre);
    b->setObjectName(nome);
    // With auto-default and default both off, Enter in a field of a dialog never presses this
    // button; Enter acts on it only while it has the focus, through the filter below.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    invioPreme(b);
    return b;
}

QToolButton *immagine(QWidget *padre, const QString &nome, const QPixmap &figura,
                      const QString &accessibile, const QString &testo)
{
    auto *b = new QToolButton(padre);
    b->setObjectName(nome);
    b->setIcon(QIcon(figura));
    // The icon size is set in logical pixels: a 72-pixel picture at ratio 2 shows at 36.
    b->setIconSize(figura.size() / figura.devicePixelRatio());
    b->setAutoRaise(true);
    // StrongFocus lets the picture take the focus by Tab and by click, so the Enter filter can
    // reach it.
    b->setFocusPolicy(Qt::StrongFocus);
    b->setAccessibleName(accessibile);
    b->setToolTip(accessibile);
    if (!testo.isEmpty()) {
        // A captioned picture is spoken by its caption; the hint describes it.
        b->setText(testo);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAccessibleName(testo);
        b->setAccessibleDescription(accessibile);
    }
    b->setCursor(Qt::PointingHandCursor);
    invioPreme(b);
    return b;
}

} // namespace Finestre

#include "Finestre.moc"
