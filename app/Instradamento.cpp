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
#include <QPointer>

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
};
Istanze &ist()
{
    static Istanze i;
    return i;
}

// The hand-overs between application-wide screens that only the router
// knows about.
void collega(Istanze &i)
{
    TfrmPassword *login = i.password;
    TfrmCambiaPassword *cambio = i.cambiaPassword;
    QObject::connect(login, &TfrmPassword::cambioPasswordRichiesto, cambio,
                     [login, cambio] { Schermi::passa(cambio, login); });
    QObject::connect(cambio, &TfrmCambiaPassword::chiusa, login, [login, cambio] {
        login->txtPassword->clear();
        login->lblMemory->clear();
        Schermi::passa(login, cambio);
        login->txtPassword->setFocus();
    });

    TfrmMenuAnalisi *menuAnalisi = i.menuAnalisi;
    TfrmAnalisiCliniche *analisi = i.analisiCliniche;
    QObject::connect(menuAnalisi, &TfrmMenuAnalisi::apriScheda, analisi,
                     [menuAnalisi, analisi](const QString &paziente, const QString &codFisc, const QString &file) {
                         analisi->txtPaziente->setText(paziente);
                         analisi->txtCodFisc->setText(codFisc);
                         analisi->lblFile->setText(file);
                         Schermi::passa(analisi, menuAnalisi);
                     });

    TfrmMenuReferti *menuReferti = i.menuReferti;
    TfrmReferti *referti = i.referti;
    QObject::connect(menuReferti, &TfrmMenuReferti::annoScelto, referti,
                     [referti](const QString &file, const QString &titolo) {
                         referti->lblFile->setText(file);
                         referti->setWindowTitle(titolo);
                     });
    QObject::connect(menuReferti, &TfrmMenuReferti::apriScheda, referti,
                     [menuReferti, referti] { Schermi::passa(referti, menuReferti); });
}
} // namespace

namespace Schermi {

void crea()
{
    // The order of the screen table; dialogs that are only ever shown as
    // fresh modal instances are created when called.
    riparti();
    Istanze &i = ist();
    i.password = new TfrmPassword;
    i.avvio = new TfrmAvvio;
    i.cambiaPassword = new TfrmCambiaPassword;
    i.analisiCliniche = new TfrmAnalisiCliniche;
    i.clienti = new TfrmClienti;
    i.menuAnalisi = new TfrmMenuAnalisi;
    i.menuRiepLavoro = new TfrmMenuRiepLavoro;
    i.menuReferti = new TfrmMenuReferti;
    i.referti = new TfrmReferti;
    for (QWidget *w : std::initializer_list<QWidget *>{i.password, i.avvio, i.cambiaPassword, i.analisiCliniche, i.clienti,
                                                       i.menuAnalisi, i.menuRiepLavoro, i.menuReferti, i.referti})
        registra(w);
    impostaMenuPrincipale(i.avvio);
    collega(i);
}

void distruggi()
{
    impostaMenuPrincipale(nullptr);
    dimenticaTutti();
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

} // namespace Schermi
