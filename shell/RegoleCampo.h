#pragma once
// Input rules shared by the edit fields of every screen.
#include <QValidator>

class QKeyEvent;
class QLineEdit;

namespace RegoleCampo {
// Replaces the text by its trimmed and/or A-Z upper-case form, keeping the
// cursor where the user was typing.
void riscrivi(QLineEdit *campo, bool maiuscolo, bool ripulito);

// The character rule of an identifier field (codice fiscale, partita IVA,
// a year): only digits, or digits and the letters A-Z a-z, with the letters
// optionally turned to upper case. Every way the user puts text into the
// field goes through it: typed keys, paste, drag and drop, composed
// characters. Other characters are dropped and the rest is kept; the
// field's length limit counts what is left (a code pasted with blanks
// or hyphens fits whole).
// A value the program itself sets (a record shown, a pre-filled dialog) is
// shown as it stands; the rule applies again from the user's next edit.
class Caratteri : public QValidator
{
    Q_OBJECT
public:
    enum Ammessi { SoloCifre, CifreELettere };
    Caratteri(QLineEdit *campo, Ammessi ammessi, bool maiuscolo, int limite);
    State validate(QString &testo, int &cursore) const override;
    // The text with the rule applied (pure, for callers and tests).
    QString filtra(const QString &testo, int *cursore = nullptr) const;

private:
    QLineEdit *m_campo;
    Ammessi m_ammessi;
    bool m_maiuscolo;
    int m_limite;
};

// Installs the rule on the field and returns it. The field's length limit
// moves into the rule.
Caratteri *applica(QLineEdit *campo, Caratteri::Ammessi ammessi, bool maiuscolo = false);
}
