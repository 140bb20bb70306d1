#pragma once
// The program's router: the application-wide screens, created once at
// start-up in a fixed order, and the wiring of the hand-overs between them
// (login to main menu, sub-menus to their working screens, the password
// change back to the login).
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
}
