#pragma once
// The file-open dialog, through one seam: tests queue the paths the next
// dialogs return (an empty path stands for a cancelled dialog).
#include <QString>

class QWidget;

namespace DialogoFile {
// Shows the dialog with its title and filter; the chosen full path, empty
// when the user cancels.
QString apri(QWidget *padre, const QString &titolo, const QString &filtro);

// The folder dialog, starting at `iniziale`; the chosen folder, empty when
// the user cancels. Tests queue its answers with prossimoFile as well.
QString cartella(QWidget *padre, const QString &titolo, const QString &iniziale);

void prossimoFile(const QString &percorso);  // test seam, used once, in order
void annullaCoda();
}
