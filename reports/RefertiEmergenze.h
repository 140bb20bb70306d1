#pragma once
// The emergency list: every report of the open year flagged as an
// emergency, in file order, with find in list, print, and the chosen
// report handed to the report card.
#include "shell/DialogoBase.h"

class ListaFissa;
class PannelloRisultatiReferti;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmRefertiEmergenze : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmRefertiEmergenze(QWidget *parent = nullptr);

    PannelloRisultatiReferti *panContainer;
    QLineEdit *txtTrova;
    QPushButton *btnTrova;
    ListaFissa *lstRecords;
    QPushButton *btnStampa;
    QPushButton *btnChiudi;

    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

    void done(int r) override;

signals:
    // A chosen report, whole, with its 1-based position; the card loads it.
    void schedaScelta(const QByteArray &record, int posizione);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void riempi();
};
