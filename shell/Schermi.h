#pragma once
// The routing operations of the interface kit: showing one screen in place
// of another, running a fresh modal dialog, ending the program. The kit
// knows no application screen; the program's router (app/) registers the
// main menu that every application screen goes back to.
#include <QPointer>

class QWidget;
class QDialog;

namespace Schermi {

// Show X, then hide Y.
void passa(QWidget *mostra, QWidget *nascondi);
// Stops the event loop; every window disappears.
void termina();
bool terminato();
// The router calls this at start-up and when the screens are destroyed.
void riparti();

// The screen that closing an application screen brings back.
void impostaMenuPrincipale(QWidget *menu);
QWidget *menuPrincipale();

// A fresh modal instance of T owned by the caller: prepared, run, destroyed.
template <typename T, typename F>
void modale(QWidget *proprietario, F &&prepara);
template <typename T>
void modale(QWidget *proprietario) { modale<T>(proprietario, [](T *) {}); }
void esegui(QDialog *d);
}

template <typename T, typename F>
void Schermi::modale(QWidget *proprietario, F &&prepara)
{
    auto *d = new T(proprietario);
    prepara(d);
    esegui(d);
    delete d;
}
