/*
 * Declares the credits dialog, exposing its web icon, link and close button.
 */
#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

class TfrmSplash : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *parent = nullptr);
    QToolButton *imgWeb;
    QLabel *lnkWeb;
    QPushButton *btnChiudi;
    void lnkWebClick();
};
