#pragma once
// Computes a codice fiscale from surname, first name, date of birth, sex
// and birthplace; "Usa questo codice" writes it into the caller's field.
#include "shell/DialogoBase.h"

class QCompleter;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStringListModel;

namespace LuoghiNascita {
struct Luogo;
}

class TfrmCalcolaCodFisc : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmCalcolaCodFisc(QWidget *parent = nullptr);

    // What the caller's card already knows, to start from.
    struct DatiScheda {
        QString paziente;   // "Cognome e nome": split by a guess
        QString dataNasc;
        QString comuneNasc;
        QString provNasc;
        QString sesso;
    };
    void precompila(const DatiScheda &d);
    // The field that "Usa questo codice" fills; nothing else is written.
    void impostaDestinazione(QLineEdit *campo) { m_destinazione = campo; }

    QLineEdit *txtCognome;
    QLineEdit *txtNome;
    QLineEdit *txtDataNascita;
    QRadioButton *optMaschio;
    QRadioButton *optFemmina;
    QLineEdit *txtLuogoNascita;
    QLabel *lblCodice;  // the computed code, empty while data are missing
    QLabel *lblEsito;   // what is missing, or what the code says
    QPushButton *btnUsa;
    QPushButton *btnAnnulla;

    void aggiorna();
    void txtLuogoNascitaEdited(const QString &testo);
    void btnUsaClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    const LuoghiNascita::Luogo *luogoScelto() const;
    QLineEdit *m_destinazione = nullptr;
    QCompleter *m_completamento;
    QStringListModel *m_proposte;
};
