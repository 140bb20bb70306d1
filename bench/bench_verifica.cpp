// Times the integrity check of a generated program folder (100,000
// patients, 20 years of 1,000 reports, 5,000 analysis archives of 10
// analyses, 20,000 attachments) beside a raw read of the same archive bytes
// in the same run. Each is run three times: fastest and median.
#include "bench/Misure.h"
#include "sicurezza/NomiDati.h"
#include "sicurezza/VerificaArchivi.h"
#include "storage/Schede.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {


// A codice fiscale of 16 letters and digits, one per patient.
QString cf(int i)
{
    // Starts from a fixed 16-character code and overwrites positions 9 to 14 with the last six
    // decimal digits of i, zero-padded: i = 123 puts 000123 there, and position 15 is left as it
    // is.
    QString c = QStringLiteral("RSSMRA00A01H000U");
    for (int k = 0, n = i; k < 6; ++k, n /= 10)
        c[15 - 1 - k] = QChar(u'0' + n % 10);
    return c;
}

// Creates or truncates the file and writes the bytes; the QFile closes when it goes out of scope.
void scrivi(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    f.open(QIODevice::WriteOnly);
    f.write(byte);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // All generated files live under this temporary directory, which QTemporaryDir deletes when
    // radice is destroyed at the end of main.
    QTemporaryDir radice;
    const QDir prog(radice.path());
    prog.mkpath(QStringLiteral("Analisi_Cliniche"));
    prog.mkpath(QStringLiteral("Documenti_Allegati"));

    using P = TSchedaPaziente;
    using R = TSchedaReferto;
    using A = TSchedaAnalisi;
    {
        QByteArray tutti;
        // One buffer for all 100,000 fixed-size records, reserved up front; r is reused, so every
        // field is written again for each patient.
        tutti.reserve(qsizetype(100000) * P::Dimensione);
        QByteArray r(P::Dimensione, ' ');
        for (int i = 0; i < 100000; ++i) {
            Campo::scrivi(P::tracciato(), r, P::Paziente, QStringLiteral("ROSSI MARIO %1").arg(i));
            Campo::scrivi(P::tracciato(), r, P::CodFisc, cf(i));
            Campo::scrivi(P::tracciato(), r, P::DataNasc, QStringLiteral("01/01/1960"));
            // Only every fifth patient (i % 5 == 0) names an attachment, 20,000 in all, matching
            // the files written just below.
            Campo::scrivi(P::tracciato(), r, P::File01, i % 5 ? QString() : QStringLiteral("doc%1.pdf").arg(i));
            tutti += r;
        }
        scrivi(prog.filePath(QStringLiteral("Pazienti.pro")), tutti);
    }
    // One small file for each attachment named in Pazienti.pro.
    for (int i = 0; i < 100000; i += 5)
        scrivi(prog.filePath(QStringLiteral("Documenti_Allegati/doc%1.pdf").arg(i)), "%PDF");
    // Twenty yearly report files, 2006 to 2025, each of 1,000 records.
    for (int anno = 2006; anno < 2026; ++anno) {
        QByteArray tutti;
        QByteArray r(R::Dimensione, ' ');
        for (int i = 0; i < 1000; ++i) {
            Campo::scrivi(R::tracciato(), r, R::NumFatt, QString::number(i + 1));
            Campo::scrivi(R::tracciato(), r, R::Data, QStringLiteral("15/06/%1").arg(anno));
            // i * 97 reaches at most 999 * 97 = 96,903, so every report points at one of the
            // 100,000 patient codes.
            Campo::scrivi(R::tracciato(), r, R::CodFisc, cf(i * 97));
            Campo::scrivi(R::tracciato(), r, R::File01, QString());
            tutti += r;
        }
        scrivi(prog.filePath(QStringLiteral("%1.ref").arg(anno)), tutti);
    }
    // Patients 0, 20, ..., 99,980 each get one analysis archive named after their code.
    for (int p = 0; p < 5000; ++p) {
        QByteArray tutti;
        QByteArray r(A::Dimensione, ' ');
        for (int i = 0; i < 10; ++i) {
            Campo::scrivi(A::tracciato(), r, A::CodFisc, cf(p * 20));
            // i % 9 + 1 keeps the month between 1 and 9, so the digit after the literal 0 gives a
            // two-digit month; i = 9 wraps back to 01.
            Campo::scrivi(A::tracciato(), r, A::Data, QStringLiteral("10/0%1/2024").arg(i % 9 + 1));
            Campo::scrivi(A::tracciato(), r, A::DataRef, QStringLiteral("11/0%1/2024").arg(i % 9 + 1));
            Campo::scrivi(A::tracciato(), r, A::File01, QString());
            tutti += r;
        }
        scrivi(prog.filePath(QStringLiteral("Analisi_Cliniche/Paziente_CF_%1.asl").arg(cf(p * 20))), tutti);
    }
    // A .dll file in the folder, kept out of the timed archive list by its suffix.
    scrivi(prog.filePath(QStringLiteral("unins000.dll")), "[Accesso]\r\nValore=6C6A\r\n");

    QStringList archivi;
    qint64 byte = 0;
    // Archives are every listed file except attachments and .dll files; their sizes add up to the
    // total printed in MB (1,048,576 bytes each).
    for (const NomiDati::Voce &v : NomiDati::scandisci(prog.path()).voci)
        if (!v.nome.startsWith(QLatin1String("Documenti_Allegati/")) && !v.nome.endsWith(QLatin1String(".dll"))) {
            archivi << prog.filePath(v.nome);
            byte += v.dimensione;
        }
    std::printf("Archives: %d files, %.1f MB (and 20,000 attachments)\n", int(archivi.size()), byte / 1048576.0);

    // Each measurement runs its lambda three times and keeps the fastest and the median of the
    // returned nanosecond counts.
    const Misure::Misura grezza = Misure::misura(3, [&] {
        qint64 ns = 0;
        for (const QString &a : archivi)
            ns += Misure::scansioneGrezza(a);
        return ns;
    });
    const Misure::Misura elenco = Misure::misura(3, [&] {
        QElapsedTimer t;
        t.start();
        const int n = int(NomiDati::scandisci(prog.path()).voci.size());
        // The added term is always 0, since a size is never negative, but it ties the returned
        // time to the scan's result.
        return t.nsecsElapsed() + (n < 0 ? 1 : 0);
    });
    // Stays -1 until the check runs; each run overwrites it, so the last run's report code decides
    // the exit status.
    int codiceUscita = -1;
    const Misure::Misura controllo = Misure::misura(3, [&] {
        QElapsedTimer t;
        t.start();
        const VerificaArchivi::Rapporto r = VerificaArchivi::verifica(prog.path());
        codiceUscita = r.codice();
        return t.nsecsElapsed();
    });
    std::printf("raw read of the archives:  fastest %8.1f ms  median %8.1f ms\n", Misure::ms(grezza.minimo),
                Misure::ms(grezza.mediano));
    std::printf("listing the data files:    fastest %8.1f ms  median %8.1f ms\n", Misure::ms(elenco.minimo),
                Misure::ms(elenco.mediano));
    std::printf("integrity check:           fastest %8.1f ms  median %8.1f ms  (exit status %d)\n",
                Misure::ms(controllo.minimo), Misure::ms(controllo.mediano), codiceUscita);
    // The process succeeds only when the check's report code is 0.
    return codiceUscita == 0 ? 0 : 1;
}
