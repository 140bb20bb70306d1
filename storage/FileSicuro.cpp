#include "storage/FileSicuro.h"

#include "storage/Blocco.h"
#include "storage/Disco.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool &guasto()
{
    static bool g = false;
    return g;
}

QByteArray nomeFile(const QString &p) { return QFile::encodeName(p); }

// A file whose permission bits say that we may not write it (the user made
// it read-only) is never replaced, although a rename over it would go
// through. Read from the mode, the rule holds for root too, who counts as
// the owner.
bool protetto(const QByteArray &nome)
{
    struct stat st {};
    if (::stat(nome.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const uid_t io = ::geteuid();
    if (io == 0 || io == st.st_uid)
        return !(st.st_mode & S_IWUSR);
    if (::getegid() == st.st_gid)
        return !(st.st_mode & S_IWGRP);
    gid_t gruppi[256];
    const int n = ::getgroups(256, gruppi);
    for (int i = 0; i < n; ++i)
        if (gruppi[i] == st.st_gid)
            return !(st.st_mode & S_IWGRP);
    return !(st.st_mode & S_IWOTH);
}
} // namespace

void FileSicuro::guastoProssimaConferma(bool attivo) { guasto() = attivo; }

QString FileSicuro::temporaneo(const QString &percorso)
{
    const QFileInfo i(percorso);
    return i.path() + QStringLiteral("/.") + i.fileName() + QStringLiteral(".nuovo");
}

FileSicuro::FileSicuro(const QString &percorso)
    : m_percorso(percorso), m_temporaneo(temporaneo(percorso))
{
}

FileSicuro::~FileSicuro() { annulla(); }

bool FileSicuro::apri()
{
    if (m_fd >= 0)
        return true;
    if (protetto(nomeFile(m_percorso))) {
        errno = EACCES;
        return false;
    }
    const QByteArray nome = nomeFile(m_temporaneo);
    // Whoever holds the lock on the temporary file owns it. A file we
    // waited for may have been renamed into place or removed meanwhile:
    // then the name leads to another file, and we start again.
    for (;;) {
        const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (Blocco::prendi(fd, Blocco::Tipo::Esclusivo) != Blocco::Esito::Preso) {
            const int e = errno;
            ::close(fd);
            errno = e;
            return false;
        }
        struct stat aperto {}, sulDisco {};
        if (::fstat(fd, &aperto) == 0 && ::stat(nome.constData(), &sulDisco) == 0
            && aperto.st_dev == sulDisco.st_dev && aperto.st_ino == sulDisco.st_ino) {
            m_fd = fd;
            break;
        }
        ::close(fd);
    }
    // The new file keeps the permissions of the one it replaces.
    struct stat vecchio {};
    if (::stat(nomeFile(m_percorso).constData(), &vecchio) == 0 && S_ISREG(vecchio.st_mode))
        ::fchmod(m_fd, vecchio.st_mode & 07777);
    if (::ftruncate(m_fd, 0) != 0 || !m_file.open(m_fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        annulla();
        return false;
    }
    return true;
}

bool FileSicuro::scrivi(QByteArrayView byte)
{
    return m_file.isOpen() && m_file.write(byte.data(), byte.size()) == byte.size();
}

bool FileSicuro::conferma()
{
    if (m_fd < 0 || !m_file.isOpen())
        return false;
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError || guasto()
        || !Disco::sincronizza(m_fd)) {
        guasto() = false;
        annulla();
        return false;
    }
    m_file.close();
    // The target may have been made read-only since apri().
    if (protetto(nomeFile(m_percorso))) {
        annulla();
        errno = EACCES;
        return false;
    }
    if (::rename(nomeFile(m_temporaneo).constData(), nomeFile(m_percorso).constData()) != 0) {
        annulla();
        return false;
    }
    // The rename is the moment the new content takes the old one's place:
    // from here the write has succeeded, and the file holds the new content
    // whatever the flush of the folder says. A flush that fails only leaves
    // the rename open to a power cut, which would bring back the old file,
    // whole.
    Disco::sincronizzaCartella(Disco::cartellaDi(m_percorso));
    chiudi();
    return true;
}

void FileSicuro::annulla()
{
    if (m_fd < 0)
        return;
    m_file.close();
    // Still holding the lock: nobody else can have taken the name over.
    ::unlink(nomeFile(m_temporaneo).constData());
    chiudi();
}

void FileSicuro::chiudi()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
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
