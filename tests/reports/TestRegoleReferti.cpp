// The report rules without screens: fields read and written untrimmed at
// their offsets, the amount rule, the numbering and the settings file, and
// the RTF document with its escaping.
#include "AttesoRtf.h"
#include "FixtureReferti.h"
#include "reports/NumerazioneReferti.h"
#include "reports/RtfReferto.h"
#include "reports/SchedaReferto.h"
#include "storage/FileSicuro.h"
#include "support/Supporto.h"

#include <QDir>
#include <QTest>

using R = TSchedaReferto;

class TestRegoleReferti : public QObject
{
    Q_OBJECT
private slots:
    void campiAgliOffset();
    void leggiComeMemorizzato();
    void importo_data();
    void importo();
    void inizio_data();
    void inizio();
    void proposta_data();
    void proposta();
    void impostazioni();
    void impostazioniNonScrivibili();
    void documento();
    void escaping_data();
    void escaping();
    void documentoNonScrivibile();
};

// Compares the layout's size and each field's offset and width with the table in FixtureReferti.
// It then writes into a record filled with 'x', so any byte the writer touches, or fails to touch,
// shows up.
void TestRegoleReferti::campiAgliOffset()
{
    // The total of 27299 bytes fixes the record size, so adding or widening a field changes it
    // along with every offset checked below.
    QCOMPARE(R::tracciato().dimensione(), 27299);
    for (const auto &[nome, p] : FixtureReferti::posti()) {
        // An unknown field name gives an index below zero, and the failure message then names that
        // field.
        const int c = R::tracciato().indice(nome.toLatin1().constData());
        QVERIFY2(c >= 0, qPrintable(nome));
        QCOMPARE(R::tracciato().offset(c), p.offset);
        QCOMPARE(R::tracciato().larghezza(c), p.larghezza);
    }
    // Written as given: blanks kept, cut to the width, a zero after the text.
    QByteArray r(R::Dimensione, 'x');
    // The nine characters land at 1418 as nine bytes, with è as a single Latin-1 byte and the zero
    // after them at 1427; blanks at both ends are kept.
    SchedaReferto::scrivi(r, R::Paziente, u" Rossi è ");
    QCOMPARE(r.mid(1418, 10), QByteArray(" Rossi \xE8 \0x", 10));
    // Of 4500 characters only 4000 are kept, from 1784 to 5783, with the zero at 5784 inside the
    // field, so byte 5785 must still be 'x'.
    SchedaReferto::scrivi(r, R::Sintomi, QString(4500, QLatin1Char('s')));
    QCOMPARE(r.mid(1784, 4001), QByteArray(4000, 's') + '\0');
    QCOMPARE(r.at(5785), 'x'); // the next field untouched
    // Emergenza at 25790 holds "Sì" as two bytes followed by its zero.
    SchedaReferto::scrivi(r, R::Emergenza, u"Sì");
    QCOMPARE(r.mid(25790, 3), QByteArray("S\xEC\0", 3));
}

// Reads back what FixtureReferti::record stored: most text fields come back exactly as written,
// blanks included, and a Latin-1 byte comes back as its character.
void TestRegoleReferti::leggiComeMemorizzato()
{
    const QByteArray r = FixtureReferti::record({{"Paziente", " Rossi "},
                                                 {"NumFatt", "7/2025 "},
                                                 {"File01", "  doc.pdf  "},
                                                 {"Desc03", " Eco "},
                                                 {"Sintomi", "Tosse\xE8"}});
    QCOMPARE(SchedaReferto::leggi(r, R::Paziente), QStringLiteral(" Rossi "));
    QCOMPARE(SchedaReferto::leggi(r, R::NumFatt), QStringLiteral("7/2025 "));
    // Unlike Paziente and NumFatt, the file and description fields are returned with their blanks
    // removed.
    QCOMPARE(SchedaReferto::leggi(r, R::File01), QStringLiteral("doc.pdf"));
    QCOMPARE(SchedaReferto::leggi(r, R::Desc03), QStringLiteral("Eco"));
    QCOMPARE(SchedaReferto::leggi(r, R::Sintomi), QStringLiteral("Tosseè"));
    QCOMPARE(SchedaReferto::leggi(r, R::Tessera), QString()); // zero first, leftovers after
}

// Amounts use the comma and show at least two and at most four decimals, rounding half away from
// zero: "1,23456" is cut at the fourth decimal and rounds up to 1,2346, while "3,1000" loses zeros
// only down to two. Any text that is not such a number, a point in place of the comma included,
// gives "0,00".
void TestRegoleReferti::importo_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("whole") << "12" << "12,00";
    QTest::newRow("one decimal") << "12,5" << "12,50";
    QTest::newRow("three decimals stay") << "12,345" << "12,345";
    QTest::newRow("rounded to four") << "1,23456" << "1,2346";
    QTest::newRow("half upwards") << "0,00005" << "0,0001";
    // A stored amount below zero rounds away from zero as well.
    QTest::newRow("negative, one decimal") << "-12,5" << "-12,50";
    QTest::newRow("negative half") << "-0,00005" << "-0,0001";
    QTest::newRow("negative, rounded to four") << "-1,23456" << "-1,2346";
    // -0,00004 rounds to zero and comes out as "0,00", with no minus sign.
    QTest::newRow("negative below the fourth decimal") << "-0,00004" << "0,00";
    QTest::newRow("negative whole") << "-7" << "-7,00";
    // The carry runs into the whole part: 1,99999 rounds to 2,0000, shown as 2,00.
    QTest::newRow("rounding carries") << "1,99999" << "2,00";
    QTest::newRow("leading zeros") << "007" << "7,00";
    QTest::newRow("two decimals stay") << "12,50" << "12,50";
    QTest::newRow("trailing zeros go") << "3,1000" << "3,10";
    QTest::newRow("comma first") << ",5" << "0,50";
    QTest::newRow("comma last") << "4," << "4,00";
    QTest::newRow("lone comma") << "," << "0,00";
    QTest::newRow("letters") << "abc" << "0,00";
    QTest::newRow("point instead of comma") << "1.5" << "0,00";
    QTest::newRow("two commas") << "1,2,3" << "0,00";
    QTest::newRow("empty") << "" << "0,00";
    QTest::newRow("blanks") << "   " << "0,00";
    // Blanks around a number are ignored, though blanks alone count as no number.
    QTest::newRow("blanks around") << " 8,1 " << "8,10";
    // Fifteen digits come back whole, with nothing rounded in the integer part.
    QTest::newRow("fifteen digits") << "123456789012345" << "123456789012345,00";
}

void TestRegoleReferti::importo()
{
    QFETCH(QString, testo);
    QFETCH(QString, atteso);
    QCOMPARE(SchedaReferto::normalizzaImporto(testo), atteso);
}

// The start number loses its leading zeros but zero itself stays. Empty or unreadable text becomes
// 1, and a comma fraction rounds half up, so 2,5 gives 3 and 2,4 gives 2.
void TestRegoleReferti::inizio_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("007") << "007" << "7";
    QTest::newRow("0042") << "0042" << "42";
    QTest::newRow("00000") << "00000" << "0";
    QTest::newRow("empty") << "" << "1";
    QTest::newRow("blank") << " " << "1";
    QTest::newRow("pasted text") << "dieci" << "1";
    QTest::newRow("half upwards") << "2,5" << "3";
    QTest::newRow("below a half") << "2,4" << "2";
}

void TestRegoleReferti::inizio()
{
    QFETCH(QString, testo);
    QFETCH(QString, atteso);
    QCOMPARE(NumerazioneReferti::normalizzaInizio(testo), atteso);
}

// The proposal is the start plus the count of reports: start 1 with 2 reports gives 3, "007" with
// 1 gives 8, and an empty start acts as 1. "/year" is added only when the year setting, blanks
// trimmed, is exactly "Sì". A start that is not a whole number gives no proposal, even where
// normalizzaInizio would round it.
void TestRegoleReferti::proposta_data()
{
    QTest::addColumn<QString>("inizio");
    QTest::addColumn<QString>("anno");
    QTest::addColumn<int>("conta");
    QTest::addColumn<QString>("atteso"); // "!" for a failure
    QTest::newRow("no settings, empty archive") << "" << "" << 0 << "1";
    QTest::newRow("start 1, two reports") << "1" << "No" << 2 << "3";
    QTest::newRow("with the year") << "1" << "Sì" << 4 << "5/2025";
    QTest::newRow("year with blanks") << "1" << " Sì " << 4 << "5/2025";
    QTest::newRow("other text: no year") << "1" << "si" << 4 << "5";
    QTest::newRow("start 0") << "0" << "" << 0 << "0";
    QTest::newRow("start 120") << "120" << "No" << 0 << "120";
    QTest::newRow("leading zeros") << "007" << "" << 1 << "8";
    QTest::newRow("not a whole number") << "1,5" << "" << 0 << "!";
    QTest::newRow("letters") << "uno" << "" << 0 << "!";
}

void TestRegoleReferti::proposta()
{
    QFETCH(QString, inizio);
    QFETCH(QString, anno);
    QFETCH(int, conta);
    QFETCH(QString, atteso);
    // The year is passed as 2025 instead of being read from the clock, so the "/2025" rows hold in
    // any year.
    const auto n = NumerazioneReferti::proponi({inizio, anno}, conta, 2025);
    // An empty result is turned into "!" so it can match the failure rows.
    QCOMPARE(n.value_or(QStringLiteral("!")), atteso);
}

// Works on the settings file inside the test folder. Reading before any write gives empty values
// and creates no file. Writing stores both sections with CR LF line ends, Latin-1 text and trimmed
// values, and rewriting one section leaves the other as it was.
void TestRegoleReferti::impostazioni()
{
    Supporto::CartellaProva cartella;
    const QString ini = cartella.file(QStringLiteral("Lindavel.ini"));
    QCOMPARE(NumerazioneReferti::leggi().inizio, QString());
    QCOMPARE(NumerazioneReferti::leggiIntestazione().denominazione, QString());
    QVERIFY(!QFile::exists(ini));

    // true is stored as "Sì", the same text proponi looks for in the year setting.
    QVERIFY(NumerazioneReferti::scrivi(QStringLiteral("120"), true));
    QVERIFY(NumerazioneReferti::scriviIntestazione(
        {QStringLiteral("  Studio Bianchi  "), QStringLiteral("Via Roma 1"), QString(), QStringLiteral("Tel. 06 1"),
         QStringLiteral(" Città ")}));
    const QByteArray b = Supporto::leggiFile(ini);
    QVERIFY(b.contains("[Numerazione Referti]\r\nInizio=120\r\nIndicazione Anno Solare=S\xEC\r\n"));
    // The empty third line is still written, as a key with no value.
    QVERIFY(b.contains("[Intestazione Studio]\r\nDenominazione=Studio Bianchi\r\nRigo 2=Via Roma 1\r\nRigo 3=\r\n"
                       "Rigo 4=Tel. 06 1\r\nLuogo=Citt\xE0\r\n"));
    const auto n = NumerazioneReferti::leggi();
    QCOMPARE(n.inizio, QStringLiteral("120"));
    QVERIFY(n.conAnno());
    QCOMPARE(NumerazioneReferti::leggiIntestazione().luogo, QStringLiteral("Città"));
    // Rewriting the numbering must keep the heading section written just above.
    QVERIFY(NumerazioneReferti::scrivi(QStringLiteral("5"), false));
    QVERIFY(!NumerazioneReferti::leggi().conAnno());
    QCOMPARE(NumerazioneReferti::leggiIntestazione().denominazione, QStringLiteral("Studio Bianchi"));
}

// With the next FileSicuro confirmation made to fail, a rewrite reports false and leaves the
// earlier file byte for byte. A folder standing at the file's path also makes both writers report
// false.
void TestRegoleReferti::impostazioniNonScrivibili()
{
    Supporto::CartellaProva cartella;
    const QString ini = cartella.file(QStringLiteral("Lindavel.ini"));
    Supporto::scriviFile(ini, "[Numerazione Referti]\r\nInizio=3\r\n");
    // A disk that fills up while the file is rewritten keeps the old file.
    FileSicuro::guastoProssimaConferma(true);
    QVERIFY(!NumerazioneReferti::scriviIntestazione({QStringLiteral("Studio")}));
    QCOMPARE(Supporto::leggiFile(ini), QByteArray("[Numerazione Referti]\r\nInizio=3\r\n"));
    // A folder in place of the file.
    QFile::remove(ini);
    QVERIFY(QDir().mkdir(ini));
    QVERIFY(!NumerazioneReferti::scrivi(QStringLiteral("1"), false));
    QVERIFY(!NumerazioneReferti::scriviIntestazione({QStringLiteral("Studio")}));
}

namespace {
// Gives one value for each field the document uses. Paziente and Sintomi have blanks at both ends,
// Sintomi holds an ò and OraFine is empty, so the document can be checked for trimming, the code
// page and an empty field.
RtfReferto::Valori valoriOrdinari()
{
    RtfReferto::Valori v;
    v[R::StudioMedico] = QStringLiteral("Studio Medico Associato Bianchi");
    v[R::IntRigo02] = QStringLiteral("Dott. Mario Bianchi - Medicina interna");
    v[R::IntRigo03] = QStringLiteral("Via Roma 12, 00100 Roma");
    v[R::IntRigo04] = QStringLiteral("Tel. 06 1234567");
    v[R::NumFatt] = QStringLiteral("5/2025");
    v[R::Data] = QStringLiteral("12/03/2025");
    v[R::Luogo] = QStringLiteral("Roma");
    v[R::OraInizio] = QStringLiteral("09:30");
    v[R::OraFine] = QString();
    v[R::EstremiRic] = QStringLiteral("RIC-77");
    v[R::MedicoRic] = QStringLiteral("Verdi");
    v[R::Tipologia] = QStringLiteral("Visita cardiologica");
    v[R::Importo] = QStringLiteral("80,00");
    v[R::Paziente] = QStringLiteral("  Rossi Maria  ");
    v[R::Sesso] = QStringLiteral("F");
    v[R::DataNasc] = QStringLiteral("01/02/1960");
    v[R::CodFisc] = QStringLiteral("RSSMRA60B41H501X");
    v[R::Recapito] = QStringLiteral("06 7654321");
    v[R::Tessera] = QStringLiteral("80380000001");
    v[R::Asl] = QStringLiteral("Roma 1");
    v[R::Pagamento] = QStringLiteral("Contanti");
    v[R::MedicoRef] = QStringLiteral("Mario Bianchi");
    v[R::Sintomi] = QStringLiteral(" Affanno da sforzo, però senza dolore. ");
    v[R::Referto] = QStringLiteral("Ritmo sinusale regolare.");
    v[R::Esami] = QStringLiteral("ECG, ecocardiogramma");
    v[R::Interventi] = QStringLiteral("Nessuno");
    v[R::Farmaci] = QStringLiteral("Cardioaspirina 100 mg");
    v[R::Diagnosi] = QStringLiteral("Quadro nella norma.");
    return v;
}
} // namespace

// The whole document must equal AttesoRtf's, where Paziente and Sintomi appear trimmed and ò is
// the single code page 1252 byte.
void TestRegoleReferti::documento()
{
    const QByteArray d = RtfReferto::documento(valoriOrdinari());
    const QByteArray atteso = AttesoRtf::documento({
        {"txtStudioMedico", "Studio Medico Associato Bianchi"},
        {"txtIntRigo02", "Dott. Mario Bianchi - Medicina interna"},
        {"txtIntRigo03", "Via Roma 12, 00100 Roma"},
        {"txtIntRigo04", "Tel. 06 1234567"},
        {"txtNumFatt", "5/2025"},
        {"txtData", "12/03/2025"},
        {"txtLuogo", "Roma"},
        {"txtOraInizio", "09:30"},
        {"txtEstremiRic", "RIC-77"},
        {"txtMedicoRic", "Verdi"},
        {"txtTipologia", "Visita cardiologica"},
        {"txtPaziente", "Rossi Maria"},
        {"txtSesso", "F"},
        {"txtDataNasc", "01/02/1960"},
        {"txtCodFisc", "RSSMRA60B41H501X"},
        {"txtRecapito", "06 7654321"},
        {"txtTessera", "80380000001"},
        {"txtAsl", "Roma 1"},
        {"txtMedicoRef", "Mario Bianchi"},
        {"txtSintomi", "Affanno da sforzo, per\xF2 senza dolore."},
        {"txtReferto", "Ritmo sinusale regolare."},
        {"txtEsami", "ECG, ecocardiogramma"},
        {"txtInterventi", "Nessuno"},
        {"txtFarmaci", "Cardioaspirina 100 mg"},
        {"txtDiagnosi", "Quadro nella norma."},
    });
    QCOMPARE(d, atteso);
    // The header declares code page 1252 and the two font entries.
    QCOMPARE(d.left(115), QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 "
                                     "Times New Roman;}{\\f1\\fnil Verdana;}}"));
    QVERIFY(d.endsWith("\\par }"));
    // Line breaks inside values become \par, so the document itself holds no CR or LF.
    QVERIFY(!d.contains('\n') && !d.contains('\r'));
    QVERIFY(d.contains("\\b0 Ora fine: \\b \\b0")); // no end time: nothing in between
}

void TestRegoleReferti::escaping_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QByteArray>("atteso");
    QTest::newRow("backslash") << "C:\\referti" << QByteArray("C:\\\\referti");
    QTest::newRow("braces") << "{nota}" << QByteArray("\\{nota\\}");
    QTest::newRow("control word typed") << "\\par}{\\b" << QByteArray("\\\\par\\}\\{\\\\b");
    // CR LF counts as one break, not two.
    QTest::newRow("CR LF") << "riga uno\r\nriga due" << QByteArray("riga uno\\par riga due");
    QTest::newRow("LF and CR alone") << "a\nb\rc" << QByteArray("a\\par b\\par c");
    QTest::newRow("two line breaks") << "a\n\nb" << QByteArray("a\\par \\par b");
    QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << QByteArray("a\\par b");
    QTest::newRow("breaks at the ends go") << "\r\n testo \n" << QByteArray("testo");
    QTest::newRow("code page letters") << "perché € è" << QByteArray("perch\xE9 \x80 \xE8");
    QTest::newRow("outside the code page") << QStringLiteral("\u03B1-\u4E2D") << QByteArray("\\u945?-\\u20013?");
    // U+FB01 is 64257, above 32767, so it is written as 64257 − 65536 = −1279.
    QTest::newRow("above 32767") << QStringLiteral("\uFB01") << QByteArray("\\u-1279?");
    QTest::newRow("digit after an escape") << QStringLiteral("\u2264" "5") << QByteArray("\\u8804?5");
}

// After the text alone, the same text set as the only value, in Diagnosi, must sit between the
// section 6 heading and the closing "\par\par ", so the escaping holds inside the document too.
void TestRegoleReferti::escaping()
{
    QFETCH(QString, testo);
    QFETCH(QByteArray, atteso);
    QCOMPARE(RtfReferto::valore(testo), atteso);
    // Inside the document the value sits where its row puts it.
    RtfReferto::Valori v;
    v[R::Diagnosi] = testo;
    QVERIFY(RtfReferto::documento(v).contains("\\par \\b 6. CONCLUSIONI DIAGNOSTICHE\\par \\b0 " + atteso + "\\par\\par "));
}

// The first write must match documento exactly. With the next confirmation failing, writing an
// empty set reports false and the file keeps the first document whole. With a folder at the path,
// scrivi reports false.
void TestRegoleReferti::documentoNonScrivibile()
{
    Supporto::CartellaProva cartella;
    const QString f = cartella.file(QStringLiteral("Referto_Medico.rtf"));
    QVERIFY(RtfReferto::scrivi(valoriOrdinari()));
    const QByteArray primo = Supporto::leggiFile(f);
    QCOMPARE(primo, RtfReferto::documento(valoriOrdinari()));
    FileSicuro::guastoProssimaConferma(true);
    QVERIFY(!RtfReferto::scrivi({}));
    QCOMPARE(Supporto::leggiFile(f), primo); // the previous document whole
    QFile::remove(f);
    QVERIFY(QDir().mkdir(f));
    QVERIFY(!RtfReferto::scrivi(valoriOrdinari()));
}

// The rules need no window, so the test runs on a core application without a GUI.
QTEST_GUILESS_MAIN(TestRegoleReferti)
#include "TestRegoleReferti.moc"
