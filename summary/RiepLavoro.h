#pragma once
// Results summary list: a maximised window shown modally.
#include <QDialog>

class QPushButton;
class QToolButton;

class TfrmRiepLavoro : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmRiepLavoro(QWidget *parent = nullptr);
    QPushButton *btnEsci;
    QToolButton *imgGuida;
};
