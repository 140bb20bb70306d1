// Start-up. First the real executable, copied with its password file into a
// fresh program folder as an installation leaves it, from its start to the
// first painted login, beside the floor: a bare Qt program showing a dialog
// with a label and an edit. The two alternate in one run (the order flips
// every round) and the medians are compared. Both carry the same probe
// plugin, which reports the moment of the first paint and the peak memory.
// The windows go to $DISPLAY, or to a private Xvfb with openbox when there is
// no display, or else to the offscreen platform.
// Then, inside this process, where the time to the login goes.
//
// Usage: bench_avvio [rounds] [--anche OTHER_EXECUTABLE]
//   --anche measures another build of the program in the same rounds
//   (an earlier executable, for before-and-after figures).
#include "app/Avvio.h"
#include "app/Instradamento.h"
#include "shell/Applicazione.h"
#include "shell/Password.h"
#include "shell/Schermi.h"

#include "bench/Misure.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

qint64 adesso()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct Programma {
    QString nome, eseguibile;
    std::vector<double> ms, mib;
    int falliti = 0;
};

// Where the windows go: an existing display, a private Xvfb with a window
// manager, or the offscreen platform. The private server outlives every
// application object of this process, so it is run without Qt.
struct Schermo {
    QString display, descrizione;
    pid_t xvfb = -1, wm = -1;
    ~Schermo()
    {
        for (pid_t p : {wm, xvfb})
            if (p > 0) {
                ::kill(p, SIGTERM);
                ::waitpid(p, nullptr, 0);
            }
    }
    static pid_t lancia(const QString &programma, const QStringList &argomenti, int uscita)
    {
        std::vector<QByteArray> a{QFile::encodeName(programma)};
        for (const QString &s : argomenti)
            a.push_back(s.toLocal8Bit());
        std::vector<char *> argv;
        for (QByteArray &b : a)
            argv.push_back(b.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t azioni;
        posix_spawn_file_actions_init(&azioni);
        const int nulla = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        posix_spawn_file_actions_adddup2(&azioni, uscita >= 0 ? uscita : nulla, 1);
        posix_spawn_file_actions_adddup2(&azioni, nulla, 2);
        pid_t pid = -1;
        if (posix_spawn(&pid, argv[0], &azioni, nullptr, argv.data(), environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&azioni);
        ::close(nulla);
        return pid;
    }
    void prepara()
    {
        display = qEnvironmentVariable("DISPLAY");
        if (!display.isEmpty()) {
            descrizione = QStringLiteral("X display %1").arg(display);
            return;
        }
        const QString x = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        int tubo[2];
        if (x.isEmpty() || ::pipe2(tubo, O_CLOEXEC) != 0) {
            descrizione = QStringLiteral("offscreen platform (no display, no Xvfb)");
            return;
        }
        // -displayfd: the server picks a free display and writes its number.
        xvfb = lancia(x, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp")},
                      tubo[1]);
        ::close(tubo[1]);
        QByteArray numero;
        char c;
        while (xvfb > 0 && ::read(tubo[0], &c, 1) == 1 && c != '\n')
            numero += c;
        ::close(tubo[0]);
        if (numero.trimmed().isEmpty()) {
            descrizione = QStringLiteral("offscreen platform (Xvfb did not start)");
            return;
        }
        display = QLatin1Char(':') + QString::fromLatin1(numero.trimmed());
        descrizione = QStringLiteral("private Xvfb %1").arg(display);
        qputenv("DISPLAY", display.toLocal8Bit());
        const QString ob = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (!ob.isEmpty() && (wm = lancia(ob, {}, -1)) > 0) {
            ::usleep(700000); // the window manager takes the screen
            descrizione += QStringLiteral(" with openbox");
        } else {
            descrizione += QStringLiteral(" without a window manager");
        }
    }
};

// One start of a program in a fresh folder; false when no paint was seen.
bool avvia(Programma &p, const Schermo &schermo)
{
    QTemporaryDir cartella;
    const QString dest = cartella.filePath(QFileInfo(p.eseguibile).fileName());
    if (!QFile::copy(p.eseguibile, dest))
        return false;
    const QString password = QFileInfo(p.eseguibile).absolutePath() + QStringLiteral("/unins000.dll");
    if (QFile::exists(password))
        QFile::copy(password, cartella.filePath(QStringLiteral("unins000.dll")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(SONDA_CARTELLA));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("sonda_avvio"));
    if (schermo.display.isEmpty()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        env.insert(QStringLiteral("DISPLAY"), schermo.display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    QProcess proc;
    proc.setProcessEnvironment(env);
    proc.setWorkingDirectory(cartella.path());
    proc.setProcessChannelMode(QProcess::SeparateChannels);
    const qint64 inizio = adesso();
    proc.start(dest, {});
    QByteArray uscita;
    bool visto = false;
    while (!visto && proc.waitForReadyRead(30000)) {
        uscita += proc.readAllStandardOutput();
        visto = uscita.contains("SONDA ") && uscita.endsWith('\n');
    }
    if (!proc.waitForFinished(5000)) {
        proc.kill();
        proc.waitForFinished(5000);
    }
    const qsizetype i = uscita.indexOf("SONDA ");
    if (i < 0)
        return false;
    const QList<QByteArray> campi = uscita.mid(i).trimmed().split(' ');
    if (campi.size() < 3)
        return false;
    p.ms.push_back((campi[1].toLongLong() - inizio) / 1e6);
    p.mib.push_back(campi[2].toLong() / 1024.0);
    return true;
}

double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double minimo(const std::vector<double> &v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

// Inside this process: the steps to the login, each timed.
void doveVaIlTempo(int argc, char *argv[])
{
    QElapsedTimer t;
    t.start();
    QApplication app(argc, argv);
    const double tApp = t.nsecsElapsed() / 1e6;

    t.restart();
    Applicazione::prepara(app);
    const double tPrepara = t.nsecsElapsed() / 1e6;

    t.restart();
    Schermi::crea();
    const double tSchermi = t.nsecsElapsed() / 1e6;

    t.restart();
    Schermi::password()->show();
    QApplication::processEvents();
    const double tLogin = t.nsecsElapsed() / 1e6;

    // Off the critical path: what runs once the login is on screen, and the
    // main menu, built when the password is accepted.
    t.restart();
    Applicazione::completa(app);
    const double tDopo = t.nsecsElapsed() / 1e6;
    t.restart();
    Schermi::passa(Schermi::avvio(), Schermi::password());
    QApplication::processEvents();
    const double tMenu = t.nsecsElapsed() / 1e6;

    std::printf("\nwhere the time goes, inside one process (%s):\n", qPrintable(QApplication::platformName()));
    std::printf("  QApplication:                      %8.1f ms\n", tApp);
    std::printf("  translations, fonts, formats:      %8.1f ms\n", tPrepara);
    std::printf("  screens created for the login:     %8.1f ms\n", tSchermi);
    std::printf("  login shown and painted:           %8.1f ms\n", tLogin);
    std::printf("  total to the login:                %8.1f ms\n", tApp + tPrepara + tSchermi + tLogin);
    std::printf("  after the login: translations      %8.1f ms\n", tDopo);
    std::printf("  main menu built and shown          %8.1f ms\n", tMenu);
    Schermi::distruggi();
}

} // namespace

int main(int argc, char *argv[])
{
    int giri = 15;
    QString altro;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--anche" && i + 1 < argc)
            altro = QString::fromLocal8Bit(argv[++i]);
        else if (a.toInt() > 0)
            giri = a.toInt();
    }
    std::vector<Programma> programmi;
    programmi.push_back({QStringLiteral("bare QDialog (floor)"), QStringLiteral(DIALOGO_NUDO), {}, {}, 0});
    programmi.push_back({QStringLiteral("morvanti, to the painted login"), QStringLiteral(ESEGUIBILE), {}, {}, 0});
    if (!altro.isEmpty())
        programmi.push_back({QStringLiteral("other build (--anche)"), QFileInfo(altro).absoluteFilePath(), {}, {}, 0});

    Schermo schermo;
    schermo.prepara();
    {
        QCoreApplication nucleo(argc, argv); // QProcess needs an application object
        std::printf("start-up in a fresh program folder, %d rounds alternating, on %s\n", giri,
                    qPrintable(schermo.descrizione));
        for (Programma &p : programmi) // one start each to warm the page cache
            avvia(p, schermo), p.ms.clear(), p.mib.clear();
        for (int g = 0; g < giri; ++g) {
            std::vector<size_t> ordine(programmi.size());
            for (size_t k = 0; k < ordine.size(); ++k)
                ordine[k] = g % 2 ? ordine.size() - 1 - k : k;
            for (size_t k : ordine)
                if (!avvia(programmi[k], schermo))
                    ++programmi[k].falliti;
        }
        std::printf("\n%-34s %10s %10s %12s %8s\n", "program", "min ms", "median ms", "median MiB", "failed");
        for (const Programma &p : programmi)
            std::printf("%-34s %10.1f %10.1f %12.1f %8d\n", qPrintable(p.nome), minimo(p.ms), mediana(p.ms),
                        mediana(p.mib), p.falliti);
        const Programma &base = programmi[0];
        for (size_t k = 1; k < programmi.size(); ++k)
            std::printf("ratio to the floor (median), %s: time %.2fx (goal <= 1.2x), peak memory %.2fx "
                        "(goal <= 1.25x)\n",
                        qPrintable(programmi[k].nome), mediana(programmi[k].ms) / mediana(base.ms),
                        mediana(programmi[k].mib) / mediana(base.mib));
    }
    if (schermo.display.isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    doveVaIlTempo(argc, argv);
    return 0;
}
