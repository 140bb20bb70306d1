#pragma once
// The report export: the open year's archive previewed in a grid, written
// on request to Referti.xls in the program folder.
#include "shell/DialogoBase.h"

class GrigliaEsportazione;
class QLabel;
class QPushButton;

class TfrmExpReferti : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmExpReferti(QWidget *parent = nullptr);

    GrigliaEsportazione *grdRecords;
    QPushButton *cmdEsporta;
    QPushButton *cmdGuida;
    QPushButton *cmdEsci;
    QLabel *panInfo;

    void cmdEsportaClick();
    void cmdGuidaClick();

    static QString testoGuida();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void riempi();
};
