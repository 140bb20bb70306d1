#pragma once
// The result panel shared by the report search and the emergency list:
// instructions, the find box and button, the list of report lines, the
// double-click hint, the optional counter, and the print and close buttons.
#include <QWidget>

class ListaFissa;
class QLabel;
class QLineEdit;
class QPushButton;

class PannelloRisultatiReferti : public QWidget
{
    Q_OBJECT
public:
    PannelloRisultatiReferti(QWidget *parent, const QString &nome, bool conContatore);

    QLabel *lblRigo01;
    QLabel *lblRigo02;
    QLineEdit *txtTrova;
    QPushButton *btnTrova;
    ListaFissa *lstRecords;
    QLabel *lblRigo03;
    QLabel *lblTrovate = nullptr;
    QPushButton *btnStampa;
    QPushButton *btnChiudi;
};
