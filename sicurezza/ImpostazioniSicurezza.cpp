/*
 * Reads and writes the three safety keys of [Sicurezza] in Lindavel.ini in the program folder
 * through FileIni, and turns the stored folder into the path the backups go to. leggi starts from
 * the struct's defaults and keeps each of them when the file cannot be loaded or a value is
 * unusable.
 */
#include "sicurezza/ImpostazioniSicurezza.h"

#include "storage/CartellaProgramma.h"
#include "storage/Ini.h"

#include <QDir>

namespace {
const QString sezione = QStringLiteral("Sicurezza");
const QString chiaveCartella = QStringLiteral("Cartella");
const QString chiaveCopie = QStringLiteral("Copie");
const QString chiaveBlocco = QStringLiteral("MinutiBlocco");

QString fileIni() { return CartellaProgramma::file(QStringLiteral("Lindavel.ini")); }

// A missing, non-numeric or out-of-range text gives the default: for copie, "0" or "abc" becomes
// 10, while "25" stays 25.
int intero(const QString &testo, int predefinito, int minimo, int massimo)
{
    bool ok = false;
    const int v = testo.toInt(&ok);
    return ok && v >= minimo && v <= massimo ? v : predefinito;
}
} // namespace

QString ImpostazioniSicurezza::cartellaPredefinita()
{
    return CartellaProgramma::file(QStringLiteral("Copie_di_sicurezza"));
}

QString ImpostazioniSicurezza::cartellaEffettiva() const
{
    const QString c = cartella.trimmed();
    if (c.isEmpty())
        return cartellaPredefinita();
    // A relative folder is taken from the program folder.
    return QDir::cleanPath(QDir(CartellaProgramma::percorso()).absoluteFilePath(c));
}

ImpostazioniSicurezza ImpostazioniSicurezza::leggi()
{
    FileIni ini;
    ImpostazioniSicurezza s;
    if (!ini.carica(fileIni()))
        return s;
    s.cartella = ini.leggi(sezione, chiaveCartella);
    s.copie = intero(ini.leggi(sezione, chiaveCopie), 10, 1, 9999);
    // Unlike copie, 0 is accepted here, since 0 turns the lock off.
    s.minutiBlocco = intero(ini.leggi(sezione, chiaveBlocco), 10, 0, 9999);
    return s;
}

bool ImpostazioniSicurezza::scrivi() const
{
    // The file is loaded first so that only these keys change; when it cannot be loaded nothing is
    // written and the result is false.
    FileIni ini;
    if (!ini.carica(fileIni()))
        return false;
    ini.scrivi(sezione, chiaveCartella, cartella.trimmed());
    ini.scrivi(sezione, chiaveCopie, QString::number(copie));
    ini.scrivi(sezione, chiaveBlocco, QString::number(minutiBlocco));
    return ini.salva(fileIni());
}
