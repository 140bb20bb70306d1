/*
 * Maps any spelling of a path to the program's own name for a data file, and lists the data files
 * of a folder under those names. normalizza rejects absolute paths, empty or dot parts and
 * backslashes, then checks the first part against the fixed files, the four-digit .ref archives
 * and the data folders, with fileAnalisi spelling the archive names inside Analisi_Cliniche.
 * scandisci passes every file it finds through normalizza, sorts the results by program name and
 * groups the found paths that end up with one name.
 */
#include "sicurezza/NomiDati.h"

#include "storage/Testo.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace NomiDati {

namespace {

const QString suffissoGiornale = QStringLiteral(".giornale");

// One empty, "." or ".." part, or one holding a backslash, rejects the whole path; "a//b" fails on
// its empty middle part, and an empty list fails too.
bool partiValide(const QStringList &parti)
{
    for (const QString &p : parti)
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String("..") || p.contains(QLatin1Char('\\')))
            return false;
    return !parti.isEmpty();
}

// A file directly in the program folder.
QString fileSingolo(const QString &nome)
{
    static const QStringList fissi = {QStringLiteral("Pazienti.pro"), QStringLiteral("Lindavel.ini"),
                                      QStringLiteral("Esami_Frequenti.lst"), QStringLiteral("unins000.dll")};
    static const QRegularExpression anno(QStringLiteral("^[0-9]{4}\\.ref$"));
    // Both sides are compared after Testo::minuscoloAZ, so "PAZIENTI.PRO" returns "Pazienti.pro";
    // a name of four digits plus ".ref" in any case comes back lower-cased.
    const QString minuscolo = Testo::minuscoloAZ(nome);
    for (const QString &f : fissi)
        if (Testo::minuscoloAZ(f) == minuscolo)
            return f;
    if (anno.match(minuscolo).hasMatch())
        return minuscolo;
    return {};
}

bool archivioSingolo(const QString &nome)
{
    // Only Pazienti.pro and the .ref archives can have a journal; "Lindavel.ini.giornale" gives no
    // data file.
    return nome == QLatin1String("Pazienti.pro") || nome.endsWith(QLatin1String(".ref"));
}

// A data folder directly in the program folder.
QString cartella(const QString &nome)
{
    // "PAZIENTE_12" becomes "Paziente_12"; the digits are kept as found.
    static const QRegularExpression paziente(QStringLiteral("^paziente_([0-9]+)$"));
    const QString minuscolo = Testo::minuscoloAZ(nome);
    if (minuscolo == QLatin1String("analisi_cliniche"))
        return QStringLiteral("Analisi_Cliniche");
    if (minuscolo == QLatin1String("documenti_allegati"))
        return QStringLiteral("Documenti_Allegati");
    const auto m = paziente.match(minuscolo);
    return m.hasMatch() ? QStringLiteral("Paziente_") + m.captured(1) : QString();
}

// A file in Analisi_Cliniche: the analysis archives take the program's
// spelling, with the codice fiscale in capitals.
QString fileAnalisi(const QString &nome)
{
    static const QRegularExpression re(QStringLiteral("^paziente_cf_(.+)\\.asl(\\.giornale)?$"));
    const auto m = re.match(Testo::minuscoloAZ(nome));
    if (!m.hasMatch())
        return nome;
    // The code is cut from the original name at the captured position and only its letters are
    // raised: "paziente_cf_abc.ASL.giornale" becomes "Paziente_CF_ABC.asl.giornale". A name that
    // does not match is returned unchanged.
    const QString codice = nome.mid(m.capturedStart(1), m.capturedLength(1));
    return QStringLiteral("Paziente_CF_") + Testo::maiuscoloAZ(codice) + QStringLiteral(".asl")
           + (m.capturedLength(2) ? suffissoGiornale : QString());
}

} // namespace

QString normalizza(const QString &relativo)
{
    // A leading slash or a NUL character makes the path no data file at all.
    if (relativo.startsWith(QLatin1Char('/')) || relativo.contains(QChar(0)))
        return {};
    QStringList parti = relativo.split(QLatin1Char('/'));
    if (!partiValide(parti))
        return {};
    // A single part is a file directly in the program folder; a journal counts only when its name
    // without ".giornale" is an archive that can have one.
    if (parti.size() == 1) {
        const QString &nome = parti[0];
        if (Testo::minuscoloAZ(nome).endsWith(suffissoGiornale)) {
            const QString archivio = fileSingolo(nome.chopped(suffissoGiornale.size()));
            return archivioSingolo(archivio) ? archivio + suffissoGiornale : QString();
        }
        return fileSingolo(nome);
    }
    parti[0] = cartella(parti[0]);
    if (parti[0].isEmpty())
        return {};
    // Only files directly inside Analisi_Cliniche are respelled; every deeper path, and every file
    // of the other folders, keeps its spelling after the folder name.
    if (parti[0] == QLatin1String("Analisi_Cliniche") && parti.size() == 2)
        parti[1] = fileAnalisi(parti[1]);
    return parti.join(QLatin1Char('/'));
}

// The check is case-sensitive, so it suits names that normalizza already returned.
bool giornale(const QString &relativo) { return relativo.endsWith(suffissoGiornale); }

Elenco scandisci(const QString &radice)
{
    Elenco e;
    const QDir d(radice);
    const QFileInfo info(radice);
    // A missing or unreadable folder returns an empty list with leggibile false, which tells it
    // apart from a readable empty folder.
    if (!info.isDir() || !info.isReadable() || !d.exists())
        return e;
    e.leggibile = true;
    const auto voci = d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &i : voci) {
        // Symbolic links are skipped here, and NoSymLinks skips them inside the data folders as
        // well.
        if (i.isSymLink())
            continue;
        if (i.isFile()) {
            const QString nome = normalizza(i.fileName());
            if (!nome.isEmpty())
                e.voci.append({i.fileName(), nome, i.size()});
        } else if (i.isDir() && !cartella(i.fileName()).isEmpty()) {
            QDirIterator it(i.filePath(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                it.next();
                const QString trovato =
                    i.fileName() + QLatin1Char('/') + QDir(i.filePath()).relativeFilePath(it.filePath());
                const QString nome = normalizza(trovato);
                if (!nome.isEmpty())
                    e.voci.append({trovato, nome, it.fileInfo().size()});
            }
        }
    }
    // Sorting by program name, then by found path, puts every spelling of one name side by side,
    // so one pass finds the groups: "PAZIENTI.PRO" and "Pazienti.pro" form one group in doppi,
    // while both stay in voci.
    std::sort(e.voci.begin(), e.voci.end(), [](const Voce &a, const Voce &b) {
        return a.nome != b.nome ? a.nome < b.nome : a.trovato < b.trovato;
    });
    for (qsizetype i = 0; i < e.voci.size();) {
        qsizetype j = i + 1;
        while (j < e.voci.size() && e.voci[j].nome == e.voci[i].nome)
            ++j;
        if (j - i > 1) {
            QStringList gruppo;
            for (qsizetype k = i; k < j; ++k)
                gruppo << e.voci[k].trovato;
            e.doppi.append(gruppo);
        }
        i = j;
    }
    return e;
}

} // namespace NomiDati
