#pragma once
// The frequent exams import: the list in file order, find in list (its key
// kept for the whole run), and a double click that hands exam, unit and
// reference values to the analysis card.
#include "analyses/EsamiFrequenti.h"
#include "shell/DialogoBase.h"

class ListaFissa;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmImportaPresc : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmImportaPresc(QWidget *parent = nullptr);

    QLabel *lblRigo01;
    QLabel *lblRigo02;
    QLineEdit *txtTrova;
    QPushButton *btnTrova;
    ListaFissa *lstRecords;
    QLabel *lblRigo03;
    QPushButton *btnStampa;
    QPushButton *btnChiudi;

    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

    // The remembered find key starts empty and lasts until the program ends.
    static QString chiaveRicordata();

signals:
    void esameImportato(const EsamiFrequenti::Voce &voce);

protected:
    void showEvent(QShowEvent *e) override;
};
