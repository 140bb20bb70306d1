#include "app/Instradamento.h"
#include "shell/Applicazione.h"
#include "shell/Password.h"
#include "sicurezza/ImpostazioniSicurezza.h"
#include "sicurezza/Inattivita.h"
#include "sicurezza/RigaComando.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    int codice = 0;
    if (RigaComando::gestisci(argc, argv, codice))
        return codice;
    QApplication app(argc, argv);
    Applicazione::prepara(app);
    // The login first: every other screen is built when first needed, and
    // what only they use is loaded once the login is on screen.
    Schermi::crea();
    TfrmPassword *login = Schermi::password();
    Applicazione::dopoIlPrimoDisegno(login, [&app] {
        Applicazione::completa(app);
        Inattivita::avvia(ImpostazioniSicurezza::leggi().minutiBlocco);
    });
    login->show();
    const int r = app.exec();
    Inattivita::ferma();
    Schermi::distruggi();
    return r;
}
