/*
 * Checks a data folder without writing to it and collects notes and warnings in a Rapporto.
 * verifica fills in the folder and the time, then wraps the report and the progress callback in a
 * Stato that every pass shares. Verifica::esegui scans the folder through NomiDati, adds up the
 * archive sizes as the progress total, and then runs its passes in a fixed order: names, patients,
 * reports, analyses, attachments, text files. The patient pass must come before the analyses,
 * because it collects the codici fiscali that each analysis archive's name is matched against.
 * Every record pass notes cited attachments for allegati to report. Rapporto's methods count the
 * warnings, build the summary and the text, and salva writes that text to a file named by its
 * time.
 */
#include "sicurezza/VerificaArchivi.h"

#include "shell/Crypt.h"
#include "sicurezza/NomiDati.h"
#include "storage/Cp1252.h"
#include "storage/FileSicuro.h"
#include "storage/Formati.h"
#include "storage/Ini.h"
#include "storage/Orologio.h"
#include "storage/Schede.h"
#include "storage/Testo.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace VerificaArchivi {

namespace {

using NomiDati::Voce;

QString tra(const QString &t) { return QLatin1Char('"') + t + QLatin1Char('"'); }

QString schede(qint64 n)
{
    // Singular for exactly one, plural otherwise, so 0 gives "0 schede".
    return n == 1 ? QStringLiteral("1 scheda") : QString::number(n) + QStringLiteral(" schede");
}

// fatti counts the bytes handled so far and totale is the sum of the archive sizes found by the
// scan; both feed the progress callback.
struct Stato {
    Rapporto &rapporto;
    const Avanzamento &avanzamento;
    qint64 fatti = 0, totale = 0;

    void nota(const QString &t) { rapporto.righe.append({Livello::Nota, t}); }
    void avviso(const QString &t) { rapporto.righe.append({Livello::Avviso, t}); }
    void avanza(qint64 n)
    {
        fatti += n;
        // fatti is capped at totale because the sizes read at open time can exceed those summed
        // during the scan.
        if (avanzamento)
            avanzamento(std::min(fatti, totale), totale);
    }
};

// Findings of one kind in one archive: the first ones listed, the others
// counted in one closing line. They are held until the archive's own lines
// (its count) have been written.
class Elenco
{
public:
    Elenco(const QString &archivio, const QString &altre) : m_archivio(archivio), m_altre(altre) {}
    void aggiungi(int indice, const QString &testo)
    {
        // m_n counts every finding, but only the first righePerTipo become lines. If righePerTipo
        // were 10, 12 findings would give ten lines here and a closing line reporting the other 2.
        if (++m_n <= righePerTipo)
            m_righe << QStringLiteral("%1, scheda %2: %3").arg(m_archivio).arg(indice + 1).arg(testo);
    }
    void scarica(Stato &s) const
    {
        for (const QString &r : m_righe)
            s.avviso(r);
        if (m_n > righePerTipo)
            s.avviso(QStringLiteral("%1: %2 (non elencate una per una).").arg(m_archivio, m_altre.arg(m_n - righePerTipo)));
    }

private:
    QString m_archivio, m_altre;
    QStringList m_righe;
    int m_n = 0;
};

// Reads the whole records of an archive in large blocks, read-only and
// without locks, and calls f(index, record). The size is taken once at the
// start; `resto` gets the bytes of a trailing partial record. False with
// the reason when the file cannot be read.
template <typename F>
bool leggiArchivio(const QString &percorso, int dimensione, Stato &s, std::vector<char> &blocco, qint64 &resto,
                   qint64 &numero, QString &errore, F &&f)
{
    const int fd = ::open(QFile::encodeName(percorso).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        errore = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        errore = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return false;
    }
    // Only whole records are read. For example, 1050 bytes with a record size of 100 give 10
    // records and 50 bytes of resto.
    numero = st.st_size / dimensione;
    resto = st.st_size % dimensione;
    // A block holds about 1 MiB of records: at least one record, and never more than the file has.
    // An empty file gives 0, and the loop does not run.
    const qint64 perBlocco = std::min(numero, std::max<qint64>(1, (1 << 20) / dimensione));
    // The buffer only grows and is passed in by the caller, so the archives reuse it.
    if (blocco.size() < size_t(perBlocco * dimensione))
        blocco.resize(size_t(perBlocco * dimensione));
    bool ok = true;
    for (qint64 primo = 0; primo < numero && ok; primo += perBlocco) {
        const qint64 quanti = std::min(perBlocco, numero - primo);
        qint64 letti = 0;
        const qint64 voluti = quanti * dimensione;
        while (letti < voluti) {
            // pread reads at an absolute offset, so no seek is needed. A short read only advances
            // letti, and the loop asks for the remaining bytes.
            const ssize_t r = ::pread(fd, blocco.data() + letti, size_t(voluti - letti), primo * dimensione + letti);
            if (r < 0 && errno == EINTR)
                continue;
            // A zero return before voluti bytes means the file has become shorter than its size at
            // fstat.
            if (r <= 0) {
                errore = r == 0 ? QStringLiteral("il file si è accorciato durante la lettura")
                                : QString::fromLocal8Bit(std::strerror(errno));
                ok = false;
                break;
            }
            letti += r;
        }
        // When a block fails, none of its records reach f; records from earlier blocks have
        // already been passed on.
        for (qint64 j = 0; ok && j < quanti; ++j)
            f(int(primo + j), blocco.data() + j * dimensione);
        // Progress advances by the bytes actually read, even when the block failed.
        s.avanza(letti);
    }
    ::close(fd);
    // The trailing bytes are never read but are added to progress, so the file's whole size counts
    // toward totale.
    s.avanza(resto);
    return ok;
}

// Does not check the size itself: the caller must ensure each position exists. dataLiberaNonValida
// tests the length first, and && stops before any index is out of range.
bool soloCifre(QStringView t, std::initializer_list<int> posizioni)
{
    for (int i : posizioni)
        if (t[i] < u'0' || t[i] > u'9')
            return false;
    return true;
}

// A date written by the program (dd/mm/yyyy): an empty field is fine.
bool dataNonValida(const QString &t) { return !t.isEmpty() && !Formati::leggiData(t).isValid(); }

// A free-text date (the date of birth): only a text shaped as dd/mm/yyyy
// that names no day, such as 31/02/1980.
bool dataLiberaNonValida(const QString &t)
{
    // "31/02/1980" has the right shape but leggiData rejects it, so it is flagged. Text such as
    // "circa 1980" is not 10 characters and is accepted as free text.
    return t.size() == 10 && t[2] == u'/' && t[5] == u'/' && soloCifre(t, {0, 1, 3, 4, 6, 7, 8, 9})
           && !Formati::leggiData(t).isValid();
}

bool codiceValido(const QString &cf)
{
    // Exactly 16 characters, each an ASCII capital letter or a digit; lower case, spaces or an
    // empty field fail.
    if (cf.size() != 16)
        return false;
    for (QChar c : cf)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    return true;
}

// For one missing attachment: where it was first cited and how many times in total.
struct Citazione {
    QString primo;
    int volte = 0;
};

class Verifica
{
public:
    Verifica(const QString &cartella, Stato &s) : m_dir(cartella), m_s(s) {}

    void esegui()
    {
        const NomiDati::Elenco elenco = NomiDati::scandisci(m_dir.path());
        if (!elenco.leggibile) {
            m_s.rapporto.illeggibile = true;
            m_s.avviso(QStringLiteral("La cartella %1 non esiste o non può essere letta.")
                           .arg(QDir::toNativeSeparators(m_dir.path())));
            return;
        }
        for (const Voce &v : elenco.voci) {
            m_voci.insert(v.nome, v);
            // The prefix is 19 characters long, so mid(19) leaves the name inside the attachments
            // folder.
            if (v.nome.startsWith(QLatin1String("Documenti_Allegati/"))) {
                const QString allegato = v.nome.mid(19);
                m_allegati.insert(allegato);
                // Names that differ only in case share one lower-case key, and the last one
                // inserted is kept.
                m_allegatiAZ.insert(Testo::minuscoloAZ(allegato), allegato);
            }
            // Only .pro, .ref and .asl files count toward totale, wherever they are. The text
            // files read by testi do not.
            if (archivio(v.nome))
                m_s.totale += v.dimensione;
        }
        if (elenco.voci.isEmpty())
            m_s.avviso(QStringLiteral("La cartella non contiene nessun file di dati del programma: controllare "
                                      "che sia la cartella giusta."));
        // The order matters: pazienti fills m_codici for analisi, and the three record passes fill
        // m_mancanti for allegati.
        nomi(elenco);
        pazienti();
        referti();
        analisi();
        allegati();
        testi();
    }

private:
    static bool archivio(const QString &nome)
    {
        return nome.endsWith(QLatin1String(".pro")) || nome.endsWith(QLatin1String(".ref"))
               || nome.endsWith(QLatin1String(".asl"));
    }

    // trovato is the name as found on disk; nome is the name the program uses, which can differ in
    // case.
    QString percorso(const Voce &v) const { return m_dir.filePath(v.trovato); }

    void nomi(const NomiDati::Elenco &elenco)
    {
        for (const QStringList &gruppo : elenco.doppi)
            m_s.avviso(QStringLiteral("%1: questi file hanno lo stesso nome a meno di maiuscole e minuscole; il "
                                      "programma ne userebbe uno solo (%2). Tenere quello giusto prima di importare.")
                           .arg(gruppo.join(QStringLiteral(", ")), NomiDati::normalizza(gruppo.first())));
        // A folder named in another case is said once, then only the files
        // whose own names differ.
        const QString giusto = QStringLiteral(": il nome differisce per maiuscole e minuscole da quello che il programma "
                                              "usa, %1, e il programma non %2 (l'importazione %3 con il nome giusto).");
        QSet<QString> cartelle;
        for (const Voce &v : elenco.voci) {
            // barra is -1 for a file at the top level. The barra > 0 test keeps left(-1), which
            // returns the whole name, from being treated as a folder.
            const qsizetype barra = v.trovato.indexOf(QLatin1Char('/'));
            const QString cartella = v.trovato.left(barra);
            if (barra > 0 && cartella != v.nome.left(barra) && !cartelle.contains(cartella)) {
                // The set makes sure each wrongly cased folder is reported only once, however many
                // files it holds.
                cartelle.insert(cartella);
                m_s.avviso(cartella + giusto.arg(v.nome.left(barra), QStringLiteral("troverebbe la cartella"),
                                                 QStringLiteral("la copia")));
            }
            // With barra at -1, mid(0) compares the whole names, so top-level files are checked
            // too. Inside a folder, only the part after the slash is compared.
            if (v.trovato.mid(barra + 1) != v.nome.mid(barra + 1))
                m_s.avviso(v.trovato + giusto.arg(v.nome, QStringLiteral("troverebbe il file"),
                                                  QStringLiteral("lo copia")));
        }
    }

    // The count, a trailing partial record and a pending journal of one
    // archive; each record goes to f.
    template <typename F>
    void leggi(const Voce &v, int dimensione, F &&f)
    {
        qint64 resto = 0, numero = 0;
        QString errore;
        // An unreadable archive gets only this warning, with no count line and no journal check.
        if (!leggiArchivio(percorso(v), dimensione, m_s, m_blocco, resto, numero, errore, f)) {
            m_s.avviso(QStringLiteral("%1: il file non può essere letto (%2).").arg(v.nome, errore));
            return;
        }
        // The count is written before the caller runs Elenco::scarica, so an archive's findings
        // follow its count.
        m_s.nota(QStringLiteral("%1: %2.").arg(v.nome, schede(numero)));
        if (resto)
            m_s.avviso(QStringLiteral("%1: dopo l'ultima scheda intera ci sono %2 byte che non formano una scheda "
                                      "(una scheda %3 byte; forse un salvataggio interrotto o una copia incompleta). "
                                      "Il programma non li conta e il prossimo inserimento li sovrascrive.")
                           .arg(v.nome)
                           .arg(resto)
                           .arg(dimensione));
        // The journal is looked up by the program's name, so one stored in a different case is
        // still found.
        if (m_voci.contains(v.nome + QStringLiteral(".giornale")))
            m_s.avviso(QStringLiteral("%1: c'è il giornale di un salvataggio interrotto (%1.giornale), non ancora "
                                      "annullato: il programma rimette la scheda com'era alla prossima apertura "
                                      "dell'archivio.")
                           .arg(v.nome));
    }

    void allegato(const QString &testo, const QString &archivio, int indice)
    {
        const QString nome = Testo::trim(testo);
        // Presence is checked against the exact name, so a name that differs only in case counts
        // as missing, and allegati then points out the near match.
        if (nome.isEmpty() || m_allegati.contains(nome))
            return;
        Citazione &c = m_mancanti[nome];
        // Only the first citation sets primo; later ones only add to volte.
        if (c.volte++ == 0)
            c.primo = QStringLiteral("%1, scheda %2").arg(archivio).arg(indice + 1);
    }

    void pazienti()
    {
        const auto it = m_voci.constFind(QStringLiteral("Pazienti.pro"));
        // When Pazienti.pro is missing, m_codici stays empty, so every analysis archive later gets
        // the warning about having no patient.
        if (it == m_voci.cend()) {
            m_s.nota(QStringLiteral("Pazienti.pro: assente (nessun paziente in archivio)."));
            return;
        }
        const Tracciato &t = TSchedaPaziente::tracciato();
        const int oCodice = t.offset(TSchedaPaziente::CodFisc), oNome = t.offset(TSchedaPaziente::Paziente);
        const int oNascita = t.offset(TSchedaPaziente::DataNasc);
        const int oFile[] = {t.offset(TSchedaPaziente::File01), t.offset(TSchedaPaziente::File02),
                             t.offset(TSchedaPaziente::File03)};
        Elenco codici(it->nome, QStringLiteral("altre %1 schede con un codice fiscale non valido"));
        Elenco date(it->nome, QStringLiteral("altre %1 schede con una data di nascita impossibile"));
        leggi(*it, TSchedaPaziente::Dimensione, [&](int i, const char *r) {
            const QString cf = Testo::trim(Campo::leggiContato(r + oCodice, 16));
            // The code is stored in A-Z upper case even when it is not valid, so analysis archives
            // can still be matched to it.
            m_codici.insert(Testo::maiuscoloAZ(cf));
            if (!codiceValido(cf))
                codici.aggiungi(i, QStringLiteral("il codice fiscale %1 di %2 non è formato da 16 lettere "
                                                  "maiuscole e cifre.")
                                       .arg(tra(cf), Testo::trim(Campo::leggiContato(r + oNome, 50))));
            const QString nascita = Testo::trim(Campo::leggiContato(r + oNascita, 30));
            if (dataLiberaNonValida(nascita))
                date.aggiungi(i, QStringLiteral("il campo DataNasc contiene %1, che non è una data valida.")
                                     .arg(tra(nascita)));
            // A zero first byte means the field is empty, so it is skipped without being decoded.
            for (int o : oFile)
                if (r[o])
                    allegato(Campo::leggiContato(r + o, 250), it->nome, i);
        });
        codici.scarica(m_s);
        date.scarica(m_s);
    }

    void referti()
    {
        const Tracciato &t = TSchedaReferto::tracciato();
        const int oData = t.offset(TSchedaReferto::Data), oNascita = t.offset(TSchedaReferto::DataNasc);
        const int oFile[] = {t.offset(TSchedaReferto::File01), t.offset(TSchedaReferto::File02),
                             t.offset(TSchedaReferto::File03)};
        for (const Voce &v : std::as_const(m_voci)) {
            // Only .ref files at the top level of the folder are read.
            if (v.nome.contains(QLatin1Char('/')) || !v.nome.endsWith(QLatin1String(".ref")))
                continue;
            {
                Elenco date(v.nome, QStringLiteral("altre %1 schede con una data non valida"));
                leggi(v, TSchedaReferto::Dimensione, [&](int i, const char *r) {
                    const QString data = Testo::trim(Campo::leggiZero(r + oData, 10));
                    if (dataNonValida(data))
                        date.aggiungi(i, QStringLiteral("il campo Data contiene %1, che non è una data valida.")
                                             .arg(tra(data)));
                    const QString nascita = Testo::trim(Campo::leggiZero(r + oNascita, 10));
                    if (dataLiberaNonValida(nascita))
                        date.aggiungi(i, QStringLiteral("il campo DataNasc contiene %1, che non è una data valida.")
                                             .arg(tra(nascita)));
                    for (int o : oFile)
                        if (r[o])
                            allegato(Campo::leggiZero(r + o, 250), v.nome, i);
                });
                date.scarica(m_s);
            }
        }
    }

    void analisi()
    {
        const Tracciato &t = TSchedaAnalisi::tracciato();
        const int oData = t.offset(TSchedaAnalisi::Data), oDataRef = t.offset(TSchedaAnalisi::DataRef);
        const int oFile[] = {t.offset(TSchedaAnalisi::File01), t.offset(TSchedaAnalisi::File02),
                             t.offset(TSchedaAnalisi::File03)};
        const QString prefisso = QStringLiteral("Analisi_Cliniche/Paziente_CF_");
        for (const Voce &v : std::as_const(m_voci)) {
            // Only .asl files directly inside the analyses folder whose names start with the
            // prefix are read; any other .asl file still counts in totale.
            if (!v.nome.startsWith(prefisso) || !v.nome.endsWith(QLatin1String(".asl"))
                || v.nome.count(QLatin1Char('/')) != 1)
                continue;
            {
                Elenco date(v.nome, QStringLiteral("altre %1 schede con una data non valida"));
                leggi(v, TSchedaAnalisi::Dimensione, [&](int i, const char *r) {
                    // Each record is checked for DataRef first, then Data, and both findings go
                    // into the same Elenco.
                    for (auto [o, campo] : {std::pair{oDataRef, "DataRef"}, std::pair{oData, "Data"}}) {
                        const QString data = Testo::trim(Campo::leggiContato(r + o, 10));
                        if (dataNonValida(data))
                            date.aggiungi(i, QStringLiteral("il campo %1 contiene %2, che non è una data valida.")
                                                 .arg(QLatin1String(campo), tra(data)));
                    }
                    for (int o : oFile)
                        if (r[o])
                            allegato(Campo::leggiContato(r + o, 250), v.nome, i);
                });
                date.scarica(m_s);
            }
            // For example, "Analisi_Cliniche/Paziente_CF_XXXXXX00X00X000X.asl" loses its prefix
            // and its four-character ".asl", leaving "XXXXXX00X00X000X". The comparison is
            // case-sensitive against the upper-case codes.
            const QString codice = v.nome.mid(prefisso.size()).chopped(4);
            // This check runs even when the archive itself could not be read.
            if (!m_codici.contains(codice))
                m_s.avviso(QStringLiteral("%1: nessun paziente di Pazienti.pro ha il codice fiscale %2 (un archivio "
                                          "senza paziente, o un codice fiscale scritto in modo diverso).")
                               .arg(v.nome, codice));
        }
    }

    void allegati()
    {
        // QMap keeps its keys sorted, so the missing attachments are reported in order of name.
        for (auto it = m_mancanti.cbegin(); it != m_mancanti.cend(); ++it) {
            QString testo = QStringLiteral("Documenti_Allegati: manca il file allegato %1, citato da %2")
                                .arg(tra(it.key()), it->primo);
            if (it->volte > 1)
                testo += QStringLiteral(" e da altre %1 schede").arg(it->volte - 1);
            const auto simile = m_allegatiAZ.constFind(Testo::minuscoloAZ(it.key()));
            if (simile != m_allegatiAZ.cend())
                testo += QStringLiteral("; c'è %1, che differisce solo per maiuscole e minuscole").arg(tra(*simile));
            m_s.avviso(testo + QLatin1Char('.'));
        }
    }

    void testi()
    {
        // The lambda returns null when the file is absent. When the file exists, it returns its
        // Voce, and m_letti becomes true only if the file opened and was read without error. A
        // failed open leaves m_letti untouched, which is why each call below resets it first.
        const auto leggibile = [&](const QString &nome, QByteArray *byte) -> const Voce * {
            const auto it = m_voci.constFind(nome);
            if (it == m_voci.cend())
                return nullptr;
            QFile f(percorso(*it));
            if (!f.open(QIODevice::ReadOnly)) {
                byte->clear();
                return &*it;
            }
            *byte = f.readAll();
            if (f.error() != QFileDevice::NoError)
                byte->clear();
            m_letti = f.error() == QFileDevice::NoError;
            return &*it;
        };
        QByteArray byte;
        const QString nonLeggibile = QStringLiteral("%1: il file non può essere letto.");
        m_letti = false;
        if (leggibile(QStringLiteral("Lindavel.ini"), &byte))
            m_letti ? m_s.nota(QStringLiteral("Lindavel.ini: leggibile."))
                    : m_s.avviso(nonLeggibile.arg(QStringLiteral("Lindavel.ini")));
        else
            m_s.nota(QStringLiteral("Lindavel.ini: assente (intestazione e numerazione dei referti da impostare)."));

        m_letti = false;
        if (leggibile(QStringLiteral("Esami_Frequenti.lst"), &byte)) {
            if (m_letti) {
                const QString testo = Cp1252::decodifica(byte);
                int righe = 0;
                // Counts the lines that are not blank. For example, "A\n\nB\n" splits into "A",
                // "", "B" and "", which gives 2.
                for (const QString &r : testo.split(QLatin1Char('\n')))
                    righe += Testo::vuotoTrim(r) ? 0 : 1;
                m_s.nota(QStringLiteral("Esami_Frequenti.lst: leggibile (%1).")
                             .arg(righe == 1 ? QStringLiteral("1 esame") : QStringLiteral("%1 esami").arg(righe)));
            } else {
                m_s.avviso(nonLeggibile.arg(QStringLiteral("Esami_Frequenti.lst")));
            }
        } else {
            m_s.nota(QStringLiteral("Esami_Frequenti.lst: assente (l'elenco degli esami frequenti è vuoto)."));
        }

        m_letti = false;
        if (!leggibile(QStringLiteral("unins000.dll"), &byte)) {
            m_s.avviso(QStringLiteral("unins000.dll: assente. È il file della password di accesso: senza di esso "
                                      "non si può entrare nel programma."));
        } else if (!m_letti) {
            m_s.avviso(nonLeggibile.arg(QStringLiteral("unins000.dll (password di accesso)")));
        } else {
            // The stored value is decrypted only to test it: an exception marks it as not valid,
            // and the result is discarded.
            FileIni ini;
            ini.caricaTesto(byte);
            bool valida = true;
            try {
                FilePassword::decifra(ini.leggi(QStringLiteral("Accesso"), QStringLiteral("Valore")));
            } catch (const std::exception &) {
                valida = false;
            }
            valida ? m_s.nota(QStringLiteral("unins000.dll (password di accesso): leggibile."))
                   : m_s.avviso(QStringLiteral("unins000.dll: il file si legge ma non contiene una password "
                                               "valida; non si potrebbe entrare nel programma."));
        }
    }

    QDir m_dir;
    Stato &m_s;
    QMap<QString, Voce> m_voci;            // by the program's name
    QSet<QString> m_allegati;              // names in Documenti_Allegati
    QHash<QString, QString> m_allegatiAZ;  // the same, by their A-Z lower case
    QSet<QString> m_codici;                // codici fiscali of the patients
    QMap<QString, Citazione> m_mancanti;   // attachments not found
    std::vector<char> m_blocco;            // the read buffer, shared by the archives
    // Set by the leggibile lambda in testi: whether the last file it opened was read without
    // error.
    bool m_letti = false;
};

} // namespace

int Rapporto::avvisi() const
{
    int n = 0;
    for (const Riga &r : righe)
        n += r.livello == Livello::Avviso ? 1 : 0;
    return n;
}

// 2 when the folder could not be read, 1 when there is any warning, 0 otherwise. An unreadable
// folder also adds a warning, but 2 takes priority.
int Rapporto::codice() const { return illeggibile ? 2 : avvisi() ? 1 : 0; }

QString Rapporto::riepilogo() const
{
    if (illeggibile)
        return QStringLiteral("Esito: la cartella non può essere letta.");
    const int n = avvisi();
    if (n == 0)
        return QStringLiteral("Esito: nessun problema trovato.");
    return n == 1 ? QStringLiteral("Esito: 1 avviso da controllare.")
                  : QStringLiteral("Esito: %1 avvisi da controllare.").arg(n);
}

QString Rapporto::testo() const
{
    const QString fine = QStringLiteral("\r\n");
    QString t = QStringLiteral("Verifica degli archivi della cartella ") + QDir::toNativeSeparators(cartella) + fine
                + QStringLiteral("Eseguita il %1 alle %2")
                      .arg(momento.toString(QStringLiteral("dd/MM/yyyy")), momento.toString(QStringLiteral("HH:mm:ss")))
                + fine + fine;
    for (const Riga &r : righe)
        t += (r.livello == Livello::Avviso ? QStringLiteral("AVVISO  ") : QStringLiteral("        ")) + r.testo + fine;
    return t + fine + riepilogo() + fine;
}

Rapporto verifica(const QString &cartella, const Avanzamento &avanzamento)
{
    Rapporto r;
    // A relative folder is resolved against the current directory and cleaned, so the report names
    // an absolute path.
    r.cartella = QDir::cleanPath(QDir::current().absoluteFilePath(cartella));
    r.momento = Orologio::adesso();
    Stato s{r, avanzamento};
    Verifica(r.cartella, s).esegui();
    // The last call reports the full total, so the bar completes even when some counted bytes were
    // never read, such as .asl files the analyses pass skips or unreadable archives.
    if (avanzamento)
        avanzamento(s.totale, s.totale);
    return r;
}

QString nomeRapporto(const QDateTime &momento)
{
    // The time is written as yyyyMMdd_HHmmss, so the file names sort in time order.
    return QStringLiteral("Verifica_archivi_") + momento.toString(QStringLiteral("yyyyMMdd_HHmmss"))
           + QStringLiteral(".txt");
}

QString salva(const Rapporto &rapporto, const QString &cartella)
{
    // If the folder cannot be created, an empty string tells the caller that nothing was saved.
    if (!QDir().mkpath(cartella))
        return {};
    const QString file = QDir(cartella).filePath(nomeRapporto(rapporto.momento));
    // The text is written as CP1252. The path is returned only if the write succeeded, and an
    // empty string otherwise.
    return FileSicuro::scriviTutto(file, Cp1252::codifica(rapporto.testo())) ? file : QString();
}

} // namespace VerificaArchivi
