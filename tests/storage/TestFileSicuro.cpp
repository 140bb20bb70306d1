// Whole-file rewrites: a failing flush leaves the old file, the folder is
// flushed after the rename, and temporary files never pile up.
#include "storage/Disco.h"
#include "storage/FileSicuro.h"
#include "support/Supporto.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestFileSicuro : public QObject
{
    Q_OBJECT
private slots:
    void sincronizzazioneFallita_data();
    void sincronizzazioneFallita();
    void temporaneoRipreso();
    void erroriDiPercorso();
};

namespace {
QStringList tutti(const Supporto::CartellaProva &c)
{
    return QDir(c.percorso()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

void TestFileSicuro::sincronizzazioneFallita_data()
{
    QTest::addColumn<int>("flush");
    QTest::addColumn<bool>("vecchio");
    QTest::newRow("the file's data") << 1 << true;
    // After the rename the new file is in place, but it is not known to be
    // on the disk: the rewrite is reported as failed all the same.
    QTest::newRow("the folder after the rename") << 2 << false;
}

void TestFileSicuro::sincronizzazioneFallita()
{
    QFETCH(int, flush);
    QFETCH(bool, vecchio);
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("Lindavel.ini"));
    Supporto::scriviFile(f, "vecchio");
    const int prima = Disco::sincronizzazioni();
    QVERIFY(FileSicuro::scriviTutto(f, "intermedio"));
    QCOMPARE(Disco::sincronizzazioni() - prima, 2);
    Supporto::scriviFile(f, "vecchio");

    Disco::guastoSincronizzazione(flush);
    QVERIFY(!FileSicuro::scriviTutto(f, "nuovo"));
    Disco::guastoSincronizzazione(0);
    QCOMPARE(Supporto::leggiFile(f), vecchio ? QByteArray("vecchio") : QByteArray("nuovo"));
    QCOMPARE(tutti(c), QStringList{QStringLiteral("Lindavel.ini")});
}

void TestFileSicuro::temporaneoRipreso()
{
    // A rewrite killed halfway left its temporary file behind: the next
    // rewrite takes it over, and no other file ever appears.
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("Pazienti.xls"));
    Supporto::scriviFile(FileSicuro::temporaneo(f), QByteArray(5000, 'x'));
    QCOMPARE(tutti(c), QStringList{QStringLiteral(".Pazienti.xls.nuovo")});
    for (int i = 0; i < 3; ++i)
        QVERIFY(FileSicuro::scriviTutto(f, "riga " + QByteArray::number(i)));
    QCOMPARE(Supporto::leggiFile(f), QByteArray("riga 2"));
    QCOMPARE(tutti(c), QStringList{QStringLiteral("Pazienti.xls")});

    // Abandoned by the program itself: the temporary goes, the file stays.
    {
        FileSicuro s(f);
        QVERIFY(s.apri());
        QVERIFY(s.scrivi("a metà"));
        QCOMPARE(tutti(c).size(), 2);
    }
    QCOMPARE(Supporto::leggiFile(f), QByteArray("riga 2"));
    QCOMPARE(tutti(c), QStringList{QStringLiteral("Pazienti.xls")});
}

void TestFileSicuro::erroriDiPercorso()
{
    Supporto::CartellaProva c;
    // A folder where the file should be.
    const QString d = c.file(QStringLiteral("Referti.xls"));
    QVERIFY(QDir().mkdir(d));
    QVERIFY(!FileSicuro::scriviTutto(d, "x"));
    QVERIFY(QFileInfo(d).isDir());
    // A path through a regular file.
    Supporto::scriviFile(c.file(QStringLiteral("file")), "x");
    QVERIFY(!FileSicuro::scriviTutto(c.file(QStringLiteral("file/Referti.xls")), "x"));
    QCOMPARE(tutti(c), QStringList{QStringLiteral("file")});
}

QTEST_GUILESS_MAIN(TestFileSicuro)
#include "TestFileSicuro.moc"
