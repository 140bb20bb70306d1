// A patient's history read from the archives: whose reports they are,
// their order and lines, the exams folded with their latest result, the
// counts, an archive that cannot be read, and a reading stopped halfway.
#include "patients/StoriaClinica.h"
#include "patients/FixtureStoria.h"
#include "support/ArchivioGuasto.h"
#include "support/Supporto.h"

#include <QFile>
#include <QTest>

using StoriaClinica::Paziente;
using StoriaClinica::Storia;

class TestStoriaClinica : public QObject
{
    Q_OBJECT
private slots:
    void suoReferto_data();
    void suoReferto();
    void refertiDiOgniAnnoDalPiuRecente();
    void esamiPiegatiConLUltimoRisultato();
    void senzaCodiceFiscalePerNome();
    void conteggio_data();
    void conteggio();
    void letturaInterrotta();
    void archiviLettiInParte();
    void archivioAnalisiMancanteNonCreato();
};

void TestStoriaClinica::suoReferto_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("codFisc");
    QTest::addColumn<QString>("nomeReferto");
    QTest::addColumn<QString>("codFiscReferto");
    QTest::addColumn<bool>("suo");
    const QString cf = QStringLiteral("RSSMRA80A01H501U");
    QTest::newRow("same code") << "Rossi Mario" << cf << "Rossi M." << cf << true;
    QTest::newRow("code folded and trimmed") << "Rossi Mario" << cf << "x" << " rssmra80a01h501u\t" << true;
    QTest::newRow("same name, other code") << "Rossi Mario" << cf << "Rossi Mario" << "RSSMRA90B02F205X" << false;
    QTest::newRow("no code on the report: by name") << "Rossi Mario" << cf << "  ROSSI mario " << "" << true;
    QTest::newRow("no code on the report, other name") << "Rossi Mario" << cf << "Rossi Maria" << "  " << false;
    QTest::newRow("patient without code: by name") << "Rossi Mario" << "" << "rossi mario" << "RSSMRA90B02F205X"
                                                   << true;
    QTest::newRow("accented capitals are not folded") << "Nicolò Bianchi" << "" << "NICOLÒ BIANCHI" << "" << false;
    QTest::newRow("accents kept, A-Z folded") << "Nicolò Bianchi" << "" << "NICOLò BIANCHI" << "" << true;
    QTest::newRow("empty patient name matches no nameless report") << "" << cf << "" << "" << false;
}

void TestStoriaClinica::suoReferto()
{
    QFETCH(QString, nome);
    QFETCH(QString, codFisc);
    QFETCH(QString, nomeReferto);
    QFETCH(QString, codFiscReferto);
    QFETCH(bool, suo);
    QCOMPARE(Paziente(nome, codFisc).suo(nomeReferto, codFiscReferto), suo);
}

void TestStoriaClinica::refertiDiOgniAnnoDalPiuRecente()
{
    Supporto::CartellaProva cartella;
    FixtureStoria::scrivi(cartella.percorso());
    const Storia s = StoriaClinica::leggi(Paziente(QStringLiteral("Rossi Mario"), QStringLiteral("RSSMRA80A01H501U")));

    QStringList chi;
    for (const auto &r : s.referti)
        chi << QStringLiteral("%1 %2#%3 %4").arg(r.data).arg(r.anno).arg(r.posizione).arg(r.numero);
    // Newest first; two reports of one day: the later record first. The
    // other Rossi Mario (2023, record 1), Bianchi and the files that are
    // not year archives are left out; the 2024 "archive" is a folder.
    QCOMPARE(chi, (QStringList{"03/01/2025 2025#1 1/2025", "15/02/2023 2023#3 2/2023", "15/02/2023 2023#2 1/2023",
                               "01/12/2022 2022#3 9/2022", "10/05/2022 2022#1 3/2022"}));
    QCOMPARE(s.nonLeggibili, QStringList{"2024.ref"});
    QVERIFY(!s.interrotta);
    QCOMPARE(s.referti[0].archivio, cartella.file(QStringLiteral("2025.ref")));

    // The line: date, year, number, type, emergency mark, requesting doctor.
    QCOMPARE(StoriaClinica::riga(s.referti[3]),
             QStringLiteral("01/12/2022  2022  9/2022           Visita domiciliare urgente      EMERGENZA  Dr.ssa Verdi"));
    QCOMPARE(StoriaClinica::riga(s.referti[4]),
             QStringLiteral("10/05/2022  2022  3/2022           Visita specialistica                       Dr. Neri"));
    QCOMPARE(StoriaClinica::intestazioneReferti().indexOf(QLatin1String("Emergenza")),
             StoriaClinica::riga(s.referti[3]).indexOf(QLatin1String("EMERGENZA")));

    // The record handed to the report card is the whole stored one.
    const QByteArray record = StoriaClinica::leggiRecord(s.referti[3]);
    QCOMPARE(record, Supporto::leggiFile(cartella.file(QStringLiteral("2022.ref"))).mid(2 * 27299, 27299));
}

void TestStoriaClinica::esamiPiegatiConLUltimoRisultato()
{
    Supporto::CartellaProva cartella;
    FixtureStoria::scrivi(cartella.percorso());
    const Storia s = StoriaClinica::leggi(Paziente(QStringLiteral("Rossi Mario"), QStringLiteral("RSSMRA80A01H501U")));
    QCOMPARE(s.archivioAnalisi, cartella.file(QStringLiteral("Analisi_Cliniche/Paziente_CF_RSSMRA80A01H501U.asl")));
    QStringList righe;
    for (const auto &e : s.esami)
        righe << StoriaClinica::riga(e);
    // Three spellings of glucose are one exam, named as last written; the
    // latest result is the latest by date, not by record.
    QCOMPARE(righe, (QStringList{
                        "Colesterolo totale            245 mg/dL                 10/10/2018  < 200                     2  "
                        "ALLARME, FUORI INTERVALLO",
                        "glicemia                      125 mg/dL                 05/01/2021  70 - 110                  3  "
                        "FUORI INTERVALLO",
                        "Urine - esame                 negativo                  12/03/2020                            1  ",
                    }));
    QCOMPARE(StoriaClinica::conteggio(s), QStringLiteral("5 referti in 3 anni, 6 analisi di 3 esami"));

    // A later unreadable result is the latest; a later drawn one within the range has no mark.
    using ModelloAndamento::Analisi;
    const auto e = StoriaClinica::esami({Analisi{"Glicemia", "01/01/2020", "99", "mg/dL", "70 - 110", "", false},
                                         Analisi{"Glicemia", "01/01/2021", "emolizzato", "", "70 - 110", "", true},
                                         Analisi{"Azotemia", "01/01/2021", "30", "mg/dL", "10 - 50", "", false}});
    QCOMPARE(e.size(), 2);
    QCOMPARE(e[1].risultato, QStringLiteral("emolizzato"));
    QVERIFY(e[1].allarme);
    QVERIFY(!e[0].fuori && !e[0].allarme);
}

void TestStoriaClinica::senzaCodiceFiscalePerNome()
{
    Supporto::CartellaProva cartella;
    FixtureStoria::scrivi(cartella.percorso());
    const Storia s = StoriaClinica::leggi(Paziente(QStringLiteral("rossi mario"), QString()));
    QStringList numeri;
    for (const auto &r : s.referti)
        numeri << r.numero;
    // Every report named so, the other Rossi Mario's included; no analyses
    // without a code to name their archive.
    QCOMPARE(numeri, (QStringList{"1/2025", "5/2023", "1/2023", "9/2022", "3/2022"}));
    QVERIFY(s.esami.isEmpty());
    QVERIFY(s.archivioAnalisi.isEmpty());
}

void TestStoriaClinica::conteggio_data()
{
    QTest::addColumn<QList<int>>("anniReferti");
    QTest::addColumn<QList<int>>("risultatiPerEsame");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("nothing") << QList<int>{} << QList<int>{} << "Nessun referto, nessuna analisi";
    QTest::newRow("one of each") << QList<int>{2024} << QList<int>{1} << "1 referto in 1 anno, 1 analisi di 1 esame";
    QTest::newRow("many") << QList<int>{2024, 2024, 2019} << QList<int>{4, 1}
                          << "3 referti in 2 anni, 5 analisi di 2 esami";
}

void TestStoriaClinica::conteggio()
{
    QFETCH(QList<int>, anniReferti);
    QFETCH(QList<int>, risultatiPerEsame);
    QFETCH(QString, atteso);
    Storia s;
    for (int a : anniReferti) {
        StoriaClinica::Referto r;
        r.anno = a;
        s.referti.append(r);
    }
    for (int n : risultatiPerEsame) {
        StoriaClinica::Esame e;
        e.risultati = n;
        s.esami.append(e);
    }
    QCOMPARE(StoriaClinica::conteggio(s), atteso);
}

void TestStoriaClinica::letturaInterrotta()
{
    Supporto::CartellaProva cartella;
    FixtureStoria::scrivi(cartella.percorso());
    QStringList fasi;
    const Storia s =
        StoriaClinica::leggi(Paziente(QStringLiteral("Rossi Mario"), QStringLiteral("RSSMRA80A01H501U")),
                             [&](const StoriaClinica::Fase &f) {
                                 fasi << StoriaClinica::testoAvanzamento(f);
                                 return f.numero < 2; // stop at the second archive
                             });
    QVERIFY(s.interrotta);
    QCOMPARE(fasi.first(), QStringLiteral("Lettura dei referti: archivio 2022.ref (1 di 4)..."));
    QCOMPARE(fasi.last(), QStringLiteral("Lettura dei referti: archivio 2023.ref (2 di 4)..."));
    QCOMPARE(s.referti.size(), 2); // 2022 only
    QVERIFY(s.esami.isEmpty());
}

void TestStoriaClinica::archiviLettiInParte()
{
    Supporto::CartellaProva cartella;
    FixtureStoria::scrivi(cartella.percorso());
    // Every archive fails from its third record on, as on a damaged disk.
    const ArchivioGuasto::DaRecord guasto(2);
    const Storia s = StoriaClinica::leggi(Paziente(QStringLiteral("Rossi Mario"), QStringLiteral("RSSMRA80A01H501U")));
    // Each failing archive is named; his reports read before the failure
    // stay, and the archive of a single report is whole.
    QCOMPARE(s.nonLeggibili, (QStringList{"2022.ref", "2023.ref", "2024.ref", "Paziente_CF_RSSMRA80A01H501U.asl"}));
    QStringList numeri;
    for (const auto &r : s.referti)
        numeri << r.numero;
    QCOMPARE(numeri, (QStringList{"1/2025", "1/2023", "3/2022"}));
    QVERIFY(s.esami.isEmpty());
}

void TestStoriaClinica::archivioAnalisiMancanteNonCreato()
{
    Supporto::CartellaProva cartella;
    FixtureReferti::scriviArchivio(cartella.file(QStringLiteral("2025.ref")),
                                   {FixtureStoria::referto("Verdi Luca", "VRDLCU70A01H501Z", "02/02/2025", "1/2025",
                                                           "Visita", "Dr. Neri")});
    const Storia s = StoriaClinica::leggi(Paziente(QStringLiteral("Verdi Luca"), QStringLiteral("VRDLCU70A01H501Z")));
    QCOMPARE(s.referti.size(), 1);
    QVERIFY(s.nonLeggibili.isEmpty());
    QVERIFY(!QFile::exists(cartella.file(QStringLiteral("Analisi_Cliniche"))));
    QCOMPARE(StoriaClinica::conteggio(s), QStringLiteral("1 referto in 1 anno, nessuna analisi"));
}

QTEST_GUILESS_MAIN(TestStoriaClinica)
#include "TestStoriaClinica.moc"
