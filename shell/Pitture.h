#pragma once
// The program's own pictures, drawn at run time: icons, tile pictures,
// banners. Nothing is loaded from files.
#include <QPixmap>
#include <QString>

#include <QFont>

namespace Pitture {
enum class Icona { Info, Guida, Esci, Copyright, Email, Web, Pdf, Lucchetto, Prodotto, Gomma };
QPixmap icona(Icona tipo, int lato);
// The four application tiles: 1 patients, 2 analyses, 3 summary, 4 reports.
QPixmap riquadro(int applicazione, QSize dimensione);
// A banner with a title on the product's blue gradient.
// Title and subtitle shrink as needed to fit the banner's width whole.
QPixmap banner(const QString &titolo, const QString &sottotitolo, QSize dimensione);
// The font at the largest pixel size, from its own down to minimo, at
// which the text fits in larghezza.
QFont adatta(QFont carattere, const QString &testo, int larghezza, int minimo = 8);
// The padlock with the login instructions.
QPixmap logoAccesso(QSize dimensione);
}
