#pragma once
// The restore of a backup: the copies of the backup folder, newest first,
// with their date and size. Restoring one asks the access password again,
// sets the current data aside (nothing is deleted), puts the copy's data
// in its place and closes the program, which restarts on them.
#include "shell/DialogoBase.h"

#include "sicurezza/CopiaSicurezza.h"

class ListaFissa;
class QLabel;
class QPushButton;

class TfrmRipristino : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmRipristino(QWidget *parent = nullptr);

    ListaFissa *lstCopie;
    QPushButton *cmdRipristina;
    QPushButton *btnChiudi;
    QLabel *panInfo;

    // Lists the copies of the folder.
    void imposta(const QString &cartella);
    void cmdRipristinaClick();

    // The line of one copy in the list.
    static QString riga(const CopiaSicurezza::Copia &copia);

private:
    QList<CopiaSicurezza::Copia> m_copie;
};
