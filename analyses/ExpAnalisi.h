#pragma once
// The analysis export: the whole archive of the card's patient in a preview
// grid, written on request to Analisi_Cliniche.xls as a worksheet.
#include "shell/DialogoBase.h"
#include "storage/FoglioCalcolo.h"

#include <QStringList>

class GrigliaEsportazione;
class QLabel;
class QPushButton;

class TfrmExpAnalisi : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmExpAnalisi(QWidget *parent = nullptr);

    QPushButton *cmdEsporta;
    QPushButton *cmdGuida;
    QPushButton *cmdEsci;
    GrigliaEsportazione *grdRecords;
    QLabel *panInfo;

    void cmdEsportaClick();
    void cmdGuidaClick();

    static QString testoGuida();
    // The twelve header cells of the file, with their widths.
    static QList<FoglioCalcolo::Colonna> intestazioni();
    // The thirteen cells of grid row r for a record: r + 1, then the fields.
    static QStringList celle(const char *record, int r);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void riempiGriglia();
};
