#include "sicurezza/Inattivita.h"

#include "sicurezza/Blocco.h"
#include "sicurezza/CopiaGuidata.h"
#include "sicurezza/Oscuramento.h"
#include "shell/FinestraBase.h"
#include "shell/Schermi.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <time.h>

namespace {

class Sorvegliante : public QObject
{
public:
    Sorvegliante()
    {
        m_ultimo = ora();
        connect(&m_timer, &QTimer::timeout, this, &Sorvegliante::controlla);
        OperazioneLunga::alCambio([this] { m_ultimo = ora(); });
    }

    void avvia(int minuti)
    {
        m_minuti = minuti;
        if (!m_attivo) {
            m_attivo = true;
            qApp->installEventFilter(this);
        }
        // Started after the login already gave way to the main menu.
        QWidget *menu = Schermi::menuPrincipaleCostruito();
        m_armato = m_armato || (menu && menu->isVisible());
        m_ultimo = ora();
        m_timer.start(m_intervallo);
    }

    void ferma()
    {
        sblocca(false);
        m_timer.stop();
        if (m_attivo)
            qApp->removeEventFilter(this);
        m_attivo = false;
        m_armato = false;
    }

    // Milliseconds of a clock that keeps counting while the computer sleeps:
    // a machine left to sleep at the reception wakes up locked.
    qint64 ora() const
    {
        timespec t{};
        clock_gettime(CLOCK_BOOTTIME, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000 + m_spostamento;
    }

    int m_minuti = 10;
    int m_intervallo = 1000;
    qint64 m_spostamento = 0;
    qint64 m_ultimo = 0;
    QTimer m_timer;
    QPointer<TfrmBlocco> m_blocco;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TabletPress:
        case QEvent::InputMethod:
            m_ultimo = ora();
            break;
        case QEvent::WindowActivate:
            // A covered window brought forward by the window manager (its
            // task bar entry, Alt+Tab) goes back under the lock at once.
            if (m_blocco && o->isWidgetType() && Oscuramento::coperta(static_cast<QWidget *>(o)))
                QTimer::singleShot(0, this, &Sorvegliante::riportaSopra);
            break;
        case QEvent::Show:
            // The lock guards the work behind the login, never the login itself.
            if (!m_armato && o->isWidgetType() && o == Schermi::menuPrincipaleCostruito())
                m_armato = true;
            break;
        default:
            break;
        }
        return false;
    }

private:
    void controlla()
    {
        if (!m_armato || m_blocco || OperazioneLunga::inCorso() > 0 || m_minuti <= 0 || Schermi::terminato())
            return;
        if (ora() - m_ultimo >= qint64(m_minuti) * 60000)
            blocca();
    }

    void blocca()
    {
        m_finestra = QApplication::activeWindow();
        m_fuoco = QApplication::focusWidget();
        QScreen *principale = m_finestra && m_finestra->screen() ? m_finestra->screen() : QGuiApplication::primaryScreen();
        // Everything on screen now is covered, for accessibility clients too.
        QList<QPointer<QWidget>> coperte;
        for (QWidget *w : QApplication::topLevelWidgets())
            coperte.append(w);
        Oscuramento::copri(coperte);
        // The other screens first: the one with the password is the last
        // modal window shown, the one that takes the input.
        for (QScreen *s : QGuiApplication::screens()) {
            if (s == principale)
                continue;
            auto *c = new CoperturaBlocco;
            c->setScreen(s);
            c->setGeometry(s->geometry());
            c->showFullScreen();
            m_coperture.append(c);
        }
        m_blocco = new TfrmBlocco(m_minuti);
        connect(m_blocco, &TfrmBlocco::sbloccato, this, [this] { sblocca(true); });
        connect(m_blocco, &TfrmBlocco::uscita, this, [this] {
            sblocca(false);
            chiudiSchermi();
            // The same way out as the main menu's: the closing backup when
            // the last one is more than a day old.
            CopiaGuidata::allaChiusura(nullptr);
            Schermi::termina();
        });
        if (principale) {
            m_blocco->setScreen(principale);
            m_blocco->setGeometry(principale->geometry());
        }
        m_blocco->showFullScreen();
        m_blocco->raise();
        m_blocco->activateWindow();
        m_blocco->txtPassword->setFocus();
    }

    void riportaSopra()
    {
        if (!m_blocco)
            return;
        for (QPointer<QWidget> &c : m_coperture)
            if (c)
                c->raise();
        m_blocco->raise();
        m_blocco->activateWindow();
    }

    // The end of the program from the lock: each application screen on view
    // closes through its own close step (the report card keeps the office
    // header as on every close); the rest of what was typed is dropped, as
    // closing that screen drops it.
    static void chiudiSchermi()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *s = qobject_cast<FinestraBase *>(w); s && s->isVisible())
                s->chiudi();
    }

    void sblocca(bool riprendi)
    {
        for (QPointer<QWidget> &c : m_coperture)
            if (c) {
                c->hide();
                c->deleteLater();
            }
        m_coperture.clear();
        if (m_blocco) {
            m_blocco->hide();
            m_blocco->deleteLater();
            m_blocco = nullptr;
        }
        Oscuramento::scopri();
        m_ultimo = ora();
        if (!riprendi)
            return;
        // Back exactly where the user was: the same window, the same field.
        if (m_finestra && m_finestra->isVisible()) {
            m_finestra->raise();
            m_finestra->activateWindow();
            QApplication::setActiveWindow(m_finestra);
        }
        if (m_fuoco && m_fuoco->isVisible())
            m_fuoco->setFocus(Qt::OtherFocusReason);
    }

    bool m_attivo = false;
    bool m_armato = false;
    QPointer<QWidget> m_finestra;
    QPointer<QWidget> m_fuoco;
    QList<QPointer<QWidget>> m_coperture;
};

Sorvegliante &sorvegliante()
{
    static Sorvegliante *s = new Sorvegliante; // lives as long as the process
    return *s;
}

} // namespace

namespace Inattivita {

void avvia(int minuti) { sorvegliante().avvia(minuti); }
void ferma() { sorvegliante().ferma(); }
void impostaMinuti(int minuti) { sorvegliante().m_minuti = minuti; }
bool bloccato() { return sorvegliante().m_blocco; }
TfrmBlocco *schermata() { return sorvegliante().m_blocco; }

void spostaOrologio(qint64 millisecondi) { sorvegliante().m_spostamento += millisecondi; }

void intervalloControllo(int millisecondi)
{
    Sorvegliante &s = sorvegliante();
    s.m_intervallo = millisecondi > 0 ? millisecondi : 1000;
    if (s.m_timer.isActive())
        s.m_timer.start(s.m_intervallo);
}

} // namespace Inattivita
