#pragma once
// The picture of the settings button on the main menu: a gear with a small
// shield, on the product's blue.
#include <QPixmap>

namespace FiguraImpostazioni {
QPixmap figura(int lato);
}
