#pragma once
// Files rewritten whole (password, settings, lists, exports, documents) are
// written to a temporary file in the same folder, flushed to disk and then
// renamed over the old one, and the folder is flushed after the rename: a
// failure or a crash at any moment leaves either the old file or the new
// one, whole.
//
// The temporary file has one fixed name per target (see temporaneo()); a
// rewrite interrupted by a crash leaves at most that one file, which the
// next rewrite of the same target takes over. Two programs rewriting the
// same target at once, on one computer or on two sharing the folder, take
// turns on it through the lock of the temporary file (storage/Blocco); a
// turn not granted in a few seconds is a failed rewrite.
//
// A target whose permission bits make it read-only for us (root counts as
// its owner) is never replaced: the rewrite fails and the old file stays.
// Once the rename has gone through the rewrite has succeeded, even if the
// folder cannot be flushed afterwards.
#include <QByteArray>
#include <QFile>
#include <QString>

class FileSicuro
{
public:
    explicit FileSicuro(const QString &percorso);
    ~FileSicuro();
    FileSicuro(const FileSicuro &) = delete;
    FileSicuro &operator=(const FileSicuro &) = delete;

    bool apri();                          // false when the temporary cannot be created or the target is read-only
    bool scrivi(QByteArrayView byte);     // false on a write error
    bool conferma();                      // flush, sync, rename, sync folder; false unless renamed
    void annulla();                       // drop the temporary, keep the old file
    QIODevice &dispositivo() { return m_file; }

    // The whole round trip for one buffer.
    static bool scriviTutto(const QString &percorso, QByteArrayView byte);
    // The temporary file of a target: ".name.nuovo" in the target's folder.
    static QString temporaneo(const QString &percorso);

    // Test seam: the next conferma() fails as a full disk would, after the
    // data was written to the temporary file.
    static void guastoProssimaConferma(bool attivo);

private:
    void chiudi();

    QString m_percorso;
    QString m_temporaneo;
    int m_fd = -1;
    QFile m_file;
};
