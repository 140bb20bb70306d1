#pragma once
// Text rules shared by every screen: blanks are the characters of code 32
// or less; case folding touches only the letters A-Z and a-z.
#include <QString>

namespace Testo {
QString trim(QStringView s);          // removes characters <= 32 at both ends
QStringView trimVista(QStringView s); // the same, as a view into s
QString maiuscoloAZ(QStringView s);    // a-z -> A-Z, nothing else
QString minuscoloAZ(QStringView s);    // A-Z -> a-z, nothing else
bool vuotoTrim(QStringView s);         // empty once trimmed
inline char16_t minuscoloAZ(char16_t c) { return (c >= 'A' && c <= 'Z') ? char16_t(c + 32) : c; }
// List order: A-Z compared without regard to case, other characters by code.
int confrontaLista(QStringView a, QStringView b);
bool precedeLista(const QString &a, const QString &b);
// Substring test after A-Z lowering of both texts; an empty key never matches.
bool contieneAZ(QStringView testo, QStringView chiaveMinuscola);
}
