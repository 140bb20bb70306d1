/*
 * Runs the executable's modes that need no display: gestisci picks a handler from the first
 * argument, builds a QCoreApplication and hands back that handler's exit code. app.arguments()
 * holds the program and the mode before any folder, so an optional folder gives three arguments.
 * Each handler checks that count first, reads the safety settings where it needs them and reports
 * on stdout or stderr through scrivi.
 */
#include "sicurezza/RigaComando.h"

#include "sicurezza/CopiaSicurezza.h"
#include "sicurezza/ImpostazioniSicurezza.h"
#include "sicurezza/Importazione.h"
#include "sicurezza/VerificaArchivi.h"
#include "storage/CartellaProgramma.h"
#include "storage/Testo.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstring>

namespace {
// Texts built with "\r\n" for the dialogs become plain newlines in the local 8-bit encoding; the
// flush makes the prompt appear before fgets waits for the answer.
void scrivi(std::FILE *f, QString testo, bool aCapo = true)
{
    testo.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    std::fprintf(f, aCapo ? "%s\n" : "%s", testo.toLocal8Bit().constData());
    std::fflush(f);
}

// A folder given on the command line is taken from the current directory, not from the program
// folder as cartellaEffettiva does.
QString assoluta(const QString &cartella) { return QDir::current().absoluteFilePath(cartella); }

int copia(const QStringList &argomenti)
{
    if (argomenti.size() > 3) {
        scrivi(stderr, QStringLiteral("Uso: morvanti --backup [CARTELLA]"));
        return 2;
    }
    const ImpostazioniSicurezza impostazioni = ImpostazioniSicurezza::leggi();
    const QString cartella = argomenti.size() == 3 ? assoluta(argomenti.at(2)) : impostazioni.cartellaEffettiva();
    // The number of copies kept always comes from the settings, even when another folder is given.
    const CopiaSicurezza::Esito e = CopiaSicurezza::crea(CartellaProgramma::percorso(), cartella, impostazioni.copie);
    if (!e.riuscita) {
        scrivi(stderr, e.messaggio);
        return 1;
    }
    scrivi(stdout, QStringLiteral("Copia di sicurezza creata e verificata: ") + QDir::toNativeSeparators(e.file));
    return 0;
}

// The report on the terminal, and where its file went.
void mostra(const VerificaArchivi::Rapporto &r, const QString &file, const QString &cartella)
{
    scrivi(stdout, r.testo());
    if (!file.isEmpty())
        scrivi(stdout, QStringLiteral("Il rapporto è stato salvato nel file ") + QDir::toNativeSeparators(file));
    else
        scrivi(stderr, QStringLiteral("Il rapporto non può essere salvato nella cartella ")
                           + QDir::toNativeSeparators(cartella));
}

int verifica(const QStringList &argomenti)
{
    if (argomenti.size() > 3) {
        scrivi(stderr, QStringLiteral("Uso: morvanti --verifica [CARTELLA]"));
        return 2;
    }
    // The folder checked defaults to the program folder, but the report file always goes to the
    // backup folder of the settings.
    const QString cartella = argomenti.size() == 3 ? assoluta(argomenti.at(2)) : CartellaProgramma::percorso();
    const VerificaArchivi::Rapporto r = VerificaArchivi::verifica(cartella);
    const QString destinazione = ImpostazioniSicurezza::leggi().cartellaEffettiva();
    mostra(r, VerificaArchivi::salva(r, destinazione), destinazione);
    // The exit status is the report's own code: a report that cannot be saved is only announced on
    // stderr.
    return r.codice();
}

bool conferma()
{
    scrivi(stdout, QStringLiteral("Sostituire i dati attuali con quelli importati? Scrivere s e premere Invio per "
                                  "procedere: "), false);
    // At most 63 characters are read; end of input or a read error counts as a refusal.
    char riga[64] = {};
    if (!std::fgets(riga, sizeof riga, stdin))
        return false;
    const QString r = Testo::minuscoloAZ(Testo::trim(QString::fromLocal8Bit(riga)));
    // After trimming and lowering, only "s", "si" and "sì" confirm; any other answer cancels the
    // import.
    return r == QLatin1String("s") || r == QLatin1String("si") || r == QStringLiteral("sì");
}

int importa(const QStringList &argomenti)
{
    // Here the folder is required, so exactly three arguments are accepted.
    if (argomenti.size() != 3) {
        scrivi(stderr, QStringLiteral("Uso: morvanti --importa CARTELLA"));
        return 2;
    }
    const Importazione::Piano piano = Importazione::prepara(assoluta(argomenti.at(2)));
    if (!piano.valido()) {
        scrivi(stderr, piano.errore + QStringLiteral("\r\nNessun file è stato modificato."));
        return 1;
    }
    scrivi(stdout, Importazione::avvertenze(piano) + QStringLiteral("\r\n"));
    // The question comes only when the plan found data already in place; otherwise the import
    // starts without asking.
    if (piano.datiPresenti && !conferma()) {
        scrivi(stdout, QStringLiteral("Importazione annullata: nessun file è stato modificato."));
        return 1;
    }
    const ImpostazioniSicurezza impostazioni = ImpostazioniSicurezza::leggi();
    const Importazione::Esito e = Importazione::importa(piano, impostazioni);
    if (!e.riuscita) {
        scrivi(stderr, e.messaggio);
        return 1;
    }
    QString testo = QStringLiteral("Importazione completata.");
    if (!e.copia.isEmpty())
        testo += QStringLiteral("\r\nCopia di sicurezza dei dati precedenti: ") + QDir::toNativeSeparators(e.copia);
    if (!e.sostituiti.isEmpty())
        testo += QStringLiteral("\r\nI dati sostituiti sono conservati nella cartella ")
                 + QDir::toNativeSeparators(e.sostituiti);
    scrivi(stdout, testo + QStringLiteral("\r\n"));
    mostra(e.rapporto, e.fileRapporto, impostazioni.cartellaEffettiva());
    return 0;
}
} // namespace

namespace RigaComando {

bool gestisci(int argc, char *argv[], int &codice)
{
    if (argc < 2)
        return false;
    // An unknown first argument returns false before any application object exists, leaving the
    // windowed program free to build its own.
    int (*modo)(const QStringList &) = nullptr;
    if (std::strcmp(argv[1], "--backup") == 0)
        modo = copia;
    else if (std::strcmp(argv[1], "--verifica") == 0)
        modo = verifica;
    else if (std::strcmp(argv[1], "--importa") == 0)
        modo = importa;
    else
        return false;
    QCoreApplication app(argc, argv);
    codice = modo(app.arguments());
    return true;
}

} // namespace RigaComando
