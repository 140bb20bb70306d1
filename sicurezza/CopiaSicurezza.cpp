#include "sicurezza/CopiaSicurezza.h"

#include "storage/Blocco.h"
#include "storage/Orologio.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zip.h>
#include <zlib.h>

namespace CopiaSicurezza {

namespace {

const QStringList fileSingoli = {QStringLiteral("Pazienti.pro"), QStringLiteral("Lindavel.ini"),
                                 QStringLiteral("Esami_Frequenti.lst"), QStringLiteral("unins000.dll")};
const QStringList cartelleDati = {QStringLiteral("Analisi_Cliniche"), QStringLiteral("Documenti_Allegati")};

bool annoReferti(const QString &nome)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]{4}\\.ref$"));
    return re.match(nome).hasMatch();
}

bool cartellaPaziente(const QString &nome)
{
    static const QRegularExpression re(QStringLiteral("^Paziente_[0-9]+$"));
    return re.match(nome).hasMatch();
}

bool cartellaDati(const QString &nome) { return cartelleDati.contains(nome) || cartellaPaziente(nome); }

// Record files, read under the shared lock that appends respect.
bool archivio(const QString &relativo)
{
    return relativo.endsWith(QLatin1String(".pro")) || relativo.endsWith(QLatin1String(".ref"))
        || relativo.endsWith(QLatin1String(".asl"));
}

bool partiValide(const QStringList &parti)
{
    for (const QString &p : parti)
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String(".."))
            return false;
    return !parti.isEmpty();
}

QString intestazioneErrore() { return QStringLiteral("Attenzione: la copia di sicurezza non è stata creata.\r\n\r\n"); }

Esito fallita(const QString &dettaglio)
{
    Esito e;
    e.messaggio = intestazioneErrore() + dettaglio;
    return e;
}

void sincronizza(const QString &percorso)
{
    const int fd = ::open(QFile::encodeName(percorso).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// One data file on its way into the zip file: what was read of it.
struct Voce
{
    QString relativo;
    QByteArray locale;       // full path in the file system's encoding
    bool archivio = false;
    qint64 dimensione = -1;  // fixed when first looked at, under the lock
    time_t modifica = 0;
    quint32 crc = 0;
    qint64 letti = 0;
};

struct Stato
{
    qint64 fatti = 0;
    qint64 totale = 0;
    const Avanzamento *avanzamento = nullptr;
    QString fileIllegibile;
    void avanza(qint64 n)
    {
        fatti += n;
        if (avanzamento && *avanzamento)
            (*avanzamento)(std::min(fatti, totale), totale);
    }
};

struct Lettura
{
    Voce *voce;
    Stato *stato;
    int fd = -1;
    zip_error_t errore;
};

int apriBloccato(const Voce &v)
{
    const int fd = ::open(v.locale.constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0 && v.archivio && Blocco::prendi(fd, Blocco::Tipo::Condiviso) != Blocco::Esito::Preso) {
        const int e = errno;
        ::close(fd);
        errno = e;
        return -1;
    }
    return fd;
}

void chiudi(int &fd)
{
    if (fd >= 0) {
        Blocco::lascia(fd);
        ::close(fd);
        fd = -1;
    }
}

zip_int64_t guasto(Lettura *l, int codice)
{
    zip_error_set(&l->errore, codice, errno);
    if (l->stato->fileIllegibile.isEmpty())
        l->stato->fileIllegibile = l->voce->relativo;
    return -1;
}

// The size of a data file is fixed the first time libzip asks for it, under
// the shared lock: an append in progress elsewhere holds the exclusive lock,
// so the size seen is always a whole number of appended records.
bool fissaDimensione(Lettura *l)
{
    Voce &v = *l->voce;
    if (v.dimensione >= 0)
        return true;
    int fd = apriBloccato(v);
    if (fd < 0)
        return false;
    struct stat st;
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        v.dimensione = st.st_size;
        v.modifica = st.st_mtime;
    }
    chiudi(fd);
    return ok;
}

zip_int64_t sorgente(void *ud, void *dati, zip_uint64_t lunghezza, zip_source_cmd_t comando)
{
    auto *l = static_cast<Lettura *>(ud);
    Voce &v = *l->voce;
    switch (comando) {
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_READABLE;
    case ZIP_SOURCE_STAT: {
        if (!fissaDimensione(l))
            return guasto(l, ZIP_ER_OPEN);
        auto *st = static_cast<zip_stat_t *>(dati);
        zip_stat_init(st);
        st->size = zip_uint64_t(v.dimensione);
        st->mtime = v.modifica;
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_OPEN: {
        if (!fissaDimensione(l))
            return guasto(l, ZIP_ER_OPEN);
        chiudi(l->fd);
        l->fd = apriBloccato(v);
        if (l->fd < 0)
            return guasto(l, ZIP_ER_OPEN);
        struct stat st;
        // Records are only ever appended: an archive may have grown since
        // its size was fixed, and the copy keeps that earlier whole state.
        // Any other file must not change while it is copied.
        if (::fstat(l->fd, &st) != 0 || (v.archivio ? st.st_size < v.dimensione : st.st_size != v.dimensione))
            return guasto(l, ZIP_ER_CHANGED);
        v.crc = quint32(crc32(0, nullptr, 0));
        v.letti = 0;
        return 0;
    }
    case ZIP_SOURCE_READ: {
        const qint64 resto = v.dimensione - v.letti;
        const qint64 quanti = std::min<qint64>(resto, qint64(std::min<zip_uint64_t>(lunghezza, 1 << 30)));
        if (quanti <= 0)
            return 0;
        ssize_t r;
        do {
            r = ::read(l->fd, dati, size_t(quanti));
        } while (r < 0 && errno == EINTR);
        if (r <= 0) // a file that shrank while it was read
            return guasto(l, ZIP_ER_READ);
        v.crc = quint32(crc32(v.crc, static_cast<const Bytef *>(dati), uInt(r)));
        v.letti += r;
        l->stato->avanza(r);
        return r;
    }
    case ZIP_SOURCE_CLOSE:
        chiudi(l->fd);
        return 0;
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&l->errore, dati, lunghezza);
    case ZIP_SOURCE_FREE:
        chiudi(l->fd);
        zip_error_fini(&l->errore);
        delete l;
        return 0;
    default:
        zip_error_set(&l->errore, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

QString nomeVoce(zip_t *za, zip_uint64_t i)
{
    const char *n = zip_get_name(za, i, ZIP_FL_ENC_RAW);
    return n ? QFile::decodeName(n) : QString();
}

// Reads every entry back and compares its size and CRC with what was read
// from the data file; libzip checks each entry's own CRC as well.
bool verifica(const QString &percorso, const std::vector<Voce> &voci, Stato &stato, QString &dove)
{
    int codice = 0;
    zip_t *za = zip_open(QFile::encodeName(percorso).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codice);
    if (!za)
        return false;
    std::unique_ptr<zip_t, decltype(&zip_discard)> chiusura(za, &zip_discard);
    if (zip_get_num_entries(za, 0) != zip_int64_t(voci.size()))
        return false;
    std::vector<char> buffer(1 << 20);
    for (size_t i = 0; i < voci.size(); ++i) {
        const Voce &v = voci[i];
        dove = v.relativo;
        zip_stat_t st;
        if (zip_stat_index(za, i, 0, &st) != 0 || nomeVoce(za, i) != v.relativo
            || st.size != zip_uint64_t(v.letti) || v.letti != v.dimensione || st.crc != v.crc)
            return false;
        zip_file_t *f = zip_fopen_index(za, i, 0);
        if (!f)
            return false;
        uLong crc = crc32(0, nullptr, 0);
        qint64 totale = 0;
        zip_int64_t n;
        while ((n = zip_fread(f, buffer.data(), buffer.size())) > 0) {
            crc = crc32(crc, reinterpret_cast<const Bytef *>(buffer.data()), uInt(n));
            totale += n;
            stato.avanza(n);
        }
        if (zip_fclose(f) != 0 || n < 0 || totale != v.letti || quint32(crc) != v.crc)
            return false;
    }
    return true;
}

QString timbro(const QDateTime &m) { return m.toString(QStringLiteral("yyyyMMdd_HHmmss")); }

bool rinomina(const QString &da, const QString &a)
{
    QDir().mkpath(QFileInfo(a).absolutePath());
    return ::rename(QFile::encodeName(da).constData(), QFile::encodeName(a).constData()) == 0;
}

} // namespace

bool percorsoDati(const QString &relativo)
{
    if (relativo.startsWith(QLatin1Char('/')) || relativo.contains(QChar(0)))
        return false;
    const QStringList parti = relativo.split(QLatin1Char('/'));
    if (!partiValide(parti))
        return false;
    if (parti.size() == 1)
        return fileSingoli.contains(parti[0]) || annoReferti(parti[0]);
    return cartellaDati(parti[0]);
}

QStringList fileDati(const QString &radice)
{
    QStringList esito;
    const QDir d(radice);
    const auto voci = d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &i : voci) {
        if (i.isSymLink())
            continue;
        if (i.isFile() && percorsoDati(i.fileName()))
            esito << i.fileName();
        else if (i.isDir() && cartellaDati(i.fileName())) {
            QDirIterator it(i.filePath(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                it.next();
                const QString rel = i.fileName() + QLatin1Char('/') + QDir(i.filePath()).relativeFilePath(it.filePath());
                if (percorsoDati(rel))
                    esito << rel;
            }
        }
    }
    std::sort(esito.begin(), esito.end());
    return esito;
}

QString nomeCopia(const QDateTime &momento)
{
    return QStringLiteral("Morvanti_") + timbro(momento) + QStringLiteral(".zip");
}

QList<Copia> elenco(const QString &cartella)
{
    static const QRegularExpression re(QStringLiteral("^Morvanti_([0-9]{8}_[0-9]{6})\\.zip$"));
    QList<Copia> copie;
    const auto voci = QDir(cartella).entryInfoList({QStringLiteral("Morvanti_*.zip")}, QDir::Files);
    for (const QFileInfo &i : voci) {
        const auto m = re.match(i.fileName());
        if (!m.hasMatch())
            continue;
        const QDateTime momento = QDateTime::fromString(m.captured(1), QStringLiteral("yyyyMMdd_HHmmss"));
        if (momento.isValid())
            copie.append({i.absoluteFilePath(), momento, i.size()});
    }
    std::sort(copie.begin(), copie.end(), [](const Copia &a, const Copia &b) {
        return a.momento != b.momento ? a.momento > b.momento : a.percorso > b.percorso;
    });
    return copie;
}

bool serveCopia(const QString &cartella, const QDateTime &adesso)
{
    const QList<Copia> copie = elenco(cartella);
    return copie.isEmpty() || copie.first().momento < adesso.addDays(-1);
}

Esito crea(const QString &radice, const QString &cartella, int daTenere, const Avanzamento &avanzamento)
{
    const QString nonScrivibile = QStringLiteral(
        "Non è possibile scrivere nella cartella delle copie:\r\n%1\r\n\r\n"
        "Controllare che la cartella sia raggiungibile e scrivibile, oppure sceglierne un'altra "
        "nelle impostazioni.").arg(QDir::toNativeSeparators(cartella));
    if (!QDir().mkpath(cartella) || !QFileInfo(cartella).isDir())
        return fallita(nonScrivibile);

    std::vector<Voce> voci;
    Stato stato;
    stato.avanzamento = &avanzamento;
    for (const QString &rel : fileDati(radice)) {
        Voce v;
        v.relativo = rel;
        v.locale = QFile::encodeName(QDir(radice).filePath(rel));
        v.archivio = archivio(rel);
        stato.totale += 2 * QFileInfo(QDir(radice).filePath(rel)).size(); // read, then verified
        voci.push_back(std::move(v));
    }
    if (voci.empty())
        return fallita(QStringLiteral("Nella cartella del programma non ci sono dati da copiare."));

    const QDateTime momento = Orologio::adesso();
    const QString finale = QDir(cartella).filePath(nomeCopia(momento));
    const QString temporaneo = QDir(cartella).filePath(QLatin1Char('.') + nomeCopia(momento) + QStringLiteral(".parziale"));
    QFile::remove(temporaneo);

    int codice = 0;
    zip_t *za = zip_open(QFile::encodeName(temporaneo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codice);
    if (!za)
        return fallita(nonScrivibile);
    for (Voce &v : voci) {
        auto *l = new Lettura{&v, &stato, -1, {}};
        zip_error_init(&l->errore);
        zip_source_t *s = zip_source_function_create(sorgente, l, nullptr);
        if (!s) {
            zip_error_fini(&l->errore);
            delete l;
            zip_discard(za);
            return fallita(QStringLiteral("Memoria insufficiente."));
        }
        const zip_int64_t i = zip_file_add(za, QFile::encodeName(v.relativo).constData(), s, ZIP_FL_ENC_UTF_8);
        if (i < 0) {
            zip_source_free(s);
            zip_discard(za);
            return fallita(QStringLiteral("Il file %1 non può essere aggiunto alla copia.").arg(v.relativo));
        }
        zip_set_file_compression(za, zip_uint64_t(i), ZIP_CM_DEFLATE, 1);
    }
    if (zip_close(za) != 0) {
        const QString motivo = QString::fromUtf8(zip_strerror(za));
        zip_discard(za);
        QFile::remove(temporaneo);
        if (!stato.fileIllegibile.isEmpty())
            return fallita(QStringLiteral("Il file %1 non può essere letto (%2).").arg(stato.fileIllegibile, motivo));
        return fallita(nonScrivibile + QStringLiteral("\r\n\r\n(") + motivo + QLatin1Char(')'));
    }
    sincronizza(temporaneo);

    QString dove;
    if (!verifica(temporaneo, voci, stato, dove)) {
        QFile::remove(temporaneo);
        return fallita(QStringLiteral("La verifica della copia appena scritta non è riuscita (file %1): "
                                      "il supporto di destinazione potrebbe essere danneggiato o pieno.").arg(dove));
    }
    if (!rinomina(temporaneo, finale)) {
        QFile::remove(temporaneo);
        return fallita(nonScrivibile);
    }
    sincronizza(cartella);

    // Only the newest copies are kept; the one just written is among them.
    const QList<Copia> copie = elenco(cartella);
    for (int i = std::max(1, daTenere); i < copie.size(); ++i)
        QFile::remove(copie[i].percorso);

    Esito e;
    e.riuscita = true;
    e.file = finale;
    return e;
}

Esito controlla(const QString &copia)
{
    Esito e;
    int codice = 0;
    zip_t *za = zip_open(QFile::encodeName(copia).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codice);
    if (!za) {
        e.messaggio = QStringLiteral("Attenzione: la copia scelta non è leggibile o è danneggiata.\r\n\r\n"
                                     "Il ripristino è stato annullato e nessun file è stato modificato.");
        return e;
    }
    const zip_int64_t n = zip_get_num_entries(za, 0);
    int file = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        const QString originale = nomeVoce(za, zip_uint64_t(i));
        QString nome = originale;
        const bool cartella = nome.endsWith(QLatin1Char('/'));
        if (cartella)
            nome.chop(1);
        const bool ammesso = cartella ? (partiValide(nome.split(QLatin1Char('/'))) && !nome.startsWith(QLatin1Char('/'))
                                         && cartellaDati(nome.section(QLatin1Char('/'), 0, 0)))
                                      : percorsoDati(nome);
        if (!ammesso) {
            e.messaggio = QStringLiteral("Attenzione: la copia scelta contiene il percorso \"%1\", che non appartiene "
                                         "ai dati del programma.\r\n\r\nIl ripristino è stato annullato e nessun file "
                                         "è stato modificato.").arg(originale);
            zip_discard(za);
            return e;
        }
        file += cartella ? 0 : 1;
    }
    zip_discard(za);
    if (file == 0) {
        e.messaggio = QStringLiteral("Attenzione: la copia scelta non contiene dati.\r\n\r\n"
                                     "Il ripristino è stato annullato e nessun file è stato modificato.");
        return e;
    }
    e.riuscita = true;
    return e;
}

Esito ripristina(const QString &copia, const QString &radice, const Avanzamento &avanzamento)
{
    Esito e = controlla(copia);
    if (!e.riuscita)
        return e;
    e.riuscita = false;
    const QString annullato = QStringLiteral("\r\n\r\nIl ripristino è stato annullato e nessun file è stato modificato.");
    const QString stampo = timbro(Orologio::adesso());
    const QDir dir(radice);
    QDir appoggio(dir.filePath(QStringLiteral(".Ripristino_") + stampo));
    appoggio.removeRecursively();
    if (!dir.mkpath(appoggio.path())) {
        e.messaggio = QStringLiteral("Attenzione: non è possibile scrivere nella cartella del programma.") + annullato;
        return e;
    }

    // 1. Everything is extracted beside the data first: a copy that cannot
    //    be read whole changes nothing.
    int codice = 0;
    zip_t *za = zip_open(QFile::encodeName(copia).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codice);
    if (!za) {
        appoggio.removeRecursively();
        e.messaggio = QStringLiteral("Attenzione: la copia scelta non è leggibile o è danneggiata.") + annullato;
        return e;
    }
    const zip_int64_t n = zip_get_num_entries(za, 0);
    qint64 totale = 0, fatti = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        if (zip_stat_index(za, zip_uint64_t(i), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE))
            totale += qint64(st.size);
    }
    QStringList estratti;
    std::vector<char> buffer(1 << 20);
    bool ok = true;
    for (zip_int64_t i = 0; i < n && ok; ++i) {
        const QString nome = nomeVoce(za, zip_uint64_t(i));
        if (nome.endsWith(QLatin1Char('/')))
            continue;
        zip_stat_t st;
        zip_stat_index(za, zip_uint64_t(i), 0, &st);
        QFile uscita(appoggio.filePath(nome));
        zip_file_t *f = zip_fopen_index(za, zip_uint64_t(i), 0);
        ok = f && QDir().mkpath(QFileInfo(uscita).absolutePath()) && uscita.open(QIODevice::WriteOnly);
        zip_int64_t letti = 0;
        while (ok && (letti = zip_fread(f, buffer.data(), buffer.size())) > 0) {
            ok = uscita.write(buffer.data(), letti) == letti;
            fatti += letti;
            if (avanzamento)
                avanzamento(fatti, totale);
        }
        ok = ok && letti == 0 && uscita.flush() && ::fsync(uscita.handle()) == 0;
        if (f && zip_fclose(f) != 0)
            ok = false;
        uscita.close();
        if (ok && (st.valid & ZIP_STAT_MTIME))
            uscita.setFileTime(QDateTime::fromSecsSinceEpoch(st.mtime), QFileDevice::FileModificationTime);
        if (ok)
            estratti << nome;
        else
            e.messaggio = QStringLiteral("Attenzione: il file %1 della copia non può essere estratto.").arg(nome) + annullato;
    }
    zip_discard(za);
    if (!ok) {
        appoggio.removeRecursively();
        return e;
    }

    // 2. The current data files step aside, then the restored ones move in.
    const QString sostituiti = dir.filePath(QStringLiteral("Dati_sostituiti_") + stampo);
    const QStringList attuali = fileDati(radice);
    QStringList spostati;
    for (const QString &rel : attuali) {
        if (!rinomina(dir.filePath(rel), QDir(sostituiti).filePath(rel))) {
            for (const QString &r : spostati)
                rinomina(QDir(sostituiti).filePath(r), dir.filePath(r));
            appoggio.removeRecursively();
            e.messaggio = QStringLiteral("Attenzione: il file %1 non può essere spostato.").arg(rel) + annullato;
            return e;
        }
        spostati << rel;
    }
    for (const QString &rel : estratti) {
        if (!rinomina(appoggio.filePath(rel), dir.filePath(rel))) {
            e.messaggio = QStringLiteral("Attenzione: il ripristino non è stato completato: il file %1 non può essere "
                                         "spostato nella cartella del programma.\r\n\r\nI dati precedenti sono nella "
                                         "cartella %2; i file estratti dalla copia nella cartella %3.")
                              .arg(rel, QDir::toNativeSeparators(sostituiti), QDir::toNativeSeparators(appoggio.path()));
            return e;
        }
    }
    appoggio.removeRecursively();
    sincronizza(radice);
    e.riuscita = true;
    e.file = spostati.isEmpty() ? QString() : sostituiti;
    return e;
}

} // namespace CopiaSicurezza
