#pragma once
// Pictures of the card screens' buttons, arrows and section icons, drawn
// at run time like the rest of the program's pictures.
#include <QPixmap>

namespace FigureScheda {
enum class Figura {
    Nuovo, Duplica, Salva, Allega, Cartella, Trova, Stampa, Pdf, Ricontatta, Esporta, Guida, Esci,
    Primo, Indietro, Avanti, Ultimo, Email, Controllo,
    Persona, Telefono, Documento, Clinica, Appunti
};
QPixmap figura(Figura f, int lato);
}
