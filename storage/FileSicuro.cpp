#include "storage/FileSicuro.h"

#include <unistd.h>

namespace {
bool &guasto()
{
    static bool g = false;
    return g;
}
} // namespace

void FileSicuro::guastoProssimaConferma(bool attivo) { guasto() = attivo; }

FileSicuro::FileSicuro(const QString &percorso) : m_file(percorso) {}

bool FileSicuro::apri() { return m_file.open(QIODevice::WriteOnly); }

bool FileSicuro::scrivi(QByteArrayView byte)
{
    return m_file.write(byte.data(), byte.size()) == byte.size();
}

bool FileSicuro::conferma()
{
    if (!m_file.isOpen() || !m_file.flush())
        return false;
    if (guasto()) {
        guasto() = false;
        annulla();
        return false;
    }
    if (m_file.handle() >= 0 && ::fsync(m_file.handle()) != 0) {
        m_file.cancelWriting();
        m_file.commit();
        return false;
    }
    return m_file.commit();
}

void FileSicuro::annulla()
{
    if (m_file.isOpen()) {
        m_file.cancelWriting();
        m_file.commit();
    }
}

bool FileSicuro::scriviTutto(const QString &percorso, QByteArrayView byte)
{
    FileSicuro f(percorso);
    if (!f.apri())
        return false;
    if (!f.scrivi(byte)) {
        f.annulla();
        return false;
    }
    return f.conferma();
}
