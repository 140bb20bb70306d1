#pragma once
// The criteria panel of the search screens: the magnifier and the three
// lines of instructions, one captioned box per criterion, the hidden count,
// the wait line and the "Chiudi" and "Cerca" buttons.
#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

struct PannelloCriteri {
    QWidget *pannello;         // panAvvio
    QList<QLineEdit *> caselle; // in Enter and tab order
    QLabel *lblRigo04, *lblRigo05, *lblRigo06;
    QLabel *lblConta, *lblAttendere;
    QPushButton *btnAnnulla, *btnCerca;

    // nomi and didascalie hold one entry per criterion: the box's name and
    // its caption. A box is spoken by its caption without the final colon.
    static PannelloCriteri crea(QWidget *padre, const QList<const char *> &nomi, const QList<QString> &didascalie);
};
