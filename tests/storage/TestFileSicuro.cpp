// Whole-file rewrites: a failing flush leaves the old file, the folder is
// flushed after the rename, temporary files never pile up, read-only files
// are never replaced, and two writers take turns.
#include "storage/Disco.h"
#include "storage/FileSicuro.h"
#include "support/Supporto.h"

#include "storage/Blocco.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestFileSicuro : public QObject
{
    Q_OBJECT
private slots:
    void sincronizzazioneFallita_data();
    void sincronizzazioneFallita();
    void temporaneoRipreso();
    void erroriDiPercorso();
    void soloLettura_data();
    void soloLettura();
    void diventaSolaLettura();
    void turnoNonConcesso();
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
    // After the rename the new file is in place: the rewrite has succeeded,
    // whatever the flush of the folder says.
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
    QCOMPARE(FileSicuro::scriviTutto(f, "nuovo"), !vecchio);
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

void TestFileSicuro::soloLettura_data()
{
    // Tests run as root, whom the kernel lets write anything: the mode
    // alone decides, with root counted as the owner.
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("sostituito");
    QTest::newRow("read-only for everyone") << 0444 << false;
    QTest::newRow("read-only for its owner") << 0466 << false;
    QTest::newRow("writable by its owner only") << 0600 << true;
}

void TestFileSicuro::soloLettura()
{
    QFETCH(int, modo);
    QFETCH(bool, sostituito);
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("Referto_Medico.rtf"));
    Supporto::scriviFile(f, "vecchio");
    QCOMPARE(::chmod(QFile::encodeName(f).constData(), mode_t(modo)), 0);
    QCOMPARE(FileSicuro::scriviTutto(f, "nuovo"), sostituito);
    QCOMPARE(Supporto::leggiFile(f), sostituito ? QByteArray("nuovo") : QByteArray("vecchio"));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(f).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), modo); // the mode is kept either way
    QCOMPARE(tutti(c), QStringList{QStringLiteral("Referto_Medico.rtf")});
}

void TestFileSicuro::diventaSolaLettura()
{
    // Made read-only while the new content was being written: the old file
    // stays, and so does its protection.
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("Lindavel.ini"));
    Supporto::scriviFile(f, "vecchio");
    FileSicuro s(f);
    QVERIFY(s.apri());
    QVERIFY(s.scrivi("nuovo"));
    QCOMPARE(::chmod(QFile::encodeName(f).constData(), 0444), 0);
    QVERIFY(!s.conferma());
    QCOMPARE(Supporto::leggiFile(f), QByteArray("vecchio"));
    QCOMPARE(tutti(c), QStringList{QStringLiteral("Lindavel.ini")});
}

void TestFileSicuro::turnoNonConcesso()
{
    // Another workstation is rewriting the same file and does not finish:
    // the rewrite fails within the wait and leaves the file as it was.
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("Pazienti.xls"));
    Supporto::scriviFile(f, "vecchio");
    const int altro = ::open(QFile::encodeName(FileSicuro::temporaneo(f)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    QVERIFY(altro >= 0);
    QVERIFY(Blocco::prendi(altro, Blocco::Tipo::Esclusivo) == Blocco::Esito::Preso);
    Blocco::impostaAttesa(300);
    QElapsedTimer t;
    t.start();
    QVERIFY(!FileSicuro::scriviTutto(f, "nuovo"));
    QVERIFY(t.elapsed() >= 290 && t.elapsed() < 3000);
    Blocco::impostaAttesa(5000);
    QCOMPARE(Supporto::leggiFile(f), QByteArray("vecchio"));
    ::close(altro);
    QVERIFY(FileSicuro::scriviTutto(f, "nuovo"));
    QCOMPARE(Supporto::leggiFile(f), QByteArray("nuovo"));
}

QTEST_GUILESS_MAIN(TestFileSicuro)
#include "TestFileSicuro.moc"
