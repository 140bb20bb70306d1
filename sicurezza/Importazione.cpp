#include "sicurezza/Importazione.h"

#include "sicurezza/CopiaSicurezza.h"
#include "storage/CartellaProgramma.h"
#include "storage/Disco.h"
#include "storage/Orologio.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace Importazione {

namespace {

Passo passoGuasto = Passo::Nessuno;
int fileGuasto = 0;

// True when this file at this step is the one a test asked to fail.
bool guasto(Passo passo)
{
    if (passoGuasto != passo || --fileGuasto > 0)
        return false;
    passoGuasto = Passo::Nessuno;
    errno = EIO;
    return true;
}

const QString annullata = QStringLiteral("\r\n\r\nL'importazione è stata annullata: i dati del programma non sono "
                                         "stati modificati.");

QString radice() { return QDir::cleanPath(CartellaProgramma::percorso()); }

bool fileImpostazioni(const QString &nome)
{
    return nome == QLatin1String("Lindavel.ini") || nome == QLatin1String("Esami_Frequenti.lst")
           || nome == QLatin1String("unins000.dll");
}

// A folder name beside the data that is not taken yet.
QString libera(const QDir &dir, const QString &base)
{
    QString nome = base;
    for (int i = 2; QFileInfo::exists(dir.filePath(nome)); ++i)
        nome = base + QLatin1Char('_') + QString::number(i);
    return dir.filePath(nome);
}

bool sposta(const QString &da, const QString &a)
{
    if (QFileInfo::exists(a) || !QDir().mkpath(QFileInfo(a).absolutePath()))
        return false;
    return ::rename(QFile::encodeName(da).constData(), QFile::encodeName(a).constData()) == 0;
}

// Removes a folder's empty folders and then the folder, if empty: rmdir
// never removes a folder that still holds a file.
void togliVuote(const QString &cartella)
{
    QStringList sotto;
    QDirIterator it(cartella, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        sotto << it.next();
    std::sort(sotto.begin(), sotto.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &c : std::as_const(sotto))
        ::rmdir(QFile::encodeName(c).constData());
    ::rmdir(QFile::encodeName(cartella).constData());
}

// Thousandths of the whole work, phase by phase.
class Fasi
{
public:
    Fasi(const Avanzamento &a, int numero) : m_a(a), m_numero(numero) {}
    void prossima() { ++m_fase; segnala(0, 1); }
    void segnala(qint64 fatti, qint64 totale)
    {
        if (!m_a)
            return;
        const qint64 parte = totale > 0 ? fatti * 1000 / totale : 0;
        m_a((qint64(m_fase) * 1000 + parte) / m_numero, 1000);
    }
    auto funzione()
    {
        return [this](qint64 fatti, qint64 totale) { segnala(fatti, totale); };
    }

private:
    const Avanzamento &m_a;
    int m_numero, m_fase = 0;
};

// Copies one file to `destinazione`: written under a temporary name,
// flushed to disk, then renamed. The modification time comes along.
bool copia(const QString &da, const QString &destinazione, const std::function<void(qint64)> &avanza, QString &errore)
{
    const QString temporaneo = destinazione + QStringLiteral(".parziale");
    if (!QDir().mkpath(QFileInfo(destinazione).absolutePath())) {
        errore = QStringLiteral("la cartella %1 non può essere creata").arg(QFileInfo(destinazione).absolutePath());
        return false;
    }
    QFile sorgente(da);
    if (!sorgente.open(QIODevice::ReadOnly)) {
        errore = QStringLiteral("il file non può essere letto (%1)").arg(sorgente.errorString());
        return false;
    }
    const int fd = ::open(QFile::encodeName(temporaneo).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        errore = QStringLiteral("la copia non può essere scritta");
        return false;
    }
    std::vector<char> blocco(1 << 20);
    bool ok = true;
    for (;;) {
        const qint64 n = sorgente.read(blocco.data(), qint64(blocco.size()));
        if (n < 0) {
            errore = QStringLiteral("il file non può essere letto (%1)").arg(sorgente.errorString());
            ok = false;
            break;
        }
        if (n == 0)
            break;
        for (qint64 scritti = 0; ok && scritti < n;) {
            const ssize_t r = guasto(Passo::Copia) ? -1 : ::write(fd, blocco.data() + scritti, size_t(n - scritti));
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0) {
                errore = QStringLiteral("la copia non può essere scritta: il disco potrebbe essere pieno");
                ok = false;
            } else {
                scritti += r;
            }
        }
        if (!ok)
            break;
        avanza(n);
    }
    if (ok && !Disco::sincronizza(fd)) {
        errore = QStringLiteral("la copia non può essere scritta sul disco");
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        errore = QStringLiteral("la copia non può essere scritta sul disco");
        ok = false;
    }
    if (ok) {
        QFile uscita(temporaneo);
        uscita.open(QIODevice::ReadWrite);
        uscita.setFileTime(sorgente.fileTime(QFileDevice::FileModificationTime), QFileDevice::FileModificationTime);
    }
    if (ok && (guasto(Passo::Rinomina)
               || ::rename(QFile::encodeName(temporaneo).constData(), QFile::encodeName(destinazione).constData()) != 0)) {
        errore = QStringLiteral("la copia non può prendere il suo nome");
        ok = false;
    }
    if (!ok)
        QFile::remove(temporaneo);
    return ok;
}

} // namespace

void simulaGuasto(Passo passo, int file)
{
    passoGuasto = passo;
    fileGuasto = file;
}

qint64 Piano::byte() const
{
    qint64 n = 0;
    for (const NomiDati::Voce &v : voci)
        n += v.dimensione;
    return n;
}

Piano prepara(const QString &sorgente)
{
    Piano p;
    p.sorgente = QDir::cleanPath(QDir::current().absoluteFilePath(sorgente));
    const QString programma = radice();
    const QString nativa = QDir::toNativeSeparators(p.sorgente);
    const QString relativo = QDir(programma).relativeFilePath(p.sorgente);
    const QString vera = QFileInfo(p.sorgente).canonicalFilePath();
    if (p.sorgente == programma || (!vera.isEmpty() && vera == QFileInfo(programma).canonicalFilePath())) {
        p.errore = QStringLiteral("La cartella scelta è quella del programma: scegliere la cartella dell'altra "
                                  "installazione.");
        return p;
    }
    if (!relativo.startsWith(QLatin1String("..")) && !QDir::isAbsolutePath(relativo)
        && !NomiDati::normalizza(relativo + QStringLiteral("/x")).isEmpty()) {
        p.errore = QStringLiteral("La cartella %1 si trova fra i dati del programma, che l'importazione sostituisce: "
                                  "scegliere un'altra cartella.").arg(nativa);
        return p;
    }
    const NomiDati::Elenco elenco = NomiDati::scandisci(p.sorgente);
    if (!elenco.leggibile) {
        p.errore = QStringLiteral("La cartella %1 non esiste o non può essere letta.").arg(nativa);
        return p;
    }
    if (!elenco.doppi.isEmpty()) {
        QStringList gruppi;
        for (const QStringList &g : elenco.doppi)
            gruppi << g.join(QStringLiteral(" e "));
        p.errore = QStringLiteral("Nella cartella %1 ci sono file con lo stesso nome a meno di maiuscole e minuscole "
                                  "(%2): il programma ne può usare uno solo. Lasciare nella cartella soltanto quello "
                                  "giusto e ripetere l'importazione.").arg(nativa, gruppi.join(QStringLiteral("; ")));
        return p;
    }
    p.voci = elenco.voci;
    if (p.voci.isEmpty()) {
        p.errore = QStringLiteral("La cartella %1 non contiene dati del programma (Pazienti.pro, gli archivi dei "
                                  "referti, Analisi_Cliniche, Documenti_Allegati...): scegliere la cartella "
                                  "dell'altra installazione.").arg(nativa);
        return p;
    }
    for (const NomiDati::Voce &v : p.voci)
        p.password = p.password || v.nome == QLatin1String("unins000.dll");
    for (const QString &rel : CopiaSicurezza::datiDaSpostare(programma))
        if (!fileImpostazioni(rel) && QFileInfo(QDir(programma).filePath(rel)).size() > 0)
            p.datiPresenti = true;
    return p;
}

QString avvertenze(const Piano &p)
{
    QString t = QStringLiteral("Vengono importati %1 file dalla cartella:\r\n\r\n%2\r\n\r\nI file di quella cartella "
                               "non vengono modificati; quelli con un nome scritto con maiuscole e minuscole diverse "
                               "prendono il nome che il programma usa.")
                    .arg(p.voci.size())
                    .arg(QDir::toNativeSeparators(p.sorgente));
    if (p.password)
        t += QStringLiteral("\r\n\r\nViene importato anche il file della password di accesso (unins000.dll): dopo "
                            "l'importazione si entra nel programma con la password dell'altra installazione.");
    else
        t += QStringLiteral("\r\n\r\nLa cartella non contiene il file della password di accesso: resta in uso la "
                            "password attuale.");
    if (p.datiPresenti)
        t += QStringLiteral("\r\n\r\nAttenzione: la cartella del programma contiene già dei dati dei pazienti. Prima "
                            "dell'importazione ne viene creata una copia di sicurezza; poi vengono spostati nella "
                            "cartella Dati_sostituiti_aaaammgg_hhmmss (nulla viene cancellato) e sostituiti da "
                            "quelli importati.");
    return t;
}

Esito importa(const Piano &piano, const ImpostazioniSicurezza &impostazioni, const Avanzamento &avanzamento)
{
    Esito e;
    if (!piano.valido()) {
        e.messaggio = piano.errore + annullata;
        return e;
    }
    const QDir dir(radice());
    QStringList attuali = CopiaSicurezza::datiDaSpostare(dir.path());
    if (!piano.password)
        attuali.removeAll(QStringLiteral("unins000.dll"));
    Fasi fasi(avanzamento, attuali.isEmpty() ? 2 : 3);

    // 1. A verified backup of what is there now.
    if (!attuali.isEmpty()) {
        const CopiaSicurezza::Esito copia = CopiaSicurezza::crea(dir.path(), impostazioni.cartellaEffettiva(),
                                                                 impostazioni.copie, fasi.funzione());
        if (!copia.riuscita) {
            e.messaggio = copia.messaggio + annullata;
            return e;
        }
        e.copia = copia.file;
        fasi.prossima();
    }

    // 2. Every file copied beside the data, under the program's name.
    const QString stampo = Orologio::adesso().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QDir appoggio(libera(dir, QStringLiteral(".Importazione_") + stampo));
    const qint64 totale = std::max<qint64>(1, piano.byte());
    qint64 fatti = 0;
    QSet<QString> cartelle;
    for (const NomiDati::Voce &v : piano.voci) {
        QString errore;
        const QString destinazione = appoggio.filePath(v.nome);
        if (!copia(QDir(piano.sorgente).filePath(v.trovato), destinazione,
                   [&](qint64 n) { fasi.segnala(fatti += n, totale); }, errore)) {
            appoggio.removeRecursively();
            e.messaggio = QStringLiteral("Attenzione: il file %1 non può essere importato: %2.")
                              .arg(QDir::toNativeSeparators(QDir(piano.sorgente).filePath(v.trovato)), errore)
                          + annullata;
            return e;
        }
        cartelle.insert(QFileInfo(destinazione).absolutePath());
    }
    for (const QString &c : std::as_const(cartelle))
        if (!Disco::sincronizzaCartella(c)) {
            appoggio.removeRecursively();
            e.messaggio = QStringLiteral("Attenzione: i file importati non possono essere scritti sul disco.") + annullata;
            return e;
        }

    // 3. The current data step aside, then the imported ones move in. A
    //    failure on the way puts everything back.
    const QDir sostituiti(libera(dir, QStringLiteral("Dati_sostituiti_") + stampo));
    QStringList spostati, collocati;
    const auto indietro = [&] {
        for (const QString &rel : std::as_const(collocati))
            ::rename(QFile::encodeName(dir.filePath(rel)).constData(),
                     QFile::encodeName(appoggio.filePath(rel)).constData());
        for (const QString &rel : std::as_const(spostati))
            ::rename(QFile::encodeName(sostituiti.filePath(rel)).constData(),
                     QFile::encodeName(dir.filePath(rel)).constData());
        appoggio.removeRecursively();
        togliVuote(sostituiti.path());
        Disco::sincronizzaCartella(dir.path());
    };
    for (const QString &rel : std::as_const(attuali)) {
        if (guasto(Passo::Sposta) || !sposta(dir.filePath(rel), sostituiti.filePath(rel))) {
            indietro();
            e.messaggio = QStringLiteral("Attenzione: il file %1 non può essere spostato.").arg(rel) + annullata;
            return e;
        }
        spostati << rel;
    }
    for (const NomiDati::Voce &v : piano.voci) {
        if (guasto(Passo::Colloca) || !sposta(appoggio.filePath(v.nome), dir.filePath(v.nome))) {
            indietro();
            e.messaggio = QStringLiteral("Attenzione: il file %1 non può essere messo al suo posto nella cartella "
                                         "del programma.").arg(v.nome) + annullata;
            return e;
        }
        collocati << v.nome;
    }
    appoggio.removeRecursively();
    Disco::sincronizzaCartella(dir.path());
    if (!spostati.isEmpty())
        e.sostituiti = sostituiti.path();

    // The safety settings stay those of this installation.
    const ImpostazioniSicurezza importate = ImpostazioniSicurezza::leggi();
    if (importate.cartella != impostazioni.cartella || importate.copie != impostazioni.copie
        || importate.minutiBlocco != impostazioni.minutiBlocco)
        impostazioni.scrivi();
    fasi.prossima();

    // 4. The check of what was imported.
    e.riuscita = true;
    e.rapporto = VerificaArchivi::verifica(dir.path(), fasi.funzione());
    e.fileRapporto = VerificaArchivi::salva(e.rapporto, impostazioni.cartellaEffettiva());
    return e;
}

} // namespace Importazione
