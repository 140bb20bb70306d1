#pragma once
// The routing operations of the interface kit: showing one screen in place
// of another, running a fresh modal dialog, ending the program. The kit
// knows no application screen; the program's router (app/) declares the
// application-wide screens and the main menu that every application screen
// goes back to.
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QDialog;

namespace Schermi {

// Show X, then hide Y.
void passa(QWidget *mostra, QWidget *nascondi);
// Stops the event loop; every window disappears.
void termina();
bool terminato();
// The router calls this at start-up and when the screens are destroyed.
void riparti();

// The application-wide screens. The program's router declares each one
// with the function that builds it (and wires its hand-overs to other
// screens); a declared screen is built the first time it is asked for and
// then kept, with its field contents, until dimenticaTutti. Nothing but the
// login needs to exist at start-up.
using Fabbrica = std::function<QWidget *()>;
void dichiara(const QMetaObject *classe, Fabbrica fabbrica);
// Every declared screen not built yet, in the order of declaration.
void costruisciTutti();

// The screen that closing an application screen brings back (built when
// first asked for), and the same without building it (null until then).
void impostaMenuPrincipale(const QMetaObject *classe);
QWidget *menuPrincipale();
QWidget *menuPrincipaleCostruito();

// A screen built outside the declarations (tests, benchmarks) is made known
// here; registrati() lists the screens built so far. A dialog that writes
// its result into the screen named by its caller tag finds that screen
// with istanza<TfrmReferti>(): the one report card (built if it was
// declared and not built yet), or null.
void registra(QWidget *schermo);
// Forgets every screen and declaration; the declared screens that were
// built are destroyed, the last built first.
void dimenticaTutti();
const QList<QPointer<QWidget>> &registrati();
QWidget *istanza(const QMetaObject *classe);
QWidget *costruito(const QMetaObject *classe); // never builds: null until built
template <typename T>
T *istanza()
{
    return static_cast<T *>(istanza(&T::staticMetaObject));
}
template <typename T>
void dichiara()
{
    dichiara(&T::staticMetaObject, [] { return static_cast<QWidget *>(new T); });
}
template <typename T, typename C>
void dichiara(C &&collega)
{
    dichiara(&T::staticMetaObject, [collega] {
        T *t = new T;
        collega(t);
        return static_cast<QWidget *>(t);
    });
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
