#pragma once
// The maker's addresses shown on the information and credits screens.
#include <QString>

namespace Produttore {
inline QString sitoWeb() { return QStringLiteral("https://www.morvanti-software.it"); }
inline QString emailAssistenza() { return QStringLiteral("assistenza@morvanti-software.it"); }
inline QString crediti() { return QStringLiteral("Morvanti 3.0 - Software per studi medici di Morvanti Software"); }
// The support mail link, quoted and not percent-encoded.
QString linkEmail();
}
