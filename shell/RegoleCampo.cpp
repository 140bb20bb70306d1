#include "shell/RegoleCampo.h"

#include "storage/Testo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace RegoleCampo {

void riscrivi(QLineEdit *campo, bool maiuscolo, bool ripulito)
{
    const QString testo = campo->text();
    QString nuovo = ripulito ? Testo::trim(testo) : testo;
    if (maiuscolo)
        nuovo = Testo::maiuscoloAZ(nuovo);
    if (nuovo == testo)
        return;
    // Blanks removed before the cursor move it back by as many characters.
    int iniziali = 0;
    if (ripulito)
        while (iniziali < testo.size() && testo[iniziali].unicode() <= 32)
            ++iniziali;
    const int cursore = std::clamp(campo->cursorPosition() - iniziali, 0, int(nuovo.size()));
    campo->setText(nuovo);
    campo->setCursorPosition(cursore);
}

Caratteri::Caratteri(QLineEdit *campo, Ammessi ammessi, bool maiuscolo, int limite)
    : QValidator(campo), m_campo(campo), m_ammessi(ammessi), m_maiuscolo(maiuscolo), m_limite(limite)
{
}

QString Caratteri::filtra(const QString &testo, int *cursore) const
{
    QString r;
    r.reserve(testo.size());
    int c = cursore ? *cursore : 0;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        char16_t ch = testo[i].unicode();
        const bool cifra = ch >= '0' && ch <= '9';
        const bool lettera = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
        if (cifra || (lettera && m_ammessi == CifreELettere)) {
            if (m_maiuscolo && ch >= 'a' && ch <= 'z')
                ch = char16_t(ch - 'a' + 'A');
            r.append(QChar(ch));
        } else if (cursore && i < *cursore) {
            --c; // a character dropped before the cursor moves it back
        }
    }
    c = std::clamp(c, 0, int(r.size()));
    if (r.size() > m_limite) {
        // What does not fit goes, from the characters just before the
        // cursor (the ones just put in).
        const int eccesso = int(r.size()) - m_limite;
        const int inizio = std::max(0, c - eccesso);
        r.remove(inizio, eccesso);
        c = inizio;
    }
    if (cursore)
        *cursore = c;
    return r;
}

QValidator::State Caratteri::validate(QString &testo, int &cursore) const
{
    // A value set by the program (no edit since) is left as it stands. The
    // field counts as edited from the user's first change on.
    if (!m_campo->isModified())
        return Acceptable;
    testo = filtra(testo, &cursore);
    return Acceptable;
}

Caratteri *applica(QLineEdit *campo, Caratteri::Ammessi ammessi, bool maiuscolo)
{
    auto *r = new Caratteri(campo, ammessi, maiuscolo, campo->maxLength());
    campo->setMaxLength(32767);
    campo->setValidator(r);
    return r;
}

} // namespace RegoleCampo
