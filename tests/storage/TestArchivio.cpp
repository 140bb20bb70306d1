// The record file: creation, counting, partial records, positions, block
// reads, failures, and two writers appending at the same time.
#include "storage/Archivio.h"
#include "storage/Schede.h"
#include "support/Supporto.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

class TestArchivio : public QObject
{
    Q_OBJECT
private slots:
    void fileMancanteCreatoVuoto();
    void recordParzialeSovrascritto();
    void posizioni();
    void letturaABlocchi();
    void errori_data();
    void errori();
    void accodamentiConcorrenti();
    void dueManiglie();
};

void TestArchivio::fileMancanteCreatoVuoto()
{
    Supporto::CartellaProva c;
    TArchivio a;
    a.Apri(c.file(QStringLiteral("Pazienti.pro")), 4436);
    QCOMPARE(a.Conta(), 0);
    a.Chiudi();
    QVERIFY(QFile::exists(c.file(QStringLiteral("Pazienti.pro"))));
    QCOMPARE(QFileInfo(c.file(QStringLiteral("Pazienti.pro"))).size(), 0);
}

void TestArchivio::recordParzialeSovrascritto()
{
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("Pazienti.pro"));
    Supporto::scriviFile(f, QByteArray(2 * 4436, 'a') + QByteArray(100, 'z'));
    TArchivio a;
    a.Apri(f, 4436);
    QCOMPARE(a.Conta(), 2);
    a.buffer().fill('c');
    QCOMPARE(a.Scrivi(a.Conta()), 2);
    a.Chiudi();
    const QByteArray dopo = Supporto::leggiFile(f);
    QCOMPARE(dopo.size(), 13308);
    QCOMPARE(dopo.mid(8872), QByteArray(4436, 'c'));
    QCOMPARE(dopo.left(8872), QByteArray(8872, 'a'));
}

void TestArchivio::posizioni()
{
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("2025.ref"));
    TArchivio a;
    a.Apri(f, TSchedaReferto::Dimensione);
    for (char ch : {'1', '2', '3'}) {
        a.buffer().fill(ch);
        a.Scrivi(a.Conta());
    }
    a.buffer().fill('B');
    QCOMPARE(a.Scrivi(1), 1); // overwrite in place
    a.Leggi(2);
    QCOMPARE(a.buffer(), QByteArray(TSchedaReferto::Dimensione, '3'));
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, a.Leggi(3));
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, a.Scrivi(5));
    a.Chiudi();
    const QByteArray b = Supporto::leggiFile(f);
    QCOMPARE(b.size(), 81897);
    QCOMPARE(b.mid(27299, 27299), QByteArray(27299, 'B'));
    QCOMPARE(b[54598], '3');
}

void TestArchivio::letturaABlocchi()
{
    // More records than one block holds: order and contents survive the seams.
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("blocchi.asl"));
    QByteArray dati;
    const int n = 1000;
    for (int i = 0; i < n; ++i) {
        QByteArray r(2498, char('A' + i % 26));
        r.replace(0, 4, QByteArray::number(i).rightJustified(4, '0'));
        dati += r;
    }
    Supporto::scriviFile(f, dati + "coda");
    TArchivio a;
    a.Apri(f, 2498);
    int visti = 0;
    bool ordinati = true;
    a.LeggiTutti([&](int i, const char *rec) {
        ordinati = ordinati && i == visti && QByteArray(rec, 4).toInt() == i && rec[2497] == char('A' + i % 26);
        ++visti;
    });
    QCOMPARE(visti, n);
    QVERIFY(ordinati);
}

void TestArchivio::errori_data()
{
    QTest::addColumn<QString>("caso");
    QTest::newRow("a folder where the file should be") << "cartella";
    QTest::newRow("a path through a regular file") << "attraverso";
}

void TestArchivio::errori()
{
    QFETCH(QString, caso);
    Supporto::CartellaProva c;
    QString f;
    if (caso == QLatin1String("cartella")) {
        f = c.file(QStringLiteral("Pazienti.pro"));
        QVERIFY(QDir().mkdir(f));
    } else {
        Supporto::scriviFile(c.file(QStringLiteral("file")), "x");
        f = c.file(QStringLiteral("file/Pazienti.pro"));
    }
    TArchivio a;
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, a.Apri(f, 4436));
    QVERIFY(!a.aperto());
    if (caso == QLatin1String("cartella"))
        QVERIFY(QFileInfo(f).isDir()); // never replaced by an empty file
}

void TestArchivio::accodamentiConcorrenti()
{
    // Two programs appending to one archive at once: every append lands in
    // a record of its own, none is written over another.
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("condiviso.pro"));
    const int n = 300;
    QProcess uno, due;
    uno.start(QStringLiteral(ACCODATORE), {f, QStringLiteral("4436"), QString::number(n), QStringLiteral("U")});
    due.start(QStringLiteral(ACCODATORE), {f, QStringLiteral("4436"), QString::number(n), QStringLiteral("D")});
    QVERIFY(uno.waitForFinished(120000));
    QVERIFY(due.waitForFinished(120000));
    QCOMPARE(uno.exitCode(), 0);
    QCOMPARE(due.exitCode(), 0);
    const QByteArray b = Supporto::leggiFile(f);
    QCOMPARE(b.size(), 2 * n * 4436);
    int u = 0, d = 0;
    for (int i = 0; i < 2 * n; ++i) {
        const QByteArray r = b.mid(qsizetype(i) * 4436, 4436);
        if (r == QByteArray(4436, 'U'))
            ++u;
        else if (r == QByteArray(4436, 'D'))
            ++d;
    }
    QCOMPARE(u, n);
    QCOMPARE(d, n);
}

void TestArchivio::dueManiglie()
{
    // A card counts the archive, another copy appends, then the card saves
    // its new record: both records survive.
    Supporto::CartellaProva c;
    const QString f = c.file(QStringLiteral("Pazienti.pro"));
    TArchivio scheda, altra;
    scheda.Apri(f, 4436);
    altra.Apri(f, 4436);
    const int n = scheda.Conta();
    altra.buffer().fill('A');
    QCOMPARE(altra.Scrivi(altra.Conta()), 0);
    scheda.buffer().fill('S');
    QCOMPARE(scheda.Scrivi(n), 1); // appended after the other, not over it
    // The record just appended can then be overwritten in place.
    scheda.buffer().fill('T');
    QCOMPARE(scheda.Scrivi(1), 1);
    scheda.Chiudi();
    altra.Chiudi();
    QCOMPARE(Supporto::leggiFile(f), QByteArray(4436, 'A') + QByteArray(4436, 'T'));
}

QTEST_GUILESS_MAIN(TestArchivio)
#include "TestArchivio.moc"
