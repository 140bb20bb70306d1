#include "shell/Applicazione.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Applicazione::prepara(app);
    return Applicazione::esegui(app);
}
