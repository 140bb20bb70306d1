#pragma once
// Asks the access password again before an action that replaces the
// office's data; the password is checked as the login checks it.
#include "shell/DialogoBase.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmConfermaPassword : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmConfermaPassword(QWidget *parent = nullptr);

    // One line telling what the password is asked for.
    void impostaMotivo(const QString &motivo);

    QLabel *lblRigo05;
    QLineEdit *txtPassword;
    QFrame *effPassword;
    QPushButton *cmdOK;
    QPushButton *cmdAnnulla;

    // True once the right password was given.
    bool confermata() const { return m_confermata; }

    void cmdOKClick();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool m_confermata = false;
};
