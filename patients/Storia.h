#pragma once
// The clinical history of the patient on the card: his reports of every
// year and his laboratory results, read while the screen stays usable.
// A report opens on the report card, an exam on its trend; closing either
// comes back here, and closing this screen goes back to the patient card.
#include "patients/StoriaClinica.h"
#include "shell/FinestraBase.h"

#include <atomic>
#include <memory>

class ListaFissa;
class QLabel;
class QPushButton;
class QThread;

class TfrmStoria : public FinestraBase
{
    Q_OBJECT
public:
    explicit TfrmStoria(QWidget *parent = nullptr);
    ~TfrmStoria() override;

    // A fresh history of the patient shown in place of the card; it is
    // destroyed once closed.
    static TfrmStoria *apri(FinestraBase *scheda, const QString &paziente, const QString &codFisc);

    QLabel *lblPaziente;
    QLabel *lblConta;
    QLabel *lblAvanzamento;
    QLabel *lblNonLeggibili;
    QLabel *lblIntestazioneReferti;
    ListaFissa *lstReferti;
    QLabel *lblIntestazioneAnalisi;
    ListaFissa *lstAnalisi;
    QLabel *panInfo;
    QPushButton *cmdStampa;
    QPushButton *cmdPDF;
    QPushButton *cmdEsci;

    // Starts reading the patient's history; the lists fill when it is read.
    void leggi(const QString &paziente, const QString &codFisc);
    bool inLettura() const { return m_lettore != nullptr; }
    const StoriaClinica::Storia &storia() const { return m_storia; }
    QString titoloStampa() const;

    void lstRefertiScelto(int riga);
    void lstAnalisiScelto(int riga);
    void cmdStampaClick();
    void cmdPDFClick();

signals:
    void letta();

protected:
    void FormClose() override;
    void showEvent(QShowEvent *e) override;

private:
    void costruisci();
    void fine(int giro, StoriaClinica::Storia storia);
    void ferma();
    QStringList righeStampa() const;

    std::unique_ptr<StoriaClinica::Paziente> m_paziente;
    StoriaClinica::Storia m_storia;
    QThread *m_lettore = nullptr;
    std::atomic<bool> m_ferma{false};
    int m_giro = 0; // which reading a result belongs to
    int m_rigaReferti = 0, m_rigaAnalisi = 0; // selected once the lists fill
};
