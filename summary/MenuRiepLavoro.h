#pragma once
// Results summary request.
#include "shell/FinestraBase.h"

class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmMenuRiepLavoro : public FinestraBase
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepLavoro(QWidget *parent = nullptr);

    QLineEdit *txtCodFisc;
    QToolButton *impPaziente;
    QPushButton *btnVisualizza;
    QPushButton *btnEsci;

    void impPazienteClick();
    void btnVisualizzaClick();
};
