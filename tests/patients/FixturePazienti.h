#pragma once
// Patient records built by hand, byte by byte, at the offsets of the
// record table (4436 bytes, counted fields), for the screen tests.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <map>

namespace FixturePazienti {

constexpr int Dimensione = 4436;

// Offset and width of each field, as printed in the record table.
struct Posto {
    int offset;
    int larghezza;
};
inline const std::map<QString, Posto> &posti()
{
    static const std::map<QString, Posto> p = {
        {"Paziente", {0, 50}},       {"DataNasc", {51, 30}},      {"ComuneNasc", {82, 50}},
        {"ProvNasc", {133, 2}},      {"Sesso", {136, 1}},         {"Recapito", {138, 50}},
        {"IndirizzoRes", {189, 50}}, {"ProvRes", {240, 2}},       {"ComuneRes", {243, 50}},
        {"CapRes", {294, 5}},        {"Professione", {300, 50}},  {"ASL", {351, 50}},
        {"TelCasa", {402, 30}},      {"TelUff", {433, 30}},       {"TelCel", {464, 30}},
        {"Fax", {495, 30}},          {"Email", {526, 50}},        {"CodFisc", {577, 16}},
        {"Tessera", {594, 50}},      {"Gruppo", {645, 10}},       {"PartitaIva", {656, 11}},
        {"Vaccinazioni", {668, 250}}, {"Patologie", {919, 250}},  {"Allergie", {1170, 250}},
        {"Farmaci", {1421, 250}},    {"Interventi", {1672, 250}}, {"Protesi", {1923, 250}},
        {"Handicap", {2174, 250}},   {"Questioni", {2425, 250}},  {"Note", {2676, 250}},
        {"Ricontatta", {2927, 2}},   {"File01", {2930, 250}},     {"File02", {3181, 250}},
        {"File03", {3432, 250}},     {"Desc01", {3683, 250}},     {"Desc02", {3934, 250}},
        {"Desc03", {4185, 250}},
    };
    return p;
}

// A record of zero bytes with the given fields (Windows-1252 bytes) and
// "No" in Ricontatta unless given.
inline QByteArray record(std::initializer_list<std::pair<const char *, QByteArray>> campi, char riempi = 0)
{
    QByteArray r(Dimensione, riempi);
    for (const auto &[nome, p] : posti())
        r[p.offset] = 0;
    r.replace(2927, 3, QByteArray("\x02No", 3));
    for (const auto &[nome, testo] : campi) {
        const Posto p = posti().at(QString::fromLatin1(nome));
        r[p.offset] = char(testo.size());
        r.replace(p.offset + 1, testo.size(), testo);
    }
    return r;
}

inline void scriviArchivio(const QString &percorso, const QList<QByteArray> &record, const QByteArray &coda = {})
{
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (const QByteArray &r : record)
        f.write(r);
    f.write(coda);
}

} // namespace FixturePazienti
