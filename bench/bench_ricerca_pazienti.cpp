// Patient search over a generated archive of 100,000 patients: from the
// file to the filled, sorted list on the real search window, with all ten
// criteria and with none, beside a raw scan of the same file's bytes.
#include "patients/SchedaPaziente.h"
#include "patients/TrovaClienti.h"
#include "shell/Applicazione.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "storage/ListaRighe.h"
#include "storage/CartellaProgramma.h"

#include "bench/Misure.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using P = TSchedaPaziente;

namespace {
// 24 surnames, matching the bound 24 that genera passes to caso.
const char *cognomi[] = {"Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci",
                         "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Costa", "Giordano",
                         "Mancini", "Rizzo", "Lombardi", "Moretti", "Barbieri", "Fontana", "Santoro", "Mariani"};
// 16 first names, drawn with bound 16.
const char *nomi[] = {"Mario", "Giulia", "Luca", "Anna", "Marco", "Sara", "Paolo", "Chiara", "Andrea", "Elena",
                      "Giovanni", "Francesca", "Stefano", "Laura", "Davide", "Silvia"};
// 15 towns, drawn with bound 15.
const char *comuni[] = {"Roma", "Milano", "Napoli", "Torino", "Palermo", "Genova", "Bologna", "Firenze",
                        "Bari", "Catania", "Venezia", "Verona", "Città di Castello", "Perugia", "Ancona"};
// Eight entries, one of them empty, so about one record in eight has no pathology.
const char *patologie[] = {"Diabete tipo 2", "Ipertensione arteriosa", "Asma bronchiale", "Nessuna",
                           "Ipotiroidismo", "Artrosi", "Emicrania", ""};
// Six entries, one of them empty, so about one record in six lists no drug.
const char *farmaci[] = {"Insulina", "Ramipril 5 mg", "Salbutamolo", "", "Levotiroxina", "Ibuprofene al bisogno"};
// Six notes; the empty first entry leaves about one record in six without a note.
const char *note[] = {"", "Preferisce essere chiamato la mattina", "Allergico alla penicillina", "Paziente puntuale",
                      "Portare esami precedenti", "Controllo annuale"};

// Picks one of the first n strings of v; n must not exceed the array's length, or the index runs
// past its end.
QString caso(QRandomGenerator &g, const char *const *v, int n) { return QString::fromUtf8(v[g.bounded(n)]); }

// n random decimal digits as text with leading zeros kept, e.g. n = 3 may give 047.
QString cifre(QRandomGenerator &g, int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar('0' + g.bounded(10));
    return s;
}

// A 16-character code with digits at positions 6–7, 9–10 and 12–14 and capital letters elsewhere,
// giving the pattern LLLLLLDDLDDLDDDL.
QString codiceFiscale(QRandomGenerator &g)
{
    QString s;
    for (int i = 0; i < 16; ++i)
        s += (i >= 6 && i < 8) || (i >= 9 && i < 11) || (i >= 12 && i < 15) ? QChar('0' + g.bounded(10))
                                                                               : QChar('A' + g.bounded(26));
    return s;
}

void genera(const QString &percorso, int quanti)
{
    // A fixed seed, so every run builds the same archive and timings stay comparable.
    QRandomGenerator g(20240305);
    QFile f(percorso);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray r(P::Dimensione, '\0');
    for (int i = 0; i < quanti; ++i) {
        // Cleared for each record, so an empty field, such as no partita IVA, does not keep the
        // previous record's text.
        r.fill('\0');
        auto s = [&](P::Campo c, const QString &t) { SchedaPaziente::scrivi(r, c, t); };
        // Surname, then first name, e.g. Rossi Mario.
        s(P::Paziente, caso(g, cognomi, 24) + QLatin1Char(' ') + caso(g, nomi, 16));
        s(P::DataNasc, QStringLiteral("%1/%2/%3").arg(1 + g.bounded(28), 2, 10, QLatin1Char('0'))
                           .arg(1 + g.bounded(12), 2, 10, QLatin1Char('0')).arg(1930 + g.bounded(90)));
        // A 3 followed by nine digits, ten digits in all.
        s(P::Recapito, QStringLiteral("3") + cifre(g, 9));
        s(P::ComuneRes, caso(g, comuni, 15));
        s(P::IndirizzoRes, QStringLiteral("Via Roma ") + QString::number(g.bounded(200)));
        s(P::ASL, QStringLiteral("ASL RM") + QString::number(1 + g.bounded(6)));
        s(P::CodFisc, codiceFiscale(g));
        s(P::Tessera, cifre(g, 20));
        // One patient in ten has a partita IVA.
        s(P::PartitaIva, g.bounded(10) == 0 ? cifre(g, 11) : QString());
        s(P::Patologie, caso(g, patologie, 8));
        s(P::Farmaci, caso(g, farmaci, 6));
        // One patient in five has an open issue; Ricontatta is also Sì for one in five, but drawn
        // separately.
        s(P::Questioni, g.bounded(5) == 0 ? QStringLiteral("Ritirare referto ecografia") : QString());
        s(P::Note, caso(g, note, 6));
        s(P::Ricontatta, g.bounded(5) == 0 ? QStringLiteral("S\u00EC") : QStringLiteral("No"));
        f.write(r);
    }
}

// The lines of the latest search's list; main copies them after the no-criteria runs.
QStringList ultimeRighe;

// Times one search on a new window. criteri[i] goes into the i-th box of caselle, and only
// btnCercaClick is timed. Empty strings leave a box empty, so {} is the search with no criteria.
qint64 ricerca(const std::array<QString, SchedaPaziente::NumeroCriteri> &criteri, int &righe)
{
    TfrmTrovaClienti w;
    w.lblMemory->setText(QStringLiteral("clienti"));
    // The box order is the criteria order: tutti[0] goes to txtPaziente and tutti[9] to txtNote.
    QLineEdit *caselle[] = {w.txtPaziente, w.txtComuneRes, w.txtPartitaIva, w.txtCodFisc, w.txtASL,
                            w.txtTessera,  w.txtPatologie, w.txtFarmaci,    w.txtQuestioni, w.txtNote};
    for (int i = 0; i < SchedaPaziente::NumeroCriteri; ++i)
        caselle[i]->setText(criteri[i]);
    QElapsedTimer t;
    t.start();
    w.btnCercaClick();
    const qint64 ns = t.nsecsElapsed();
    righe = w.lstRecords->conta();
    ultimeRighe = w.lstRecords->righe();
    return ns;
}

} // namespace

using namespace Misure;

int main(int argc, char **argv)
{
    // Offscreen unless the caller chose a platform, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Applicazione::prepara(app);
    Messaggi::registra(true);
    // The record count comes from the first argument, or is 100,000 without one; text that is not
    // a number reads as 0.
    const int quanti = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const int volte = 11; // a busy machine varies: the median of many

    QTemporaryDir dir;
    CartellaProgramma::imposta(dir.path());
    // Generated inside the temporary program folder, which is removed with dir.
    const QString archivio = CartellaProgramma::file(QStringLiteral("Pazienti.pro"));
    QElapsedTimer tg;
    tg.start();
    genera(archivio, quanti);
    std::printf("archive: %d patients, %lld bytes, generated in %.0f ms\n", quanti,
                QFile(archivio).size(), tg.elapsed() * 1.0);

    scriviSulDisco();
    scansioneGrezza(archivio); // warm the page cache
    // misura gets each run's nanoseconds from the lambda; the table prints minimo and mediano.
    const Misura grezza = misura(volte, [&] { return scansioneGrezza(archivio); });

    int righeNessuno = 0, righeDieci = 0;
    // {} value-initialises every criterion to an empty string.
    const Misura nessuno = misura(volte, [&] { return ricerca({}, righeNessuno); });
    // All ten boxes filled: most records pass the first criteria and fail late.
    const std::array<QString, SchedaPaziente::NumeroCriteri> tutti = {
        QStringLiteral("ross"), QStringLiteral("roma"), QStringLiteral(" "),  QStringLiteral("a"),
        QStringLiteral("rm"),   QStringLiteral("1"),    QStringLiteral("e"),  QStringLiteral("in"),
        QStringLiteral("referto"), QStringLiteral("a")};
    // Taken here, before the ten-criteria runs below replace ultimeRighe, so it holds every
    // patient's line.
    const QStringList tutteLeRighe = ultimeRighe;
    const Misura ordinamento = misura(volte, [&] {
        QStringList r = tutteLeRighe;
        // The list comes out sorted; reversing it gives the sort an input far from its final
        // order, not one already in place.
        std::reverse(r.begin(), r.end());
        QElapsedTimer t;
        t.start();
        ListaRighe::ordina(r);
        return t.nsecsElapsed();
    });
    // Runs last, after tutteLeRighe is taken; its lines are not kept.
    const Misura conDieci = misura(volte, [&] { return ricerca(tutti, righeDieci); });

    // The 11 in the header is literal and must follow volte.
    std::printf("\n%-44s %10s %10s %8s\n", "measure (11 runs)", "min ms", "median ms", "lines");
    std::printf("%-44s %10.1f %10.1f %8s\n", "raw scan: read + memchr of the file", ms(grezza.minimo),
                ms(grezza.mediano), "-");
    std::printf("%-44s %10.1f %10.1f %8d\n", "search, no criteria (every patient)", ms(nessuno.minimo),
                ms(nessuno.mediano), righeNessuno);
    std::printf("%-44s %10.1f %10.1f %8d\n", "  sorting the same lines after the reading", ms(ordinamento.minimo),
                ms(ordinamento.mediano), int(tutteLeRighe.size()));
    std::printf("%-44s %10.1f %10.1f %8d\n", "search, all ten criteria", ms(conDieci.minimo),
                ms(conDieci.mediano), righeDieci);
    // Median over median, e.g. a 250 ms search against a 25 ms scan prints 10.0x.
    std::printf("\nratio to the raw scan (median): no criteria %.1fx, ten criteria %.1fx\n",
                double(nessuno.mediano) / grezza.mediano, double(conDieci.mediano) / grezza.mediano);
    // Resets the program folder while dir still exists.
    CartellaProgramma::imposta(QString());
    return 0;
}
