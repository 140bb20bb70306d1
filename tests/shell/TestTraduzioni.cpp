// Qt's own dialogs speak Italian: the texts Qt's Italian translation leaves
// in English come from the program's translation, loaded after Qt's.
#include "shell/Applicazione.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTest>

// Checks that Qt's print dialog shows Italian text once the application is set up. initTestCase
// prepares and completes the running application once, before any test slot. testi_data supplies
// rows of context, English source and expected Italian, and testi looks each English text up in
// its context and compares the result. dialogoDiStampa opens a real QPrintDialog, gathers every
// text its widgets show, and requires that the Italian texts appear and the English ones do not.
class TestTraduzioni : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // prepara comes before completa, and both run before the first test, so every lookup below
        // sees the application they set up.
        Applicazione::prepara(*qApp);
        Applicazione::completa(*qApp);
    }
    void testi_data();
    void testi();
    void dialogoDiStampa();
};

void TestTraduzioni::testi_data()
{
    QTest::addColumn<QString>("contesto");
    QTest::addColumn<QString>("inglese");
    QTest::addColumn<QString>("italiano");
    QTest::newRow("Pages") << "QPrintSettingsOutput" << "Pages" << "Pagine";
    QTest::newRow("Pages tooltip")
        << "QPrintSettingsOutput"
        << "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
           "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9."
        << "Indicare le pagine o gli intervalli separati da virgole. Un intervallo si indica con due numeri "
           "separati da un trattino. Ad esempio: 3,5-7,9 stampa le pagine 3, 5, 6, 7 e 9.";
    QTest::newRow("Double Sided Printing") << "QPrintSettingsOutput" << "Double Sided Printing"
                                           << "Stampa fronte/retro";
    QTest::newRow("Off") << "QPrintSettingsOutput" << "Off" << "Disattivata";
    QTest::newRow("Long side binding") << "QPrintSettingsOutput" << "Long side binding"
                                       << "Rilegatura sul lato lungo";
    QTest::newRow("Short side binding") << "QPrintSettingsOutput" << "Short side binding"
                                        << "Rilegatura sul lato corto";
    QTest::newRow("Advanced") << "QPrintPropertiesWidget" << "Advanced" << "Avanzate";
    // Qt's own Italian still answers for what it does translate.
    QTest::newRow("Qt: Print") << "QPrintDialog" << "Print" << "Stampa";
}

void TestTraduzioni::testi()
{
    QFETCH(QString, contesto);
    QFETCH(QString, inglese);
    QFETCH(QString, italiano);
    // translate takes plain C strings, so the context is passed as Latin-1 and the source as
    // UTF-8; the context must match exactly, as in "QPrintSettingsOutput".
    QCOMPARE(QCoreApplication::translate(contesto.toLatin1().constData(), inglese.toUtf8().constData()), italiano);
}

// The real print dialog, opened offscreen, shows none of the English texts
// that used to slip through.
void TestTraduzioni::dialogoDiStampa()
{
    const QStringList inglesi = {QStringLiteral("Pages"), QStringLiteral("Double Sided Printing"),
                                 QStringLiteral("Off"), QStringLiteral("Long side binding"),
                                 QStringLiteral("Short side binding"), QStringLiteral("Advanced")};
    QPrinter stampante;
    QPrintDialog d(&stampante);
    d.show();
    // Waiting for exposure means the dialog is really on screen before its widgets are read.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QStringList visti;
    // One widget can add several texts: a label adds its text and, if it has one, its tooltip.
    for (QWidget *w : d.findChildren<QWidget *>()) {
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            visti << b->text();
        if (auto *g = qobject_cast<QGroupBox *>(w))
            visti << g->title();
        if (auto *l = qobject_cast<QLabel *>(w))
            visti << l->text();
        if (auto *t = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < t->count(); ++i)
                visti << t->tabText(i);
        if (!w->toolTip().isEmpty())
            visti << w->toolTip();
    }
    // These positive checks stop an empty or failed walk from passing the English check below with
    // nothing to test.
    QVERIFY(visti.contains(QStringLiteral("Pagine")));
    QVERIFY(visti.contains(QStringLiteral("Stampa fronte/retro")));
    for (const QString &t : visti)
        QVERIFY2(!inglesi.contains(t) && !t.startsWith(QLatin1String("Specify pages")), qPrintable(t));
}

QTEST_MAIN(TestTraduzioni)
#include "TestTraduzioni.moc"
