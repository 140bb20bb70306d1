#include <QtTest>
class TestImportazione : public QObject { Q_OBJECT };
QTEST_GUILESS_MAIN(TestImportazione)
#include "TestImportazione.moc"
