#include "shell/RegoleCampo.h"

#include "storage/Testo.h"

#include <QKeyEvent>
#include <QLineEdit>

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

bool scriveCifra(const QKeyEvent *e, bool lettere)
{
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QString t = e->text();
    if (t.size() != 1)
        return false;
    const char16_t c = t[0].unicode();
    return (c >= '0' && c <= '9') || (lettere && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')));
}

} // namespace RegoleCampo
