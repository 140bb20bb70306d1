#pragma once
// The application-wide screens, created once at start-up in a fixed order,
// and the routing operations between them.
#include <QPointer>

class QWidget;
class QDialog;
class TfrmPassword;
class TfrmAvvio;
class TfrmCambiaPassword;
class TfrmAnalisiCliniche;
class TfrmClienti;
class TfrmMenuAnalisi;
class TfrmMenuRiepLavoro;
class TfrmMenuReferti;
class TfrmReferti;

namespace Schermi {
void crea();       // application-wide instances, in the program's order
void distruggi();
TfrmPassword *password();
TfrmAvvio *avvio();
TfrmCambiaPassword *cambiaPassword();
TfrmAnalisiCliniche *analisiCliniche();
TfrmClienti *clienti();
TfrmMenuAnalisi *menuAnalisi();
TfrmMenuRiepLavoro *menuRiepLavoro();
TfrmMenuReferti *menuReferti();
TfrmReferti *referti();

// Show X, then hide Y.
void passa(QWidget *mostra, QWidget *nascondi);
// Stops the event loop; every window disappears.
void termina();
bool terminato();

// A fresh modal instance of T owned by the caller: prepared, run, destroyed.
template <typename T, typename F>
void modale(QWidget *proprietario, F &&prepara);
template <typename T>
void modale(QWidget *proprietario) { modale<T>(proprietario, [](T *) {}); }
void esegui(QDialog *d);
}

template <typename T, typename F>
void Schermi::modale(QWidget *proprietario, F &&prepara)
{
    auto *d = new T(proprietario);
    prepara(d);
    esegui(d);
    delete d;
}
