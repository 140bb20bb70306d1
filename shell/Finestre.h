#pragma once
// Window kinds and the small pieces every screen shares.
#include <QString>

#include <functional>

class QDialog;
class QFrame;
class QLabel;
class QWidget;
class QAbstractButton;
class QPushButton;
class QToolButton;
class QLayout;
class QVBoxLayout;
class QPixmap;

namespace Finestre {
// Main window: resizable, maximised when shown, with the close button.
void principale(QWidget *w, const QString &titolo);
// Dialog: fixed single border, no title-bar buttons, centred on the screen
// or on its owner.
void dialogo(QDialog *d, const QString &titolo, bool sulProprietario = false);
// Esc and the window manager's close press the dialog's own way out (below);
// dialogo() does this for every fixed-border dialog.
void esceConPropriPulsanti(QDialog *d);
// Marks a button as its dialog's own way out (its cancel or close button);
// returns it. A dialog may mark more than one (one per page it shows).
template <typename T>
T *uscita(T *b);
void segnaUscita(QAbstractButton *b);
// The button that Esc and the window manager's close press on a dialog:
// the first of its own marked buttons that is visible and enabled; none for
// a dialog without such a button (it then stays open).
QAbstractButton *pulsanteUscita(QDialog *d);
// Centres a dialog before it is shown.
void centra(QWidget *w, bool sulProprietario);
// The hidden caller-tag label lblMemory.
QLabel *memoria(QWidget *padre, const QString &iniziale = QStringLiteral("lblMemory"));
// A label whose text changes (a record's position): accessibility clients
// read what `lettura` makes of its current text, never a fixed name.
QLabel *etichettaValore(QWidget *padre, const QString &nome, std::function<QString(const QString &)> lettura);
// The position label of a card: read "Scheda 8", or "Scheda nuova, non
// ancora in archivio" while empty (`cosa` is "Scheda" or "Referto").
QLabel *etichettaPosizione(QWidget *padre, const QString &cosa);
// A named child label, hidden (lblFile01 ...).
QLabel *etichettaNascosta(QWidget *padre, const QString &nome);
// Sets the object name and the accessible name of a control at once.
template <typename T>
T *nomina(T *w, const QString &nome, const QString &accessibile = {});
void nominaAccessibile(QWidget *w, const QString &nome, const QString &accessibile);
// Hand pointer on a clickable picture or button.
void mano(QWidget *w);
// A push button that Enter and Space both press while it has the focus
// (never a dialog's default button, so Enter in a field stays in the field).
QPushButton *pulsante(QWidget *padre, const QString &nome, const QString &testo);
// A clickable picture (img*, btn* picture buttons): focusable, pressed by
// Enter or Space, hand pointer, spoken by its caption (the hint then goes
// into its description) or, without one, by its hint.
QToolButton *immagine(QWidget *padre, const QString &nome, const QPixmap &figura,
                      const QString &accessibile, const QString &testo = {});
// A text on a screen: wrapped at the screen's width, bold when asked, with
// an object name when it carries one.
QLabel *testo(QWidget *padre, const QString &t, bool grassetto = false, const QString &nome = {});
// The title band at the top of an application screen.
QLabel *intestazione(QWidget *padre, const QString &titolo, const QString &sottotitolo);
// A white rounded panel that holds a screen's working controls.
QFrame *pannello(QWidget *padre, const QString &nome);
// The layout of the sub-menus: title band, an optional row of picture
// buttons, then the panel centred. Returns the panel's own layout.
QVBoxLayout *schermataConPannello(QWidget *schermo, const QString &titolo, const QString &sottotitolo,
                                  QLayout *alto, const QString &nomePannello);
// Makes Enter and Return press the button while it has the focus.
void invioPreme(QAbstractButton *b);
}

template <typename T>
T *Finestre::uscita(T *b)
{
    segnaUscita(b);
    return b;
}

template <typename T>
T *Finestre::nomina(T *w, const QString &nome, const QString &accessibile)
{
    nominaAccessibile(w, nome, accessibile);
    return w;
}
