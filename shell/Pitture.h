#pragma once
// The program's own pictures, drawn at run time: icons, tile pictures,
// banners. Nothing is loaded from files.
#include <QPixmap>
#include <QString>

namespace Pitture {
enum class Icona { Info, Guida, Esci, Copyright, Email, Web, Pdf, Lucchetto, Prodotto, Gomma };
QPixmap icona(Icona tipo, int lato);
// The four application tiles: 1 patients, 2 analyses, 3 summary, 4 reports.
QPixmap riquadro(int applicazione, QSize dimensione);
// A banner with a title on the product's blue gradient.
QPixmap banner(const QString &titolo, const QString &sottotitolo, QSize dimensione);
// The padlock with the login instructions.
QPixmap logoAccesso(QSize dimensione);
}
