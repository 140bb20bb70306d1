#pragma once
// The frequent exams editor: add and remove entries of the sorted list,
// print it, and save it (or close without saving).
#include "shell/DialogoBase.h"

class ListaFissa;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmListaPresc : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmListaPresc(QWidget *parent = nullptr);

    QLineEdit *txtEsame;
    QLineEdit *txtUM;
    QLineEdit *txtRife;
    QPushButton *btnTrova; // "Aggiungi all'elenco"
    ListaFissa *lstRecords;
    QLabel *lblRigo03;
    QPushButton *btnElimina;
    QPushButton *btnStampa;
    QPushButton *btnAnnulla;
    QPushButton *btnChiudi;

    void btnTrovaClick();
    void btnEliminaClick();
    void btnStampaClick();
    void btnChiudiClick();

    // Wide enough for a whole entry line where the screen allows it; the
    // import screen uses it too.
    static void larghezzaElenco(ListaFissa *lista, int altezza);

protected:
    void showEvent(QShowEvent *e) override;
};
