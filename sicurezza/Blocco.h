#pragma once
// The lock screen: covers the program's windows after a spell without input
// and asks for the access password, checked as the login checks it. It
// closes nothing: behind it every window stays as it was left.
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmBlocco : public QWidget
{
    Q_OBJECT
public:
    // `minuti`: the idle minutes after which the lock fell, for its notice.
    explicit TfrmBlocco(int minuti, QWidget *parent = nullptr);

    QLineEdit *txtPassword;
    QFrame *effPassword;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    QLabel *lblMemory;

    void cmdOKClick();
    void cmdEsciClick();

signals:
    void sbloccato(); // the right password was given
    void uscita();    // the user chose to end the program

protected:
    void closeEvent(QCloseEvent *e) override; // only the password or Esci leave it
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void aggiornaOK();
};

// The plain cover of the other screens while the program is locked.
class CoperturaBlocco : public QWidget
{
    Q_OBJECT
public:
    explicit CoperturaBlocco(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
};
