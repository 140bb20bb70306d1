// INI files: Windows lookup rules, edits that keep every other line, the
// code page, and rewrites that never leave a half-written file.
#include "storage/FileSicuro.h"
#include "storage/Ini.h"
#include "support/Supporto.h"

#include <QDir>
#include <QTest>

class TestIni : public QObject
{
    Q_OBJECT
private slots:
    void lettura_data();
    void lettura();
    void scritturaConservaLeAltreRighe();
    void scritturaCreaFileSezioneChiave();
    void riscritturaFallitaLasciaIlVecchio();
};

// The sample has a comment line, a value padded with blanks, a quoted value with single-byte
// accented characters in both key and value, a blank line and two sections, all with CRLF line
// ends.
static const QByteArray campione =
    "; impostazioni dello studio\r\n"
    "[Studio]\r\n"
    "Nome = Studio Medico Dott. Verdi  \r\n"
    "Citt\xE0=\"Forl\xEC\"\r\n"
    "\r\n"
    "[Numerazione]\r\n"
    "Inizio=12\r\n";

void TestIni::lettura_data()
{
    QTest::addColumn<QString>("sezione");
    QTest::addColumn<QString>("chiave");
    QTest::addColumn<QString>("atteso");
    // Blanks around the value are dropped, and both section and key names match regardless of
    // case.
    QTest::newRow("blanks around value") << "Studio" << "Nome" << "Studio Medico Dott. Verdi";
    QTest::newRow("case of names ignored") << "STUDIO" << "nome" << "Studio Medico Dott. Verdi";
    // The code-page bytes are read as accented letters, and the double quotes around the value are
    // removed.
    QTest::newRow("code page and quotes") << "studio" << "Città" << "Forlì";
    QTest::newRow("other section") << "Numerazione" << "Inizio" << "12";
    // A missing key, or a missing section, yields an empty string rather than an error.
    QTest::newRow("missing key") << "Numerazione" << "Nome" << "";
    QTest::newRow("missing section") << "Accesso" << "Valore" << "";
}

void TestIni::lettura()
{
    QFETCH(QString, sezione);
    QFETCH(QString, chiave);
    QFETCH(QString, atteso);
    FileIni ini;
    // caricaTesto parses the bytes in memory, so the lookups touch no file.
    ini.caricaTesto(campione);
    QCOMPARE(ini.leggi(sezione, chiave), atteso);
}

void TestIni::scritturaConservaLeAltreRighe()
{
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("Lindavel.ini"));
    Supporto::scriviFile(f, campione);
    // The match ignores case, but the file keeps its own spelling ("Inizio=13"). A new key goes at
    // the end of its section, before the blank line that separates it from the next. Every other
    // line stays byte for byte, including the blanks after Nome.
    QVERIFY(Ini::scrivi(f, QStringLiteral("numerazione"), QStringLiteral("INIZIO"), QStringLiteral("13")));
    QVERIFY(Ini::scrivi(f, QStringLiteral("Studio"), QStringLiteral("Via"), QStringLiteral("Corso Mazzini, 5")));
    QCOMPARE(Supporto::leggiFile(f), QByteArray("; impostazioni dello studio\r\n"
                                                "[Studio]\r\n"
                                                "Nome = Studio Medico Dott. Verdi  \r\n"
                                                "Citt\xE0=\"Forl\xEC\"\r\n"
                                                "Via=Corso Mazzini, 5\r\n"
                                                "\r\n"
                                                "[Numerazione]\r\n"
                                                "Inizio=13\r\n"));
}

void TestIni::scritturaCreaFileSezioneChiave()
{
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("nuovo.ini"));
    // Reading from a file that does not exist gives a null QString.
    QCOMPARE(Ini::leggi(f, QStringLiteral("Accesso"), QStringLiteral("Valore")), QString());
    // The write creates the file, the section and the key, each line ended with CRLF.
    QVERIFY(Ini::scrivi(f, QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("0A1B")));
    QCOMPARE(Supporto::leggiFile(f), QByteArray("[Accesso]\r\nValore=0A1B\r\n"));
    // A last line without its line end gets one before the new section.
    Supporto::scriviFile(f, "[A]\nx=1");
    // The existing "\n" stays as it was; the missing line end and the new lines are CRLF, and the
    // value is stored as one code-page byte.
    QVERIFY(Ini::scrivi(f, QStringLiteral("B"), QStringLiteral("y"), QStringLiteral("è")));
    QCOMPARE(Supporto::leggiFile(f), QByteArray("[A]\nx=1\r\n[B]\r\ny=\xE8\r\n"));
}

void TestIni::riscritturaFallitaLasciaIlVecchio()
{
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("unins000.dll"));
    Supporto::scriviFile(f, campione);

    // A rewrite abandoned halfway (a crash, a full disk) keeps the old file whole.
    {
        FileSicuro s(f);
        QVERIFY(s.apri());
        // The FileSicuro goes out of scope without conferma, so the half-written content never
        // replaces the file.
        QVERIFY(s.scrivi("[Accesso]\r\nVal"));
    }
    QCOMPARE(Supporto::leggiFile(f), campione);
    // With the next commit forced to fail, scrivi returns false, the content stays as before, and
    // no temporary file remains in the folder.
    FileSicuro::guastoProssimaConferma(true);
    QVERIFY(!Ini::scrivi(f, QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("FF")));
    QCOMPARE(Supporto::leggiFile(f), campione);
    QCOMPARE(QDir(c.percorso()).entryList(QDir::Files), QStringList{QStringLiteral("unins000.dll")});

    // A folder where the file should be: the write fails and changes nothing.
    const QString d = c.file(QStringLiteral("Lindavel.ini"));
    QVERIFY(QDir().mkdir(d));
    // Neither reading nor writing can happen through a folder, so scrivi returns false and the
    // folder is left in place.
    QVERIFY(!Ini::scrivi(d, QStringLiteral("Studio"), QStringLiteral("Nome"), QStringLiteral("x")));
    QVERIFY(QFileInfo(d).isDir());
}

QTEST_GUILESS_MAIN(TestIni)
#include "TestIni.moc"
