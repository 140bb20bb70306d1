#pragma once
// The patient search: up to ten criteria, the list of matching patients,
// find in list, print, and the chosen patient handed to its caller through
// pazienteScelto when the tag in lblMemory is one the search serves.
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

    // The tags of the screens the search serves.
    static bool tagNoto(const QString &tag);

signals:
    // The chosen patient's whole record and its 1-based position, once for
    // every record whose line equals the chosen one, in file order (so the
    // last one prevails). The caller connects it when it opens the search
    // and fills its own fields.
    void pazienteScelto(const QByteArray &record, int posizione);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void costruisci();

    std::array<QLineEdit *, SchedaPaziente::NumeroCriteri> m_criteri{};
};
