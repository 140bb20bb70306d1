#pragma once
// Year selection before the report card.
#include "shell/FinestraBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmMenuReferti : public FinestraBase
{
    Q_OBJECT
public:
    explicit TfrmMenuReferti(QWidget *parent = nullptr);

    QLineEdit *txtAnnoPreventivi;
    QPushButton *btnApriPreventivi;
    QToolButton *imgGuida;
    QToolButton *imgEsci;
    QLabel *lblMemory;

    void btnApriPreventiviClick();
    void imgGuidaClick();

signals:
    // The chosen year's archive and the card's title, handed over by the
    // button; the close step then asks for the report card to be shown.
    void annoScelto(const QString &file, const QString &titolo);
    void apriScheda();

protected:
    void showEvent(QShowEvent *e) override;
    void FormClose() override;
    bool eventFilter(QObject *o, QEvent *e) override;
};
