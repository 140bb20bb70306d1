#pragma once
// The login screen: the first screen of every run.
#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

class TfrmPassword : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget *parent = nullptr);

    QLineEdit *txtPassword;
    QFrame *effPassword;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    QPushButton *btnCambiaPassword;
    QLabel *lblMemory;

    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

    // Reads the stored password through a screen's scratch label: the value
    // as stored, then unscrambled; returns it trimmed. Throws when the file
    // cannot be read or the value is not hexadecimal.
    static QString leggiMemorizzata(QLabel *memoria);

    // The login's check of a typed password, for every screen that asks for
    // it again: a wrong password and an unreadable password file are
    // reported with the login's own messages (over `padre`).
    enum class Verifica { Giusta, Errata, Illeggibile };
    static Verifica verifica(QWidget *padre, QLabel *memoria, const QString &digitata);

    // Enter in a password field asks for the check when something is typed,
    // and is used up either way. True when e was such a key for campo.
    static bool invio(QObject *o, QEvent *e, const QLineEdit *campo, const std::function<void()> &conferma);

signals:
    void cambioPasswordRichiesto(); // btnCambiaPassword: the router shows the change screen

protected:
    void showEvent(QShowEvent *e) override;
    void reject() override {} // left only through its own buttons
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void txtPasswordChange();
};
