/*
 * Builds and reads the 16-character codice fiscale. lettere reduces names to uppercase A to Z;
 * parteCognome and parteNome take three letters each, parteData encodes year, month letter and day
 * (plus 40 for women), and calcola joins these with the place code and asks ControlloCodFisc for
 * the check character. decodifica reverses the work: it checks the shape, turns omocodia letters
 * back into digits, verifies the check character and picks the century of birth against a given
 * day. leggiData parses typed dates, and cognomeENome splits a "surname name" field.
 */
#include "checks/CalcoloCodFisc.h"

#include "checks/ControlloCodFisc.h"
#include "storage/Testo.h"

#include <QStringList>
#include <algorithm>

namespace CalcoloCodFisc {

namespace {
// Month n is the letter at index n - 1: March is C, June is H.
constexpr char16_t mesi[] = u"ABCDEHLMPRST";
// The digits of a code may be written as these letters (omocodia): the
// n-th letter stands for the digit n.
constexpr char16_t omocodia[] = u"LMNPQRSTUV";
// Positions (from 0) that hold digits: year, day, the birthplace's number.
constexpr int posizioniCifre[] = {6, 7, 9, 10, 12, 13, 14};

// Uppercase only; it sees the output of lettere, which is always uppercase.
bool vocale(QChar c)
{
    return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U';
}

bool letteraAZ(QChar c) { return c >= u'A' && c <= u'Z'; }
bool cifra(QChar c) { return c >= u'0' && c <= u'9'; }

// Letters that no decomposition turns into plain ones.
const char *speciale(char16_t c)
{
    switch (c) {
    case u'ß': case u'ẞ': return "SS";
    case u'Æ': case u'æ': return "AE";
    case u'Œ': case u'œ': return "OE";
    case u'Ø': case u'ø': return "O";
    case u'Đ': case u'đ': return "D";
    case u'Ł': case u'ł': return "L";
    case u'Þ': case u'þ': return "TH";
    default: return nullptr;
    }
}

// Keeps the letters' order within each group.
void separa(QStringView testo, QString &consonanti, QString &vocali)
{
    for (QChar c : lettere(testo))
        (vocale(c) ? vocali : consonanti).append(c);
}

// Consonants first, then vowels, then X padding: consonant F and vowel O give FOX.
QString treLettere(const QString &prime, const QString &vocali)
{
    return (prime + vocali + QStringLiteral("XXX")).left(3);
}
} // namespace

// Keeps only letters, uppercased, and drops spaces, apostrophes, digits and marks: D'Àngelo
// becomes DANGELO.
QString lettere(QStringView testo)
{
    // Decomposed, an accented letter is its plain letter followed by marks
    // (plain ASCII needs no decomposition).
    const bool ascii = std::all_of(testo.begin(), testo.end(), [](QChar c) { return c.unicode() < 128; });
    // NFKD splits À into A and a combining mark, so the loop keeps A and drops the mark.
    const QString d = ascii ? testo.toString() : testo.toString().normalized(QString::NormalizationForm_KD);
    QString r;
    r.reserve(d.size());
    for (QChar c : d) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            r.append(QChar(u - 32));
        else if (u >= u'A' && u <= u'Z')
            r.append(c);
        else if (const char *s = speciale(u))
            r.append(QLatin1String(s));
    }
    return r;
}

// First three consonants, topped up with vowels and X: ROSSI gives RSS, and a name with no letters
// gives an empty string.
QString parteCognome(QStringView cognome)
{
    QString consonanti, vocali;
    separa(cognome, consonanti, vocali);
    if (consonanti.isEmpty() && vocali.isEmpty())
        return {};
    return treLettere(consonanti, vocali);
}

QString parteNome(QStringView nome)
{
    QString consonanti, vocali;
    separa(nome, consonanti, vocali);
    if (consonanti.isEmpty() && vocali.isEmpty())
        return {};
    // Four consonants or more: the first, the third and the fourth.
    if (consonanti.size() >= 4)
        return QString(consonanti[0]) + consonanti[2] + consonanti[3];
    return treLettere(consonanti, vocali);
}

QString parteData(const QDate &data, QChar sesso)
{
    // 1 January 1960, female: year 60, month A, day 1 + 40 = 41, giving 60A41.
    const int giorno = data.day() + (sesso == u'F' ? 40 : 0);
    return QStringLiteral("%1%2%3")
        .arg(data.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(QChar(mesi[data.month() - 1]))
        .arg(giorno, 2, 10, QLatin1Char('0'));
}

QString calcola(QStringView cognome, QStringView nome, const QDate &data, QChar sesso, QStringView codiceLuogo)
{
    // The place code must be one letter and three digits after trimming and uppercasing, or no
    // code is returned.
    const QString luogo = Testo::maiuscoloAZ(Testo::trimVista(codiceLuogo));
    const bool luogoBuono = luogo.size() == 4 && letteraAZ(luogo[0]) && cifra(luogo[1]) && cifra(luogo[2]) &&
                            cifra(luogo[3]);
    const QString c = parteCognome(cognome);
    const QString n = parteNome(nome);
    if (c.isEmpty() || n.isEmpty() || !data.isValid() || data.year() < 1 || (sesso != u'M' && sesso != u'F') ||
        !luogoBuono)
        return {};
    const QString primi15 = c + n + parteData(data, sesso) + luogo;
    const auto controllo = ControlloCodFisc::carattereControllo(primi15);
    // An empty string is returned when ControlloCodFisc gives no check character.
    return controllo ? primi15 + *controllo : QString();
}

std::optional<Dati> decodifica(QStringView codice, const QDate &oggi)
{
    const QString cf = Testo::maiuscoloAZ(codice);
    // Only 16 characters are accepted, after Testo::maiuscoloAZ on the input.
    if (cf.size() != ControlloCodFisc::Lunghezza)
        return std::nullopt;
    // The shape: letters for the names, the month, the birthplace's letter
    // and the check; digits, or their omocodia letters, elsewhere.
    QString chiaro = cf.left(15);
    bool conLettere = false;
    for (int i = 0; i < 16; ++i) {
        const QChar c = cf[i];
        const bool numerica = std::find(std::begin(posizioniCifre), std::end(posizioniCifre), i) !=
                              std::end(posizioniCifre);
        if (!numerica) {
            if (!letteraAZ(c))
                return std::nullopt;
            continue;
        }
        if (cifra(c))
            continue;
        const char16_t *p = std::char_traits<char16_t>::find(omocodia, 10, c.unicode());
        if (!p)
            return std::nullopt;
        // An omocodia letter becomes the digit of its index: L gives 0, M gives 1, so the plain
        // copy holds only digits there.
        chiaro[i] = QChar(u'0' + int(p - omocodia));
        conLettere = true;
    }
    // The check character is verified on the code as written, letters included.
    if (ControlloCodFisc::verifica(cf) != ControlloCodFisc::Esito::Valido)
        return std::nullopt;
    const char16_t *m = std::char_traits<char16_t>::find(mesi, 12, cf[8].unicode());
    if (!m)
        return std::nullopt;
    const int mese = int(m - mesi) + 1;
    const int anno2 = chiaro.mid(6, 2).toInt();
    int giorno = chiaro.mid(9, 2).toInt();
    Dati d;
    // A day above 40 marks a woman: 45 gives female, born on the 5th.
    d.sesso = giorno > 40 ? u'F' : u'M';
    if (giorno > 40)
        giorno -= 40;
    // The same two-digit year in the current century, or the previous one if that date is invalid
    // or still to come: with oggi in 2024, 30 gives 1930 and 10 gives 2010.
    const int recente = oggi.year() - oggi.year() % 100 + anno2;
    const QDate prima(recente, mese, giorno);
    const QDate seconda(recente - 100, mese, giorno);
    if (prima.isValid() && prima <= oggi)
        d.data = prima;
    else if (seconda.isValid())
        d.data = seconda;
    else
        return std::nullopt;
    // Place and the recomputed check use the plain digits, so an omocodia code also yields its
    // all-digit form.
    d.codiceLuogo = chiaro.mid(11, 4);
    d.senzaOmocodia = chiaro + *ControlloCodFisc::carattereControllo(chiaro);
    d.omocodia = conLettere;
    return d;
}

// Day and month of one or two digits and a year of exactly four, separated by /, - or .: 1-6-1975
// gives 1 June 1975, while 01/06/75 and 31/02/2020 give an invalid date.
QDate leggiData(QStringView testo)
{
    const QString t = Testo::trim(testo);
    int parti[3] = {0, 0, 0}, cifre[3] = {0, 0, 0}, k = 0;
    for (QChar c : t) {
        if (cifra(c)) {
            parti[k] = parti[k] * 10 + (c.unicode() - u'0');
            // More than four digits in any part rejects the text at once, which also keeps the
            // running value small.
            if (++cifre[k] > 4)
                return {};
        } else if ((c == u'/' || c == u'-' || c == u'.') && k < 2 && cifre[k] > 0) {
            ++k;
        } else {
            return {};
        }
    }
    if (k != 2 || cifre[0] > 2 || cifre[1] > 2 || cifre[2] != 4)
        return {};
    return QDate(parti[2], parti[1], parti[0]);
}

// Leading particles and elided words join the surname: DE LA CRUZ MARIA gives DE LA CRUZ and
// MARIA.
std::pair<QString, QString> cognomeENome(QStringView pazienteNome)
{
    static const QStringList particelle = {
        QStringLiteral("DE"),    QStringLiteral("DI"),    QStringLiteral("DA"),    QStringLiteral("DEL"),
        QStringLiteral("DELLA"), QStringLiteral("DELLO"), QStringLiteral("DELLE"), QStringLiteral("DEI"),
        QStringLiteral("DEGLI"), QStringLiteral("DAL"),   QStringLiteral("DALLA"), QStringLiteral("DALLO"),
        QStringLiteral("DALLE"), QStringLiteral("DAI"),   QStringLiteral("DAGLI"), QStringLiteral("LA"),
        QStringLiteral("LO"),    QStringLiteral("LE"),    QStringLiteral("LI"),    QStringLiteral("VAN"),
        QStringLiteral("VON"),   QStringLiteral("DER"),   QStringLiteral("DEN"),   QStringLiteral("MAC"),
        QStringLiteral("MC"),    QStringLiteral("SAN"),   QStringLiteral("SANTA"), QStringLiteral("SANTO"),
        QStringLiteral("DOS"),   QStringLiteral("DAS"),   QStringLiteral("DU")};
    const QStringList parole = Testo::trim(pazienteNome).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    qsizetype i = 0;
    // Particles, or words elided onto the next one ("D' Angelo"), join the
    // word after them; the surname ends with the first other word.
    while (i + 1 < parole.size()) {
        const QString &p = parole[i];
        const bool elisa = p.endsWith(QLatin1Char('\'')) || p.endsWith(u'\u2019');
        if (!elisa && !particelle.contains(Testo::maiuscoloAZ(p)))
            break;
        ++i;
    }
    // Empty input gives two empty strings; a single word, ROSSI, is all surname with an empty
    // name.
    const qsizetype fineCognome = parole.isEmpty() ? 0 : i + 1;
    return {parole.mid(0, fineCognome).join(QLatin1Char(' ')), parole.mid(fineCognome).join(QLatin1Char(' '))};
}

} // namespace CalcoloCodFisc
