#pragma once
// The birthplaces of the codice fiscale: Italian municipalities, those that
// no longer exist included, with their province, and foreign states with
// their "Z" codes. The table is a resource built into the program
// (LuoghiNascita.txt, made by scripts/luoghi_nascita.mjs); it is read the
// first time a screen asks for it, never at start-up.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace LuoghiNascita {

struct Luogo {
    QString codice;    // cadastral code: D704, Z110
    QString provincia; // two letters; EE for a foreign state
    QString nome;      // "Forlì", "Francia"
    bool esistente = true;
    bool estero() const { return provincia == QLatin1String("EE"); }
};

class Tabella
{
public:
    // The program's table, read from the resource on the first call.
    static const Tabella &programma();
    // True once programma() has read it (start-up must leave it unread).
    static bool letta();
    // The resource's bytes, as the table is made from them.
    static QByteArray risorsa();
    // A table from lines "CODE PR F Name" (UTF-8); malformed lines are skipped.
    static Tabella daTesto(const QByteArray &testo);

    const QList<Luogo> &luoghi() const { return m_luoghi; }
    // The place a code stands for: the one that exists today if any,
    // otherwise the first in the table; null for an unknown code.
    const Luogo *perCodice(QStringView codice) const;
    // The places whose name is the given one, compared on their letters
    // only (accents, apostrophes, blanks and case aside: "Forli'" is
    // "Forlì"); with a province, only those of that province. Those that
    // exist come first.
    QList<const Luogo *> perNome(QStringView nome, QStringView provincia = {}) const;
    // Completion: the places whose name starts with the given letters
    // (compared as above), those that exist first, then by name; at most
    // massimo of them.
    QList<const Luogo *> cerca(QStringView inizio, int massimo) const;
    // The one place a typed text stands for: a label as etichetta() writes
    // it, a cadastral code, or a name (with the province when given) that
    // only one existing place bears; null when none or several match.
    const Luogo *scegli(QStringView testo, QStringView provincia = {}) const;

private:
    QList<Luogo> m_luoghi;
    QList<QString> m_chiavi;                // the letters of each name, same order
    QHash<QString, QList<int>> m_perCodice; // code -> indexes
    QHash<QString, QList<int>> m_perChiave; // letters of the name -> indexes
};

// How a place is shown in a list and chosen in a field: "Forlì (FC)",
// "Forlì (CB, soppresso)", "Francia (stato estero)".
QString etichetta(const Luogo &l);
// How a place is named in a sentence: "a Forlì (FC, D704)", "in Francia
// (stato estero, Z110)".
QString frase(const Luogo &l);

} // namespace LuoghiNascita
