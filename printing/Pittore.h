#pragma once
// Draws prepared pages. The painter's device has its origin at the top-left
// corner of the paper (a full-page printer, or a PDF writer without
// margins); lengths are converted from report units with the device's
// resolution, fonts are given in points.
#include "printing/Impaginazione.h"

#include <QFont>
#include <QString>

#include <functional>

class QFontMetricsF;
class QPainter;

namespace Pittore {
void dipingi(QPainter &pittore, const PaginaStampata &pagina);

// The font of a design; list fonts ask for a fixed pitch, so columns line
// up whatever font is found for the name.
QFont font(const Carattere &carattere);

// The longest start of the line that fits in the width: lines are cut at
// the right edge of their box, never wrapped, and never end with a
// character cut in half.
QString taglia(const QFontMetricsF &metriche, const QString &riga, double larghezza);

// Pictures that a screen draws itself (a chart): a picture object of that
// name is drawn by the function, into the object's area in device pixels.
// An empty function removes the name.
using DisegnoImmagine = std::function<void(QPainter &, const QRectF &)>;
void registraImmagine(const QString &nome, DisegnoImmagine disegno);
}
