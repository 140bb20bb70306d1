// Times a backup of a generated program folder (100,000 patients, one year
// of 20,000 reports, 200 analysis archives) beside copying the same files
// with one `cp -r` in the same run.
#include "sicurezza/CopiaSicurezza.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {
// Records that look like the real ones: text padded with blanks.
void archivio(const QString &percorso, int record, int dimensione, int seme)
{
    // Writes record fixed-size records, each dimensione bytes, reusing one blank-filled buffer.
    QFile f(percorso);
    f.open(QIODevice::WriteOnly);
    QByteArray r(dimensione, ' ');
    for (int i = 0; i < record; ++i) {
        // The number i*7919+seme makes each record and each file differ, so the data is not one
        // repeated block.
        const QByteArray testo = QByteArray::number(i * 7919 + seme) + " ROSSI MARIO VIA ROMA " + QByteArray::number(i);
        // The text starts at offset 1; the rest of the record stays blank, since the texts only
        // grow as i grows.
        r.replace(1, testo.size(), testo);
        // The first byte holds the text length, which stays well under 256 here.
        r[0] = char(testo.size());
        f.write(r);
    }
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir radice;
    const QString prog = radice.path() + QStringLiteral("/Morvanti");
    QDir().mkpath(prog + QStringLiteral("/Analisi_Cliniche"));
    // 100,000 × 4,436 bytes is about 444 MB, and the reports file is 20,000 × 27,299, about 546
    // MB.
    archivio(prog + QStringLiteral("/Pazienti.pro"), 100000, 4436, 1);
    archivio(prog + QStringLiteral("/2026.ref"), 20000, 27299, 2);
    // 200 archives of 250 × 2,498 bytes, about 125 MB in all, named with i padded to 16 digits.
    for (int i = 0; i < 200; ++i)
        archivio(prog + QStringLiteral("/Analisi_Cliniche/Paziente_CF_%1.asl").arg(i, 16, 10, QLatin1Char('0')), 250, 2498, i);
    // Copying /dev/null creates an empty file.
    QFile::copy(QStringLiteral("/dev/null"), prog + QStringLiteral("/Lindavel.ini"));
    qint64 byte = 0;
    // Only the files CopiaSicurezza::fileDati lists are counted, as paths relative to the folder.
    for (const QString &rel : CopiaSicurezza::fileDati(prog))
        byte += QFileInfo(prog + QLatin1Char('/') + rel).size();
    std::printf("Data: %d files, %.1f MB\n", int(CopiaSicurezza::fileDati(prog).size()), byte / 1048576.0);

    QElapsedTimer t;
    t.start();
    QProcess cp;
    // cp runs first and waits with no timeout.
    cp.start(QStringLiteral("cp"), {QStringLiteral("-r"), prog, radice.path() + QStringLiteral("/copia_cp")});
    cp.waitForFinished(-1);
    const qint64 msCp = t.elapsed();

    t.restart();
    const CopiaSicurezza::Esito e = CopiaSicurezza::crea(prog, radice.path() + QStringLiteral("/copie"), 10);
    const qint64 msZip = t.elapsed();
    std::printf("cp -r:                 %8lld ms\n", static_cast<long long>(msCp));
    std::printf("backup (zip, verified): %8lld ms  %s, %.1f MB\n", static_cast<long long>(msZip),
                e.riuscita ? "ok" : "FAILED", QFileInfo(e.file).size() / 1048576.0);
    // The exit code reports whether the backup succeeded.
    return e.riuscita ? 0 : 1;
}
