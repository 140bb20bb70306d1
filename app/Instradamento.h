#pragma once
// The program's router: the application-wide screens, each built the first
// time it is needed and then kept for the whole run, and the wiring of the
// hand-overs between them (login to main menu, sub-menus to their working
// screens, the password change back to the login).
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
void crea();      // declares the application-wide screens; builds the login
void creaTutti(); // the same, then builds every screen (tests that walk them all)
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
