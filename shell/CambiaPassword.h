#pragma once
// Changing the access password.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

class TfrmCambiaPassword : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *parent = nullptr);

    QLineEdit *txtPasswordOld;
    QLineEdit *txtPasswordNew;
    QLineEdit *txtConferma;
    QFrame *effPasswordOld;
    QFrame *effPasswordNew;
    QFrame *effConferma;
    QPushButton *cmdEsci;
    QPushButton *cmdOK;
    QLabel *lblMemory;

    void cmdOKClick();
    void cmdEsciClick();

signals:
    void chiusa(); // the close step: the router brings back the login screen

protected:
    void showEvent(QShowEvent *e) override;
    void reject() override {}
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void campiChange();
    void chiudi(); // the close step: back to the login screen
};
