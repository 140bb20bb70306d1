#pragma once
// The alarming results: every analysis of the archive open on the card
// whose alarm flag is "Sì", sorted, with find, print and the chosen
// analysis handed to the card.
#include "shell/DialogoBase.h"

class ListaFissa;
class QLineEdit;
class QPushButton;

class TfrmAllarmanti : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmAllarmanti(QWidget *parent = nullptr);

    QWidget *panContainer;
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
    // A record whose line equals the chosen one, with its 1-based position;
    // sent for each such record in file order, so the last one prevails.
    void schedaScelta(const QByteArray &record, int posizione);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void carica();
};
