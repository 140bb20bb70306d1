/*
 * Builds paths into the attachment store and copies files into it. Every path comes from percorso,
 * so the nomeSicuro check guards both opening and copying.
 */
#include "patients/Allegati.h"

#include "storage/CartellaProgramma.h"
#include "storage/FileSicuro.h"

#include <QDir>
#include <QFile>

namespace Allegati {

QString cartella() { return CartellaProgramma::file(QStringLiteral("Documenti_Allegati")); }

bool nomeSicuro(QStringView nome)
{
    // Empty, "." and ".." are rejected first, then any name holding '/', '\\' or NUL. For example
    // "referto.pdf" passes but "..\\x" fails.
    if (nome.isEmpty() || nome == u"." || nome == u"..")
        return false;
    for (QChar c : nome)
        if (c == u'/' || c == u'\\' || c == u'\0')
            return false;
    return true;
}

QString percorso(const QString &nome)
{
    return nomeSicuro(nome) ? cartella() + QLatin1Char('/') + nome : QString();
}

bool copia(const QString &origine, const QString &nome)
{
    const QString destinazione = percorso(nome);
    if (destinazione.isEmpty() || !QDir().mkpath(cartella()))
        return false;
    QFile sorgente(origine);
    if (!sorgente.open(QIODevice::ReadOnly))
        return false;
    FileSicuro f(destinazione);
    if (!f.apri())
        return false;
    QByteArray blocco;
    // The file is read in 1 MiB blocks. read() returns empty both at the end and on an error, so
    // the two are told apart after the loop.
    while (!(blocco = sorgente.read(1 << 20)).isEmpty()) {
        if (!f.scrivi(blocco)) {
            f.annulla();
            return false;
        }
    }
    // A read error discards the temporary file, so a stored copy with the same name is never
    // replaced by a partial one.
    if (sorgente.error() != QFileDevice::NoError) {
        f.annulla();
        return false;
    }
    return f.conferma();
}

} // namespace Allegati
