// Page layout of the three designs: where every box and line lands, and how
// a long list is split over pages.
#include "printing/Disegni.h"
#include "printing/Report.h"
#include "printing/StampaLista.h"
#include "storage/Orologio.h"

#include <QTest>

using Unita::mm;

namespace {

// Absolute tolerance in the units returned by mm(); layout values such as 12.822 are given to
// three decimals, so they match within it.
constexpr double tolleranza = 1e-3;
// True when the two values differ by less than the tolerance, in either direction.
bool circa(double a, double b) { return std::abs(a - b) < tolleranza; }

// On failure the message shows both values with four decimals. Each argument is evaluated more
// than once, so it must not have side effects.
#define QCOMPARE_CIRCA(a, b)                                                                           \
    QVERIFY2(circa((a), (b)), qPrintable(QStringLiteral("%1 != %2").arg((a), 0, 'f', 4).arg((b), 0, 'f', 4)))

// Builds n distinct lines zero-padded to five digits, so order checks work. For example, n = 3
// gives "Riga 00001", "Riga 00002" and "Riga 00003"; n = 0 gives an empty list.
QStringList righeNumerate(int n)
{
    QStringList r;
    for (int i = 1; i <= n; ++i)
        r << QStringLiteral("Riga %1").arg(i, 5, 10, QLatin1Char('0'));
    return r;
}

// Unlike trova, this returns every element with the name, in page order, so tests can count
// duplicates. The pointers point into the page's element list and are valid only while that page
// lives.
QList<const Elemento *> tutti(const PaginaStampata &p, const QString &nome)
{
    QList<const Elemento *> e;
    for (const Elemento &x : p.elementi)
        if (x.nome == nome)
            e << &x;
    return e;
}

// A null element gives an empty list, so a page with no list piece counts as zero printed lines.
QStringList testi(const Elemento *e)
{
    QStringList t;
    if (e)
        for (const RigaStampata &r : e->righe)
            t << r.testo;
    return t;
}

} // namespace

class TestImpaginazione : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test slot, so the footer date is always 05/03/2024 whatever the real date
    // is.
    void init() { Orologio::fissa(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3))); }
    void cleanup() { Orologio::fissa(QDateTime()); }

    void listaDiUnaRiga();
    void listaSuPiuPagine_data();
    void listaSuPiuPagine();
    void rigaTroppoLungaNonVaACapo();
    void secondaStampaSenzaRigheDellaPrima();
    void schedaPaziente();
    void schedaEsame();
    void testoConAcapo();
};

// One slot of 12.822 units gives the box height; the band adds the 10 closing units, so 12.822 +
// 10 = 22.822.
void TestImpaginazione::listaDiUnaRiga()
{
    Report r(Disegni::riepilogoDati());
    // The [DATE] placeholder and the blanks around the name are passed through untouched, as the
    // checks on the title and list text show.
    StampaLista::prepara(r, QStringLiteral("Riepilogo [DATE]"), {QStringLiteral("  Rossi Mario   ")});

    QCOMPARE_CIRCA(r.trova(QStringLiteral("txtRiepilogo"))->altezza(), 12.822);
    QCOMPARE_CIRCA(r.trovaBanda(QStringLiteral("MasterData"))->altezza(), 22.822);

    const Impaginato &imp = r.preparato();
    // The document title comes from the design's name, not from the heading passed to prepara.
    QCOMPARE(imp.titolo, QStringLiteral("Riepilogo dati"));
    QCOMPARE(imp.pagine.size(), 1);
    const PaginaStampata &p = imp.pagine[0];
    // Landscape A4: the design's paper is 297 mm wide and 210 mm high.
    QCOMPARE_CIRCA(p.carta.width(), mm(297));
    QCOMPARE_CIRCA(p.carta.height(), mm(210));

    // Title band at the top margin, the box 2 mm in and 1 mm down.
    const Elemento *titolo = p.trova(QStringLiteral("txtTitolo"));
    QVERIFY(titolo);
    QCOMPARE(titolo->area, QRectF(mm(12), mm(11), mm(273), mm(5)));
    QCOMPARE(testi(titolo), QStringList{QStringLiteral("Riepilogo [DATE]")});  // only the footer has a date
    QCOMPARE(titolo->sfondo, rgb(112, 128, 144));
    QCOMPARE(titolo->carattere.famiglia, QStringLiteral("Verdana"));
    QVERIFY(titolo->carattere.grassetto);

    // The list right under the title band; the line printed as it is.
    const Elemento *lista = p.trova(QStringLiteral("txtRiepilogo"));
    QVERIFY(lista);
    QCOMPARE_CIRCA(lista->area.left(), mm(13));
    QCOMPARE_CIRCA(lista->area.top(), mm(18));
    QCOMPARE_CIRCA(lista->area.width(), mm(273));
    QCOMPARE_CIRCA(lista->area.height(), 12.822);
    QCOMPARE(testi(lista), QStringList{QStringLiteral("  Rossi Mario   ")});
    QVERIFY(lista->carattere.passoFisso);
    QCOMPARE(lista->carattere.famiglia, QStringLiteral("Courier New"));
    QCOMPARE(lista->carattere.punti, 8.0);

    // The footer after the 22.822-unit band, with the date of printing.
    const Elemento *piede = p.trova(QStringLiteral("txtPagina"));
    QVERIFY(piede);
    // The footer top is the list band's top (18 mm) plus the whole band height, closing blank
    // included, plus the footer box's own 2 mm offset.
    QCOMPARE_CIRCA(piede->area.top(), mm(18) + 22.822 + mm(2));
    QCOMPARE_CIRCA(piede->area.left(), mm(13));
    QCOMPARE_CIRCA(piede->area.width(), mm(272));
    QCOMPARE(testi(piede), QStringList{QStringLiteral("Stampa eseguita in data 05/03/2024")});
}

// Each row gives the number of list lines and the expected number of lines on each page. The
// list's length is also its page count, and 0 marks a page that holds only the footer.
void TestImpaginazione::listaSuPiuPagine_data()
{
    QTest::addColumn<int>("righe");
    QTest::addColumn<QList<int>>("perPagina");  // list lines printed on each page
    // 190 mm of printable height: 53 lines under the title on the first
    // page, 56 on each following page; the footer needs 8 mm after the
    // 10 units of blank space that close the list band.
    QTest::newRow("empty list: title and footer") << 0 << QList<int>{0};
    QTest::newRow("one page full, footer included") << 50 << QList<int>{50};
    // 51 lines still fit under the title, but the 10 units plus 8 mm of footer no longer do, so
    // the footer moves alone to page 2.
    QTest::newRow("footer alone on page 2") << 51 << QList<int>{51, 0};
    QTest::newRow("first page full of lines") << 53 << QList<int>{53, 0};
    QTest::newRow("one line more than a page") << 54 << QList<int>{53, 1};
    // 53 + 56 = 109 fills two pages exactly, so a third page holds only the footer.
    QTest::newRow("second page full of lines") << 109 << QList<int>{53, 56, 0};
    // 53 + 52 × 56 = 2965, and the remaining 35 lines share the last of 54 pages with the footer.
    QList<int> tremila{53};
    for (int i = 0; i < 52; ++i)
        tremila << 56;
    tremila << 35;
    QTest::newRow("3000 lines") << 3000 << tremila;
}

void TestImpaginazione::listaSuPiuPagine()
{
    QFETCH(int, righe);
    QFETCH(QList<int>, perPagina);

    Report r(Disegni::riepilogoDati());
    const QStringList lista = righeNumerate(righe);
    StampaLista::prepara(r, QStringLiteral("Riepilogo pazienti"), lista);
    const Impaginato &imp = r.preparato();
    QCOMPARE(imp.pagine.size(), perPagina.size());

    // Bottom of the printable area: the 10 mm top margin plus 190 mm of printable height.
    const double fondo = mm(200);
    QStringList stampate;
    int piedi = 0;
    for (int n = 0; n < imp.pagine.size(); ++n) {
        const PaginaStampata &p = imp.pagine[n];
        // The title band is printed only on the first page, never on continuations.
        QCOMPARE(tutti(p, QStringLiteral("txtTitolo")).size(), n == 0 ? 1 : 0);

        const auto pezzi = tutti(p, QStringLiteral("txtRiepilogo"));
        // A page holds at most one piece of the list box; value(0) gives null when there is none,
        // and testi turns that into zero lines.
        QVERIFY(pezzi.size() <= 1);
        const Elemento *pezzo = pezzi.value(0);
        QCOMPARE(testi(pezzo).size(), perPagina[n]);
        stampate += testi(pezzo);
        if (pezzo && perPagina[n] > 0) {
            // Continuations start at the top margin; lines follow each other every 12.822 units.
            QCOMPARE_CIRCA(pezzo->area.top(), n == 0 ? mm(18) : mm(10));
            for (int i = 0; i < pezzo->righe.size(); ++i) {
                // Slot i starts i × 12.822 units below the piece's top. For example, the third
                // line (i = 2) is 25.644 units down.
                QCOMPARE_CIRCA(pezzo->righe[i].area.top(), pezzo->area.top() + i * 12.822);
                QCOMPARE_CIRCA(pezzo->righe[i].area.height(), 12.822);
            }
            // No line may cross the bottom of the printable area; the small tolerance absorbs
            // rounding.
            QVERIFY(pezzo->righe.last().area.bottom() <= fondo + tolleranza);
        }

        const auto piede = tutti(p, QStringLiteral("txtPagina"));
        piedi += piede.size();
        if (!piede.isEmpty()) {
            // A footer may appear only on the last page.
            QCOMPARE(n, imp.pagine.size() - 1);
            QVERIFY(piede[0]->area.bottom() <= fondo + tolleranza);
            // With lines on the same page, the footer must clear the last line by the band's 10
            // closing units. On a continuation page holding only the footer, it sits at the 10 mm
            // top margin plus its 2 mm offset.
            if (pezzo && !pezzo->righe.isEmpty())
                QVERIFY(piede[0]->area.top() >= pezzo->righe.last().area.bottom() + 10 - tolleranza);
            else if (n > 0)
                QCOMPARE_CIRCA(piede[0]->area.top(), mm(12));
        }
    }
    // Exactly one footer in the whole document, whatever the split.
    QCOMPARE(piedi, 1);
    QCOMPARE(stampate, lista);  // every line once, in order
}

// A line wider than the box is neither wrapped nor allowed to widen the box.
void TestImpaginazione::rigaTroppoLungaNonVaACapo()
{
    // 400 characters are far wider than 273 mm at 8 pt: still one printed
    // line, in a slot as wide as the box, and the next line right under it.
    const QString lunga = QString(390, QLatin1Char('x')) + QStringLiteral("0123456789");
    Report r(Disegni::riepilogoDati());
    StampaLista::prepara(r, QStringLiteral("T"), {lunga, QStringLiteral("dopo")});
    const Elemento *lista = r.preparato().pagine[0].trova(QStringLiteral("txtRiepilogo"));
    QVERIFY(lista);
    QCOMPARE(testi(lista), (QStringList{lunga, QStringLiteral("dopo")}));
    QCOMPARE_CIRCA(lista->righe[0].area.width(), mm(273));
    // The right edge stays at 13 + 273 = 286 mm, the box's own right edge.
    QCOMPARE_CIRCA(lista->righe[0].area.right(), mm(13 + 273));
    // The next line sits exactly one slot lower, which shows the long line took a single slot.
    QCOMPARE_CIRCA(lista->righe[1].area.top(), lista->righe[0].area.top() + 12.822);
}

void TestImpaginazione::secondaStampaSenzaRigheDellaPrima()
{
    Report r(Disegni::riepilogoDati());
    StampaLista::prepara(r, QStringLiteral("Prima"), righeNumerate(200));
    // 200 lines split as 53 + 56 + 56 + 35, and the footer fits after the last 35, as in the
    // 3000-line case: 4 pages.
    QCOMPARE(r.preparato().pagine.size(), 4);
    // The extra list is appended after the lines in the same box, and the report's earlier pages
    // and lines are replaced, not kept.
    StampaLista::prepara(r, QStringLiteral("Seconda"), {QStringLiteral("sola")}, {QStringLiteral("---"), QStringLiteral("Totale: 1")});
    QCOMPARE(r.preparato().pagine.size(), 1);
    const PaginaStampata &p = r.preparato().pagine[0];
    QCOMPARE(testi(p.trova(QStringLiteral("txtTitolo"))), QStringList{QStringLiteral("Seconda")});
    QCOMPARE(testi(p.trova(QStringLiteral("txtRiepilogo"))),
             (QStringList{QStringLiteral("sola"), QStringLiteral("---"), QStringLiteral("Totale: 1")}));
    // Three slots plus the closing blank: 3 × 12.822 + 10 = 48.466.
    QCOMPARE_CIRCA(r.trovaBanda(QStringLiteral("MasterData"))->altezza(), 3 * 12.822 + 10);

    // Without clearing, a new preparation follows the earlier pages.
    r.prepara(false);
    // The single page of "Seconda" is followed by one more page from the new preparation.
    QCOMPARE(r.preparato().pagine.size(), 2);
}

void TestImpaginazione::schedaPaziente()
{
    Report r(Disegni::repScheda());
    QCOMPARE(r.nome(), QStringLiteral("Scheda informativa"));
    // Set before prepara, so the page comes out portrait: 210 mm wide and 297 mm high.
    r.primaPagina().impostaOrientamento(Orientamento::Verticale);
    const QString nota = QString(250, QLatin1Char('n'));
    r.trova(QStringLiteral("txtTitolo"))->impostaTesto(QStringLiteral("SCHEDA ANAGRAFICA PAZIENTE"));
    for (int n = 1; n <= 24; ++n) {
        // Two-digit suffix, so the names run from titCampo01 to titCampo24.
        const QString due = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        r.trova(QStringLiteral("titCampo") + due)->impostaTesto(QStringLiteral("Didascalia %1:").arg(n));
        // Field 24 gets 250 characters, to show that an overlong value still takes one line.
        r.trova(QStringLiteral("txtCampo") + due)->impostaTesto(n == 24 ? nota : QStringLiteral("Valore %1").arg(n));
    }
    r.trova(QStringLiteral("txtCalce"))->impostaTesto(QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03"));
    r.prepara();

    QCOMPARE(r.preparato().pagine.size(), 1);
    const PaginaStampata &p = r.preparato().pagine[0];
    QCOMPARE_CIRCA(p.carta.width(), mm(210));
    QCOMPARE_CIRCA(p.carta.height(), mm(297));

    // Everything is placed from the printable area's corner, 10 mm in.
    auto posto = [](double l, double t, double w, double h) { return QRectF(mm(10 + l), mm(10 + t), mm(w), mm(h)); };
    QCOMPARE(p.trova(QStringLiteral("imgLogo"))->area, posto(3, 3, 17, 13));
    QCOMPARE(p.trova(QStringLiteral("txtTitolo"))->area, posto(23, 3, 165, 9));
    QCOMPARE(p.trova(QStringLiteral("txtTitolo"))->sfondo, rgb(255, 140, 0));
    QCOMPARE(p.trova(QStringLiteral("txtTitolo"))->carattere.punti, 16.0);
    QCOMPARE(p.trova(QStringLiteral("linSepara01"))->area, posto(23, 16, 165, 0));
    QCOMPARE(p.trova(QStringLiteral("linSepara02"))->area, posto(3, 265, 185, 0));
    QCOMPARE(p.trova(QStringLiteral("txtCalce"))->area, posto(3, 269, 185, 6));

    for (int n = 1; n <= 24; ++n) {
        const QString due = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        const Elemento *tit = p.trova(QStringLiteral("titCampo") + due);
        const Elemento *val = p.trova(QStringLiteral("txtCampo") + due);
        QVERIFY(tit && val);
        // Rows are 10 mm apart from 24 mm, so row 24 is at 24 + 230 = 254 mm, as checked after the
        // loop.
        const double alto = 24 + 10 * (n - 1);
        QCOMPARE(tit->area, posto(3, alto, 52, 6));
        QCOMPARE(val->area, posto(60, alto, 128, 6));
        QCOMPARE(tit->sfondo, rgb(0, 128, 128));
        QCOMPARE(tit->colore, rgb(255, 255, 255));
        QCOMPARE(tit->carattere.punti, 9.0);
        QCOMPARE(val->carattere.punti, 10.0);
        QCOMPARE(testi(tit), QStringList{QStringLiteral("Didascalia %1:").arg(n)});
        // One line, centred vertically in the whole box, as wide as the box.
        QCOMPARE(val->righe.size(), 1);
        QCOMPARE(val->righe[0].area, val->area);
    }
    QCOMPARE(testi(p.trova(QStringLiteral("txtCampo24"))), QStringList{nota});
    QCOMPARE_CIRCA(p.trova(QStringLiteral("txtCampo24"))->area.top(), mm(10 + 254));
}

// Rows of the exam sheet from top to bottom: the label text and the name of the value box beside
// it.
void TestImpaginazione::schedaEsame()
{
    struct Riga
    {
        const char *etichetta, *casella;
    };
    const Riga righe[] = {
        {"Paziente:", "txtPaziente"},    {"Codice fiscale:", "txtCodFisc"},
        {"Referto n.", "txtNumRef"},     {"Data referto:", "txtDataRef"},
        {"Data prelievo:", "txtData"},   {"Esame:", "txtEsame"},
        {"Risultato:", "txtRisultato"},  {"Unità di Misura:", "txtUM"},
        {"Valori di riferimento:", "txtRife"}, {"Esito:", "txtEsito"},
        {"Commento:", "txtCommento"},    {"Firmatario referto:", "txtFirmatario"},
        {"Note:", "txtNote"},
    };

    Report r(Disegni::repDocumento());
    QCOMPARE(r.nome(), QStringLiteral("Scheda Esame Clinico"));
    for (const Riga &riga : righe)
        r.trova(QString::fromUtf8(riga.casella))->impostaTesto(QStringLiteral("v ") + QLatin1String(riga.casella));
    const QString commento = QString(250, QLatin1Char('c'));
    // Replaces the comment's value with 250 characters, to check it is kept whole on one line.
    r.trova(QStringLiteral("txtCommento"))->impostaTesto(commento);
    r.trova(QStringLiteral("txtCalce"))->impostaTesto(QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03"));
    r.prepara();

    QCOMPARE(r.preparato().pagine.size(), 1);
    const PaginaStampata &p = r.preparato().pagine[0];
    auto posto = [](double l, double t, double w, double h) { return QRectF(mm(10 + l), mm(10 + t), mm(w), mm(h)); };
    QCOMPARE(p.trova(QStringLiteral("titArcataSup"))->area, posto(2, 2, 185.8, 4.2));
    QCOMPARE(testi(p.trova(QStringLiteral("titArcataSup"))), QStringList{QStringLiteral("SCHEDA ESAME CLINICO")});
    QCOMPARE(p.trova(QStringLiteral("txtCalce"))->area, posto(2, 73, 185.8, 4.2));
    QCOMPARE(p.trova(QStringLiteral("txtCalce"))->carattere.punti, 8.0);
    // A vertical rule at 42 mm, between the labels and the values at 44 mm. It runs from the first
    // row's top (7) to the last row's bottom: 67 + 4.6 = 71.6, a length of 64.6.
    QCOMPARE(p.trova(QStringLiteral("linSepara"))->area, posto(42, 7, 0, 64.6));

    // Rectangles: title bar, thirteen outlined rows, footer bar.
    QList<QRectF> rettangoli;
    QList<Colore> fondi;
    QStringList etichette;
    // Collects rectangles in the page's element order; the checks below rely on that order.
    for (const Elemento &e : p.elementi) {
        if (e.tipo == TipoOggetto::Rettangolo) {
            rettangoli << e.area;
            fondi << e.sfondo;
        }
    }
    // 15 = one title bar + thirteen rows + one footer bar.
    QCOMPARE(rettangoli.size(), 15);
    QCOMPARE(rettangoli.first(), posto(1, 1, 188, 5.8));
    QCOMPARE(fondi.first(), rgb(176, 196, 222));
    QCOMPARE(rettangoli.last(), posto(1, 72, 188, 5.8));
    QCOMPARE(fondi.last(), rgb(255, 215, 0));

    for (int k = 0; k < 13; ++k) {
        // Row k starts 5 mm below the one before. For example, k = 12 is at 67 mm and ends at 71.6
        // mm, just above the footer bar at 72 mm.
        const double alto = 7.0 + 5.0 * k;
        QCOMPARE(rettangoli[k + 1], posto(1, alto, 188, 4.6));
        // Rows are only outlined; their fill is not visible.
        QVERIFY(!visibile(fondi[k + 1]));
        const QString casella = QString::fromUtf8(righe[k].casella);
        const Elemento *valore = p.trova(casella);
        QVERIFY2(valore, qPrintable(casella));
        // The value box sits 0.5 mm inside the row's top and is 3.5 mm high.
        QCOMPARE(valore->area, posto(44, alto + 0.5, 144, 3.5));
        QCOMPARE(valore->carattere.punti, 7.0);
        // The label is the text box at the row's left.
        const Elemento *etichetta = nullptr;
        // The label has no name to find it by, so it is matched by position: a text box 12 mm from
        // the left at the value's top. If several match, the last one found wins.
        for (const Elemento &e : p.elementi)
            if (e.tipo == TipoOggetto::Testo && circa(e.area.left(), mm(12)) && circa(e.area.top(), mm(10 + alto + 0.5)))
                etichetta = &e;
        QVERIFY(etichetta);
        QCOMPARE(testi(etichetta), QStringList{QString::fromUtf8(righe[k].etichetta)});
        // Only the ninth label, "Valori di riferimento:", is wider: 39.5 mm against 37.8 mm for
        // the others.
        QCOMPARE_CIRCA(etichetta->area.width(), mm(k == 8 ? 39.5 : 37.8));
        QCOMPARE_CIRCA(etichetta->area.height(), mm(3.5));
    }
    QCOMPARE(testi(p.trova(QStringLiteral("txtCommento"))), QStringList{commento});
}

void TestImpaginazione::testoConAcapo()
{
    Oggetto o;
    // CRLF, a lone LF and a lone CR each end a line, so this text gives four lines.
    o.impostaTesto(QStringLiteral("uno\r\ndue\ntre\rquattro"));
    QCOMPARE(o.contaRighe(), 4);
    // Read back, every line break is written as CRLF, whatever form it had on input.
    QCOMPARE(o.testo(), QStringLiteral("uno\r\ndue\r\ntre\r\nquattro"));
    o.impostaTesto(QString());
    // An empty text gives zero lines, not one empty line, while adding an empty line gives exactly
    // one.
    QCOMPARE(o.contaRighe(), 0);
    o.aggiungiRiga(QString());
    QCOMPARE(o.contaRighe(), 1);
}

// Runs the tests without a GUI application, so layout is checked without a display.
QTEST_GUILESS_MAIN(TestImpaginazione)
#include "TestImpaginazione.moc"
