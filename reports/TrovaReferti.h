#pragma once
// The report search: up to ten criteria on the open year's archive, the
// list of matching reports in file order, find in list, print, and the
// chosen report handed to the report card when the tag is "referti".
#include "reports/ElencoReferti.h"
#include "shell/DialogoBase.h"

#include <array>

class ListaFissa;
class PannelloRisultatiReferti;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmTrovaReferti : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmTrovaReferti(QWidget *parent = nullptr);

    // Criteria panel.
    QWidget *panAvvio;
    QLabel *lblRigo04, *lblRigo05, *lblRigo06;
    QLineEdit *txtNumFatt;
    QLineEdit *txtTipologia;
    QLineEdit *txtPaziente;
    QLineEdit *txtCodFisc;
    QLineEdit *txtData;
    QLineEdit *txtEstremiRic;
    QLineEdit *txtMedicoRic;
    QLineEdit *txtTessera;
    QLineEdit *txtAsl;
    QLineEdit *txtMedicoRef;
    QPushButton *btnCerca;
    QPushButton *btnAnnulla;
    QLabel *lblConta;
    QLabel *lblAttendere;

    // Result panel.
    PannelloRisultatiReferti *panContainer;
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
    // A chosen report, whole, with its 1-based position; the card loads it.
    void schedaScelta(const QByteArray &record, int posizione);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void costruisci();
    std::array<QLineEdit *, ElencoReferti::NumeroCriteri> m_criteri{};
};
