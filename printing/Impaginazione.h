#pragma once
// Layout: a design and its current texts become pages of positioned
// boxes and lines. Pure and deterministic: no fonts are measured, line
// heights come from the design. The painter only draws this model.
#include "printing/Disegno.h"

#include <QDate>

// One printed text line, in its own slot; the painter cuts it at the
// slot's right edge.
struct RigaStampata
{
    QRectF area;
    QString testo;
};

// An object placed on a page, in units from the top-left corner of the
// paper. A text box split across pages gives one element per page.
struct Elemento
{
    TipoOggetto tipo = TipoOggetto::Testo;
    QString nome;
    QRectF area;
    QList<RigaStampata> righe;
    Carattere carattere;
    Qt::Alignment allineamento = Qt::AlignLeft;
    Colore colore = 0;
    Colore sfondo = nessunColore;
    Colore bordo = nessunColore;
    double spessore = 1;
    QString immagine;
};

struct PaginaStampata
{
    QSizeF carta;  // in units, as oriented
    QList<Elemento> elementi;

    const Elemento *trova(const QString &nome) const;  // first element of that name
};

struct Impaginato
{
    QString titolo;
    Orientamento orientamento = Orientamento::Verticale;
    QList<PaginaStampata> pagine;
};

namespace Impaginazione {
// Horizontal inset of text inside a filled box, so that text never
// touches the coloured edge.
inline constexpr double rientroSfondo = 3;

Impaginato impagina(const Disegno &disegno, const QDate &dataStampa);
}
