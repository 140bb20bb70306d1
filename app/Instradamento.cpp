#include "app/Instradamento.h"

#include "analyses/AnalisiCliniche.h"
#include "analyses/MenuAnalisi.h"
#include "app/Avvio.h"
#include "patients/Clienti.h"
#include "reports/MenuReferti.h"
#include "reports/Referti.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"
#include "shell/Schermi.h"
#include "summary/MenuRiepLavoro.h"

#include <QLabel>
#include <QLineEdit>

namespace {
// The hand-overs between application-wide screens that only the router
// knows about. Each is wired when its sender is built and finds its
// receiver when it happens, so building one screen never builds another.
void collegaLogin(TfrmPassword *login)
{
    QObject::connect(login, &TfrmPassword::cambioPasswordRichiesto, login,
                     [login] { Schermi::passa(Schermi::cambiaPassword(), login); });
}

void collegaCambioPassword(TfrmCambiaPassword *cambio)
{
    QObject::connect(cambio, &TfrmCambiaPassword::chiusa, cambio, [cambio] {
        TfrmPassword *login = Schermi::password();
        login->txtPassword->clear();
        login->lblMemory->clear();
        Schermi::passa(login, cambio);
        login->txtPassword->setFocus();
    });
}

void collegaMenuAnalisi(TfrmMenuAnalisi *menuAnalisi)
{
    QObject::connect(menuAnalisi, &TfrmMenuAnalisi::apriScheda, menuAnalisi,
                     [menuAnalisi](const QString &paziente, const QString &codFisc, const QString &file) {
                         TfrmAnalisiCliniche *analisi = Schermi::analisiCliniche();
                         analisi->txtPaziente->setText(paziente);
                         analisi->txtCodFisc->setText(codFisc);
                         analisi->lblFile->setText(file);
                         Schermi::passa(analisi, menuAnalisi);
                     });
}

void collegaMenuReferti(TfrmMenuReferti *menuReferti)
{
    QObject::connect(menuReferti, &TfrmMenuReferti::annoScelto, menuReferti,
                     [](const QString &file, const QString &titolo) {
                         TfrmReferti *referti = Schermi::referti();
                         referti->lblFile->setText(file);
                         referti->setWindowTitle(titolo);
                     });
    QObject::connect(menuReferti, &TfrmMenuReferti::apriScheda, menuReferti,
                     [menuReferti] { Schermi::passa(Schermi::referti(), menuReferti); });
}
} // namespace

namespace Schermi {

void crea()
{
    // The application-wide screens, in the order of the program's screen
    // table. Only the login is built now; every other one is built the
    // first time it is shown or written into, and then lives for the whole
    // run, keeping its field contents while hidden. A new application-wide
    // screen joins here with one line. Dialogs that are only ever shown as
    // fresh modal instances are created when called.
    riparti();
    dichiara<TfrmPassword>(collegaLogin);
    dichiara<TfrmAvvio>();
    dichiara<TfrmCambiaPassword>(collegaCambioPassword);
    dichiara<TfrmAnalisiCliniche>();
    dichiara<TfrmClienti>();
    dichiara<TfrmMenuAnalisi>(collegaMenuAnalisi);
    dichiara<TfrmMenuRiepLavoro>();
    dichiara<TfrmMenuReferti>(collegaMenuReferti);
    dichiara<TfrmReferti>();
    impostaMenuPrincipale(&TfrmAvvio::staticMetaObject);
    password();
}

void creaTutti()
{
    crea();
    costruisciTutti();
}

void distruggi() { dimenticaTutti(); }

TfrmPassword *password() { return istanza<TfrmPassword>(); }
TfrmAvvio *avvio() { return istanza<TfrmAvvio>(); }
TfrmCambiaPassword *cambiaPassword() { return istanza<TfrmCambiaPassword>(); }
TfrmAnalisiCliniche *analisiCliniche() { return istanza<TfrmAnalisiCliniche>(); }
TfrmClienti *clienti() { return istanza<TfrmClienti>(); }
TfrmMenuAnalisi *menuAnalisi() { return istanza<TfrmMenuAnalisi>(); }
TfrmMenuRiepLavoro *menuRiepLavoro() { return istanza<TfrmMenuRiepLavoro>(); }
TfrmMenuReferti *menuReferti() { return istanza<TfrmMenuReferti>(); }
TfrmReferti *referti() { return istanza<TfrmReferti>(); }

} // namespace Schermi
