#pragma once
// The settings screen: where the backups go and how many are kept, the
// idle minutes before the lock, a backup on demand and the restore of a
// copy, the integrity check of the data and the import of another
// installation's data. Every change is stored at once in [Sicurezza] of Lindavel.ini.
#include "shell/DialogoBase.h"

#include "sicurezza/ImpostazioniSicurezza.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TfrmImpostazioni : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmImpostazioni(QWidget *parent = nullptr);

    QLineEdit *txtCartella;
    QPushButton *btnCartella;
    QPushButton *btnPredefinita;
    QLabel *lblNota;
    QSpinBox *txtCopie;
    QLabel *lblUltima;
    QPushButton *cmdCopia;
    QPushButton *cmdRipristina;
    QPushButton *cmdVerifica;
    QPushButton *cmdImporta;
    QSpinBox *txtMinuti;
    QPushButton *cmdChiudi;
    QLabel *panInfo;

    void btnCartellaClick();
    void btnPredefinitaClick();
    void cmdCopiaClick();
    void cmdRipristinaClick();
    void cmdVerificaClick();
    void cmdImportaClick();

private:
    void mostra();
    void salva();
    void impostaCartella(const QString &cartella);
    ImpostazioniSicurezza m_impostazioni;
    bool m_caricamento = false;
};
