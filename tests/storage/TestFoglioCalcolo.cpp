// The spreadsheet export file: bytes against the envelope pieces written
// out here by hand, trimming, escaping, the code page, and the questions,
// message and shell open around the write.
#include "shell/EsportaFoglio.h"
#include "shell/Messaggi.h"
#include "shell/OpenURL.h"
#include "storage/FileSicuro.h"
#include "storage/FoglioCalcolo.h"
#include "storage/ModelloGriglia.h"
#include "support/FoglioAtteso.h"
#include "support/Supporto.h"

#include <QDir>
#include <QTest>

using Messaggi::Tipo;

namespace {

// These are the export columns with their widths. dueIntestazioni repeats the same headers and
// widths as bytes for FoglioAtteso, so a change to one must be made to the other.
const QList<FoglioCalcolo::Colonna> dueColonne = {{QStringLiteral("Paziente"), 250},
                                                 {QStringLiteral("Note"), 400}};
const QList<QPair<QByteArray, int>> dueIntestazioni = {{"Paziente", 250}, {"Note", 400}};

// A grid with the running number in column 0, as the screens have it.
ModelloGriglia *griglia(const QList<QStringList> &righe, QObject *padre)
{
    // The model has three columns, with the running number first. As righeVuoteIniziali shows, a
    // grid built here with no rows reports 10 rows.
    auto *m = new ModelloGriglia({QStringLiteral("N."), QStringLiteral("Paziente"), QStringLiteral("Note")},
                                 {false, false, true}, 10, padre);
    // impostaRighe is skipped for an empty list, so the model keeps its initial blank rows. A
    // non-empty list sets the row count to exactly the number of rows given.
    if (!righe.isEmpty())
        m->impostaRighe(int(righe.size()));
    // Row r gets its 1-based number put in front, so the second row becomes {"2", "Bianchi Anna",
    // ""}. None of the expected cells contain that number, so column 0 never reaches the file.
    for (int r = 0; r < righe.size(); ++r)
        m->impostaRiga(r, QStringList{QString::number(r + 1)} + righe[r]);
    return m;
}

} // namespace

class TestFoglioCalcolo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }

    void file_data();
    void file();
    void righeVuoteIniziali();
    void colonneMancantiVuote();
    void celleTestoEValore();

    void primaDomandaNo();
    void secondaDomanda_data();
    void secondaDomanda();
    void secondaEsportazioneSostituisce();
    void guastoConservaIlFilePrecedente();
    void cartellaAlPostoDelFile();
};

// Each row pairs what the grid holds with the exact cell bytes expected in the file.
void TestFoglioCalcolo::file_data()
{
    QTest::addColumn<QList<QStringList>>("righe");
    QTest::addColumn<QList<QList<QByteArray>>>("celle");

    QTest::newRow("due righe") << QList<QStringList>{{"Rossi Mario", "nota"}, {"Bianchi Anna", ""}}
                               << QList<QList<QByteArray>>{{"Rossi Mario", "nota"}, {"Bianchi Anna", ""}};
    // Blanks, tabs and line ends at both edges of a cell are trimmed, while a line break inside
    // the text stays as CRLF.
    QTest::newRow("spazi ai bordi") << QList<QStringList>{{"  Rossi Mario \t", "\r\n a capo\r\nqui \r\n"}}
                                    << QList<QList<QByteArray>>{{"Rossi Mario", "a capo\r\nqui"}};
    // Ampersand, angle brackets and double quotes become entities, so cell text can never open or
    // close markup.
    QTest::newRow("escape") << QList<QStringList>{{"Tom & Jerry", "<b>\"x\" > 3</b>"}}
                            << QList<QList<QByteArray>>{{"Tom &amp; Jerry", "&lt;b&gt;&quot;x&quot; &gt; 3&lt;/b&gt;"}};
    // Letters and symbols present in the file's single-byte code page are written as one byte
    // each, not as UTF-8.
    QTest::newRow("accenti") << QList<QStringList>{{"Niccolò Forlì", QString::fromUtf8("costo 5 € – più")}}
                             << QList<QList<QByteArray>>{{"Niccol\xF2 Forl\xEC", "costo 5 \x80 \x96 pi\xF9"}};
    // Characters outside the code page become decimal numeric references, one per code point. The
    // emoji's value, 128512, is above 65535, yet it yields a single reference rather than one for
    // each UTF-16 half.
    QTest::newRow("fuori dal codice") << QList<QStringList>{{QString::fromUtf8("Łukasz"), QString::fromUtf8("😀")}}
                                      << QList<QList<QByteArray>>{{"&#321;ukasz", "&#128512;"}};
}

void TestFoglioCalcolo::file()
{
    QFETCH(QList<QStringList>, righe);
    QFETCH(QList<QList<QByteArray>>, celle);
    QObject padre;
    ModelloGriglia *m = griglia(righe, &padre);
    // componi only builds the bytes in memory. They are compared with the envelope that
    // FoglioAtteso writes out by hand, so any change to the markup must be mirrored there.
    const QByteArray byte = FoglioCalcolo::componi(QStringLiteral("Archivio Pazienti"), dueColonne, *m);
    QCOMPARE(byte, FoglioAtteso::file("Archivio Pazienti", dueIntestazioni, celle));

    Supporto::CartellaProva cartella;
    const QString percorso = cartella.file(QStringLiteral("Pazienti.xls"));
    // scrivi must put on disk exactly the bytes that componi returned for the same grid.
    QVERIFY(FoglioCalcolo::scrivi(percorso, QStringLiteral("Archivio Pazienti"), dueColonne, *m));
    QCOMPARE(Supporto::leggiFile(percorso), byte);
}

void TestFoglioCalcolo::righeVuoteIniziali()
{
    QObject padre;
    ModelloGriglia *m = griglia({}, &padre);
    // A grid created without rows still exports its 10 blank rows, each as two empty cells.
    QCOMPARE(m->rowCount(), 10);
    QList<QList<QByteArray>> vuote(10, QList<QByteArray>{"", ""});
    const QByteArray byte = FoglioCalcolo::componi(QStringLiteral("Riepilogo Referti"), dueColonne, *m);
    QCOMPARE(byte, FoglioAtteso::file("Riepilogo Referti", dueIntestazioni, vuote));
    // The whole file carries no CR or LF of its own, so any line end in the output can only come
    // from a cell's text.
    QVERIFY(!byte.contains('\n') && !byte.contains('\r'));
}

void TestFoglioCalcolo::colonneMancantiVuote()
{
    // Every row has as many cells as the header, whatever the model holds.
    QObject padre;
    ModelloGriglia *m = griglia({{"Rossi", "x"}}, &padre);
    // The third column goes past the model's cells. It still appears in the header, and its cell
    // in the one row comes out empty.
    QList<FoglioCalcolo::Colonna> tre = dueColonne;
    tre.append({QStringLiteral("Altro"), 100});
    QCOMPARE(FoglioCalcolo::componi(QStringLiteral("S"), tre, *m),
             FoglioAtteso::file("S", dueIntestazioni + QList<QPair<QByteArray, int>>{{"Altro", 100}}, {{"Rossi", "x", ""}}));
}

void TestFoglioCalcolo::celleTestoEValore()
{
    // A column kept as typed marks each of its cells as text for both kinds
    // of spreadsheet program; a column of values keeps the plain cell. The
    // header cells are the same for both.
    const QList<FoglioCalcolo::Colonna> colonne = {{QStringLiteral("Partita IVA"), 250},
                                                  {QStringLiteral("Data"), 200, FoglioCalcolo::Tipo::Valore}};
    // This overload takes a row count and a callback that returns the text of cell (r, c), with c
    // counted over the export columns. Row 1 is empty in every column.
    const QByteArray byte = FoglioCalcolo::componi(QStringLiteral("S"), colonne, 2, [](int r, int c) {
        if (r == 1)
            return QString();
        // The surrounding blanks are trimmed here just as for model cells, as the expected
        // "07654320634" shows.
        return c == 0 ? QStringLiteral(" 07654320634 ") : QStringLiteral("01/02/1980");
    });
    // A text column's cells carry both the mso-number-format style and the sdnum attribute, even
    // when the cell is empty. A Valore column's cells carry only the alignment, and both header
    // cells share the bold style.
    QVERIFY(byte.contains("<td style=\"text-align: left; font-weight: bold;\" width=250>Partita IVA</td>"
                          "<td style=\"text-align: left; font-weight: bold;\" width=200>Data</td></tr>"
                          "<tr><td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">07654320634</td>"
                          "<td style=\"text-align: left;\">01/02/1980</td></tr>"
                          "<tr><td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\"></td>"
                          "<td style=\"text-align: left;\"></td></tr></table>"));
    QCOMPARE(byte, FoglioAtteso::file("S", {{"Partita IVA", 250}, {"Data", 200}}, {{"07654320634", "01/02/1980"}, {"", ""}},
                                      {1}));
}

// This case answers no to the first question. The export gives up, the previous file stays, only
// that one question is logged, and nothing is opened.
void TestFoglioCalcolo::primaDomandaNo()
{
    Supporto::CartellaProva cartella;
    const QString percorso = cartella.file(QStringLiteral("Pazienti.xls"));
    Supporto::scriviFile(percorso, "precedente");
    QObject padre;
    ModelloGriglia *m = griglia({{"Rossi", "x"}}, &padre);
    // prossimaRisposta queues replies that the questions consume in order; secondaDomanda queues
    // two, one for each question.
    Messaggi::prossimaRisposta(false);
    // Only a bare file name is passed, and the export lands at cartella.file of that name, so the
    // test folder must exist before esegui runs.
    QCOMPARE(EsportaFoglio::esegui(nullptr, QStringLiteral("Pazienti.xls"), QStringLiteral("S"), dueColonne, *m),
             EsportaFoglio::Esito::Rinunciato);
    QCOMPARE(Supporto::leggiFile(percorso), QByteArray("precedente"));
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Domanda);
    QCOMPARE(Messaggi::registro()[0].testo,
             QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero "
                            "di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"));
    // TMisc::aperti lists what the shell was asked to open; an empty list means no open was
    // requested.
    QVERIFY(TMisc::aperti().isEmpty());
}

void TestFoglioCalcolo::secondaDomanda_data()
{
    QTest::addColumn<bool>("apri");
    QTest::newRow("si") << true;
    QTest::newRow("no") << false;
}

void TestFoglioCalcolo::secondaDomanda()
{
    QFETCH(bool, apri);
    Supporto::CartellaProva cartella;
    QObject padre;
    ModelloGriglia *m = griglia({{"Rossi", "x"}}, &padre);
    Messaggi::prossimaRisposta(true);
    // The second reply answers the question about opening the file, and it alone decides between
    // Aperto and Scritto.
    Messaggi::prossimaRisposta(apri);
    QCOMPARE(EsportaFoglio::esegui(nullptr, QStringLiteral("Referti.xls"), QStringLiteral("S"), dueColonne, *m),
             apri ? EsportaFoglio::Esito::Aperto : EsportaFoglio::Esito::Scritto);
    const QString percorso = cartella.file(QStringLiteral("Referti.xls"));
    QCOMPARE(Supporto::leggiFile(percorso), FoglioAtteso::file("S", dueIntestazioni, {{"Rossi", "x"}}));
    // Index 0 is the confirmation question already checked in primaDomandaNo; the question about
    // opening the file comes second.
    QCOMPARE(Messaggi::registro().size(), 2);
    QCOMPARE(Messaggi::registro()[1].tipo, Tipo::Domanda);
    QCOMPARE(Messaggi::registro()[1].testo,
             QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il "
                            "file di Excel?"));
    // The path handed to the shell is wrapped in double quotes.
    QCOMPARE(TMisc::aperti(), apri ? QStringList{QLatin1Char('"') + percorso + QLatin1Char('"')} : QStringList{});
}

void TestFoglioCalcolo::secondaEsportazioneSostituisce()
{
    Supporto::CartellaProva cartella;
    const QString percorso = cartella.file(QStringLiteral("Pazienti.xls"));
    // The previous content is far longer than any export here, so any leftover tail of it would
    // show in the final comparison.
    Supporto::scriviFile(percorso, QByteArray(200000, 'x'));
    QObject padre;
    ModelloGriglia *m = griglia({{"Rossi", "x"}}, &padre);
    // No replies are queued and neither result is checked; only what the second run leaves on disk
    // matters.
    EsportaFoglio::esegui(nullptr, QStringLiteral("Pazienti.xls"), QStringLiteral("S"), dueColonne, *m);
    // Reducing the grid to one row leaves that row's cells empty, so the second file differs from
    // the first and must replace it.
    m->impostaRighe(1);
    EsportaFoglio::esegui(nullptr, QStringLiteral("Pazienti.xls"), QStringLiteral("S"), dueColonne, *m);
    QCOMPARE(Supporto::leggiFile(percorso), FoglioAtteso::file("S", dueIntestazioni, {{"", ""}}));
}

void TestFoglioCalcolo::guastoConservaIlFilePrecedente()
{
    Supporto::CartellaProva cartella;
    const QString percorso = cartella.file(QStringLiteral("Pazienti.xls"));
    Supporto::scriviFile(percorso, "esportazione precedente");
    QObject padre;
    ModelloGriglia *m = griglia({{"Rossi", "x"}}, &padre);
    // The next commit is forced to fail, so the export reports Fallito after its first question
    // and shows a plain message instead of asking to open.
    FileSicuro::guastoProssimaConferma(true);
    QCOMPARE(EsportaFoglio::esegui(nullptr, QStringLiteral("Pazienti.xls"), QStringLiteral("S"), dueColonne, *m),
             EsportaFoglio::Esito::Fallito);
    QCOMPARE(Supporto::leggiFile(percorso), QByteArray("esportazione precedente"));
    QCOMPARE(Messaggi::registro().size(), 2);
    QCOMPARE(Messaggi::registro()[1].tipo, Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[1].testo,
             QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file "
                            "di Excel non sia già aperto."));
    QVERIFY(TMisc::aperti().isEmpty());
    // The folder holds only the previous export, with no temporary file left beside it.
    QCOMPARE(QDir(cartella.percorso()).entryList(QDir::Files), QStringList{QStringLiteral("Pazienti.xls")});
}

void TestFoglioCalcolo::cartellaAlPostoDelFile()
{
    Supporto::CartellaProva cartella;
    // A folder sits where the export file should go, so the write cannot succeed.
    QVERIFY(QDir().mkpath(cartella.file(QStringLiteral("Analisi_Cliniche.xls"))));
    QObject padre;
    ModelloGriglia *m = griglia({}, &padre);
    QCOMPARE(EsportaFoglio::esegui(nullptr, QStringLiteral("Analisi_Cliniche.xls"), QStringLiteral("S"), dueColonne,
                                   *m),
             EsportaFoglio::Esito::Fallito);
    // Only the type of the last entry is checked, marking the failure message as the export's
    // final word.
    QCOMPARE(Messaggi::registro().last().tipo, Tipo::Messaggio);
    QVERIFY(TMisc::aperti().isEmpty());
}

QTEST_MAIN(TestFoglioCalcolo)
#include "TestFoglioCalcolo.moc"
