#pragma once
// Checks the check character of a codice fiscale and says so in a box.
#include "shell/DialogoBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmCodFisc : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *parent = nullptr);

    QLabel *imgLogo;
    QLabel *lblTitolo;
    QLineEdit *txtCodFisc;
    QPushButton *btnControlla;
    QPushButton *btnChiudi;
    QLabel *lblDecodifica; // what a valid code encodes: date, sex, birthplace

    void txtCodFiscChange();
    void btnControllaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
};
