#pragma once
// The patient export: the whole archive in a preview grid, written on
// request to Pazienti.xls as a worksheet.
#include "shell/DialogoBase.h"

class GrigliaEsportazione;
class QLabel;
class QPushButton;

class TfrmExpClienti : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget *parent = nullptr);

    QPushButton *cmdEsporta;
    QPushButton *cmdGuida;
    QPushButton *cmdEsci;
    GrigliaEsportazione *grdRecords;
    QLabel *panInfo;

    void cmdEsportaClick();
    void cmdGuidaClick();

    static QString testoGuida();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void riempiGriglia();
};
