#pragma once
// The trend of one exam over time for the patient of the analysis card:
// the exam list, the chart with the reference band, the results that
// cannot be drawn, print and PDF.
#include "analyses/ModelloAndamento.h"
#include "shell/DialogoBase.h"

class QComboBox;
class QPixmap;
class QLabel;
class QPushButton;
class GraficoWidget;

class TfrmAndamento : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmAndamento(QWidget *parent = nullptr);
    ~TfrmAndamento() override;

    // Opens the screen modally on the archive, showing the exam (an empty
    // exam: the list is there to choose from).
    static void apri(QWidget *chiamante, const QString &archivio, const QString &paziente, const QString &esame);
    // The picture of the card's button: a small line chart over a band.
    static QPixmap icona(int lato);

    QComboBox *lstEsami;
    GraficoWidget *panGrafico;
    QLabel *lblPunto;
    QLabel *lblNonRappresentati;
    QPushButton *cmdStampa;
    QPushButton *cmdPDF;
    QPushButton *btnChiudi;

    // Loads the archive; false (after the message) when it cannot be read.
    bool carica(const QString &archivio, const QString &paziente, const QString &esame);
    const ModelloAndamento::Andamento &andamento() const { return m_andamento; }
    QString titoloStampa() const;

    void lstEsamiChanged(int indice);
    void cmdStampaClick();
    void cmdPDFClick();

private:
    void mostraPunto(int indice);
    class Report preparaReport() const;

    QList<ModelloAndamento::Analisi> m_archivio;
    ModelloAndamento::Andamento m_andamento;
    QString m_paziente;
};
