// Patient export over a generated archive of 10,000 patients: the preview
// grid filled on the real export window, then the spreadsheet file written
// from the grid, beside one plain write of the same number of bytes.
#include "patients/EsportaPazienti.h"
#include "patients/ExpClienti.h"
#include "patients/SchedaPaziente.h"
#include "shell/Applicazione.h"
#include "shell/GrigliaEsportazione.h"
#include "storage/CartellaProgramma.h"
#include "storage/FileSicuro.h"
#include "storage/FoglioCalcolo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

using P = TSchedaPaziente;

namespace {
// The counts passed to caso below (16, 10, 8, 6) must equal these arrays' lengths.
const char *cognomi[] = {"Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci",
                         "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Costa", "Giordano"};
const char *nomi[] = {"Mario", "Giulia", "Luca", "Anna", "Marco", "Sara", "Paolo", "Chiara", "Niccolò", "Elena"};
const char *comuni[] = {"Roma", "Milano", "Napoli", "Forlì", "Palermo", "Genova", "Città di Castello", "Cantù"};
// The texts include an empty one, &, <, double quotes and accented letters.
const char *testi[] = {"", "Diabete tipo 2 & ipertensione", "Valori < 140/90 da controllare",
                       "Allergico alla penicillina", "Nessuna", "Controllo annuale \"urgente\""};

// bounded(n) returns an index in [0, n).
QString caso(QRandomGenerator &g, const char *const *v, int n) { return QString::fromUtf8(v[g.bounded(n)]); }

void genera(const QString &percorso, int quanti)
{
    // A fixed seed makes every run generate the same archive.
    QRandomGenerator g(20240305);
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    // One buffer serves every record, and it is zeroed each time so no field carries over from the
    // previous patient.
    QByteArray r(P::Dimensione, '\0');
    for (int i = 0; i < quanti; ++i) {
        r.fill('\0');
        auto s = [&](P::Campo c, const QString &t) { SchedaPaziente::scrivi(r, c, t); };
        s(P::Paziente, caso(g, cognomi, 16) + QLatin1Char(' ') + caso(g, nomi, 10));
        // Days run from 1 to 28, so the date is valid in every month; years run from 1930 to 2019,
        // since bounded(90) gives 0 to 89.
        s(P::DataNasc, QStringLiteral("%1/%2/%3").arg(1 + g.bounded(28), 2, 10, QLatin1Char('0'))
                           .arg(1 + g.bounded(12), 2, 10, QLatin1Char('0')).arg(1930 + g.bounded(90)));
        s(P::ComuneNasc, caso(g, comuni, 8));
        s(P::ProvNasc, QStringLiteral("RM"));
        // bounded(low, high) excludes high, so this is a 3 followed by nine digits.
        s(P::Recapito, QStringLiteral("3%1").arg(g.bounded(100000000, 999999999)));
        s(P::IndirizzoRes, QStringLiteral("Via Roma %1").arg(g.bounded(200)));
        s(P::ComuneRes, caso(g, comuni, 8));
        s(P::ProvRes, QStringLiteral("FC"));
        // The index makes every email distinct.
        s(P::Email, QStringLiteral("paziente%1@esempio.it").arg(i));
        s(P::CodFisc, QStringLiteral("RSSMRA80A01H%1U").arg(g.bounded(100, 999)));
        s(P::Tessera, QStringLiteral("8038%1").arg(g.bounded(100000000, 999999999)));
        s(P::Gruppo, QStringLiteral("0+"));
        s(P::ASL, QStringLiteral("ASL RM%1").arg(1 + g.bounded(6)));
        for (P::Campo c : {P::Vaccinazioni, P::Patologie, P::Allergie, P::Farmaci, P::Interventi, P::Protesi,
                           P::Handicap, P::Questioni, P::Note})
            s(c, caso(g, testi, 6));
        // Records are written back to back, each P::Dimensione bytes.
        f.write(r);
    }
}

double ms(qint64 ns) { return double(ns) / 1e6; }
} // namespace

// bench_esporta_pazienti [folder [patients]]
int main(int argc, char **argv)
{
    // Falls back to the offscreen platform unless one is already set.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Applicazione::prepara(app);
    // An optional folder keeps the generated archive and the export for a look.
    QTemporaryDir dir;
    const QStringList argomenti = app.arguments();
    // The folder argument, or the temporary folder, becomes the program folder. A non-numeric
    // count converts to 0 and generates no patients.
    CartellaProgramma::imposta(argomenti.size() > 1 ? argomenti[1] : dir.path());
    const int quanti = argomenti.size() > 2 ? argomenti[2].toInt() : 10000;
    genera(CartellaProgramma::file(QStringLiteral("Pazienti.pro")), quanti);

    // Three rounds, each on a fresh window, show how the figures settle after the first.
    for (int giro = 1; giro <= 3; ++giro) {
        TfrmExpClienti w;
        QElapsedTimer t;
        t.start();
        w.show();  // the grid is filled when the window is shown
        // This figure covers show() alone; the next one adds the events processed for the first
        // paint.
        const qint64 riempi = t.nsecsElapsed();
        QApplication::processEvents();
        const qint64 conPittura = t.nsecsElapsed();

        const QString file = CartellaProgramma::file(QStringLiteral("Pazienti.xls"));
        t.restart();
        // The spreadsheet is written from the grid's model, not from the archive.
        const bool ok = FoglioCalcolo::scrivi(file, EsportaPazienti::foglio, EsportaPazienti::intestazioni(),
                                              *w.grdRecords->modello());
        const qint64 esporta = t.nsecsElapsed();

        // The exported bytes are read back so the raw and the safe writes below write exactly the
        // same amount.
        QFile letto(file);
        letto.open(QIODevice::ReadOnly);
        const QByteArray byte = letto.readAll();
        letto.close();
        const QString grezzo = CartellaProgramma::file(QStringLiteral("grezzo.bin"));
        // Removing the file first makes the raw write create it anew, like the export did.
        QFile::remove(grezzo);
        t.restart();
        QFile g(grezzo);
        g.open(QIODevice::WriteOnly | QIODevice::Truncate);
        g.write(byte);
        g.flush();
        g.close();
        const qint64 scrittura = t.nsecsElapsed();
        t.restart();
        // Writes the same bytes again through FileSicuro, which the printed label describes as
        // temporary file, sync and rename.
        FileSicuro::scriviTutto(grezzo, byte);
        const qint64 scritturaSicura = t.nsecsElapsed();

        std::printf("giro %d: %d pazienti, %d righe in griglia\n", giro, quanti, w.grdRecords->modello()->rowCount());
        std::printf("  riempimento griglia:          %8.1f ms (%8.1f ms con il primo disegno)\n", ms(riempi),
                    ms(conPittura));
        std::printf("  esportazione Pazienti.xls:    %8.1f ms (%s, %lld byte)\n", ms(esporta), ok ? "ok" : "ERRORE",
                    qlonglong(byte.size()));
        std::printf("  una sola scrittura grezza:    %8.1f ms (stessi byte, senza sync)\n", ms(scrittura));
        std::printf("  una sola scrittura sicura:    %8.1f ms (stessi byte, file temporaneo, sync e rinomina)\n",
                    ms(scritturaSicura));
    }
    // Removes the scratch file and clears the program folder setting before exit.
    QFile::remove(CartellaProgramma::file(QStringLiteral("grezzo.bin")));
    CartellaProgramma::imposta(QString());
    return 0;
}
