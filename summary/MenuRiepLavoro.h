/*
 * Declares the results summary request screen, a FinestraBase whose widgets are public members.
 * The two button handlers are public; the key filter, year mirroring and list-key rules stay
 * internal.
 */
#pragma once
// Results summary request: year, patient, optional exam and the interval,
// checked in a fixed order before the summary opens.
#include "shell/FinestraBase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmMenuRiepLavoro : public FinestraBase
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepLavoro(QWidget *parent = nullptr);

    QLineEdit *txtAnno;
    QLineEdit *txtCodFisc;
    QToolButton *impPaziente;
    QLineEdit *txtEsame;
    QComboBox *txtGiornoInizio;
    QComboBox *txtMeseInizio;
    QComboBox *txtGiornoFine;
    QComboBox *txtMeseFine;
    QPushButton *btnVisualizza;
    QPushButton *btnEsci;
    QLabel *lblAnnoInizio;
    QLabel *lblAnnoFine;
    // Filled by each Visualizza press with the dates as built, whether or not the request was
    // refused; lblFile gets the archive path.
    QLabel *lblDataInizio;
    QLabel *lblDataFine;
    QLabel *lblFile;
    QLabel *lblAttendere;

    void impPazienteClick();
    void btnVisualizzaClick();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void annoChange();
    bool tastoLista(QComboBox *lista, QKeyEvent *k);
};
