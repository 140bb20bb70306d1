#pragma once
// Analysis records built by hand, byte by byte, at the offsets of the
// record table (2498 bytes, counted fields), for the list, export and
// summary tests.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <map>

namespace ArchivioAnalisiProva {

constexpr int Dimensione = 2498;

struct Posto {
    int offset;
    int larghezza;
};
inline const std::map<QString, Posto> &posti()
{
    static const std::map<QString, Posto> p = {
        {"Paziente", {0, 50}},    {"CodFisc", {51, 16}},     {"NumRef", {68, 20}},      {"DataRef", {89, 10}},
        {"Data", {100, 10}},      {"Esame", {111, 120}},     {"Risultato", {232, 50}},  {"UM", {283, 50}},
        {"Rife", {334, 50}},      {"Esito", {385, 50}},      {"Commento", {436, 250}},  {"Firmatario", {687, 50}},
        {"Note", {738, 250}},     {"Allarme", {989, 2}},     {"File01", {992, 250}},    {"File02", {1243, 250}},
        {"File03", {1494, 250}},  {"Desc01", {1745, 250}},   {"Desc02", {1996, 250}},   {"Desc03", {2247, 250}},
    };
    return p;
}

// A record filled with riempi (leftovers), every length byte 0, "No" in
// Allarme unless given, then the given fields (Windows-1252 bytes).
inline QByteArray record(std::initializer_list<std::pair<const char *, QByteArray>> campi, char riempi = 'x')
{
    QByteArray r(Dimensione, riempi);
    for (const auto &[nome, p] : posti())
        r[p.offset] = 0;
    r.replace(989, 3, QByteArray("\x02No", 3));
    for (const auto &[nome, testo] : campi) {
        const Posto p = posti().at(QString::fromLatin1(nome));
        r[p.offset] = char(testo.size());
        r.replace(p.offset + 1, testo.size(), testo);
    }
    return r;
}

// A usual analysis: sample date, exam, result, unit, reference values, outcome.
inline QByteArray analisi(const QByteArray &data, const QByteArray &esame, const QByteArray &risultato = "5",
                          const QByteArray &esito = "NELLA NORMA", const QByteArray &allarme = "No",
                          const QByteArray &cf = "RSSMRA80A01H501U")
{
    return record({{"Paziente", "Rossi Mario"}, {"CodFisc", cf}, {"NumRef", "R-1"}, {"DataRef", data},
                   {"Data", data}, {"Esame", esame}, {"Risultato", risultato}, {"UM", "mg/dl"},
                   {"Rife", "70-110"}, {"Esito", esito}, {"Allarme", allarme}});
}

inline void scriviArchivio(const QString &percorso, const QList<QByteArray> &record)
{
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (const QByteArray &r : record)
        f.write(r);
}

} // namespace ArchivioAnalisiProva
