// Password scrambling.
#include "shell/Crypt.h"

#include "storage/Ini.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

class TestCrypt : public QObject
{
    Q_OBJECT
private slots:
    void vettori_data();
    void vettori();
    void andataERitorno();
    void decrypt_data();
    void decrypt();
    void memorizzabile();
    void fileInstallato();
};

void TestCrypt::vettori_data()
{
    QTest::addColumn<QString>("chiaro");
    QTest::addColumn<QString>("scrambled");
    // Worked out by hand from the key rule (key advanced by the scrambled byte).
    QTest::newRow("empty") << "" << "";
    QTest::newRow("initial password") << "PAROLAINIZIALE" << "6C6A7B87DE71C6F2F0801AC4D464";
    QTest::newRow("leading zero kept") << "<" << "00"; // 0x3C xor 0x3C
}

void TestCrypt::vettori()
{
    QFETCH(QString, chiaro);
    QFETCH(QString, scrambled);
    QCOMPARE(Crypt::Encrypt(chiaro), scrambled);
    QCOMPARE(Crypt::Decrypt(scrambled), chiaro);
}

void TestCrypt::andataERitorno()
{
    QString tutti;
    for (int c = 1; c < 256; ++c)
        tutti += QChar(char16_t(c));
    const QString h = Crypt::Encrypt(tutti);
    QCOMPARE(h.size(), 2 * tutti.size());
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]*$")).match(h).hasMatch());
    QCOMPARE(Crypt::Decrypt(h), tutti);
    // The same character at two places scrambles differently.
    const QString aa = Crypt::Encrypt(QStringLiteral("AA"));
    QVERIFY(aa.left(2) != aa.mid(2));
}

void TestCrypt::decrypt_data()
{
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("atteso");
    QTest::addColumn<bool>("fallisce");
    QTest::newRow("odd digit ignored") << "6C6A7" << "PA" << false;
    QTest::newRow("lower-case digits") << "6c6a" << "PA" << false;
    QTest::newRow("not hexadecimal") << "6C6G" << "" << true;
    QTest::newRow("blank inside") << "6C 6" << "" << true;
}

void TestCrypt::decrypt()
{
    QFETCH(QString, h);
    QFETCH(QString, atteso);
    QFETCH(bool, fallisce);
    if (fallisce)
        QVERIFY_THROWS_EXCEPTION(ErroreCrypt, Crypt::Decrypt(h));
    else
        QCOMPARE(Crypt::Decrypt(h), atteso);
}

void TestCrypt::memorizzabile()
{
    QVERIFY(FilePassword::memorizzabile(QString(255, QLatin1Char('A'))));
    QVERIFY(!FilePassword::memorizzabile(QString(256, QLatin1Char('A'))));
    QVERIFY(FilePassword::memorizzabile(QStringLiteral("PERÒ")));
    QVERIFY(!FilePassword::memorizzabile(QStringLiteral("€URO"))); // U+20AC would store as 0xAC
    QCOMPARE(FilePassword::normalizza(QStringLiteral("  parola è \t")), QStringLiteral("PAROLA è"));
}

void TestCrypt::fileInstallato()
{
    // The shipped file holds the initial password, and the build places a
    // copy next to the program (kept as it is once there: the user may have
    // changed the password since).
    const QString v = Ini::leggi(QStringLiteral(FILE_PASSWORD_ORIGINALE), QStringLiteral("Accesso"),
                                 QStringLiteral("Valore"));
    QCOMPARE(Crypt::Decrypt(v), QStringLiteral("PAROLAINIZIALE"));
    QVERIFY(QFile::exists(QStringLiteral(FILE_PASSWORD)));
}

QTEST_GUILESS_MAIN(TestCrypt)
#include "TestCrypt.moc"
