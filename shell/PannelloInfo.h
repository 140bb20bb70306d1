#pragma once
// The status band panInfo: the pointer over a button writes the button's
// description; over the background it empties the band.
#include <QString>

class QLabel;
class QWidget;

namespace PannelloInfo {
QLabel *crea(QWidget *padre, const QString &iniziale = {});
void suggerimento(QWidget *controllo, QLabel *panInfo, const QString &testo);
void sfondo(QWidget *sfondo, QLabel *panInfo);
}
