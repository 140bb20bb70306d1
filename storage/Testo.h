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
// List order: A-Z compared without regard to case, other characters by
// their code in Windows-1252 (the byte the files hold: "€" 0x80 and "Œ"
// 0x8C come before "à" 0xE0); a character the code page cannot hold comes
// after all of them, by its own code.
int confrontaLista(QStringView a, QStringView b);
// The place of one character in that order: one of its own for every
// character, from 0 to 0xFFFF.
int pesoListaAlto(char16_t c); // for the characters 0x80-0x9F and above 0xFF
inline int pesoLista(char16_t c)
{
    if (c < 0x80)
        return minuscoloAZ(c);
    if (c >= 0xA0 && c <= 0xFF)
        return c;
    return pesoListaAlto(c);
}
bool precedeLista(const QString &a, const QString &b);
// Substring test after A-Z lowering of both texts; an empty key never matches.
bool contieneAZ(QStringView testo, QStringView chiaveMinuscola);
// The key of a search criterion box: its text as typed (blanks kept), A-Z
// lowered. A box holding nothing but blanks is no criterion at all: its key
// is empty, and it neither counts among the filled criteria nor matches.
QString chiaveCriterio(QStringView casella);
}
