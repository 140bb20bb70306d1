#pragma once
// How a report is written as PDF: always silently, replacing the file
// without asking, through a temporary file in the same folder.
#include <QString>

struct ImpostazioniPdf
{
    QString file;      // full path of the PDF
    QString titolo;    // document title
    QString soggetto;  // document subject
};
