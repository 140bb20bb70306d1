#pragma once
// The layout of the trend chart: plot area, axes with their labels, the
// reference band and the position of every point, computed for any
// rectangle. The screen and the printed page draw this same model, so
// what prints is what was seen.
#include "analyses/ModelloAndamento.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <functional>

namespace GraficoAndamento {

struct Tacca
{
    double posizione = 0;  // x for the time axis, y for the value axis
    QString testo;
    bool estremo = false;  // first/last date, minimum/maximum value
};

struct Punto
{
    QPointF centro;
    bool rosso = false;
    ValoriEsame::Segno segno = ValoriEsame::Segno::Esatto;  // "<" / ">" values sit at their limit
};

struct Layout
{
    QRectF area;
    QRectF piano;              // the plotting rectangle inside the axes
    bool banda = false;
    QRectF rettangoloBanda;    // clipped to the plot; open sides reach its edge
    bool bandaApertaSopra = false, bandaApertaSotto = false;
    QList<Punto> punti;        // same order as Andamento::punti
    QList<Tacca> taccheX, taccheY;
    QString titoloY;           // "Risultato (mg/dL)"
    QString titoloX;           // "Data prelievo"
    double yMin = 0, yMax = 1; // value range of the plot
    qint64 giornoMin = 0, giornoMax = 1;  // Julian days of the plot's edges
    double altezzaTesto = 12;
};

using Misuratore = std::function<double(const QString &)>;

// altezzaTesto is the line height of the labels; larghezza measures one label.
Layout disponi(const ModelloAndamento::Andamento &andamento, const QRectF &area, double altezzaTesto,
               const Misuratore &larghezza);

// The point nearest to p within the radius, or -1.
int piuVicino(const Layout &layout, const QPointF &p, double raggio);

} // namespace GraficoAndamento
