/*
 * Puts what a decoded codice fiscale says into Italian sentences and compares it with the card's
 * birth data. CalcoloCodFisc::decodifica gives the date, sex and place code, and contenuto words
 * them, looking the code up in the program's birthplace table. descrizioneCodice serves the check
 * dialog and confronta serves the card. confronta gathers the fields it could compare and those
 * that differ, and chooses the state from them.
 */
#include "checks/ConfrontoCodFisc.h"

#include "checks/CalcoloCodFisc.h"
#include "checks/LuoghiNascita.h"
#include "storage/Formati.h"
#include "storage/Testo.h"

#include <QStringList>
#include <algorithm>

namespace ConfrontoCodFisc {

namespace {
using LuoghiNascita::Tabella;

// Any character other than 'F' reads as male; both callers pass only 'M' or 'F'.
QString sesso(QChar s) { return s == u'F' ? QStringLiteral("sesso femminile") : QStringLiteral("sesso maschile"); }
} // namespace

QString elenco(const QStringList &voci)
{
    if (voci.size() < 2)
        return voci.join(QString());
    // For {a, b, c} the first two are joined as "a, b" and then " e c" is added; fewer than two
    // items need no separator, and none gives an empty text.
    return voci.mid(0, voci.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") + voci.last();
}

QString contenuto(const CalcoloCodFisc::Dati &d)
{
    const LuoghiNascita::Luogo *l = Tabella::programma().perCodice(d.codiceLuogo);
    // A code absent from the table still yields a sentence, naming the raw code.
    const QString luogo = l ? LuoghiNascita::frase(*l)
                            : QStringLiteral("nel luogo di codice ") + d.codiceLuogo + QStringLiteral(", che non è nell'elenco");
    return QStringLiteral("nascita il ") + Formati::data(d.data) + QLatin1Char(' ') + luogo + QStringLiteral(", ") +
           sesso(d.sesso);
}

QString descrizioneCodice(QStringView codice, const QDate &oggi)
{
    const auto d = CalcoloCodFisc::decodifica(codice, oggi);
    if (!d)
        return {};
    QString r = QStringLiteral("Il codice fiscale indica ") + contenuto(*d) + QLatin1Char('.');
    if (d->omocodia)
        r += QStringLiteral(" Alcune cifre sono scritte come lettere (omocodia); senza omocodia il codice è ") +
             d->senzaOmocodia + QLatin1Char('.');
    return r;
}

Esito confronta(QStringView codice, const Scheda &s, const QDate &oggi)
{
    if (Testo::vuotoTrim(codice))
        return {Stato::Nessuno, QStringLiteral("Nessun codice fiscale da confrontare con la scheda.")};
    // Outer blanks are trimmed, so they do not turn a good code into NonValido.
    auto d = CalcoloCodFisc::decodifica(Testo::trim(codice), oggi);
    if (!d)
        return {Stato::NonValido,
                QStringLiteral("Il codice fiscale non è completo o non è valido: nessun confronto con la scheda.")};

    QStringList confrontati, diversi;
    const QDate data = CalcoloCodFisc::leggiData(s.dataNasc);
    if (data.isValid()) {
        confrontati << QStringLiteral("data di nascita");
        // The code holds only two year digits, so only day, month and year modulo 100 are
        // compared; a difference lists the card's date.
        if (data.day() != d->data.day() || data.month() != d->data.month() || data.year() % 100 != d->data.year() % 100)
            diversi << Formati::data(data);
        // The code's two digits are told in the century nearest the card's
        // year (a 1925 card against a code of 26 reads 1926, not 2026).
        int anno = data.year() - data.year() % 100 + d->data.year() % 100;
        if (anno - data.year() > 50)
            anno -= 100;
        else if (data.year() - anno > 50)
            anno += 100;
        const QDate vicina(anno, d->data.month(), d->data.day());
        // A date that does not exist (29 February moved into a non-leap year) or that lies after
        // oggi keeps the century decodifica chose; this changes only the date contenuto prints.
        if (vicina.isValid() && vicina <= oggi)
            d->data = vicina;
    }
    // Blanks and case do not matter; any value but M or F leaves sex out of the comparison.
    const QString sessoScheda = Testo::maiuscoloAZ(Testo::trim(s.sesso));
    if (sessoScheda == QLatin1String("M") || sessoScheda == QLatin1String("F")) {
        confrontati << QStringLiteral("sesso");
        if (sessoScheda[0] != d->sesso)
            diversi << sesso(sessoScheda[0]);
    }
    // A town the table does not know (a foreign city) is not judged; a
    // province that does not match (an older code) falls back to the name.
    if (!Testo::vuotoTrim(s.comuneNasc)) {
        const Tabella &t = Tabella::programma();
        auto candidati = t.perNome(s.comuneNasc, s.provNasc);
        if (candidati.isEmpty())
            candidati = t.perNome(s.comuneNasc);
        if (!candidati.isEmpty()) {
            confrontati << QStringLiteral("luogo di nascita");
            // Any candidate with the code's place counts as a match, so when the card has no
            // province, every town of that name passes.
            const bool trovato = std::any_of(candidati.cbegin(), candidati.cend(),
                                             [&](const LuoghiNascita::Luogo *l) { return l->codice == d->codiceLuogo; });
            if (!trovato) {
                const QString prov = Testo::trim(s.provNasc);
                diversi << QStringLiteral("luogo ") + Testo::trim(s.comuneNasc) +
                               (prov.isEmpty() ? QString() : QStringLiteral(" (") + prov + QLatin1Char(')'));
            }
        }
    }

    const QString indica = QStringLiteral("Il codice fiscale indica ") + contenuto(*d);
    // A difference outranks everything; with none, an empty comparison gives Nessuno rather than
    // Concorda.
    if (!diversi.isEmpty())
        return {Stato::Discorda, indica + QStringLiteral(": la scheda indica ") + diversi.join(QStringLiteral(", ")) +
                                     QLatin1Char('.')};
    if (confrontati.isEmpty())
        return {Stato::Nessuno, indica + QStringLiteral(": la scheda non ha dati di nascita da confrontare.")};
    return {Stato::Concorda, indica + QStringLiteral(": concorda con ") + elenco(confrontati) +
                                 QStringLiteral(" della scheda.")};
}

} // namespace ConfrontoCodFisc
