#pragma once
// Common frame of the application screens (maximised main windows):
// closing one runs its close step, which by default brings back the main
// menu.
#include <QWidget>

class FinestraBase : public QWidget
{
    Q_OBJECT
public:
    FinestraBase(QWidget *parent, const QString &classe, const QString &titolo);
    // Closes the screen as the window's close button does.
    void chiudi() { close(); }

protected:
    // The on-close step; the default shows the main menu and hides this screen.
    virtual void FormClose();
    void closeEvent(QCloseEvent *e) override;
};
