// Writes the program's icon, drawn by our own artwork code, as PNG files for
// the desktop menu: FOLDER/48x48/apps/morvanti.png, 128x128 and 256x256.
// Needs no display (run it with QT_QPA_PLATFORM=offscreen).
#include "shell/Pitture.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    if (argomenti.size() != 2) {
        std::fprintf(stderr, "Uso: morvanti_icone CARTELLA\n");
        return 2;
    }
    const QString radice = argomenti.at(1);
    for (const int lato : {48, 128, 256}) {
        const QString cartella = QStringLiteral("%1/%2x%2/apps").arg(radice).arg(lato);
        const QString file = cartella + QStringLiteral("/morvanti.png");
        if (!QDir().mkpath(cartella) || !Pitture::icona(Pitture::Icona::Prodotto, lato).save(file, "PNG")) {
            std::fprintf(stderr, "Impossibile scrivere %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
