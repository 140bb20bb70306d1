// Start-up time: preparing the application (translations, fonts, formats),
// creating the application-wide screens and showing the login, beside the
// time to create one empty top-level widget in the same run.
#include "shell/Applicazione.h"
#include "shell/Password.h"
#include "app/Instradamento.h"
#include "shell/Schermi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer t;
    t.start();
    QApplication app(argc, argv);
    const double tApp = t.nsecsElapsed() / 1e6;

    t.restart();
    {
        QWidget vuoto;
        vuoto.show();
        QApplication::processEvents();
    }
    const double tBase = t.nsecsElapsed() / 1e6;

    t.restart();
    Applicazione::prepara(app);
    const double tPrepara = t.nsecsElapsed() / 1e6;

    t.restart();
    Schermi::crea();
    const double tSchermi = t.nsecsElapsed() / 1e6;

    t.restart();
    Schermi::password()->show();
    QApplication::processEvents();
    const double tLogin = t.nsecsElapsed() / 1e6;

    std::printf("QApplication:                      %8.1f ms\n", tApp);
    std::printf("baseline, one empty window shown:  %8.1f ms\n", tBase);
    std::printf("translations, fonts, formats:      %8.1f ms\n", tPrepara);
    std::printf("application-wide screens created:  %8.1f ms\n", tSchermi);
    std::printf("login shown and painted:           %8.1f ms\n", tLogin);
    std::printf("total to the login:                %8.1f ms\n", tApp + tPrepara + tSchermi + tLogin);
    Schermi::distruggi();
    return 0;
}
