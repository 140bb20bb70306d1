#pragma once
// One patient's history written by hand in a program folder: Rossi Mario,
// RSSMRA80A01H501U, with reports in the 2022, 2023 and 2025 archives (one
// without a codice fiscale, matched by his name; one with his code in
// lower case), a report of another Rossi Mario with another
// code, another patient's reports, a 2024 archive that cannot be read (a
// folder where the file should be), and an analysis archive whose exam
// names differ in case and blanks.
#include "analyses/ArchivioAnalisiProva.h"
#include "reports/FixtureReferti.h"

#include <QDir>
#include <QString>

namespace FixtureStoria {

inline const char *nome = "Rossi Mario";
inline const char *codFisc = "RSSMRA80A01H501U";

inline QByteArray referto(const QByteArray &paziente, const QByteArray &cf, const QByteArray &data,
                          const QByteArray &numero, const QByteArray &tipo, const QByteArray &medico,
                          const QByteArray &emergenza = "No")
{
    return FixtureReferti::record({{"StudioMedico", "Studio Medico Associato"},
                                   {"Paziente", paziente},
                                   {"CodFisc", cf},
                                   {"Data", data},
                                   {"NumFatt", numero},
                                   {"Tipologia", tipo},
                                   {"MedicoRic", medico},
                                   {"Emergenza", emergenza},
                                   {"Importo", "50,00"}});
}

inline QByteArray analisi(const QByteArray &data, const QByteArray &esame, const QByteArray &risultato,
                          const QByteArray &um, const QByteArray &rife, const QByteArray &allarme = "No")
{
    return ArchivioAnalisiProva::record({{"Paziente", "Rossi Mario"},
                                         {"CodFisc", codFisc},
                                         {"Data", data},
                                         {"Esame", esame},
                                         {"Risultato", risultato},
                                         {"UM", um},
                                         {"Rife", rife},
                                         {"Allarme", allarme}});
}

// The archives in the folder cartella (with its trailing separator).
inline void scrivi(const QString &cartella)
{
    using FixtureReferti::scriviArchivio;
    scriviArchivio(cartella + QStringLiteral("2022.ref"),
                   {referto("Rossi Mario", codFisc, "10/05/2022", "3/2022", "Visita specialistica", "Dr. Neri"),
                    referto("Bianchi Anna", "BNCNNA75C41F205Z", "11/05/2022", "4/2022", "Ecografia", "Dr. Bruni"),
                    referto(" ROSSI MARIO ", "", "01/12/2022", "9/2022", "Visita domiciliare urgente",
                            "Dr.ssa Verdi", "S\xEC")});
    scriviArchivio(cartella + QStringLiteral("2023.ref"),
                   {referto("Rossi Mario", "RSSMRA90B02F205X", "20/03/2023", "5/2023", "Visita", "Dr. Neri"),
                    referto("Rossi Mario", "rssmra80a01h501u", "15/02/2023", "1/2023", "Elettrocardiogramma",
                            "Dr.ssa Verdi"),
                    referto("Rossi M.", codFisc, "15/02/2023", "2/2023", "Controllo", "Dr. Neri")});
    QDir(cartella).mkdir(QStringLiteral("2024.ref"));
    scriviArchivio(cartella + QStringLiteral("2025.ref"),
                   {referto("Rossi Mario", codFisc, "03/01/2025", "1/2025", "Controllo post operatorio", "Dr. Bruni")});
    // Not year archives: passed over.
    scriviArchivio(cartella + QStringLiteral("20222.ref"),
                   {referto("Rossi Mario", codFisc, "01/01/2020", "X", "X", "X")});
    scriviArchivio(cartella + QStringLiteral("2021.ref.giornale"), {QByteArray("junk")});

    QDir(cartella).mkdir(QStringLiteral("Analisi_Cliniche"));
    ArchivioAnalisiProva::scriviArchivio(
        cartella + QStringLiteral("Analisi_Cliniche/Paziente_CF_") + QLatin1String(codFisc) + QStringLiteral(".asl"),
        {analisi("02/02/2016", "Glicemia", "118", "mg/dL", "70 - 110"),
         analisi("10/10/2018", "Colesterolo totale", "245", "mg/dL", "< 200", "S\xEC"),
         analisi("05/01/2021", "GLICEMIA ", "125", "mg/dL", "70 - 110"),
         analisi("15/03/2017", "glicemia", "92", "mg/dL", "70 - 110"),
         analisi("01/01/2017", "Colesterolo totale", "180", "mg/dL", "< 200"),
         analisi("12/03/2020", "Urine - esame", "negativo", "", "")});
}

} // namespace FixtureStoria
