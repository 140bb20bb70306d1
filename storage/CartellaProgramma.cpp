/*
 * Gives the program folder, the executable's directory or a test override set by imposta(), always
 * ending in '/', and builds data-file paths by appending a name to it.
 */
#include "storage/CartellaProgramma.h"

#include <QCoreApplication>

namespace {
QString &sostituta()
{
    static QString s;
    return s;
}
QString conBarra(QString s)
{
    if (!s.endsWith(QLatin1Char('/')))
        s += QLatin1Char('/');
    return s;
}
} // namespace

namespace CartellaProgramma {

QString percorso()
{
    if (!sostituta().isEmpty())
        return sostituta();
    // Worked out on the first call that finds no override and kept from then on.
    static const QString propria = conBarra(QCoreApplication::applicationDirPath());
    return propria;
}

QString file(const QString &nome) { return percorso() + nome; }

void imposta(const QString &cartella)
{
    sostituta() = cartella.isEmpty() ? QString() : conBarra(cartella);
}

} // namespace CartellaProgramma
