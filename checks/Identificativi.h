#pragma once
// The shared look of the two identifier check dialogs: banner, caption,
// one large field and the two buttons.
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace Identificativi {
QLabel *banner(QWidget *padre, const QString &titolo, const QString &sottotitolo);
QLabel *titolo(QWidget *padre, const QString &testo);
// The code field: Courier New 20 bold, wide enough for its longest value.
// Typing and pasting stop at lunghezza characters; a longer value set by
// the caller is kept whole, so that the check sees it as it is.
QLineEdit *campo(QWidget *padre, const QString &nome, int lunghezza, const QString &accessibile);
// Lays the controls out in the dialog's body, tab order field, check, close;
// an optional line of text under the field.
void componi(QVBoxLayout *corpo, QLabel *logo, QLabel *titolo, QLineEdit *campo,
             QPushButton *controlla, QPushButton *chiudi, QLabel *sotto = nullptr);
}
