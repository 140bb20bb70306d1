/*
 * Implements the shared fixtures. CartellaProva points the program folder at its temporary
 * directory and turns recording on; on destruction it undoes the folder, the intercepts and the
 * fixed clock. SchermiProva prepares the application once, then builds the screens and destroys
 * them.
 */
#include "support/Supporto.h"

#include "shell/Applicazione.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "shell/OpenURL.h"
#include "app/Instradamento.h"
#include "shell/Schermi.h"
#include "storage/CartellaProgramma.h"
#include "storage/Orologio.h"

#include <QApplication>
#include <QFile>

namespace Supporto {

// m_dir is constructed before this body runs, so its path already exists when set as the program
// folder.
CartellaProva::CartellaProva()
{
    CartellaProgramma::imposta(m_dir.path());
    Messaggi::registra(true);
    TMisc::registra(true);
    Modale::annullaIntercettazioni();
}

CartellaProva::~CartellaProva()
{
    CartellaProgramma::imposta(QString());
    Modale::annullaIntercettazioni();
    // A null QDateTime goes to the clock, as the empty string goes to the folder above.
    Orologio::fissa(QDateTime());
}

QString CartellaProva::file(const QString &nome) const { return percorso() + nome; }

void CartellaProva::passwordIniziale() const
{
    scriviFile(file(QStringLiteral("unins000.dll")), "[Accesso]\r\nValore=6C6A7B87DE71C6F2F0801AC4D464\r\n");
}

void preparaApplicazione()
{
    // Static flag: prepara and completa run at most once per process, however many SchermiProva
    // are created.
    static bool fatto = false;
    if (fatto)
        return;
    fatto = true;
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    Applicazione::prepara(*app);
    Applicazione::completa(*app);
}

SchermiProva::SchermiProva()
{
    preparaApplicazione();
    Schermi::creaTutti();
}

SchermiProva::~SchermiProva() { Schermi::distruggi(); }

QByteArray leggiFile(const QString &percorso)
{
    QFile f(percorso);
    // An unopenable file yields an empty array, indistinguishable from an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void scriviFile(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    // If opening fails the bytes are dropped silently.
    if (f.open(QIODevice::WriteOnly))
        f.write(byte);
}

} // namespace Supporto
