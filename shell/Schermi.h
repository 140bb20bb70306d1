#pragma once
// The routing operations of the interface kit: showing one screen in place
// of another, running a fresh modal dialog, ending the program. The kit
// knows no application screen; the program's router (app/) registers the
// main menu that every application screen goes back to.
#include <QList>
#include <QPointer>
#include <QWidget>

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

// The application-wide screens, registered by the router as it creates
// them (and forgotten as it destroys them). A dialog that writes its result
// into the screen named by its caller tag finds that screen here:
// istanza<TfrmReferti>() is the one report card, or null.
void registra(QWidget *schermo);
void dimenticaTutti();
const QList<QPointer<QWidget>> &registrati();
template <typename T>
T *istanza()
{
    for (const QPointer<QWidget> &w : registrati())
        if (T *t = qobject_cast<T *>(w.data()))
            return t;
    return nullptr;
}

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
