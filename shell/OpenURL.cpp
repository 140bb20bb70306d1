/*
 * Open strips the outer quotes, chooses between an address and a local path, and passes the result
 * to QDesktopServices. While recording, the raw arguments are logged instead.
 */
#include "shell/OpenURL.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

namespace {
bool &registrando()
{
    static bool r = false;
    return r;
}
} // namespace

QStringList &TMisc::aperti()
{
    static QStringList a;
    return a;
}

void TMisc::registra(bool attivo)
{
    registrando() = attivo;
    aperti().clear();
}

QString TMisc::bersaglio(const QString &sCommand)
{
    QString s = sCommand.trimmed();
    if (s.size() >= 2 && s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"')))
        s = s.mid(1, s.size() - 2);
    return s;
}

void TMisc::Open(const QString &sCommand)
{
    if (registrando()) {
        aperti().append(sCommand);
        return;
    }
    const QString s = bersaglio(sCommand);
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    // The scheme needs at least two characters before the colon, so "C:\dati" opens as a local
    // file while "mailto:..." opens as an address.
    const bool indirizzo = schema.match(s).hasMatch() && !s.startsWith(QLatin1Char('/'));
    const QUrl url = indirizzo ? QUrl(s, QUrl::TolerantMode) : QUrl::fromLocalFile(s);
    QDesktopServices::openUrl(url);
}
