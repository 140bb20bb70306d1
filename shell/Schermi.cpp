/*
 * Keeps one process-wide table, held in a function-local static, of screen factories declared per
 * class, of the screens known so far and of those built from a declaration. istanza first searches
 * the known screens and, if none matches, runs the class's factory and records the new widget in
 * both lists, so each declared class is built at most once until dimenticaTutti empties the table
 * and deletes what it built, newest first. passa, esegui and termina show, run modally and end,
 * with a flag that termina sets and riparti clears.
 */
#include "shell/Schermi.h"

#include "shell/Finestre.h"
#include "shell/Modale.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include <utility>
#include <vector>

namespace {
struct Dichiarato {
    const QMetaObject *classe;
    Schermi::Fabbrica fabbrica;
};
struct Stato {
    const QMetaObject *menu = nullptr;
    std::vector<Dichiarato> dichiarati;
    QList<QPointer<QWidget>> schermi;
    QList<QPointer<QWidget>> costruiti; // by a declaration, owned here
    bool terminato = false;
};
Stato &stato()
{
    static Stato s;
    return s;
}
} // namespace

namespace Schermi {

void riparti() { stato().terminato = false; }

void dichiara(const QMetaObject *classe, Fabbrica fabbrica)
{
    // Declaring a class again replaces its factory in place, so it keeps its first position for
    // costruisciTutti.
    for (Dichiarato &d : stato().dichiarati)
        if (d.classe == classe) {
            d.fabbrica = std::move(fabbrica);
            return;
        }
    stato().dichiarati.push_back({classe, std::move(fabbrica)});
}

void costruisciTutti()
{
    // Indexes and a size re-read on every pass, not iterators: a factory may declare further
    // screens and grow the vector, and those are built by this same loop.
    for (size_t i = 0; i < stato().dichiarati.size(); ++i)
        istanza(stato().dichiarati[i].classe);
}

void registra(QWidget *schermo) { stato().schermi.append(schermo); }

void dimenticaTutti()
{
    Stato &s = stato();
    s.menu = nullptr;
    s.dichiarati.clear();
    s.schermi.clear();
    // The list is taken out first, so the state is already empty while the widgets are destroyed;
    // entries whose widget was already destroyed read as null and deleting null does nothing.
    const QList<QPointer<QWidget>> costruiti = std::exchange(s.costruiti, {});
    for (auto i = costruiti.crbegin(); i != costruiti.crend(); ++i)
        delete i->data();
}

const QList<QPointer<QWidget>> &registrati() { return stato().schermi; }

QWidget *costruito(const QMetaObject *classe)
{
    // QMetaObject::cast also accepts subclasses; the first match in registration order wins and
    // destroyed widgets are skipped.
    for (const QPointer<QWidget> &w : stato().schermi)
        if (w && classe->cast(w.data()))
            return w.data();
    return nullptr;
}

QWidget *istanza(const QMetaObject *classe)
{
    if (QWidget *w = costruito(classe))
        return w;
    for (const Dichiarato &d : stato().dichiarati)
        if (d.classe == classe) {
            const Fabbrica fabbrica = d.fabbrica; // the table may grow while it builds
            QWidget *w = fabbrica();
            stato().costruiti.append(w);
            registra(w);
            return w;
        }
    return nullptr;
}

void impostaMenuPrincipale(const QMetaObject *classe) { stato().menu = classe; }
QWidget *menuPrincipale() { return stato().menu ? istanza(stato().menu) : nullptr; }
QWidget *menuPrincipaleCostruito() { return stato().menu ? costruito(stato().menu) : nullptr; }

void passa(QWidget *mostra, QWidget *nascondi)
{
    if (mostra) {
        // Only a top-level window with the "principale" property is maximised; any other widget is
        // simply shown.
        if (mostra->isWindow() && mostra->property("principale").toBool()) {
            // Fill the screen even where no window manager honours "maximised".
            if (QScreen *s = mostra->screen() ? mostra->screen() : QGuiApplication::primaryScreen())
                mostra->setGeometry(s->availableGeometry());
            mostra->showMaximized();
        }
        else
            mostra->show();
        mostra->raise();
        mostra->activateWindow();
    }
    // Hiding comes after showing, and passing the same widget as both arguments never hides it.
    if (nascondi && nascondi != mostra)
        nascondi->hide();
}

void termina()
{
    stato().terminato = true;
    // Every top-level window is hidden at once, before the event loop stops; terminato lets other
    // code see that the end was asked for.
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    QApplication::quit();
}

bool terminato() { return stato().terminato; }

void esegui(QDialog *d)
{
    // A dialog marked "principale" fills the primary screen; any other is centred by
    // Finestre::centra with its "sulProprietario" property.
    if (d->property("principale").toBool()) {
        // A main window shown modally: it fills the screen.
        if (QScreen *s = QGuiApplication::primaryScreen())
            d->setGeometry(s->availableGeometry());
        d->setWindowState(Qt::WindowMaximized);
    } else {
        Finestre::centra(d, d->property("sulProprietario").toBool());
    }
    Modale::esegui(d);
}

} // namespace Schermi
