#pragma once
// The patients to recontact: one line per patient whose card is flagged,
// find in list, the list printed, and the chosen patient handed to the
// caller through pazienteScelto.
#include "shell/DialogoBase.h"

class ListaFissa;
class QLineEdit;
class QPushButton;

class TfrmRicontatta : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget *parent = nullptr);

    QLineEdit *txtTrova;
    QPushButton *btnTrova;
    ListaFissa *lstRecords;
    QPushButton *btnChiudi;
    QPushButton *btnStampa;

    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

signals:
    // A record whose line is the chosen one, with its 1-based position.
    // Every equal record is handed over in file order, so the last one of
    // the file prevails on the card that receives them.
    void pazienteScelto(const QByteArray &record, int posizione);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void riempi();
};
