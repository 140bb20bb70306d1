#pragma once
// Shared test fixtures: a temporary program folder, the recording seams,
// and the application-wide screens built as at start-up.
#include "app/Instradamento.h" // the screen table: Schermi::clienti() and the others
#include <QString>
#include <QTemporaryDir>

namespace Supporto {

// Moves the program folder into a fresh temporary folder for the life of
// the object and turns on the recording of message boxes and shell opens.
class CartellaProva
{
public:
    CartellaProva();
    ~CartellaProva();
    QString file(const QString &nome) const;
    QString percorso() const { return m_dir.path() + QLatin1Char('/'); }
    // Writes the password file holding the initial password.
    void passwordIniziale() const;

private:
    QTemporaryDir m_dir;
};

// Prepares fonts, formats and translations once, as the program does.
void preparaApplicazione();

// Creates the application-wide screens; destroys them at scope end.
class SchermiProva
{
public:
    SchermiProva();
    ~SchermiProva();
};

QByteArray leggiFile(const QString &percorso);
void scriviFile(const QString &percorso, const QByteArray &byte);

} // namespace Supporto
