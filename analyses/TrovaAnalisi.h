#pragma once
// The analysis search: ten criteria over the archive open on the analysis
// card, the sorted result lines, find in list, print, and the chosen
// analysis handed to the card.
#include "analyses/RigaAnalisi.h"
#include "shell/DialogoBase.h"

#include <array>

class ListaFissa;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmTrovaAnalisi : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmTrovaAnalisi(QWidget *parent = nullptr);

    // Criteria panel.
    QWidget *panAvvio;
    QLineEdit *txtNumRef;
    QLineEdit *txtDataRef;
    QLineEdit *txtData;
    QLineEdit *txtEsame;
    QLineEdit *txtRisultato;
    QLineEdit *txtUM;
    QLineEdit *txtEsito;
    QLineEdit *txtCommento;
    QLineEdit *txtFirmatario;
    QLineEdit *txtNote;
    QPushButton *btnAnnulla;
    QPushButton *btnCerca;
    QLabel *lblConta;
    QLabel *lblAttendere;

    // Results panel.
    QWidget *panContainer;
    QLineEdit *txtTrova;
    QPushButton *btnTrova;
    ListaFissa *lstRecords;
    QLabel *lblTrovate;
    QPushButton *btnStampa;
    QPushButton *btnChiudi;

    void btnCercaMouseDown();
    void btnCercaClick();
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

    void done(int r) override;

signals:
    // A record whose line equals the chosen one, with its 1-based position;
    // sent for each such record in file order (the last one prevails), and
    // only with the caller tag "analisicliniche".
    void schedaScelta(const QByteArray &record, int posizione);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void costruisci();
    std::array<QLineEdit *, RigaAnalisi::NumeroCriteri> m_criteri{};
};
