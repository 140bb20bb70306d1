/*
 * Keeps an INI file as a list of lines, each with its own line ending, so that saving gives back
 * untouched lines exactly. caricaTesto splits the decoded text into lines. leggi and scrivi first
 * find a section header, then a key line below it, searching up to the next header. byte joins the
 * lines and encodes them again, and salva passes those bytes to FileSicuro. The Ini functions do a
 * load, one read or change, and a save in a single call.
 */
#include "storage/Ini.h"

#include "storage/Cp1252.h"
#include "storage/FileSicuro.h"
#include "storage/Testo.h"

#include <QFile>
#include <QFileInfo>

namespace {
bool ugualiAZ(QStringView a, QStringView b) { return Testo::confrontaLista(a, b) == 0; }

// "[name]" -> name (blanks inside the brackets ignored); empty when not a section.
bool nomeSezione(const QString &riga, QString *nome)
{
    const QString t = Testo::trim(riga);
    if (!t.startsWith(QLatin1Char('[')))
        return false;
    const int chiusa = t.indexOf(QLatin1Char(']'));
    if (chiusa < 0)
        return false;
    *nome = Testo::trim(QStringView(t).mid(1, chiusa - 1));
    return true;
}

// A key line needs an '=' and must not start with ';' once trimmed. The name is the trimmed text
// before the first '=', so "Nome = Rossi" gives "Nome" and " ;x=1" is skipped.
bool nomeChiave(const QString &riga, QString *nome)
{
    const int uguale = riga.indexOf(QLatin1Char('='));
    if (uguale < 0)
        return false;
    const QString t = Testo::trim(riga);
    if (t.startsWith(QLatin1Char(';')))
        return false;
    *nome = Testo::trim(QStringView(riga).left(uguale));
    return true;
}
} // namespace

void FileIni::caricaTesto(const QByteArray &byte)
{
    m_righe.clear();
    const QString testo = Cp1252::decodifica(byte);
    qsizetype inizio = 0;
    while (inizio < testo.size()) {
        // Lines split on '\n' only, and a '\r' just before it goes into fine. Text that ends with
        // '\n' adds no empty last line, and a last line without '\n' keeps an empty fine.
        qsizetype lf = testo.indexOf(QLatin1Char('\n'), inizio);
        Riga r;
        if (lf < 0) {
            r.testo = testo.mid(inizio);
            inizio = testo.size();
        } else {
            qsizetype fine = lf;
            if (fine > inizio && testo[fine - 1] == QLatin1Char('\r'))
                --fine;
            r.testo = testo.mid(inizio, fine - inizio);
            r.fine = testo.mid(fine, lf + 1 - fine);
            inizio = lf + 1;
        }
        m_righe.append(r);
    }
}

bool FileIni::carica(const QString &percorso)
{
    m_righe.clear();
    QFile f(percorso);
    // A missing file counts as empty and succeeds, so a later write creates the file.
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    caricaTesto(f.readAll());
    return f.error() == QFileDevice::NoError;
}

int FileIni::trovaSezione(const QString &sezione) const
{
    QString nome;
    for (int i = 0; i < m_righe.size(); ++i)
        if (nomeSezione(m_righe[i].testo, &nome) && ugualiAZ(nome, Testo::trim(sezione)))
            return i;
    return -1;
}

int FileIni::trovaChiave(int sezione, const QString &chiave) const
{
    QString nome;
    for (int i = sezione + 1; i < m_righe.size(); ++i) {
        // The search stops at the next header. A key repeated within the section resolves to its
        // first line.
        if (nomeSezione(m_righe[i].testo, &nome))
            break;
        if (nomeChiave(m_righe[i].testo, &nome) && ugualiAZ(nome, Testo::trim(chiave)))
            return i;
    }
    return -1;
}

QString FileIni::leggi(const QString &sezione, const QString &chiave) const
{
    const int s = trovaSezione(sezione);
    if (s < 0)
        return {};
    const int k = trovaChiave(s, chiave);
    if (k < 0)
        return {};
    const QString &riga = m_righe[k].testo;
    QString v = Testo::trim(QStringView(riga).mid(riga.indexOf(QLatin1Char('=')) + 1));
    // Example: "abc" in double quotes becomes abc. A double quote paired with a single quote is
    // left as it is, because both ends must be the same quote.
    if (v.size() >= 2 && (v.front() == v.back())
        && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')))
        v = v.mid(1, v.size() - 2);
    return v;
}

void FileIni::scrivi(const QString &sezione, const QString &chiave, const QString &valore)
{
    const QString riga = Testo::trim(chiave) + QLatin1Char('=') + valore;
    const QString crlf = QStringLiteral("\r\n");
    int s = trovaSezione(sezione);
    if (s < 0) {
        // A last line without an ending gets CRLF first; otherwise the new header would be joined
        // onto it.
        if (!m_righe.isEmpty() && m_righe.back().fine.isEmpty())
            m_righe.back().fine = crlf;
        m_righe.append({QLatin1Char('[') + Testo::trim(sezione) + QLatin1Char(']'), crlf});
        m_righe.append({riga, crlf});
        return;
    }
    const int k = trovaChiave(s, chiave);
    if (k >= 0) {
        // The key keeps the name it has in the file.
        const QString &vecchia = m_righe[k].testo;
        // Everything after the first '=' is replaced. The new value is stored exactly as given,
        // not trimmed and not quoted.
        m_righe[k].testo = Testo::trim(QStringView(vecchia).left(vecchia.indexOf(QLatin1Char('='))))
                           + QLatin1Char('=') + valore;
        return;
    }
    // After the last non-blank line of the section.
    int dopo = s;
    QString nome;
    // dopo ends on the last non-blank line before the next header, so blank lines that separate
    // sections stay below the new key. In an empty section dopo is the header itself.
    for (int i = s + 1; i < m_righe.size() && !nomeSezione(m_righe[i].testo, &nome); ++i)
        if (!Testo::vuotoTrim(m_righe[i].testo))
            dopo = i;
    if (m_righe[dopo].fine.isEmpty())
        m_righe[dopo].fine = crlf;
    m_righe.insert(dopo + 1, {riga, crlf});
}

QByteArray FileIni::byte() const
{
    QString testo;
    for (const Riga &r : m_righe)
        testo += r.testo + r.fine;
    return Cp1252::codifica(testo);
}

bool FileIni::salva(const QString &percorso) const
{
    return FileSicuro::scriviTutto(percorso, byte());
}

namespace Ini {

QString leggi(const QString &percorso, const QString &sezione, const QString &chiave)
{
    FileIni f;
    f.carica(percorso);
    return f.leggi(sezione, chiave);
}

bool scrivi(const QString &percorso, const QString &sezione, const QString &chiave,
            const QString &valore)
{
    FileIni f;
    if (!f.carica(percorso))
        return false;
    f.scrivi(sezione, chiave, valore);
    return f.salva(percorso);
}

} // namespace Ini
