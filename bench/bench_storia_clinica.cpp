// One patient's clinical history over a large office: 20 year archives of
// 20,000 reports each (about 546 MB each, 10.9 GB in all) and an analysis
// archive of 2,000 results, in a temporary program folder. Times reading
// the history (only the two fields that say whose each report is, the
// whole record of his reports alone) beside a raw read of every byte of
// the same files in the same run, and how long the history screen's
// event loop is held up at most while it reads.
//
//   bench_storia_clinica [years [reports per year]]
#include "patients/Storia.h"
#include "patients/StoriaClinica.h"
#include "reports/SchedaReferto.h"
#include "shell/Applicazione.h"
#include "shell/Messaggi.h"
#include "storage/CartellaProgramma.h"
#include "storage/Schede.h"

#include "bench/Misure.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using R = TSchedaReferto;
using A = TSchedaAnalisi;

namespace {

const QString nome = QStringLiteral("Rossi Mario");
const QString codFisc = QStringLiteral("RSSMRA80A01H501U");
constexpr int OgniQuanti = 1000; // one report in this many is the patient's

// Every record carries full section texts, so the files hold as many bytes
// as a real office's; only the fields that differ are written per record.
QByteArray modello()
{
    QByteArray r(R::Dimensione, '\0');
    auto s = [&](R::Campo c, const QString &t) { SchedaReferto::scrivi(r, c, t); };
    s(R::StudioMedico, QStringLiteral("Studio Medico Associato"));
    s(R::IntRigo02, QStringLiteral("Via Roma 1 - 00100 Roma"));
    s(R::Luogo, QStringLiteral("Roma"));
    s(R::OraInizio, QStringLiteral("09:30"));
    s(R::Importo, QStringLiteral("80,00"));
    s(R::Pagamento, QStringLiteral("Contanti"));
    s(R::MedicoRef, QStringLiteral("Dr. Neri"));
    const QString testo =
        QStringLiteral("paziente riferisce dolore addominale da tre giorni senza febbre ").repeated(40);
    for (R::Campo c : {R::Sintomi, R::Referto, R::Esami, R::Interventi, R::Farmaci, R::Diagnosi})
        s(c, testo);
    s(R::Emergenza, QStringLiteral("No"));
    return r;
}

void generaAnno(const QString &percorso, int anno, int quanti, const QByteArray &base)
{
    QFile f(percorso);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray r = base;
    for (int i = 0; i < quanti; ++i) {
        auto s = [&](R::Campo c, const QString &t) { SchedaReferto::scrivi(r, c, t); };
        s(R::NumFatt, QStringLiteral("%1/%2").arg(i + 1).arg(anno));
        s(R::Data, QStringLiteral("%1/%2/%3").arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                       .arg(1 + (i / 28) % 12, 2, 10, QLatin1Char('0')).arg(anno));
        s(R::Tipologia, i % 3 ? QStringLiteral("Visita specialistica") : QStringLiteral("Elettrocardiogramma"));
        s(R::MedicoRic, QStringLiteral("Dr.ssa Verdi"));
        if (i % OgniQuanti == 7) {
            s(R::Paziente, nome);
            // One of his reports a year carries no codice fiscale.
            s(R::CodFisc, i == 7 ? QString() : codFisc);
        } else {
            s(R::Paziente, QStringLiteral("Paziente %1").arg(i % 5000));
            s(R::CodFisc, QStringLiteral("BNCNNA75C41F%1Z").arg(i % 1000, 3, 10, QLatin1Char('0')));
        }
        f.write(r);
    }
}

void generaAnalisi(const QString &percorso, int quanti)
{
    QFile f(percorso);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray r(A::Dimensione, '\0');
    const Tracciato &t = A::tracciato();
    for (int i = 0; i < quanti; ++i) {
        Campo::scrivi(t, r, A::Paziente, nome);
        Campo::scrivi(t, r, A::CodFisc, codFisc);
        Campo::scrivi(t, r, A::Data, QStringLiteral("%1/%2/%3").arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                         .arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(2006 + i % 20));
        Campo::scrivi(t, r, A::Esame, QStringLiteral("Esame %1").arg(i % 40));
        Campo::scrivi(t, r, A::Risultato, QString::number(50 + i % 90));
        Campo::scrivi(t, r, A::UM, QStringLiteral("mg/dL"));
        Campo::scrivi(t, r, A::Rife, QStringLiteral("70 - 110"));
        Campo::scrivi(t, r, A::Allarme, QStringLiteral("No"));
        f.write(r);
    }
}

} // namespace

using namespace Misure;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Applicazione::prepara(app);
    Messaggi::registra(true);
    const int anni = argc > 1 ? QByteArray(argv[1]).toInt() : 20;
    const int perAnno = argc > 2 ? QByteArray(argv[2]).toInt() : 20000;
    const int volte = 3;

    QTemporaryDir dir;
    CartellaProgramma::imposta(dir.path());
    QStringList file;
    QElapsedTimer tg;
    tg.start();
    const QByteArray base = modello();
    qint64 byte = 0;
    for (int k = 0; k < anni; ++k) {
        const int anno = 2025 - anni + 1 + k;
        file << CartellaProgramma::file(QStringLiteral("%1.ref").arg(anno));
        generaAnno(file.last(), anno, perAnno, base);
        byte += QFile(file.last()).size();
    }
    QDir(dir.path()).mkdir(QStringLiteral("Analisi_Cliniche"));
    file << CartellaProgramma::file(QStringLiteral("Analisi_Cliniche/Paziente_CF_%1.asl").arg(codFisc));
    generaAnalisi(file.last(), 2000);
    byte += QFile(file.last()).size();
    std::printf("%d year archives of %d reports and 2000 analyses: %.1f GB, generated in %.0f s\n", anni, perAnno,
                byte / 1e9, tg.elapsed() / 1000.0);

    auto grezza = [&] {
        qint64 ns = 0;
        for (const QString &f : file)
            ns += scansioneGrezza(f);
        return ns;
    };
    grezza(); // warm the page cache, as far as it holds the files

    // The floor of any reader that looks at every report: one bare pread
    // of the two fields per record, nothing decoded.
    const Tracciato &t = R::tracciato();
    const int da = t.offset(R::Paziente);
    const int parte = t.offset(R::CodFisc) + t.larghezza(R::CodFisc) + 1 - da;
    auto soloPread = [&] {
        QElapsedTimer tp;
        tp.start();
        char buf[128];
        qint64 somma = 0;
        for (qsizetype k = 0; k + 1 < file.size(); ++k) {
            const int fd = ::open(QFile::encodeName(file[k]).constData(), O_RDONLY);
            const qint64 n = QFile(file[k]).size() / R::Dimensione;
            for (qint64 i = 0; i < n; ++i)
                if (::pread(fd, buf, size_t(parte), off_t(i * R::Dimensione + da)) > 0)
                    somma += buf[0];
            ::close(fd);
        }
        return tp.nsecsElapsed() + (somma == -1 ? 1 : 0);
    };

    const StoriaClinica::Paziente paziente(nome, codFisc);
    StoriaClinica::Storia storia;
    const Misura mGrezza = misura(volte, grezza);
    const Misura mPread = misura(volte, soloPread);
    const Misura mStoria = misura(volte, [&] {
        QElapsedTimer t;
        t.start();
        storia = StoriaClinica::leggi(paziente);
        return t.nsecsElapsed();
    });

    // The screen: from the request to the filled lists, with a timer
    // ticking every 5 ms to see how long the event loop is held up.
    qint64 pausaMassima = 0;
    const Misura mSchermo = misura(volte, [&] {
        TfrmStoria s;
        QEventLoop giro;
        QObject::connect(&s, &TfrmStoria::letta, &giro, &QEventLoop::quit);
        QElapsedTimer battito, t;
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            pausaMassima = std::max(pausaMassima, battito.restart());
        });
        t.start();
        battito.start();
        timer.start();
        s.leggi(nome, codFisc);
        giro.exec();
        return t.nsecsElapsed();
    });

    // Per report the two neighbouring fields Paziente and CodFisc; his
    // reports whole; the analysis archive whole.
    const qint64 letti = qint64(anni) * perAnno * parte + qint64(storia.referti.size()) * R::Dimensione
                         + QFile(file.last()).size();
    std::printf("\nhistory: %lld reports in %d years, %d analyses of %lld exams; unreadable: %lld\n",
                qint64(storia.referti.size()), storia.anni(), storia.analisi(), qint64(storia.esami.size()),
                qint64(storia.nonLeggibili.size()));
    std::printf("bytes the history reads: %.1f MB of %.1f MB (%.2f%%)\n", letti / 1e6, byte / 1e6,
                100.0 * letti / byte);
    std::printf("\n%-56s %10s %10s\n", "measure (3 runs)", "min ms", "median ms");
    std::printf("%-56s %10.0f %10.0f\n", "raw read + memchr of every byte of the same files", ms(mGrezza.minimo),
                ms(mGrezza.mediano));
    std::printf("%-56s %10.0f %10.0f\n", "floor: bare pread of the two fields of every report", ms(mPread.minimo),
                ms(mPread.mediano));
    std::printf("%-56s %10.0f %10.0f\n", "history read (StoriaClinica::leggi)", ms(mStoria.minimo),
                ms(mStoria.mediano));
    std::printf("%-56s %10.0f %10.0f\n", "history screen, request to filled lists", ms(mSchermo.minimo),
                ms(mSchermo.mediano));
    std::printf("\nratio to the raw read (median): history %.3fx, screen %.3fx\n",
                double(mStoria.mediano) / mGrezza.mediano, double(mSchermo.mediano) / mGrezza.mediano);
    std::printf("longest pause of the screen's event loop while reading: %lld ms\n", pausaMassima);
    CartellaProgramma::imposta(QString());
    return 0;
}
