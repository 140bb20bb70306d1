#pragma once
// Window kinds and the small pieces every screen shares.
#include <QString>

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
// The button that Esc and the window manager's close press on a dialog:
// its visible, enabled btnAnnulla, else btnChiudi, cmdEsci or btnEsci;
// none for a dialog without such a button (it then stays open).
QAbstractButton *pulsanteUscita(QDialog *d);
// Centres a dialog before it is shown.
void centra(QWidget *w, bool sulProprietario);
// The hidden caller-tag label lblMemory.
QLabel *memoria(QWidget *padre, const QString &iniziale = QStringLiteral("lblMemory"));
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
// Enter or Space, hand pointer, spoken by its caption or hint.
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
T *Finestre::nomina(T *w, const QString &nome, const QString &accessibile)
{
    nominaAccessibile(w, nome, accessibile);
    return w;
}
