// A Qt generic plugin that the start-up benchmark loads into the program it
// measures (QT_PLUGIN_PATH names the folder above generic/,
// QT_QPA_GENERIC_PLUGINS=sonda_avvio). At the first paint of a widget it
// lets the paint reach the screen, then writes one line to standard output,
//   SONDA <monotonic clock in ns> <peak resident memory in KiB>
// and ends the process. With SONDA_SMAPS=FILE it also copies its memory
// map (/proc/self/smaps) into FILE. The program itself is not changed in any way, so
// the real executable and the bare dialog are measured alike.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <time.h>
#include <unistd.h>

namespace {
long piccoMemoriaKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &riga : f.readAll().split('\n'))
        if (riga.startsWith("VmHWM:"))
            return riga.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

class Sonda : public QObject
{
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (!m_vista && e->type() == QEvent::Paint && o->isWidgetType()) {
            m_vista = true;
            // The backing store is flushed to the window when the paint
            // returns; the line is written once that is done.
            QTimer::singleShot(0, [] {
                timespec t {};
                clock_gettime(CLOCK_MONOTONIC, &t);
                const long long ns = (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
                std::printf("SONDA %lld %ld\n", ns, piccoMemoriaKiB());
                // For a closer look: the memory map at that moment.
                const QString copia = qEnvironmentVariable("SONDA_SMAPS");
                QFile mappa(QStringLiteral("/proc/self/smaps")), dest(copia);
                if (!copia.isEmpty() && mappa.open(QIODevice::ReadOnly) && dest.open(QIODevice::WriteOnly))
                    dest.write(mappa.readAll());
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool m_vista = false;
};
} // namespace

class SondaAvvio : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "SondaAvvio.json")
public:
    QObject *create(const QString &, const QString &) override
    {
        auto *s = new Sonda;
        QCoreApplication::instance()->installEventFilter(s);
        return s;
    }
};

#include "SondaAvvio.moc"
