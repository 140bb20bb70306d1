// Results and reference ranges read as Italian laboratories write them;
// what cannot be read for certain stays unread.
#include "analyses/ValoriEsame.h"

#include <QTest>

using namespace ValoriEsame;

// Registers Segno with QMetaType so that it can serve as a QTest data column and be read back with
// QFETCH; addColumn<Segno> needs this declaration.
Q_DECLARE_METATYPE(ValoriEsame::Segno)

class TestValoriEsame : public QObject
{
    Q_OBJECT
private slots:
    void valore_data();
    void valore();
    void intervallo_data();
    void intervallo();
    void fuori_data();
    void fuori();
};

// Each row gives a result text, whether leggiValore reads it, and the number and sign expected.
// The dot rows fix the grouping rule these cases require: "1.25" and "0.500" are decimals, while
// "1.250" and "100.500" are thousands, so a dot followed by three digits groups thousands only
// after a non-zero integer part.
void TestValoriEsame::valore_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("letto");
    QTest::addColumn<double>("numero");
    QTest::addColumn<Segno>("segno");
    // Every plain number, with no comparison in front, carries Segno::Esatto.
    const Segno e = Segno::Esatto;
    QTest::newRow("intero") << "126" << true << 126.0 << e;
    QTest::newRow("virgola") << "5,4" << true << 5.4 << e;
    QTest::newRow("punto decimale") << "1.25" << true << 1.25 << e;
    QTest::newRow("zero punto") << "0.500" << true << 0.5 << e;
    QTest::newRow("migliaia") << "1.250" << true << 1250.0 << e;
    QTest::newRow("migliaia a tre cifre") << "100.500" << true << 100500.0 << e;
    QTest::newRow("migliaia e virgola") << "12.345,6" << true << 12345.6 << e;
    QTest::newRow("piu gruppi") << "1.234.567" << true << 1234567.0 << e;
    QTest::newRow("con unita") << "  98 mg/dL " << true << 98.0 << e;
    QTest::newRow("percentuale") << "6,1%" << true << 6.1 << e;
    QTest::newRow("minore") << "< 0,5" << true << 0.5 << Segno::Minore;
    QTest::newRow("maggiore attaccato") << ">90" << true << 90.0 << Segno::Maggiore;
    // "<=" and the single "≤" sign both read as Minore, the same as "<", and the number after the
    // sign is kept as the value.
    QTest::newRow("minore o uguale") << "<=5" << true << 5.0 << Segno::Minore;
    QTest::newRow("maggiore o uguale") << ">= 40" << true << 40.0 << Segno::Maggiore;
    QTest::newRow("minore o uguale, segno unico") << QStringLiteral("\u2264 0,5") << true << 0.5 << Segno::Minore;
    QTest::newRow("inferiore a") << "inferiore a 10" << true << 10.0 << Segno::Minore;
    QTest::newRow("negativo") << "-2,5" << true << -2.5 << e;
    QTest::newRow("punto finale") << "7." << true << 7.0 << e;
    // valore() checks numero and segno only when letto is true, so on these refused rows only
    // letto is compared.
    QTest::newRow("parola") << "assente" << false << 0.0 << e;
    QTest::newRow("vuoto") << "" << false << 0.0 << e;
    // Any text with a second number, a ratio, a leading word or irregular grouping is refused
    // whole; "2-4" does not read as 2, and "1,234.5" does not read either way.
    QTest::newRow("intervallo") << "2-4" << false << 0.0 << e;
    QTest::newRow("titolo") << "1:80" << false << 0.0 << e;
    QTest::newRow("due numeri") << "5 6" << false << 0.0 << e;
    QTest::newRow("parola prima") << "circa 5" << false << 0.0 << e;
    QTest::newRow("due virgole") << "1,2,3" << false << 0.0 << e;
    QTest::newRow("migliaia storte") << "1.23.4" << false << 0.0 << e;
    QTest::newRow("virgola poi punto") << "1,234.5" << false << 0.0 << e;
}

void TestValoriEsame::valore()
{
    QFETCH(QString, testo);
    QFETCH(bool, letto);
    QFETCH(double, numero);
    QFETCH(Segno, segno);
    const Valore v = leggiValore(testo);
    QCOMPARE(v.letto, letto);
    if (letto) {
        // QCOMPARE on doubles compares fuzzily, so 5.4 parsed from "5,4" matches the literal
        // despite binary rounding.
        QCOMPARE(v.numero, numero);
        QCOMPARE(v.segno, segno);
    }
}

void TestValoriEsame::intervallo_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("letto");
    QTest::addColumn<double>("minimo");  // NaN: no lower limit
    QTest::addColumn<double>("massimo"); // NaN: no upper limit
    // NaN marks a missing limit in the table; intervallo() turns it into the expectation that the
    // optional is empty, since NaN cannot be compared for equality.
    const double no = qQNaN();
    QTest::newRow("spazi") << "70 - 110" << true << 70.0 << 110.0;
    QTest::newRow("attaccato") << "70-110" << true << 70.0 << 110.0;
    QTest::newRow("lineetta e virgole") << QStringLiteral("3,5 – 5,0") << true << 3.5 << 5.0;
    QTest::newRow("diviso") << QStringLiteral("70 ÷ 110 mg/dl") << true << 70.0 << 110.0;
    QTest::newRow("da a") << "da 0,5 a 1,2" << true << 0.5 << 1.2;
    QTest::newRow("minore") << "< 200" << true << no << 200.0;
    QTest::newRow("fino a") << "fino a 5" << true << no << 5.0;
    QTest::newRow("Inferiore a") << "Inferiore a 200" << true << no << 200.0;
    QTest::newRow("maggiore") << "> 40" << true << 40.0 << no;
    QTest::newRow("superiore") << "superiore a 40 mg/dl" << true << 40.0 << no;
    // A reversed range is refused, not swapped.
    QTest::newRow("rovesciato") << "110 - 70" << false << no << no;
    QTest::newRow("parola") << "negativo" << false << no << no;
    QTest::newRow("solo numero") << "70" << false << no << no;
    QTest::newRow("vuoto") << "" << false << no << no;
    QTest::newRow("tre numeri") << "1 - 2 - 3" << false << no << no;
}

// For a read range, each limit must be present exactly when its expected column is not NaN, and
// then equal to it.
void TestValoriEsame::intervallo()
{
    QFETCH(QString, testo);
    QFETCH(bool, letto);
    QFETCH(double, minimo);
    QFETCH(double, massimo);
    const Intervallo r = leggiIntervallo(testo);
    QCOMPARE(r.letto, letto);
    if (!letto)
        return;
    QCOMPARE(r.minimo.has_value(), !qIsNaN(minimo));
    QCOMPARE(r.massimo.has_value(), !qIsNaN(massimo));
    if (r.minimo)
        QCOMPARE(*r.minimo, minimo);
    if (r.massimo)
        QCOMPARE(*r.massimo, massimo);
}

// The rows show that limits are inclusive ("110" is inside "70 - 110"). A value with a sign counts
// as outside only when it certainly is: "< 60" lies wholly below 70, but "< 100" may be inside. An
// unreadable value or range is never outside.
void TestValoriEsame::fuori_data()
{
    QTest::addColumn<QString>("valore");
    QTest::addColumn<QString>("intervallo");
    QTest::addColumn<bool>("fuori");
    QTest::newRow("dentro") << "90" << "70 - 110" << false;
    QTest::newRow("estremo incluso") << "110" << "70 - 110" << false;
    QTest::newRow("sopra") << "126" << "70 - 110" << true;
    QTest::newRow("sotto") << "65" << "70 - 110" << true;
    QTest::newRow("sotto il limite superiore") << "180" << "< 200" << false;
    QTest::newRow("oltre il limite superiore") << "230" << "< 200" << true;
    QTest::newRow("minore certamente sotto") << "< 60" << "70 - 110" << true;
    QTest::newRow("minore forse dentro") << "< 100" << "70 - 110" << false;
    QTest::newRow("maggiore certamente sopra") << "> 500" << "70 - 110" << true;
    QTest::newRow("valore illeggibile") << "emolizzato" << "70 - 110" << false;
    QTest::newRow("intervallo illeggibile") << "126" << "vedi nota" << false;
}

void TestValoriEsame::fuori()
{
    QFETCH(QString, valore);
    QFETCH(QString, intervallo);
    QFETCH(bool, fuori);
    // Both parsers feed fuoriIntervallo, so each row also exercises leggiValore and
    // leggiIntervallo.
    QCOMPARE(fuoriIntervallo(leggiValore(valore), leggiIntervallo(intervallo)), fuori);
}

// No application object is created, because these tests only parse text.
QTEST_APPLESS_MAIN(TestValoriEsame)
#include "TestValoriEsame.moc"
