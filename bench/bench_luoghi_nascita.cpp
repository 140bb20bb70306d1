// The birthplace table of the codice fiscale: its size, the time to read
// it on first use (resource, parsing, indexes) beside a raw scan of the same
// bytes, the lookups the card and the dialog make, and whether start-up
// (every application-wide screen created, the patient card shown) reads it.
#include "Misure.h"
#include "app/Instradamento.h"
#include "checks/CalcoloCodFisc.h"
#include "checks/ConfrontoCodFisc.h"
#include "checks/LuoghiNascita.h"
#include "patients/Clienti.h"
#include "shell/Applicazione.h"
#include "shell/Schermi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>

using LuoghiNascita::Tabella;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Applicazione::prepara(app);

    // Start-up as the program does it.
    QElapsedTimer t;
    t.start();
    Schermi::crea();
    Schermi::passa(Schermi::clienti(), nullptr);
    QApplication::processEvents();
    const double tAvvio = t.nsecsElapsed() / 1e6;
    const bool lettaAllAvvio = Tabella::letta();

    // First use: resource opened, every line parsed and indexed.
    t.restart();
    const Tabella &programma = Tabella::programma();
    const double tPrimo = t.nsecsElapsed() / 1e6;

    const QByteArray byte = Tabella::risorsa();
    const auto grezzo = Misure::misura(20, [&] {
        QElapsedTimer u;
        u.start();
        qsizetype righe = 0;
        const char *p = byte.constData(), *fine = p + byte.size();
        while ((p = static_cast<const char *>(std::memchr(p, '\n', size_t(fine - p)))))
            ++righe, ++p;
        [[maybe_unused]] static volatile qsizetype visto; // keeps the count from being optimised away
        visto = righe;
        return u.nsecsElapsed();
    });
    const auto lettura = Misure::misura(20, [&] {
        QElapsedTimer u;
        u.start();
        const QByteArray b = Tabella::risorsa();
        return u.nsecsElapsed() + (b.isEmpty() ? 1 : 0);
    });
    const auto analisi = Misure::misura(20, [&] {
        QElapsedTimer u;
        u.start();
        const Tabella x = Tabella::daTesto(byte);
        return u.nsecsElapsed() + (x.luoghi().isEmpty() ? 1 : 0);
    });

    // What one keystroke costs: the card's comparison, a completion.
    const ConfrontoCodFisc::Scheda scheda{QStringLiteral("12/06/1969"), QStringLiteral("Forlì"), QStringLiteral("FC"),
                                          QStringLiteral("F")};
    const auto confronto = Misure::misura(200, [&] {
        QElapsedTimer u;
        u.start();
        const auto e = ConfrontoCodFisc::confronta(QStringLiteral("DNGNMR68H52D704G"), scheda, QDate(2026, 12, 1));
        return u.nsecsElapsed() + (e.descrizione.isEmpty() ? 1 : 0);
    });
    const auto completamento = Misure::misura(50, [&] {
        QElapsedTimer u;
        u.start();
        const auto r = programma.cerca(QStringLiteral("san"), 60);
        return u.nsecsElapsed() + (r.isEmpty() ? 1 : 0);
    });

    qsizetype esteri = 0, soppressi = 0;
    for (const auto &l : programma.luoghi()) {
        esteri += l.estero();
        soppressi += !l.esistente;
    }
    std::printf("table: %lld places (%lld foreign states, %lld no longer existing), %lld bytes\n",
                qlonglong(programma.luoghi().size()), qlonglong(esteri), qlonglong(soppressi), qlonglong(byte.size()));
    std::printf("start-up (screens created, card shown): %8.1f ms; table read by it: %s\n", tAvvio,
                lettaAllAvvio ? "YES" : "no");
    std::printf("first use, cold (resource + parse + index): %8.2f ms\n", tPrimo);
    std::printf("baseline, raw scan of the bytes for lines:  %8.3f ms (median %.3f)\n", Misure::ms(grezzo.minimo),
                Misure::ms(grezzo.mediano));
    std::printf("resource read into memory:                  %8.3f ms (median %.3f)\n", Misure::ms(lettura.minimo),
                Misure::ms(lettura.mediano));
    std::printf("parse and index:                            %8.2f ms (median %.2f)\n", Misure::ms(analisi.minimo),
                Misure::ms(analisi.mediano));
    std::printf("card comparison, one keystroke:             %8.3f ms (median %.3f)\n", Misure::ms(confronto.minimo),
                Misure::ms(confronto.mediano));
    std::printf("completion \"san\", 60 proposals:            %8.3f ms (median %.3f)\n",
                Misure::ms(completamento.minimo), Misure::ms(completamento.mediano));
    Schermi::distruggi();
    return 0;
}
