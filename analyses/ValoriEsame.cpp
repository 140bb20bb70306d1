/*
 * Turns laboratory text into numbers and decides whether a result lies outside its reference
 * range. leggiNumero works out which separator is the decimal one and rejects ambiguous spellings.
 * numeroDa finds one such number at a given position, and codaLibera checks that nothing after it
 * makes it part of a range, a ratio or a second number. leggiValore and leggiIntervallo both trim
 * and lower-case the text, strip a comparison prefix taken from fixed lists, then read one or two
 * numbers with these helpers. Any failure returns a default, unread struct, and fuoriIntervallo
 * answers false whenever either input is unread.
 */
#include "analyses/ValoriEsame.h"

#include "storage/Testo.h"

#include <QList>
#include <initializer_list>

namespace ValoriEsame {

namespace {

bool cifra(QChar c) { return c >= u'0' && c <= u'9'; }

bool soloCifre(QStringView s)
{
    // An empty group is not a digit run, so "1..234" and ",5" fail.
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (!cifra(c))
            return false;
    return true;
}

// Thousands groups: the first of one to three digits, then groups of three.
bool gruppiMigliaia(QStringView intero, QList<QStringView> &gruppi)
{
    // split always yields at least one part, so first() is valid. For example, "1.234.567" gives
    // the parts 1, 234 and 567.
    gruppi = intero.split(u'.');
    // "12.34" fails because its second group has two digits; "1234.567" fails because its first
    // group has four.
    if (gruppi.first().size() < 1 || gruppi.first().size() > 3 || !soloCifre(gruppi.first()))
        return false;
    for (qsizetype i = 1; i < gruppi.size(); ++i)
        if (gruppi[i].size() != 3 || !soloCifre(gruppi[i]))
            return false;
    return true;
}

QString senzaPunti(QStringView s)
{
    QString r;
    for (QChar c : s)
        if (c != u'.')
            r.append(c);
    return r;
}

struct Pezzo
{
    double numero = 0;
    qsizetype fine = 0;  // first position after the number
};

// The number starting at position i (a digit, or a minus sign before one).
std::optional<Pezzo> numeroDa(QStringView s, qsizetype i)
{
    // A minus sign counts only when a digit follows it directly, so "- 5" is not read as negative.
    const bool negativo = i < s.size() && s[i] == u'-';
    qsizetype j = negativo ? i + 1 : i;
    if (j >= s.size() || !cifra(s[j]))
        return std::nullopt;
    qsizetype k = j;
    // Takes digits, dots and commas greedily; leggiNumero decides later what the separators mean.
    while (k < s.size() && (cifra(s[k]) || s[k] == u'.' || s[k] == u','))
        ++k;
    qsizetype fine = k;
    // A separator that ends the number ends the sentence instead ("5.").
    while (fine > j && !cifra(s[fine - 1]))
        --fine;
    const auto n = leggiNumero(s.sliced(j, fine - j));
    if (!n)
        return std::nullopt;
    return Pezzo{negativo ? -*n : *n, fine};
}

qsizetype saltaSpazi(QStringView s, qsizetype i)
{
    // Every code unit up to 32 counts as blank, which covers the space and the control characters
    // such as tab and newline.
    while (i < s.size() && s[i].unicode() <= 32)
        ++i;
    return i;
}

// Hyphen, en dash, em dash and the division sign, which labs use between the two limits of a
// range.
bool trattino(QChar c) { return c == u'-' || c == u'\u2013' || c == u'\u2014' || c == u'\u00F7'; }

// After a number: nothing that makes it part of a range, a ratio or a
// second number.
bool codaLibera(QStringView s, qsizetype i)
{
    i = saltaSpazi(s, i);
    if (i >= s.size())
        return true;
    // A digit right after the spaces means a second number, as in "70 80".
    if (cifra(s[i]))
        return false;
    // Rejects "2-4", "1:80" and "5/10". "5,4 mg/dL" still passes because a letter, not a digit,
    // follows the number, and "5 - alto" passes because no digit follows the dash.
    if (trattino(s[i]) || s[i] == u':' || s[i] == u'/') {
        const qsizetype j = saltaSpazi(s, i + 1);
        if (j < s.size() && cifra(s[j]))
            return false;
    }
    return true;
}

// Strips one of the prefixes, returning the position after it, or -1.
qsizetype prefisso(QStringView s, std::initializer_list<const char16_t *> prefissi)
{
    // The first match wins, so the order in each list matters: "<=" is listed before "<",
    // otherwise "<" would match and leave "=" in front of the number, which numeroDa then rejects.
    for (const char16_t *p : prefissi) {
        const QStringView v(p);
        if (s.startsWith(v))
            return v.size();
    }
    return -1;
}

// Unlike sotto_intervallo, this list has no "fino a", so a result written "fino a 5" is unread as
// a value but read as a range.
const std::initializer_list<const char16_t *> sotto = {u"<=", u"\u2264", u"<", u"inferiore a", u"minore di",
                                                         u"meno di"};
const std::initializer_list<const char16_t *> sotto_intervallo = {u"<=", u"\u2264", u"<", u"fino a",
                                                                    u"inferiore a", u"minore di", u"meno di"};
const std::initializer_list<const char16_t *> sopra = {u">=", u"\u2265", u">", u"superiore a", u"maggiore di",
                                                         u"oltre", u"pi\u00F9 di"};

} // namespace

std::optional<double> leggiNumero(QStringView t)
{
    // Requiring a digit at both ends rejects signs and leading or trailing separators such as ",5"
    // or "5,".
    if (t.isEmpty() || !cifra(t.front()) || !cifra(t.back()))
        return std::nullopt;
    const qsizetype virgole = t.count(u',');
    const qsizetype punti = t.count(u'.');
    QString normale;
    QList<QStringView> gruppi;
    // Two commas, as in "1,2,3", cannot be read with certainty.
    if (virgole > 1)
        return std::nullopt;
    if (virgole == 1) {
        const qsizetype v = t.indexOf(u',');
        const QStringView intero = t.first(v);
        const QStringView decimali = t.sliced(v + 1);
        if (!soloCifre(decimali))
            return std::nullopt;
        // For example, "1.234,5" passes the grouping check and becomes "1234.5"; "12.34,5" fails
        // it.
        if (punti > 0 && !gruppiMigliaia(intero, gruppi))
            return std::nullopt;
        if (punti == 0 && !soloCifre(intero))
            return std::nullopt;
        normale = senzaPunti(intero) + u'.' + decimali.toString();
    } else if (punti == 0) {
        normale = t.toString();
    } else if (punti > 1) {
        // Several dots can only be thousands separators: "1.234.567" becomes 1234567, while
        // "1.23.4" is rejected.
        if (!gruppiMigliaia(t, gruppi))
            return std::nullopt;
        normale = senzaPunti(t);
    } else {
        const qsizetype p = t.indexOf(u'.');
        const QStringView intero = t.first(p);
        const QStringView decimali = t.sliced(p + 1);
        // "1.250" is one thousand two hundred and fifty, as Italian writes
        // it; "0.500", "12.5" and "1.25" carry a decimal point.
        if (decimali.size() == 3 && intero.size() <= 3 && intero != u"0")
            normale = intero.toString() + decimali.toString();
        else
            normale = t.toString();
    }
    bool ok = false;
    const double n = normale.toDouble(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

Valore leggiValore(QStringView testo)
{
    const QString s = Testo::minuscoloAZ(Testo::trim(testo));
    Valore v;
    qsizetype i = 0;
    // The "below" prefixes are tried before the "above" ones; when neither matches, the sign stays
    // Esatto and i stays 0.
    if (qsizetype n = prefisso(s, sotto); n >= 0) {
        v.segno = Segno::Minore;
        i = n;
    } else if (qsizetype m = prefisso(s, sopra); m >= 0) {
        v.segno = Segno::Maggiore;
        i = m;
    }
    i = saltaSpazi(s, i);
    // One leading plus is skipped, so "+5" is read as 5.
    if (i < s.size() && s[i] == u'+')
        ++i;
    const auto pezzo = numeroDa(s, i);
    // On any failure the prefix's sign is discarded along with everything else, because a fresh
    // default Valore is returned.
    if (!pezzo || !codaLibera(s, pezzo->fine))
        return Valore{};
    v.letto = true;
    v.numero = pezzo->numero;
    return v;
}

Intervallo leggiIntervallo(QStringView testo)
{
    const QString s = Testo::minuscoloAZ(Testo::trim(testo));
    Intervallo r;
    const qsizetype n = prefisso(s, sotto_intervallo);
    // The "above" list is tried only when no "below" prefix matched, so at most one limit is ever
    // set.
    const qsizetype m = n >= 0 ? -1 : prefisso(s, sopra);
    if (n >= 0 || m >= 0) {
        const auto pezzo = numeroDa(s, saltaSpazi(s, n >= 0 ? n : m));
        if (!pezzo || !codaLibera(s, pezzo->fine))
            return Intervallo{};
        (n >= 0 ? r.massimo : r.minimo) = pezzo->numero;
        r.letto = true;
        return r;
    }

    qsizetype i = 0;
    // "da" must be followed by a space, and "a " must then follow the first number, as in "da 70 a
    // 110".
    const bool da = s.startsWith(u"da ");
    if (da)
        i = saltaSpazi(s, 3);
    const auto primo = numeroDa(s, i);
    if (!primo)
        return Intervallo{};
    i = saltaSpazi(s, primo->fine);
    if (da) {
        // When i has reached the end, sliced(i) is empty, so the check fails without reading out
        // of range.
        if (!QStringView(s).sliced(i).startsWith(u"a "))
            return Intervallo{};
        i += 2;
    } else {
        // Here numeroDa stopped at the dash, because dashes are not part of a number, so "70-110"
        // and "70 - 110" both arrive here with i on the dash.
        if (i >= s.size() || !trattino(s[i]))
            return Intervallo{};
        ++i;
    }
    const auto secondo = numeroDa(s, saltaSpazi(s, i));
    // A reversed range such as "110-70" is unread rather than swapped.
    if (!secondo || !codaLibera(s, secondo->fine) || secondo->numero < primo->numero)
        return Intervallo{};
    r.minimo = primo->numero;
    r.massimo = secondo->numero;
    r.letto = true;
    return r;
}

bool fuoriIntervallo(const Valore &v, const Intervallo &r)
{
    // Unread input never counts as out of range, so missing or unclear data raises no alarm.
    if (!v.letto || !r.letto)
        return false;
    switch (v.segno) {
    case Segno::Esatto:
        // Both limits are included: 110 against "70-110" is inside, while 110,5 is outside.
        return (r.minimo && v.numero < *r.minimo) || (r.massimo && v.numero > *r.massimo);
    case Segno::Minore:
        // "< 3" against a minimum of 3 is out, because the true value is below 3. "< 4" against a
        // minimum of 3 is not, because the true value could be 3,5.
        return r.minimo && v.numero <= *r.minimo;
    case Segno::Maggiore:
        // This mirrors the case above: "> 110" against a maximum of 110 is out, while "> 100" is
        // not.
        return r.massimo && v.numero >= *r.massimo;
    }
    return false;
}

} // namespace ValoriEsame
