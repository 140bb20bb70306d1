#include "app/Instradamento.h"
#include "shell/Applicazione.h"
#include "shell/Password.h"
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
    const int r = app.exec();
    Schermi::distruggi();
    return r;
}
