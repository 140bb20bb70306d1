#pragma once
// The one single-byte code page of every file the program reads or writes.
//
// Decoding: the 123 defined bytes of 0x80-0x9F map to their characters; the
// five bytes left undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control
// characters of the same code (U+0081 ...), as Windows itself does, so that
// any file reads and writes back unchanged.
// Encoding: each character maps back to its byte; a character the code page
// cannot represent becomes '?' (0x3F).
#include <QByteArray>
#include <QString>

namespace Cp1252 {
QByteArray codifica(QStringView testo);
QString decodifica(QByteArrayView byte);
// Decodes the bytes into dest, which has room for byte.size() characters.
void decodificaIn(QByteArrayView byte, char16_t *dest);
// Decodes the bytes into a column of exactly `larghezza` characters at dest,
// cut to the width or padded with blanks; returns the end of the column.
char16_t *colonnaIn(char16_t *dest, QByteArrayView byte, int larghezza);
bool rappresentabile(QChar c);
char byteDi(QChar c); // '?' for characters outside the code page
}
