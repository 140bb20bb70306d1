#pragma once
// Document properties the PDF writer cannot set by itself.
#include <QByteArray>
#include <QString>

namespace ProprietaPdf {
// Adds a /Subject entry to the document information of a finished PDF, as
// an incremental update appended to the file (the bytes already written
// are not touched). When the trailer or the information dictionary cannot
// be found the PDF is returned unchanged.
QByteArray aggiungiSoggetto(const QByteArray &pdf, const QString &soggetto);

// A PDF text string: UTF-16BE with its byte-order mark, in hexadecimal.
QByteArray stringaPdf(const QString &testo);
}
