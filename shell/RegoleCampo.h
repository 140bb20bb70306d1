#pragma once
// Input rules shared by the edit fields of every screen.
class QKeyEvent;
class QLineEdit;

namespace RegoleCampo {
// Replaces the text by its trimmed and/or A-Z upper-case form, keeping the
// cursor where the user was typing.
void riscrivi(QLineEdit *campo, bool maiuscolo, bool ripulito);
// True when the key types exactly one digit (or, with lettere, one ASCII
// letter A-Z a-z), with neither Ctrl nor Alt held.
bool scriveCifra(const QKeyEvent *e, bool lettere = false);
}
