#include "shell/Schermi.h"

#include "shell/Finestre.h"
#include "shell/Modale.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

namespace {
struct Stato {
    QPointer<QWidget> menu;
    QList<QPointer<QWidget>> schermi;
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

void registra(QWidget *schermo) { stato().schermi.append(schermo); }
void dimenticaTutti() { stato().schermi.clear(); }
const QList<QPointer<QWidget>> &registrati() { return stato().schermi; }

void impostaMenuPrincipale(QWidget *menu) { stato().menu = menu; }
QWidget *menuPrincipale() { return stato().menu; }

void passa(QWidget *mostra, QWidget *nascondi)
{
    if (mostra) {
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
    if (nascondi && nascondi != mostra)
        nascondi->hide();
}

void termina()
{
    stato().terminato = true;
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    QApplication::quit();
}

bool terminato() { return stato().terminato; }

void esegui(QDialog *d)
{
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
