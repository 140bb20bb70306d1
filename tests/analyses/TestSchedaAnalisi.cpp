// The analysis record and its archive: the bytes of every field at its
// offset, reading back trimmed past leftovers, the codice fiscale rule
// that guards the archive's file name, and the path it gives.
#include "analyses/SchedaAnalisi.h"
#include "storage/CartellaProgramma.h"

#include <QTemporaryDir>
#include <QTest>

using A = TSchedaAnalisi;

// Each slot checks one rule of the analysis record or its archive path; codiceFiscale runs once
// for each row that codiceFiscale_data adds.
class TestSchedaAnalisi : public QObject
{
    Q_OBJECT
private slots:
    void offsetDelTracciato();
    void scritturaELettura();
    void codiceFiscale_data();
    void codiceFiscale();
    void percorso();
};

void TestSchedaAnalisi::offsetDelTracciato()
{
    const Tracciato &t = A::tracciato();
    // The last field starts at 2247 and the record totals 2498 bytes, so that field spans 251
    // bytes: one length byte and then its text.
    QCOMPARE(t.dimensione(), 2498);
    // Each offset is the previous one plus that field's width; for example NumRef runs from 68 to
    // 88, which is 21 bytes, and the 20-character cap checked in scritturaELettura follows from
    // that.
    const int offset[] = {0, 51, 68, 89, 100, 111, 232, 283, 334, 385, 436, 687, 738, 989,
                          992, 1243, 1494, 1745, 1996, 2247};
    for (int i = 0; i < A::NumeroCampi; ++i)
        QCOMPARE(t.offset(i), offset[i]);
}

void TestSchedaAnalisi::scritturaELettura()
{
    // Filling with 'x' makes any byte that a write leaves untouched visible afterwards.
    QByteArray r(A::Dimensione, 'x');
    // Blanks around the value are trimmed before writing, so the length byte at 232 holds 3 and
    // "5,4" follows it.
    SchedaAnalisi::scrivi(r, A::Risultato, u"  5,4  ");
    QCOMPARE(r.at(232), char(3));
    QCOMPARE(r.mid(233, 3), QByteArray("5,4"));
    QCOMPARE(r.at(236), 'x'); // leftovers stay where they were
    // Each character is stored as one byte: "Sì" gets length 2, and ì becomes the single byte
    // 0xEC.
    SchedaAnalisi::scrivi(r, A::Allarme, u"S\u00EC");
    QCOMPARE(r.mid(989, 3), QByteArray("\x02S\xEC"));
    // Thirty characters go into NumRef, which has room for 20 after its length byte, so only 20
    // are kept and read back.
    SchedaAnalisi::scrivi(r, A::NumRef, QString(30, u'7'));
    QCOMPARE(r.at(68), char(20));
    QCOMPARE(SchedaAnalisi::leggi(r, A::NumRef), QString(20, u'7'));

    // A hand-made field: length 3, "Ann", then leftovers of a longer text.
    QByteArray h(A::Dimensione, '\0');
    // The length byte is 5, so the read takes " Ann " and trims it to "Ann"; the rest of "
    // Rossini" is never read.
    h[0] = 5;
    h.replace(1, 12, " Ann Rossini");
    QCOMPARE(SchedaAnalisi::leggi(h, A::Paziente), QStringLiteral("Ann"));
    h[2247] = 3;
    // The last field is read back with byte 0xE8 turned into the character è.
    h.replace(2248, 3, "d\xE8z");
    QCOMPARE(SchedaAnalisi::leggi(h, A::Desc03), QStringLiteral("d\u00E8z"));
}

void TestSchedaAnalisi::codiceFiscale_data()
{
    QTest::addColumn<QString>("cf");
    QTest::addColumn<bool>("valido");
    QTest::newRow("upper case") << "ABCDEF12G34H567I" << true;
    QTest::newRow("blanks around") << "  ABCDEF12G34H567I " << true;
    QTest::newRow("lower case letters") << "abcdef12g34h567i" << true;
    QTest::newRow("15 characters") << "ABCDEF12G34H567" << false;
    QTest::newRow("17 characters") << "ABCDEF12G34H567IJ" << false;
    QTest::newRow("empty") << "" << false;
    // Separators, dots, inner blanks, accented letters and full-width digits are all rejected, so
    // no path part can reach the archive file name.
    QTest::newRow("parent folder") << "../../../etc/pwd" << false;
    QTest::newRow("slash inside") << "ABCDEF12/34H567I" << false;
    QTest::newRow("backslash inside") << "ABCDEF12\\34H567I" << false;
    QTest::newRow("dot inside") << "ABCDEF12.34H567I" << false;
    QTest::newRow("blank inside") << "ABCDEF12 34H567I" << false;
    QTest::newRow("accented letter") << QStringLiteral("ABCDEF12\u00C834H567I") << false;
    QTest::newRow("full-width digit") << QStringLiteral("ABCDEF12G34H567\uFF11") << false;
}

void TestSchedaAnalisi::codiceFiscale()
{
    QFETCH(QString, cf);
    QFETCH(bool, valido);
    QCOMPARE(SchedaAnalisi::codiceFiscaleValido(cf), valido);
    // The path is empty exactly when the code is rejected, so a caller can test the path alone.
    QCOMPARE(SchedaAnalisi::percorsoArchivio(cf).isEmpty(), !valido);
}

void TestSchedaAnalisi::percorso()
{
    QTemporaryDir dir;
    // The program folder is pointed at the temporary dir so the expected path can be built from
    // it, and it is cleared at the end.
    CartellaProgramma::imposta(dir.path());
    // The code is trimmed before it goes into the file name, and the archive sits under
    // Analisi_Cliniche with the .asl suffix.
    QCOMPARE(SchedaAnalisi::percorsoArchivio(u" ABCDEF12G34H567I "),
             dir.path() + QStringLiteral("/Analisi_Cliniche/Paziente_CF_ABCDEF12G34H567I.asl"));
    CartellaProgramma::imposta(QString());
}

QTEST_GUILESS_MAIN(TestSchedaAnalisi)
#include "TestSchedaAnalisi.moc"
