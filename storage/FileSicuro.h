#pragma once
// Files rewritten whole (password, settings, lists, exports, documents) are
// written to a temporary file in the same folder, flushed to disk and then
// renamed over the old one: a failure leaves the previous file intact.
#include <QByteArray>
#include <QSaveFile>
#include <QString>

class FileSicuro
{
public:
    explicit FileSicuro(const QString &percorso);
    bool apri();                          // false when the temporary cannot be created
    bool scrivi(QByteArrayView byte);     // false on a write error
    bool conferma();                      // flush, sync, rename; false on failure
    void annulla();                       // drop the temporary, keep the old file
    QIODevice &dispositivo() { return m_file; }

    // The whole round trip for one buffer.
    static bool scriviTutto(const QString &percorso, QByteArrayView byte);

    // Test seam: the next conferma() fails as a full disk would, after the
    // data was written to the temporary file.
    static void guastoProssimaConferma(bool attivo);

private:
    QSaveFile m_file;
};
