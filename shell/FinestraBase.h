#pragma once
// Common frame of the application screens (maximised main windows):
// closing one runs its close step, which by default brings back the main
// menu, or the screen it was opened from (cedi).
#include <QPointer>
#include <QWidget>

class FinestraBase : public QWidget
{
    Q_OBJECT
public:
    FinestraBase(QWidget *parent, const QString &classe, const QString &titolo);
    // Closes the screen as the window's close button does.
    void chiudi() { close(); }
    // Shows the other screen in place of this one. Closing it brings this
    // screen back as it was left, instead of the main menu; its on-show
    // step then sees ripresa() and keeps what it shows.
    void cedi(FinestraBase *altra);

protected:
    // The on-close step; the default shows the main menu (or the screen
    // this one was opened from) and hides this screen.
    virtual void FormClose();
    void closeEvent(QCloseEvent *e) override;
    // True while the screen is shown again by the close of a screen it gave way to.
    bool ripresa() const { return m_ripresa; }

private:
    QPointer<FinestraBase> m_ritorno;
    bool m_ripresa = false;
};
