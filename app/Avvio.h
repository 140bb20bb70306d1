#pragma once
// The main menu: four applications, information, help, credits and exit.
#include <QWidget>

class QToolButton;
class QPushButton;
class QLabel;

class TfrmAvvio : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *parent = nullptr);

    QToolButton *imgInfo;
    QToolButton *imgGuida;
    QToolButton *imgCopyright;
    QToolButton *imgEsci;
    QToolButton *imgImpostazioni; // settings: backups and the inactivity lock
    QToolButton *icoSito;
    QToolButton *imgApp[4];
    QPushButton *btnApp[4];

    // Opens application 1..4 (patients, analyses, summary, reports).
    void apriApplicazione(int n);
    void imgInfoClick();
    void imgGuidaClick();
    void imgCopyrightClick();
    void icoSitoClick();
    void imgEsciClick();
    void imgImpostazioniClick();

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
};
