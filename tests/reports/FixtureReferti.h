#pragma once
// Report records built by hand, byte by byte, at the offsets of the record
// table (27,299 bytes, zero-terminated fields), for the report list tests.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <map>

namespace FixtureReferti {

constexpr int Dimensione = 27299;

struct Posto {
    int offset;
    int larghezza;
};
inline const std::map<QString, Posto> &posti()
{
    static const std::map<QString, Posto> p = {
        {"StudioMedico", {0, 250}},  {"IntRigo02", {251, 250}},   {"IntRigo03", {502, 250}},
        {"IntRigo04", {753, 250}},   {"NumFatt", {1004, 30}},     {"Data", {1035, 10}},
        {"Luogo", {1046, 50}},       {"OraInizio", {1097, 5}},    {"OraFine", {1103, 5}},
        {"EstremiRic", {1109, 120}}, {"MedicoRic", {1230, 50}},   {"Tipologia", {1281, 120}},
        {"Importo", {1402, 15}},     {"Paziente", {1418, 50}},    {"Sesso", {1469, 1}},
        {"DataNasc", {1471, 10}},    {"CodFisc", {1482, 16}},     {"Recapito", {1499, 30}},
        {"Tessera", {1530, 50}},     {"Asl", {1581, 30}},         {"Pagamento", {1612, 120}},
        {"MedicoRef", {1733, 50}},   {"Sintomi", {1784, 4000}},   {"Referto", {5785, 4000}},
        {"Esami", {9786, 4000}},     {"Interventi", {13787, 4000}}, {"Farmaci", {17788, 4000}},
        {"Diagnosi", {21789, 4000}}, {"Emergenza", {25790, 2}},   {"File01", {25793, 250}},
        {"File02", {26044, 250}},    {"File03", {26295, 250}},    {"Desc01", {26546, 250}},
        {"Desc02", {26797, 250}},    {"Desc03", {27048, 250}},
    };
    return p;
}

// Writes text, a zero byte, and leaves the rest of the field as it was.
inline void metti(QByteArray &r, const char *campo, const QByteArray &testo)
{
    const Posto p = posti().at(QString::fromLatin1(campo));
    r.replace(p.offset, testo.size(), testo);
    r[p.offset + testo.size()] = 0;
}

// A record whose every field starts with a zero byte, the rest filled with
// leftover letters (readers must stop at the first zero), "No" in
// Emergenza unless given.
inline QByteArray record(std::initializer_list<std::pair<const char *, QByteArray>> campi)
{
    QByteArray r(Dimensione, 'x');
    for (const auto &[nome, p] : posti())
        r[p.offset] = 0;
    metti(r, "Emergenza", "No");
    for (const auto &[nome, testo] : campi)
        metti(r, nome, testo);
    return r;
}

inline void scriviArchivio(const QString &percorso, const QList<QByteArray> &record)
{
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (const QByteArray &r : record)
        f.write(r);
}

} // namespace FixtureReferti
