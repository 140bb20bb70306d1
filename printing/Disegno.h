#pragma once
// A report design: a page kind with bands, and inside them named text
// boxes, lines, rectangles and pictures. Lengths are report units of
// 1/96 inch; the designs themselves are written in millimetres and
// converted with mm().
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace Unita {
inline constexpr double perMm = 96.0 / 25.4;           // 3.7795 units per millimetre
inline constexpr double mm(double millimetri) { return millimetri * perMm; }
inline constexpr double inMm(double unita) { return unita / perMm; }
}

// 0xAARRGGBB; an alpha of zero means "none" (no fill, no outline).
using Colore = quint32;
inline constexpr Colore nessunColore = 0;
inline constexpr Colore rgb(int r, int g, int b)
{
    return 0xFF000000u | (quint32(r) << 16) | (quint32(g) << 8) | quint32(b);
}
inline constexpr bool visibile(Colore c) { return (c >> 24) != 0; }

struct Carattere
{
    QString famiglia = QStringLiteral("Arial");
    double punti = 10;
    bool grassetto = false;
    bool passoFisso = false;  // list fonts: keep columns aligned whatever font is found
};

enum class TipoOggetto { Testo, Linea, Rettangolo, Immagine };

// One object of a design. Its area is relative to its band (or to the
// printable area for objects lying directly on the page).
struct Oggetto
{
    TipoOggetto tipo = TipoOggetto::Testo;
    QString nome;
    QRectF area;

    // Text boxes: one printed line per text line, never wrapped, cut at
    // the right edge of the box.
    QStringList righe;
    Carattere carattere;
    Qt::Alignment allineamento = Qt::AlignLeft;
    Colore colore = rgb(0, 0, 0);
    Colore sfondo = nessunColore;
    // > 0: lines are stacked from the top at this pitch and the box may be
    // split across pages between two lines. 0: the text is one block,
    // vertically centred in the box.
    double interlinea = 0;
    bool dataStampa = false;  // "[DATE]" becomes the date of printing

    // Lines and rectangles.
    Colore bordo = nessunColore;
    double spessore = 1;      // outline and line width

    QString immagine;         // pictures: the name of a picture the painter knows

    // Operations the printing screens use.
    void impostaTesto(const QString &testo);  // CR LF, LF or CR separate lines
    QString testo() const;
    void svuotaRighe() { righe.clear(); }
    void aggiungiRiga(const QString &riga) { righe.append(riga); }
    int contaRighe() const { return int(righe.size()); }
    double altezza() const { return area.height(); }
    void impostaAltezza(double unita) { area.setHeight(unita); }
};

enum class TipoBanda {
    TitoloReport,  // once, at the top of the first page
    Dati,          // once, split across pages when it does not fit
    Chiusura       // once, after the data
};

struct Banda
{
    QString nome;
    TipoBanda tipo = TipoBanda::Dati;
    double altezzaBanda = 0;
    QList<Oggetto> oggetti;

    double altezza() const { return altezzaBanda; }
    void impostaAltezza(double unita) { altezzaBanda = unita; }
};

enum class Orientamento { Verticale, Orizzontale };

// The one page kind of a design.
struct Pagina
{
    QSizeF carta{Unita::mm(210), Unita::mm(297)};  // portrait size
    Orientamento orientamento = Orientamento::Verticale;
    QMarginsF margini{Unita::mm(10), Unita::mm(10), Unita::mm(10), Unita::mm(10)};
    QList<Oggetto> oggetti;  // objects lying directly on the (first) page

    void impostaOrientamento(Orientamento o) { orientamento = o; }
    QSizeF cartaOrientata() const;
    QRectF areaStampabile() const;
};

struct Disegno
{
    QString nome;  // the report name, also the document title
    Pagina pagina;
    QList<Banda> bande;
};
