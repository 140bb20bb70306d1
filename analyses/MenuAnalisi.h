#pragma once
// Patient selection before the analysis card.
#include "shell/FinestraBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmMenuAnalisi : public FinestraBase
{
    Q_OBJECT
public:
    explicit TfrmMenuAnalisi(QWidget *parent = nullptr);

    QLineEdit *txtPaziente;
    QLineEdit *txtCodFisc;
    QPushButton *btnSeleziona;
    QPushButton *btnApri;
    QToolButton *btnCancella01;
    QToolButton *btnCancella02;
    QLabel *imgFrecciaSeleziona;
    QLabel *imgFrecciaApri;
    QToolButton *btnEsamiFrequenti;
    QToolButton *imgGuida;
    QToolButton *imgEsci;
    QLabel *lblMemory;

    void btnSelezionaClick();
    void btnApriClick();
    void btnCancellaClick();
    void btnEsamiFrequentiClick();
    void imgGuidaClick();

signals:
    // The close step after btnApri: the patient and the archive path for
    // the analysis card, which the router fills and shows.
    void apriScheda(const QString &paziente, const QString &codFisc, const QString &file);

protected:
    void showEvent(QShowEvent *e) override;
    void FormClose() override;

private:
    void campoChange(const QString &testo);
};
