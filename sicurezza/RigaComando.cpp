#include "sicurezza/RigaComando.h"

#include "sicurezza/CopiaSicurezza.h"
#include "sicurezza/ImpostazioniSicurezza.h"
#include "storage/CartellaProgramma.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstring>

namespace {
void scrivi(std::FILE *f, QString testo)
{
    testo.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    std::fprintf(f, "%s\n", testo.toLocal8Bit().constData());
}
} // namespace

namespace RigaComando {

bool gestisci(int argc, char *argv[], int &codice)
{
    if (argc < 2 || std::strcmp(argv[1], "--backup") != 0)
        return false;
    QCoreApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    if (argomenti.size() > 3) {
        scrivi(stderr, QStringLiteral("Uso: morvanti --backup [CARTELLA]"));
        codice = 2;
        return true;
    }
    const ImpostazioniSicurezza impostazioni = ImpostazioniSicurezza::leggi();
    const QString cartella = argomenti.size() == 3 ? QDir::current().absoluteFilePath(argomenti.at(2))
                                                   : impostazioni.cartellaEffettiva();
    const CopiaSicurezza::Esito e =
        CopiaSicurezza::crea(CartellaProgramma::percorso(), cartella, impostazioni.copie);
    if (e.riuscita) {
        scrivi(stdout, QStringLiteral("Copia di sicurezza creata e verificata: ") + QDir::toNativeSeparators(e.file));
        codice = 0;
    } else {
        scrivi(stderr, e.messaggio);
        codice = 1;
    }
    return true;
}

} // namespace RigaComando
