#pragma once
// The patient search: up to ten criteria, the list of matching patients,
// find in list, print, and the chosen patient handed to the caller named
// by the tag in lblMemory.
#include "patients/SchedaPaziente.h"
#include "shell/DialogoBase.h"

#include <array>

class ListaFissa;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmTrovaClienti : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *parent = nullptr);

    // Criteria panel.
    QWidget *panAvvio;
    QLineEdit *txtPaziente;
    QLineEdit *txtComuneRes;
    QLineEdit *txtPartitaIva;
    QLineEdit *txtCodFisc;
    QLineEdit *txtASL;
    QLineEdit *txtTessera;
    QLineEdit *txtPatologie;
    QLineEdit *txtFarmaci;
    QLineEdit *txtQuestioni;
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
    QPushButton *btnChiudi;
    QPushButton *btnStampa;

    void btnCercaMouseDown();
    void btnCercaClick();
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();

    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void costruisci();
    void consegna(const QString &tag, const char *record, int posizione);

    std::array<QLineEdit *, SchedaPaziente::NumeroCriteri> m_criteri{};
};
