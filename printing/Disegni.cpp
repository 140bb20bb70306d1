/*
 * Describes three printed layouts as plain data, plus the PDF settings for one of them. Small
 * helpers turn millimetre positions into Unita::mm values and fill one Oggetto per text, line,
 * rectangle or picture, each with a name and an area; bands group objects under a height.
 * riepilogoDati builds a landscape list with title, data and footer bands; repScheda builds one
 * page of twenty-four caption and value rows between a heading and a closing strip; repDocumento
 * builds a sheet of thirteen boxed rows split by a vertical line. The functions keep no state, so
 * each call returns a fresh layout.
 */
#include "printing/Disegni.h"

namespace {

using Unita::mm;

constexpr Colore nero = rgb(0, 0, 0);
constexpr Colore bianco = rgb(255, 255, 255);
constexpr Colore grigioArdesia = rgb(112, 128, 144);
constexpr Colore arancioScuro = rgb(255, 140, 0);
constexpr Colore verdeAcqua = rgb(0, 128, 128);
constexpr Colore azzurroAcciaio = rgb(176, 196, 222);
constexpr Colore oro = rgb(255, 215, 0);

constexpr Qt::Alignment sinistra = Qt::AlignLeft;
constexpr Qt::Alignment centro = Qt::AlignHCenter;

// passoFisso is set only when the family is exactly "Courier New", so the list text in
// riepilogoDati is the only fixed-pitch text here.
Carattere font(const char *famiglia, double punti, bool grassetto = false)
{
    Carattere c;
    c.famiglia = QLatin1String(famiglia);
    c.punti = punti;
    c.grassetto = grassetto;
    c.passoFisso = c.famiglia == QLatin1String("Courier New");
    return c;
}

// Positions and sizes in millimetres from the band's (or the printable
// area's) top-left corner.
QRectF areaMm(double sinistra, double alto, double larghezza, double altezza)
{
    return QRectF(mm(sinistra), mm(alto), mm(larghezza), mm(altezza));
}

Oggetto testo(const QString &nome, QRectF area, Carattere carattere, Colore colore, Colore sfondo,
              Qt::Alignment allineamento, const QString &contenuto)
{
    Oggetto o;
    o.tipo = TipoOggetto::Testo;
    o.nome = nome;
    o.area = area;
    o.carattere = carattere;
    o.colore = colore;
    o.sfondo = sfondo;
    o.allineamento = allineamento;
    o.impostaTesto(contenuto);
    return o;
}

// A line's direction comes from its area: linSepara01 has zero height and runs across, while
// linSepara in repDocumento has zero width and runs down.
Oggetto linea(const QString &nome, QRectF area)
{
    Oggetto o;
    o.tipo = TipoOggetto::Linea;
    o.nome = nome;
    o.area = area;
    o.bordo = nero;
    o.spessore = 1;
    return o;
}

// With nessunColore as the fill, a rectangle is only its black 0.75 outline.
Oggetto rettangolo(const QString &nome, QRectF area, Colore sfondo)
{
    Oggetto o;
    o.tipo = TipoOggetto::Rettangolo;
    o.nome = nome;
    o.area = area;
    o.sfondo = sfondo;
    o.bordo = nero;
    o.spessore = 0.75;
    return o;
}

Oggetto immagine(const QString &nome, QRectF area, const QString &quale)
{
    Oggetto o;
    o.tipo = TipoOggetto::Immagine;
    o.nome = nome;
    o.area = area;
    o.immagine = quale;
    return o;
}

Banda banda(const QString &nome, TipoBanda tipo, double altezzaMm, QList<Oggetto> oggetti)
{
    return Banda{nome, tipo, mm(altezzaMm), std::move(oggetti)};
}

// Pads to at least two digits: 7 gives "07" and 24 stays "24"; the width is a minimum, so 100
// would give "100".
QString due(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

namespace Disegni {

Disegno riepilogoDati()
{
    Disegno d;
    d.nome = QStringLiteral("Riepilogo dati");
    d.pagina.orientamento = Orientamento::Orizzontale;  // A4, 10 mm margins: bands 277 mm wide

    // Starting at 3 mm with a 273 mm width, the list ends at 276 mm, inside the 277 mm band, and
    // its 27 mm height fits the 28 mm data band.
    Oggetto lista = testo(QStringLiteral("txtRiepilogo"), areaMm(3, 0, 273, 27), font("Courier New", 8),
                          nero, nessunColore, sinistra, QString());
    lista.interlinea = interlineaLista;

    Oggetto piede = testo(QStringLiteral("txtPagina"), areaMm(3, 2, 272, 5), font("Verdana", 8, true),
                          bianco, grigioArdesia, centro, QStringLiteral("Stampa eseguita in data [DATE]"));
    piede.dataStampa = true;

    d.bande = {
        banda(QStringLiteral("ReportTitle"), TipoBanda::TitoloReport, 8,
              {testo(QStringLiteral("txtTitolo"), areaMm(2, 1, 273, 5), font("Verdana", 9, true), bianco,
                     grigioArdesia, centro, QStringLiteral("Riepilogo"))}),
        banda(QStringLiteral("MasterData"), TipoBanda::Dati, 28, {lista}),
        banda(QStringLiteral("Footer"), TipoBanda::Chiusura, 8, {piede}),
    };
    return d;
}

Disegno repScheda()
{
    Disegno d;
    d.nome = QStringLiteral("Scheda informativa");
    QList<Oggetto> &o = d.pagina.oggetti;

    o << immagine(QStringLiteral("imgLogo"), areaMm(3, 3, 17, 13), QStringLiteral("cartella"))
      << testo(QStringLiteral("txtTitolo"), areaMm(23, 3, 165, 9), font("Arial", 16), bianco, arancioScuro,
               centro, QStringLiteral("Titolo Scheda"))
      << linea(QStringLiteral("linSepara01"), areaMm(23, 16, 165, 0));
    // Twenty-four caption and value pairs, named through due so they run titCampo01 to titCampo24
    // and txtCampo01 to txtCampo24.
    for (int n = 1; n <= 24; ++n) {
        // Rows are 10 mm apart: row 1 sits at 24 mm and row 24 at 24 + 230 = 254 mm, ending at 260
        // mm, above the line at 265 mm. Captions span 3 to 55 mm and values 60 to 188 mm.
        const double alto = 24 + 10 * (n - 1);
        const QString campo = QStringLiteral("Campo %1").arg(n);
        o << testo(QStringLiteral("titCampo") + due(n), areaMm(3, alto, 52, 6), font("Arial", 9), bianco,
                   verdeAcqua, sinistra, campo)
          << testo(QStringLiteral("txtCampo") + due(n), areaMm(60, alto, 128, 6), font("Arial", 10), nero,
                   nessunColore, sinistra, campo);
    }
    o << linea(QStringLiteral("linSepara02"), areaMm(3, 265, 185, 0))
      << testo(QStringLiteral("txtCalce"), areaMm(3, 269, 185, 6), font("Arial", 10), bianco, arancioScuro,
               centro, QStringLiteral("Termine scheda"));
    return d;
}

ImpostazioniPdf pdfScheda(const QString &file)
{
    return ImpostazioniPdf{file, QStringLiteral("Scheda informativa"), QStringLiteral("Scheda informativa")};
}

Disegno repDocumento()
{
    // etichetta is the caption printed at the left of the row.
    struct RigaScheda
    {
        const char *etichetta;
        const char *casella;  // the named value box, also the label's name after "tit"
    };
    static const RigaScheda righe[] = {
        {"Paziente:", "Paziente"},
        {"Codice fiscale:", "CodFisc"},
        {"Referto n.", "NumRef"},
        {"Data referto:", "DataRef"},
        {"Data prelievo:", "Data"},
        {"Esame:", "Esame"},
        {"Risultato:", "Risultato"},
        {"Unità di Misura:", "UM"},
        {"Valori di riferimento:", "Rife"},
        {"Esito:", "Esito"},
        {"Commento:", "Commento"},
        {"Firmatario referto:", "Firmatario"},
        {"Note:", "Note"},
    };

    Disegno d;
    d.nome = QStringLiteral("Scheda Esame Clinico");
    QList<Oggetto> &o = d.pagina.oggetti;

    o << rettangolo(QStringLiteral("shpTitolo"), areaMm(1, 1, 188, 5.8), azzurroAcciaio)
      << testo(QStringLiteral("titArcataSup"), areaMm(2, 2, 185.8, 4.2), font("Arial", 9), nero, nessunColore,
               centro, QStringLiteral("SCHEDA ESAME CLINICO"));

    int n = 0;
    for (const RigaScheda &r : righe) {
        // n is read, then incremented: row 1 sits at 7 mm and row 13 at 7 + 60 = 67 mm, ending at
        // 71.6 mm with its 4.6 mm height. That is where the vertical separator, from 7 mm over
        // 64.6 mm, ends, just before the closing strip at 72 mm.
        const double alto = 7.0 + 5.0 * n++;
        // fromUtf8 keeps non-ASCII captions such as "Unità di Misura:" intact.
        const QString nome = QString::fromUtf8(r.casella);
        const QString etichetta = QString::fromUtf8(r.etichetta);
        // The longest caption gets 39.5 mm instead of 37.8 mm; starting at 2 mm it ends at 41.5
        // mm, short of the separator at 42 mm and the values at 44 mm.
        const double larghezza = etichetta == QLatin1String("Valori di riferimento:") ? 39.5 : 37.8;
        // The row number is taken after the increment, so the boxes run shpRiga01 to shpRiga13;
        // the value boxes start empty.
        o << rettangolo(QStringLiteral("shpRiga") + due(n), areaMm(1, alto, 188, 4.6), nessunColore)
          << testo(QStringLiteral("tit") + nome, areaMm(2, alto + 0.5, larghezza, 3.5), font("Arial", 7), nero,
                   nessunColore, sinistra, etichetta)
          << testo(QStringLiteral("txt") + nome, areaMm(44, alto + 0.5, 144, 3.5), font("Arial", 7), nero,
                   nessunColore, sinistra, QString());
    }

    o << linea(QStringLiteral("linSepara"), areaMm(42, 7, 0, 64.6))
      << rettangolo(QStringLiteral("shpCalce"), areaMm(1, 72, 188, 5.8), oro)
      << testo(QStringLiteral("txtCalce"), areaMm(2, 73, 185.8, 4.2), font("Arial", 8), nero, nessunColore, centro,
               QStringLiteral("Data e ora stampa"));
    return d;
}

} // namespace Disegni
