#include "app/Instradamento.h"
#include "shell/Applicazione.h"
#include "shell/Password.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Applicazione::prepara(app);
    Schermi::crea();
    Schermi::password()->show();
    const int r = app.exec();
    Schermi::distruggi();
    return r;
}
