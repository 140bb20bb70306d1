#pragma once
// Checks the check digit of a partita IVA and names the VAT office that
// issued a valid one.
#include "shell/DialogoBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmPartitaIva : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *parent = nullptr);

    QLabel *imgLogo;
    QLabel *lblTitolo;
    QLineEdit *txtPartitaIva;
    QPushButton *btnControlla;
    QPushButton *btnChiudi;

    void btnControllaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool txtPartitaIvaKeyPress(QKeyEvent *e); // true when the key is consumed
};
