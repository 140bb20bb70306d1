#pragma once
// A program folder as it arrives from another computer whose disk ignores
// letter case: file and folder names in upper and lower case, CR LF in the
// INI files, a year archive ending in a partial record, the journal of an
// interrupted save, an analysis archive with no patient, records naming a
// missing attachment, a report dated 31/02. Built byte by byte.
#include "shell/Crypt.h"
#include "storage/Archivio.h"
#include "storage/Schede.h"
#include "support/Supporto.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

namespace Installazione {

struct File {
    const char *trovato; // the name in the copied folder
    const char *nome;    // the name the program uses
};

// Every data file of the fixture, by the two names.
inline const QList<File> &nomi()
{
    static const QList<File> n = {
        {"PAZIENTI.PRO", "Pazienti.pro"},
        {"PAZIENTI.PRO.giornale", "Pazienti.pro.giornale"},
        {"2023.REF", "2023.ref"},
        {"2024.ref", "2024.ref"},
        {"analisi_cliniche/paziente_cf_rssmra80a01h501u.asl", "Analisi_Cliniche/Paziente_CF_RSSMRA80A01H501U.asl"},
        {"analisi_cliniche/PAZIENTE_CF_ZZZZZZ99Z99Z999Z.ASL", "Analisi_Cliniche/Paziente_CF_ZZZZZZ99Z99Z999Z.asl"},
        {"DOCUMENTI_ALLEGATI/ecografia.pdf", "Documenti_Allegati/ecografia.pdf"},
        {"DOCUMENTI_ALLEGATI/Referto1.pdf", "Documenti_Allegati/Referto1.pdf"},
        {"DOCUMENTI_ALLEGATI/Vecchi/RX Torace.JPG", "Documenti_Allegati/Vecchi/RX Torace.JPG"},
        {"PAZIENTE_2/nota.TXT", "Paziente_2/nota.TXT"},
        {"LINDAVEL.INI", "Lindavel.ini"},
        {"Esami_frequenti.LST", "Esami_Frequenti.lst"},
        {"UNINS000.DLL", "unins000.dll"},
    };
    return n;
}

// Files of the old program folder that are not data.
inline QMap<QString, QByteArray> altri()
{
    return {{QStringLiteral("MORVANTI.EXE"), QByteArray("MZ")},
            {QStringLiteral("Pazienti.xls"), QByteArray("<html>")},
            {QStringLiteral("Guida.pdf"), QByteArray("%PDF")}};
}

inline QByteArray record(const Tracciato &t, const QList<QPair<int, QString>> &campi, char riempimento = '\0')
{
    QByteArray b(t.dimensione(), riempimento);
    for (const auto &c : campi)
        Campo::scrivi(t, b, c.first, c.second);
    return b;
}

inline QByteArray paziente(const QString &nome, const QString &cf, const QString &nascita, const QString &file = {})
{
    using P = TSchedaPaziente;
    return record(P::tracciato(), {{P::Paziente, nome}, {P::CodFisc, cf}, {P::DataNasc, nascita},
                                   {P::Recapito, QStringLiteral("06 1234567")}, {P::Ricontatta, QStringLiteral("No")},
                                   {P::File01, file}});
}

inline QByteArray referto(const QString &numero, const QString &data, const QString &file = {})
{
    using R = TSchedaReferto;
    return record(R::tracciato(), {{R::NumFatt, numero}, {R::Data, data}, {R::Paziente, QStringLiteral("Rossi Mario")},
                                   {R::CodFisc, QStringLiteral("RSSMRA80A01H501U")}, {R::Emergenza, QStringLiteral("No")},
                                   {R::File01, file}});
}

inline QByteArray analisi(const QString &cf, const QString &data, const QString &esame)
{
    using A = TSchedaAnalisi;
    return record(A::tracciato(), {{A::Paziente, QStringLiteral("Rossi Mario")}, {A::CodFisc, cf}, {A::Data, data},
                                   {A::DataRef, data}, {A::Esame, esame}, {A::Allarme, QStringLiteral("No")}});
}

// The old password of the fixture's installation.
inline QString password() { return QStringLiteral("vecchiostudio"); }

// The patient archive and the journal of a save that was cut short after
// the new record reached the disk: the real journal, from the archive's
// own crash seam. Record 2 holds the new bytes; the journal, the old ones.
inline QPair<QByteArray, QByteArray> pazientiConGiornale()
{
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("Pazienti.pro"));
    Supporto::scriviFile(p, paziente(QStringLiteral("Rossi Mario"), QStringLiteral("RSSMRA80A01H501U"),
                                     QStringLiteral("01/01/1980"), QStringLiteral("ecografia.pdf"))
                                + paziente(QStringLiteral("Bianchi Anna"), QStringLiteral("BNCNNA75B45F205X"),
                                           QStringLiteral("05/02/1975"), QStringLiteral("lastra.jpg"))
                                + paziente(QStringLiteral("Verdi Luca"), QStringLiteral("VRDLCU"), QStringLiteral("1962")));
    TArchivio a;
    a.Apri(p, TSchedaPaziente::Dimensione);
    a.Leggi(1);
    Campo::scrivi(TSchedaPaziente::tracciato(), a.buffer(), TSchedaPaziente::Paziente, QStringLiteral("Bianchi Anna Maria"));
    TArchivio::simulaCrash(TArchivio::Passo::RecordScritto);
    try {
        a.Scrivi(1);
    } catch (const TArchivio::SimulazioneCrash &) {
    }
    a.Chiudi();
    return {Supporto::leggiFile(p), Supporto::leggiFile(TArchivio::giornale(p))};
}

// The bytes of each data file, by the name found in the folder.
inline QMap<QString, QByteArray> dati()
{
    const auto [pazienti, giornale] = pazientiConGiornale();
    const QString rossi = QStringLiteral("RSSMRA80A01H501U");
    return {
        {QStringLiteral("PAZIENTI.PRO"), pazienti},
        {QStringLiteral("PAZIENTI.PRO.giornale"), giornale},
        {QStringLiteral("2023.REF"), referto(QStringLiteral("1"), QStringLiteral("02/05/2023")) + QByteArray(500, 'x')},
        {QStringLiteral("2024.ref"), referto(QStringLiteral("1"), QStringLiteral("15/03/2024"), QStringLiteral("referto1.PDF"))
                                         + referto(QStringLiteral("2"), QStringLiteral("31/02/2024"))},
        {QStringLiteral("analisi_cliniche/paziente_cf_rssmra80a01h501u.asl"),
         analisi(rossi, QStringLiteral("10/01/2024"), QStringLiteral("Glicemia"))
             + analisi(rossi, QStringLiteral("10/01/2024"), QStringLiteral("Emocromo"))},
        {QStringLiteral("analisi_cliniche/PAZIENTE_CF_ZZZZZZ99Z99Z999Z.ASL"),
         analisi(QStringLiteral("ZZZZZZ99Z99Z999Z"), QStringLiteral("20/06/2022"), QStringLiteral("Colesterolo"))},
        {QStringLiteral("DOCUMENTI_ALLEGATI/ecografia.pdf"), QByteArray("%PDF-1.4 ecografia")},
        {QStringLiteral("DOCUMENTI_ALLEGATI/Referto1.pdf"), QByteArray("%PDF-1.4 referto")},
        {QStringLiteral("DOCUMENTI_ALLEGATI/Vecchi/RX Torace.JPG"), QByteArray("\xff\xd8\xff\xe0 lastra", 12)},
        {QStringLiteral("PAZIENTE_2/nota.TXT"), QByteArray("Richiamare a settembre.\r\n")},
        {QStringLiteral("LINDAVEL.INI"), QByteArray("[Intestazione Studio]\r\nDenominazione=Studio Dott. Bianchi \xe8\r\n"
                                                    "Luogo=Roma\r\n\r\n[Numerazione Referti]\r\nInizio=1\r\n"
                                                    "Indicazione Anno Solare=S\xec\r\n")},
        {QStringLiteral("Esami_frequenti.LST"), QByteArray("Emocromo completo                                   UM: "
                                                           "\r\nGlicemia                                            UM: mg/dl"
                                                           "                      Rif. 70-110\r\n")},
        {QStringLiteral("UNINS000.DLL"),
         "[Accesso]\r\nValore=" + Crypt::Encrypt(password().toUpper()).toLatin1() + "\r\n"},
    };
}

// The same bytes by the names the program uses.
inline QMap<QString, QByteArray> datiNormalizzati()
{
    const QMap<QString, QByteArray> d = dati();
    QMap<QString, QByteArray> n;
    for (const File &f : nomi())
        n.insert(QString::fromUtf8(f.nome), d.value(QString::fromUtf8(f.trovato)));
    return n;
}

inline void scrivi(const QString &radice, const QMap<QString, QByteArray> &file)
{
    for (auto it = file.cbegin(); it != file.cend(); ++it) {
        const QString p = QDir(radice).filePath(it.key());
        QDir().mkpath(QFileInfo(p).absolutePath());
        Supporto::scriviFile(p, it.value());
    }
}

// The whole fixture folder: the data files and the others.
inline void crea(const QString &radice)
{
    scrivi(radice, dati());
    scrivi(radice, altri());
}

// Every file under a folder with its bytes and modification time: what
// "the folder did not change" compares.
struct Stato {
    QMap<QString, QByteArray> byte;
    QMap<QString, qint64> tempi;
    QStringList cartelle;
    bool operator==(const Stato &) const = default;
};

inline Stato stato(const QString &radice)
{
    Stato s;
    QDirIterator it(radice, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString rel = QDir(radice).relativeFilePath(it.filePath());
        if (it.fileInfo().isDir()) {
            s.cartelle << rel;
        } else {
            s.byte.insert(rel, Supporto::leggiFile(it.filePath()));
            s.tempi.insert(rel, it.fileInfo().lastModified().toMSecsSinceEpoch());
        }
    }
    s.cartelle.sort();
    return s;
}

} // namespace Installazione
