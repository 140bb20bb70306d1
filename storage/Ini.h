#pragma once
// INI files in the Windows text form, in Windows-1252. Section and key names
// match without regard to the case of A-Z; writing a value changes only the
// line of that key (or adds it) and keeps every other line as it was.
#include <QString>
#include <QStringList>

class FileIni
{
public:
    // Reads the file; a missing file is an empty one. False on a read error.
    bool carica(const QString &percorso);
    void caricaTesto(const QByteArray &byte);
    // Value of the key with blanks around it removed and one pair of
    // enclosing quotes dropped; empty when section or key are missing.
    QString leggi(const QString &sezione, const QString &chiave) const;
    void scrivi(const QString &sezione, const QString &chiave, const QString &valore);
    QByteArray byte() const;
    // Rewrites the whole file safely (temporary file, then rename).
    bool salva(const QString &percorso) const;

private:
    struct Riga {
        QString testo;     // without line end
        QString fine;      // "\r\n", "\n" or empty for a last line without end
    };
    int trovaSezione(const QString &sezione) const;
    int trovaChiave(int sezione, const QString &chiave) const;
    QList<Riga> m_righe;
};

namespace Ini {
// One-shot helpers: read a key (empty default) and write a key.
QString leggi(const QString &percorso, const QString &sezione, const QString &chiave);
bool scrivi(const QString &percorso, const QString &sezione, const QString &chiave,
            const QString &valore);
}
