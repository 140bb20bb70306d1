#pragma once
// The desktop shell's open: a file, a folder, a web address or a mail link,
// opened with the user's default program without waiting for it.
#include <QString>
#include <QStringList>

class TMisc
{
public:
    // Callers wrap paths and mail links in double quotes; they are removed
    // here. Local paths open as files, addresses as URLs. The outcome is
    // not examined.
    static void Open(const QString &sCommand);
    // Test seam: while recording, arguments are logged and nothing opens.
    static void registra(bool attivo);
    static QStringList &aperti();
    // The target Open hands over (exposed for tests).
    static QString bersaglio(const QString &sCommand);
};
