#pragma once
// The expected bytes of a spreadsheet export, built piece by piece from the
// envelope as documented (independently of the writer under test): cell and
// caption texts are given already as the file must hold them (Windows-1252,
// trimmed, escaped). Data cells are text cells, marked so that spreadsheet
// programs keep them as typed, except in the columns listed as values.
#include <QByteArray>
#include <QList>
#include <QPair>

namespace FoglioAtteso {

// One data cell of a column kept as typed, and of a column of values.
inline QByteArray cellaTesto(const QByteArray &testo)
{
    return "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">" + testo + "</td>";
}
inline QByteArray cellaValore(const QByteArray &testo) { return "<td style=\"text-align: left;\">" + testo + "</td>"; }

// The data cells of data row r (from 0) of an export file, whole
// ("<td ...>text</td>").
inline QList<QByteArray> celle(const QByteArray &file, int r)
{
    const qsizetype dati = file.indexOf("</tr>") + 5;
    qsizetype inizio = dati;
    for (int i = 0; i < r; ++i)
        inizio = file.indexOf("</tr>", inizio) + 5;
    const QByteArray riga = file.mid(inizio + 4, file.indexOf("</tr>", inizio) - inizio - 4);
    QList<QByteArray> out;
    for (qsizetype p = 0; p < riga.size();) {
        const qsizetype fine = riga.indexOf("</td>", p) + 5;
        out << riga.mid(p, fine - p);
        p = fine;
    }
    return out;
}

// valori: the header cells (from 0) whose columns hold values.
inline QByteArray file(const QByteArray &foglio, const QList<QPair<QByteArray, int>> &intestazioni,
                       const QList<QList<QByteArray>> &righe, const QList<int> &valori = {})
{
    QList<QByteArray> pezzi = {
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
        "xmlns=\"http://www.w3.org/TR/REC-html40\">",
        "<head>",
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
        "<!--[if gte mso 9]><xml>",
        "<x:ExcelWorkbook>",
        "<x:ExcelWorksheets>",
        "<x:ExcelWorksheet>",
        "<x:Name>" + foglio + "</x:Name>",
        "<x:WorksheetOptions>",
        "<x:Selected/>",
        "<x:Panes>",
        "<x:Pane>",
        "<x:Number>1</x:Number>",
        "<x:ActiveRow>3</x:ActiveRow>",
        "</x:Pane>",
        "</x:Panes>",
        "<x:ProtectContents>False</x:ProtectContents>",
        "<x:ProtectObjects>False</x:ProtectObjects>",
        "<x:ProtectScenarios>False</x:ProtectScenarios>",
        "</x:WorksheetOptions>",
        "</x:ExcelWorksheet>",
        "</x:ExcelWorksheets>",
        "</x:ExcelWorkbook>",
        "</xml><![endif]-->",
        "</head>",
        "<body>",
        "<table x:str>",
        "<tr>"};
    QByteArray testa;
    for (const auto &[titolo, larghezza] : intestazioni)
        testa += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(larghezza) + ">"
                 + titolo + "</td>";
    pezzi << testa << "</tr>";
    QByteArray dati;
    for (const auto &riga : righe) {
        dati += "<tr>";
        for (qsizetype c = 0; c < riga.size(); ++c)
            dati += valori.contains(int(c)) ? cellaValore(riga[c]) : cellaTesto(riga[c]);
        dati += "</tr>";
    }
    pezzi << dati << "</table>" << "</body>" << "</html>";
    return pezzi.join(QByteArray());
}

} // namespace FoglioAtteso
