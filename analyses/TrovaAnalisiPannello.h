#pragma once
// The results panel shared by the analysis search and the alarming results:
// the find box, the list of result lines, the double-click hint, print and
// close.
#include <QString>

class ListaFissa;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace TrovaAnalisiPannello {

struct Pannello {
    QWidget *pannello = nullptr;   // panContainer
    QLineEdit *txtTrova = nullptr;
    QPushButton *btnTrova = nullptr;
    ListaFissa *lstRecords = nullptr;
    QLabel *lblTrovate = nullptr;  // only with the counter
    QPushButton *btnStampa = nullptr;
    QPushButton *btnChiudi = nullptr;
};

// Builds the panel inside padre; Enter in the find box moves to btnTrova.
Pannello crea(QWidget *padre, bool conContatore);

// The analysis archive open on the card (its lblFile) and the card's
// patient name, trimmed.
QString archivio();
QString paziente();

// The common look of the two screens and their panels.
void stile(QWidget *finestra);

} // namespace TrovaAnalisiPannello
