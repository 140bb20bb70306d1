/*
 * Declares the information dialog, whose address link opens a prefilled support mail when clicked.
 */
#pragma once
// Information screen and credits screen.
#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

class TfrmInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *parent = nullptr);
    QToolButton *imgEmail;
    QLabel *lnkWeb;
    QPushButton *btnChiudi;
    void lnkWebClick();
};
