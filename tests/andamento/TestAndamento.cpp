// The trend of one exam: the exam list, the values in date order against
// the reference band, the chart's layout, the screen driven with the
// pointer and the keys, and the printed page read back from a PDF.
#include "analyses/AnalisiCliniche.h"
#include "analyses/DipintoAndamento.h"
#include "analyses/Andamento.h"
#include "analyses/GraficoAndamento.h"
#include "analyses/GraficoWidget.h"
#include "analyses/ModelloAndamento.h"
#include "printing/ServizioStampa.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "shell/PannelloInfo.h"
#include "shell/OpenURL.h"
#include "storage/Orologio.h"
#include "storage/Schede.h"
#include "support/Supporto.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <cmath>

using ModelloAndamento::Analisi;
using A = TSchedaAnalisi;

namespace {

struct Riga
{
    const char *data, *esame, *risultato, *um, *rife, *esito;
    bool allarme;
};

QByteArray record(const Riga &r)
{
    QByteArray b(A::Dimensione, '\0');
    const Tracciato &t = A::tracciato();
    Campo::scrivi(t, b, A::Paziente, u"Rossi Mario");
    Campo::scrivi(t, b, A::CodFisc, u"RSSMRA50A01H501U");
    Campo::scrivi(t, b, A::Data, QString::fromUtf8(r.data));
    Campo::scrivi(t, b, A::Esame, QString::fromUtf8(r.esame));
    Campo::scrivi(t, b, A::Risultato, QString::fromUtf8(r.risultato));
    Campo::scrivi(t, b, A::UM, QString::fromUtf8(r.um));
    Campo::scrivi(t, b, A::Rife, QString::fromUtf8(r.rife));
    Campo::scrivi(t, b, A::Esito, QString::fromUtf8(r.esito));
    Campo::scrivi(t, b, A::Allarme, Flag::testo(r.allarme));
    return b;
}

// Glucose over eight years, recorded out of date order, with spellings
// that differ only in case and blanks, one unreadable result and one
// record of another exam.
const Riga archivioProva[] = {
    {"15/03/2017", "Glicemia", "92", "mg/dL", "70 - 110", "NELLA NORMA", false},
    {"02/02/2016", "GLICEMIA ", "118", "mg/dL", "70 - 110", "FUORI NORMA", false},
    {"10/10/2018", "Colesterolo totale", "245", "mg/dL", "< 200", "FUORI NORMA", false},
    {"20/06/2019", "glicemia", "emolizzato", "", "70 - 110", "", false},
    {"01/09/2023", "Glicemia", "104", "mmol/L", "70 - 100", "NELLA NORMA", true},
    {"05/01/2021", "Glicemia", "99,5", "mg/dL", "60 - 110", "NELLA NORMA", false},
};

QList<Analisi> analisi(std::initializer_list<Riga> righe)
{
    QList<Analisi> r;
    for (const Riga &x : righe)
        r.append(Analisi{QString::fromUtf8(x.esame), QString::fromUtf8(x.data), QString::fromUtf8(x.risultato),
                         QString::fromUtf8(x.um), QString::fromUtf8(x.rife), QString::fromUtf8(x.esito), x.allarme});
    return r;
}

GraficoAndamento::Layout disponi(const ModelloAndamento::Andamento &a)
{
    return GraficoAndamento::disponi(a, QRectF(0, 0, 1000, 600), 12, [](const QString &s) { return 7.0 * s.size(); });
}

} // namespace

class TestAndamento : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void esamiFoldedEOrdinati();
    void valoriInOrdineConBandaEUnita();
    void stessoGiornoInOrdineDiFile();
    void tempoVeroSullAsse();
    void bandaPerOgniTipo_data();
    void bandaPerOgniTipo();
    void schermoConPuntatoreETasti();
    void fuoriNormaConUnaFormaPropria();
    void esameVuotoApreLElenco();
    void pdfConTitoloETabella();
    void dallaSchedaConCtrlG();

private:
    QString scriviArchivio() const;
    std::unique_ptr<Supporto::CartellaProva> m_cartella;
};

void TestAndamento::initTestCase() { Supporto::preparaApplicazione(); }

void TestAndamento::init()
{
    m_cartella = std::make_unique<Supporto::CartellaProva>();
    Orologio::fissa(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
}

void TestAndamento::cleanup()
{
    ServizioStampa::destinazionePdf(QString());
    Orologio::fissa(QDateTime());
    m_cartella.reset();
}

QString TestAndamento::scriviArchivio() const
{
    QByteArray tutto;
    for (const Riga &r : archivioProva)
        tutto += record(r);
    const QString percorso = m_cartella->file(QStringLiteral("Paziente_CF_RSSMRA50A01H501U.asl"));
    Supporto::scriviFile(percorso, tutto);
    return percorso;
}

void TestAndamento::esamiFoldedEOrdinati()
{
    const auto lista = ModelloAndamento::leggiArchivio(scriviArchivio());
    QCOMPARE(lista.size(), 6);
    // "GLICEMIA " and "glicemia" fold into one entry, shown as last written.
    QCOMPARE(ModelloAndamento::esami(lista), (QStringList{"Colesterolo totale", "Glicemia"}));
}

void TestAndamento::valoriInOrdineConBandaEUnita()
{
    const auto lista = ModelloAndamento::leggiArchivio(scriviArchivio());
    const auto a = ModelloAndamento::costruisci(lista, QStringLiteral("  GLICEMIA"));
    QStringList date;
    for (const auto &m : a.punti)
        date << m.dataTesto;
    QCOMPARE(date, (QStringList{"02/02/2016", "15/03/2017", "05/01/2021", "01/09/2023"}));
    // The band of the most recent record; the most frequent unit.
    QCOMPARE(a.testoBanda, QStringLiteral("70 - 100"));
    QCOMPARE(a.unita, QStringLiteral("mg/dL"));
    // Red: outside the band (118 > 100) or alarming (104, also outside).
    QList<bool> rossi;
    for (const auto &m : a.punti)
        rossi << m.rosso();
    QCOMPARE(rossi, (QList<bool>{true, false, false, true}));
    QCOMPARE(ModelloAndamento::righeNonRappresentati(a),
             (QStringList{"Non rappresentati: 1 risultato non numerico", "20/06/2019: \"emolizzato\""}));

    // An alarming record inside its band is red all the same.
    const auto b = ModelloAndamento::costruisci(
        analisi({{"01/01/2020", "INR", "2,5", "", "2 - 3", "", true}, {"01/02/2020", "INR", "2,4", "", "2 - 3", "", false}}),
        QStringLiteral("INR"));
    QCOMPARE(b.punti[0].rosso(), true);
    QCOMPARE(b.punti[1].rosso(), false);
}

// Results of the same day keep the order they were recorded in, however
// many there are and wherever the other days lie in the file.
void TestAndamento::stessoGiornoInOrdineDiFile()
{
    QList<Analisi> archivio;
    QStringList attesi;
    for (int i = 0; i < 60; ++i) {
        const bool altroGiorno = i % 3 == 0;
        const QString risultato = QString::number(i);
        archivio.append(Analisi{QStringLiteral("Glicemia"),
                                altroGiorno ? QStringLiteral("%1/01/2020").arg(28 - i / 3, 2, 10, QLatin1Char('0'))
                                            : QStringLiteral("15/02/2020"),
                                risultato, QStringLiteral("mg/dL"), QString(), QString(), false});
        if (!altroGiorno)
            attesi << risultato;
    }
    const auto a = ModelloAndamento::costruisci(archivio, QStringLiteral("Glicemia"));
    QStringList stessoGiorno;
    for (const auto &m : a.punti)
        if (m.dataTesto == QLatin1String("15/02/2020"))
            stessoGiorno << m.risultato;
    QCOMPARE(stessoGiorno, attesi);
    QCOMPARE(a.punti.first().dataTesto, QStringLiteral("09/01/2020"));
    QCOMPARE(a.punti.size(), 60);
}

void TestAndamento::tempoVeroSullAsse()
{
    const auto a = ModelloAndamento::costruisci(analisi({{"01/01/2020", "X", "1", "", "", "", false},
                                                         {"11/01/2020", "X", "3", "", "", "", false},
                                                         {"10/04/2020", "X", "2", "", "", "", false}}),
                                                QStringLiteral("x"));
    const auto l = disponi(a);
    QCOMPARE(l.punti.size(), 3);
    const double primo = l.punti[1].centro.x() - l.punti[0].centro.x();
    const double secondo = l.punti[2].centro.x() - l.punti[1].centro.x();
    QVERIFY(primo > 0);
    QCOMPARE(qRound(secondo / primo * 10), 90);  // 10 days, then 90 days
    // Higher values sit higher; every point inside the plot.
    QVERIFY(l.punti[1].centro.y() < l.punti[2].centro.y());
    QVERIFY(l.punti[2].centro.y() < l.punti[0].centro.y());
    for (const auto &p : l.punti)
        QVERIFY(l.piano.contains(p.centro));
    // First and last dates, minimum and maximum are labelled.
    QStringList x, y;
    for (const auto &t : l.taccheX)
        if (t.estremo)
            x << t.testo;
    for (const auto &t : l.taccheY)
        if (t.estremo)
            y << t.testo;
    QCOMPARE(x, (QStringList{"01/01/2020", "10/04/2020"}));
    QCOMPARE(y, (QStringList{"1", "3"}));
}

void TestAndamento::bandaPerOgniTipo_data()
{
    QTest::addColumn<QString>("rife");
    QTest::addColumn<bool>("apertaSotto");
    QTest::addColumn<bool>("apertaSopra");
    QTest::newRow("intervallo") << "70 - 110" << false << false;
    QTest::newRow("solo massimo") << "< 200" << true << false;
    QTest::newRow("solo minimo") << "> 40" << false << true;
}

void TestAndamento::bandaPerOgniTipo()
{
    QFETCH(QString, rife);
    QFETCH(bool, apertaSotto);
    QFETCH(bool, apertaSopra);
    QList<Analisi> lista;
    for (const char *v : {"50", "100", "150", "250"})
        lista.append(Analisi{"E", QString::fromLatin1("0%1/02/2020").arg(lista.size() + 1), QString::fromLatin1(v), "", rife, "", false});
    const auto a = ModelloAndamento::costruisci(lista, QStringLiteral("E"));
    const auto l = disponi(a);
    QVERIFY(l.banda);
    QCOMPARE(l.bandaApertaSotto, apertaSotto);
    QCOMPARE(l.bandaApertaSopra, apertaSopra);
    auto y = [&](double v) { return l.piano.bottom() - (v - l.yMin) / (l.yMax - l.yMin) * l.piano.height(); };
    const auto r = ModelloAndamento::costruisci(lista, QStringLiteral("E")).banda;
    QCOMPARE(l.rettangoloBanda.bottom(), r.minimo ? y(*r.minimo) : l.piano.bottom());
    QCOMPARE(l.rettangoloBanda.top(), r.massimo ? y(*r.massimo) : l.piano.top());
    // The points outside the band are the red ones.
    for (int i = 0; i < a.punti.size(); ++i) {
        const double yy = l.punti[i].centro.y();
        const bool fuori = yy > l.rettangoloBanda.bottom() + 0.01 || yy < l.rettangoloBanda.top() - 0.01;
        QCOMPARE(l.punti[i].rosso, fuori);
    }
}

// A point out of range differs from one in range by its shape as well as
// its colour: a diamond, as tall as it is wide at its tips, against a
// round disc. Measured on the drawing: how far the point's colour reaches
// straight up from its centre against how far along the diagonal.
void TestAndamento::fuoriNormaConUnaFormaPropria()
{
    auto forma = [](const char *risultato, bool allarme) {
        const auto a = ModelloAndamento::costruisci(
            analisi({{"15/03/2017", "Glicemia", risultato, "mg/dL", "70 - 110", "", allarme}}), QStringLiteral("Glicemia"));
        QImage img(800, 500, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        // Large labels, so that the point is many pixels wide.
        const GraficoAndamento::Layout l = DipintoAndamento::dipingi(p, QRectF(0, 0, 800, 500), a, 30);
        p.end();
        const QPoint c = l.punti.value(0).centro.toPoint();
        const QRgb colore = img.pixel(c);
        auto portata = [&](int dx, int dy) {
            int n = 0;
            while (n < 60 && img.pixel(c + QPoint(dx, dy) * (n + 1)) == colore)
                ++n;
            return n * std::hypot(double(dx), double(dy));
        };
        return std::make_pair(colore, portata(0, -1) / portata(1, -1));
    };
    const auto [blu, tondo] = forma("92", false);
    const auto [rosso, rombo] = forma("150", false);
    const auto [allarme, romboAllarme] = forma("92", true);
    QVERIFY(qRed(rosso) > qBlue(rosso) && qBlue(blu) > qRed(blu));
    QVERIFY2(tondo < 1.15, qPrintable(QString::number(tondo)));
    QVERIFY2(rombo > 1.25, qPrintable(QString::number(rombo)));
    QVERIFY2(romboAllarme > 1.25, qPrintable(QString::number(romboAllarme)));
    QCOMPARE(allarme, rosso);
}

void TestAndamento::schermoConPuntatoreETasti()
{
    TfrmAndamento d;
    QVERIFY(d.carica(scriviArchivio(), QStringLiteral("Rossi Mario"), QStringLiteral("glicemia")));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.lstEsami->currentText(), QStringLiteral("Glicemia"));
    QVERIFY(d.lblNonRappresentati->isVisible());
    QVERIFY(d.lblNonRappresentati->text().startsWith(QStringLiteral("Non rappresentati: 1 risultato non numerico")));

    // The pointer over the second point shows its data.
    const auto &l = d.panGrafico->layout();
    QCOMPARE(l.punti.size(), 4);
    QTest::mouseMove(d.panGrafico, l.punti[1].centro.toPoint());
    QTRY_COMPARE(d.lblPunto->text(), QStringLiteral("15/03/2017:  92 mg/dL  -  NELLA NORMA"));

    // The keyboard walks the points: End is the last one, Left the one before.
    d.panGrafico->setFocus();
    QTest::keyClick(d.panGrafico, Qt::Key_End);
    QVERIFY(d.lblPunto->text().startsWith(QStringLiteral("01/09/2023:  104 mmol/L")));
    QVERIFY(d.lblPunto->text().contains(QStringLiteral("risultato allarmante")));
    QTest::keyClick(d.panGrafico, Qt::Key_Left);
    QVERIFY(d.lblPunto->text().startsWith(QStringLiteral("05/01/2021:  99,5 mg/dL")));
    // A screen reader reads the chosen point, and meets a chart.
    QAccessibleInterface *punto = QAccessible::queryAccessibleInterface(d.lblPunto);
    QCOMPARE(punto->text(QAccessible::Name), d.lblPunto->text());
    QAccessibleInterface *grafico = QAccessible::queryAccessibleInterface(d.panGrafico);
    QCOMPARE(grafico->role(), QAccessible::Chart);
    QCOMPARE(grafico->text(QAccessible::Name), QStringLiteral("Grafico dell'andamento"));

    // Choosing another exam from the list redraws the chart.
    d.lstEsami->setFocus();
    QTest::keyClick(d.lstEsami, Qt::Key_Up);
    QCOMPARE(d.lstEsami->currentText(), QStringLiteral("Colesterolo totale"));
    QCOMPARE(d.andamento().punti.size(), 1);
    QVERIFY(d.lblNonRappresentati->isHidden());
    QCOMPARE(d.panGrafico->layout().punti.size(), 1);
    QVERIFY(d.panGrafico->layout().punti[0].rosso);  // 245 above "< 200"
}

void TestAndamento::esameVuotoApreLElenco()
{
    TfrmAndamento d;
    QVERIFY(d.carica(scriviArchivio(), QStringLiteral("Rossi Mario"), QString()));
    QCOMPARE(d.lstEsami->currentIndex(), -1);
    QCOMPARE(d.lstEsami->count(), 2);
    QVERIFY(!d.cmdStampa->isEnabled());
    QVERIFY(d.andamento().punti.isEmpty());
}

void TestAndamento::pdfConTitoloETabella()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils not installed");
    TfrmAndamento d;
    QVERIFY(d.carica(scriviArchivio(), QStringLiteral("Rossi Mario"), QStringLiteral("Glicemia")));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    Messaggi::prossimaRisposta(true);
    QTest::mouseClick(d.cmdPDF, Qt::LeftButton);
    const QString file = m_cartella->file(QStringLiteral("Andamento.pdf"));
    QVERIFY(QFileInfo::exists(file));
    QCOMPARE(Messaggi::registro().last().tipo, Messaggi::Tipo::Domanda);
    QCOMPARE(TMisc::aperti().last(), QLatin1Char('"') + file + QLatin1Char('"'));

    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    const QString testo = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    QVERIFY2(testo.contains(QStringLiteral("Andamento di Glicemia - Rossi Mario")), qPrintable(testo));
    QVERIFY(testo.contains(QStringLiteral("02/02/2016 118 mg/dL FUORI NORMA")));
    QVERIFY(testo.contains(QStringLiteral("01/09/2023 104 mmol/L NELLA NORMA - ALLARME")));
    QVERIFY(testo.contains(QStringLiteral("Non rappresentati: 1 risultato non numerico")));
    QVERIFY(testo.contains(QStringLiteral("Stampa eseguita in data 05/03/2024")));
    // The chart itself is drawn: its axis titles and end dates are on the page.
    QVERIFY(testo.contains(QStringLiteral("Data prelievo")));
    QVERIFY(testo.contains(QStringLiteral("Risultato (mg/dL)")));

    // The page model holds the chart picture.
    const auto &pagine = ServizioStampa::ultimaStampa();
    QVERIFY(pagine.pagine.first().trova(QStringLiteral("imgGrafico")));
}

void TestAndamento::dallaSchedaConCtrlG()
{
    TfrmAnalisiCliniche card;
    card.lblFile->setText(scriviArchivio());
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    card.txtPaziente->setText(QStringLiteral("Rossi Mario"));
    card.txtEsame->setText(QStringLiteral("GLICEMIA"));

    // The button's hint in the status band.
    auto *pulsante = card.findChild<QPushButton *>(QStringLiteral("cmdAndamento"));
    QVERIFY(pulsante);
    QTest::mouseMove(pulsante);
    QTRY_COMPARE(card.panInfo->text(), QStringLiteral("Visualizza l'andamento nel tempo dell'esame corrente."));

    // Ctrl+G from inside a field opens the trend of the exam on the card.
    QString esame, titolo;
    int punti = -1;
    Modale::intercetta([&](QDialog *d) {
        auto *t = qobject_cast<TfrmAndamento *>(d);
        QVERIFY(t);
        esame = t->lstEsami->currentText();
        punti = int(t->andamento().punti.size());
        titolo = t->titoloStampa();
        QTest::mouseClick(t->btnChiudi, Qt::LeftButton);
    });
    card.txtEsame->setFocus();
    QApplication::setActiveWindow(&card);
    QTest::keyClick(card.txtEsame, Qt::Key_G, Qt::ControlModifier);
    Modale::annullaIntercettazioni();
    QCOMPARE(esame, QStringLiteral("Glicemia"));
    QCOMPARE(punti, 4);
    QCOMPARE(titolo, QStringLiteral("Andamento di Glicemia - Rossi Mario"));
}

QTEST_MAIN(TestAndamento)
#include "TestAndamento.moc"
