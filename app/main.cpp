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
    Schermi::crea();
    Schermi::password()->show();
    Inattivita::avvia(ImpostazioniSicurezza::leggi().minutiBlocco);
    const int r = app.exec();
    Inattivita::ferma();
    Schermi::distruggi();
    return r;
}
