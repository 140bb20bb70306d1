#pragma once
// Common frame of the program's dialogs: window kind, title, the optional
// caller-tag label and a body layout.
#include <QDialog>

class QLabel;
class QPushButton;
class QVBoxLayout;

class DialogoBase : public QDialog
{
    Q_OBJECT
public:
    DialogoBase(QWidget *parent, const QString &classe, const QString &titolo, bool sulProprietario,
                bool conMemoria);
    QLabel *lblMemory = nullptr;

protected:
    // A closing button at the bottom right; it closes the dialog, and Esc
    // and the window manager's close press it.
    QPushButton *chiusura(const QString &nome, const QString &testo);
    QVBoxLayout *corpo;
};
