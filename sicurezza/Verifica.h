#pragma once
// The integrity check's window: a progress bar while the data folder is
// read, then the report, which is also kept in a text file in the backup
// folder. The check only reads the folder.
#include "shell/DialogoBase.h"

#include "sicurezza/VerificaArchivi.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class TfrmVerifica : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmVerifica(QWidget *parent = nullptr);

    QLabel *lblIstruzioni;
    QProgressBar *barAvanzamento;
    QPlainTextEdit *txtRapporto;
    QLabel *lblFile;
    QPushButton *btnChiudi;
    QLabel *panInfo;

    // Checks the folder as soon as the window is shown, and keeps the
    // report in a file in `destinazione`.
    void avvia(const QString &cartella, const QString &destinazione);
    // Shows a report already made (the check after an import).
    void mostra(const QString &istruzioni, const VerificaArchivi::Rapporto &rapporto, const QString &file);

private:
    void esegui();
    QString m_cartella, m_destinazione;
};
