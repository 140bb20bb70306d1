#pragma once
// The file-open dialog, through one seam: tests queue the paths the next
// dialogs return (an empty path stands for a cancelled dialog).
#include <QString>

class QFileDialog;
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

// Qt's file dialogs read sizes and dates from the system's locale: this
// one shows them in the program's (Italian) instead, with its column
// headers whole. adattaTutti() does it for every file dialog the program
// shows, Qt's own included (the print dialog's file chooser).
void adatta(QFileDialog *d);
void adattaTutti();
}
