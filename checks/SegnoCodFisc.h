#pragma once
// The mark beside a card's codice fiscale: whether the code agrees with the
// card's date of birth, sex and birthplace. Its colour says it to the eye,
// its accessible description (also the field's, and the tooltip) in words.
// It only looks: the card's fields and its saving are untouched.
#include "checks/ConfrontoCodFisc.h"

#include <QLabel>

class QComboBox;
class QLineEdit;

class SegnoCodFisc : public QLabel
{
    Q_OBJECT
public:
    struct Campi {
        QLineEdit *codFisc;
        QLineEdit *dataNasc;
        QLineEdit *comuneNasc;
        QComboBox *provNasc;
        QLineEdit *sesso;
    };
    // objectName lblVerificaCodFisc; follows every change of the fields.
    SegnoCodFisc(QWidget *padre, const Campi &campi);

    ConfrontoCodFisc::Stato stato() const { return m_stato; }
    void aggiorna();

private:
    Campi m_campi;
    ConfrontoCodFisc::Stato m_stato = ConfrontoCodFisc::Stato::Nessuno;
    QString m_descrizione;
};
