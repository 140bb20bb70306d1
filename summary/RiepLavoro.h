#pragma once
// Results summary list: a maximised window shown modally, listing one
// patient's analyses in the requested interval, with find and print.
#include <QDialog>

class ListaFissa;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmRiepLavoro : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmRiepLavoro(QWidget *parent = nullptr);

    QLineEdit *txtTrova;
    QPushButton *btnTrova;
    QLabel *titTipologia;
    QLabel *lblIntervallo;
    ListaFissa *lstRecords;
    QLabel *lblTotCosti;
    QPushButton *btnStampa;
    QPushButton *btnEsci;
    QToolButton *imgGuida;
    QLabel *lblConta;

    void btnTrovaClick();
    void btnStampaClick();
    void imgGuidaClick();
    void done(int r) override;

    static QString testoGuida();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void carica();
};
