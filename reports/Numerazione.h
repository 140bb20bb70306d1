#pragma once
// The numbering of the reports: the start number and whether the year
// follows the number, kept in the settings file.
#include "shell/DialogoBase.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class TfrmNumerazione : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget *parent = nullptr);

    QGroupBox *grpNumerazione;
    QLineEdit *txtInizio;
    QCheckBox *chkTipo;
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;

    void btnApplicaClick();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
};
