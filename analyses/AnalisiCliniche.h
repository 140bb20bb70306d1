#pragma once
// The analysis card. This module holds the routing of the card's doors to
// the other analysis screens.
#include "shell/FinestraBase.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmAnalisiCliniche : public FinestraBase
{
    Q_OBJECT
public:
    explicit TfrmAnalisiCliniche(QWidget *parent = nullptr);
    QPushButton *cmdEsci;
    QPushButton *cmdTrova;
    QPushButton *cmdFile;
    QPushButton *btnImpEsame;
    QPushButton *cmdListino;
    QPushButton *cmdStampa;
    QPushButton *cmdEsporta;
    QPushButton *cmdGuida;
    QLineEdit *txtPaziente;
    QLineEdit *txtCodFisc;
    QLineEdit *txtData;
    QLineEdit *txtDataRef;
    QLabel *lblFile;
    std::array<QLabel *, 6> allegati; // lblFile01..lblFile03, lblDesc01..lblDesc03

    void cmdTrovaClick();
    void cmdFileClick();
    void btnImpEsameClick();
    void cmdListinoClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};
