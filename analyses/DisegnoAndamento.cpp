/*
 * Builds the printed trend report's design and then fits it to the data. repAndamento lays out
 * three bands in millimetres with fixed positions. prepara fills the title, the list of values not
 * drawn and the value table, sizes the bands to their line counts and paginates. prepara finds
 * objects and bands by the names repAndamento gives them, so the two must change together.
 */
#include "analyses/DisegnoAndamento.h"

#include "printing/Report.h"

namespace DisegnoAndamento {

namespace {

using Unita::mm;

// The red list and the table use the same line height, and prepara multiplies it by the line count
// to get each text's height.
constexpr double interlinea = 14.5;  // units per table line

// Fixed-pitch text is set in Courier New, so table columns padded with spaces line up; other text
// is set in Arial.
Oggetto testo(const QString &nome, QRectF area, double punti, bool grassetto, bool passoFisso, Colore colore,
              Colore sfondo, Qt::Alignment allineamento)
{
    Oggetto o;
    o.nome = nome;
    o.area = area;
    o.carattere.famiglia = passoFisso ? QStringLiteral("Courier New") : QStringLiteral("Arial");
    o.carattere.punti = punti;
    o.carattere.grassetto = grassetto;
    o.carattere.passoFisso = passoFisso;
    o.colore = colore;
    o.sfondo = sfondo;
    o.allineamento = allineamento;
    return o;
}

QRectF areaMm(double x, double y, double l, double a) { return QRectF(mm(x), mm(y), mm(l), mm(a)); }

} // namespace

Disegno repAndamento()
{
    constexpr Colore bianco = rgb(255, 255, 255);
    constexpr Colore nero = rgb(0, 0, 0);
    constexpr Colore blu = rgb(30, 80, 160);

    Disegno d;
    d.nome = QStringLiteral("Andamento esame");
    Oggetto titolo = testo(QStringLiteral("txtTitolo"), areaMm(0, 0, 190, 9), 13, true, false, bianco, blu,
                           Qt::AlignHCenter);
    Oggetto grafico;
    grafico.tipo = TipoOggetto::Immagine;
    grafico.nome = QStringLiteral("imgGrafico");
    // The chart spans 12 to 130 mm. txtNonRappresentati starts at 133 mm with no height until
    // prepara gives it one.
    grafico.area = areaMm(0, 12, 190, 118);
    grafico.immagine = QString::fromLatin1(nomeGrafico);
    Oggetto non = testo(QStringLiteral("txtNonRappresentati"), areaMm(0, 133, 190, 0), 8, false, false, rgb(150, 0, 0),
                        nessunColore, Qt::AlignLeft);
    non.interlinea = interlinea;
    Oggetto tabella = testo(QStringLiteral("txtTabella"), areaMm(0, 0, 190, 0), 9, false, true, nero, nessunColore,
                            Qt::AlignLeft);
    tabella.interlinea = interlinea;
    Oggetto calce = testo(QStringLiteral("txtCalce"), areaMm(0, 2, 190, 6), 8, true, false, bianco,
                          rgb(112, 128, 144), Qt::AlignHCenter);
    // With dataStampa set, the [DATE] placeholder carries the date of printing.
    calce.impostaTesto(QStringLiteral("Stampa eseguita in data [DATE]"));
    calce.dataStampa = true;

    // The title band's 136 mm is what prepara computes when the red list is empty: 133 mm + 0 + 3
    // mm.
    d.bande = {
        Banda{QStringLiteral("ReportTitle"), TipoBanda::TitoloReport, mm(136), {titolo, grafico, non}},
        Banda{QStringLiteral("MasterData"), TipoBanda::Dati, 0, {tabella}},
        Banda{QStringLiteral("Footer"), TipoBanda::Chiusura, mm(10), {calce}},
    };
    return d;
}

void prepara(Report &report, const QString &titolo, const QStringList &tabella, const QStringList &nonRappresentati)
{
    report.trova(QStringLiteral("txtTitolo"))->impostaTesto(titolo);

    Oggetto *non = report.trova(QStringLiteral("txtNonRappresentati"));
    non->svuotaRighe();
    for (const QString &r : nonRappresentati)
        non->aggiungiRiga(r);
    // Five lines give 5 × 14.5 = 72.5 units. The band then grows to the text's top plus that
    // height plus 3 mm, so the table band starts below the list's last line.
    non->impostaAltezza(non->contaRighe() * interlinea);
    Banda *intestazione = report.trovaBanda(QStringLiteral("ReportTitle"));
    intestazione->impostaAltezza(non->area.top() + non->altezza() + mm(3));

    Oggetto *t = report.trova(QStringLiteral("txtTabella"));
    t->svuotaRighe();
    for (const QString &r : tabella)
        t->aggiungiRiga(r);
    t->impostaAltezza(t->contaRighe() * interlinea);
    report.trovaBanda(QStringLiteral("MasterData"))->impostaAltezza(t->altezza() + mm(3));
    // Pagination comes last, after every height is set, so the page breaks use the filled sizes.
    report.prepara(true);
}

} // namespace DisegnoAndamento
