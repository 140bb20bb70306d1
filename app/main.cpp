#include "shell/Applicazione.h"
#include "sicurezza/RigaComando.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    int codice = 0;
    if (RigaComando::gestisci(argc, argv, codice))
        return codice;
    QApplication app(argc, argv);
    Applicazione::prepara(app);
    return Applicazione::esegui(app);
}
