#include "shell/Schermi.h"

#include "analyses/AnalisiCliniche.h"
#include "analyses/MenuAnalisi.h"
#include "patients/Clienti.h"
#include "reports/MenuReferti.h"
#include "reports/Referti.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Finestre.h"
#include "shell/Modale.h"
#include "shell/Password.h"
#include "summary/MenuRiepLavoro.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

namespace {
struct Istanze {
    QPointer<TfrmPassword> password;
    QPointer<TfrmAvvio> avvio;
    QPointer<TfrmCambiaPassword> cambiaPassword;
    QPointer<TfrmAnalisiCliniche> analisiCliniche;
    QPointer<TfrmClienti> clienti;
    QPointer<TfrmMenuAnalisi> menuAnalisi;
    QPointer<TfrmMenuRiepLavoro> menuRiepLavoro;
    QPointer<TfrmMenuReferti> menuReferti;
    QPointer<TfrmReferti> referti;
    bool terminato = false;
};
Istanze &ist()
{
    static Istanze i;
    return i;
}
} // namespace

namespace Schermi {

void crea()
{
    // The order of the screen table; dialogs that are only ever shown as
    // fresh modal instances are created when called.
    ist().terminato = false;
    ist().password = new TfrmPassword;
    ist().avvio = new TfrmAvvio;
    ist().cambiaPassword = new TfrmCambiaPassword;
    ist().analisiCliniche = new TfrmAnalisiCliniche;
    ist().clienti = new TfrmClienti;
    ist().menuAnalisi = new TfrmMenuAnalisi;
    ist().menuRiepLavoro = new TfrmMenuRiepLavoro;
    ist().menuReferti = new TfrmMenuReferti;
    ist().referti = new TfrmReferti;
}

void distruggi()
{
    delete ist().referti;
    delete ist().menuReferti;
    delete ist().menuRiepLavoro;
    delete ist().menuAnalisi;
    delete ist().clienti;
    delete ist().analisiCliniche;
    delete ist().cambiaPassword;
    delete ist().avvio;
    delete ist().password;
}

TfrmPassword *password() { return ist().password; }
TfrmAvvio *avvio() { return ist().avvio; }
TfrmCambiaPassword *cambiaPassword() { return ist().cambiaPassword; }
TfrmAnalisiCliniche *analisiCliniche() { return ist().analisiCliniche; }
TfrmClienti *clienti() { return ist().clienti; }
TfrmMenuAnalisi *menuAnalisi() { return ist().menuAnalisi; }
TfrmMenuRiepLavoro *menuRiepLavoro() { return ist().menuRiepLavoro; }
TfrmMenuReferti *menuReferti() { return ist().menuReferti; }
TfrmReferti *referti() { return ist().referti; }

void passa(QWidget *mostra, QWidget *nascondi)
{
    if (mostra) {
        if (mostra->isWindow() && mostra->property("principale").toBool()) {
            // Fill the screen even where no window manager honours "maximised".
            if (QScreen *s = mostra->screen() ? mostra->screen() : QGuiApplication::primaryScreen())
                mostra->setGeometry(s->availableGeometry());
            mostra->showMaximized();
        }
        else
            mostra->show();
        mostra->raise();
        mostra->activateWindow();
    }
    if (nascondi && nascondi != mostra)
        nascondi->hide();
}

void termina()
{
    ist().terminato = true;
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    QApplication::quit();
}

bool terminato() { return ist().terminato; }

void esegui(QDialog *d)
{
    if (d->property("principale").toBool()) {
        // A main window shown modally: it fills the screen.
        if (QScreen *s = QGuiApplication::primaryScreen())
            d->setGeometry(s->availableGeometry());
        d->setWindowState(Qt::WindowMaximized);
    } else {
        Finestre::centra(d, d->property("sulProprietario").toBool());
    }
    Modale::esegui(d);
}

} // namespace Schermi
