#pragma once
// The expected bytes of a spreadsheet export, built piece by piece from the
// envelope as documented (independently of the writer under test): cell and
// caption texts are given already as the file must hold them (Windows-1252,
// trimmed, escaped).
#include <QByteArray>
#include <QList>
#include <QPair>

namespace FoglioAtteso {

inline QByteArray file(const QByteArray &foglio, const QList<QPair<QByteArray, int>> &intestazioni,
                       const QList<QList<QByteArray>> &righe)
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
        for (const auto &cella : riga)
            dati += "<td style=\"text-align: left;\">" + cella + "</td>";
        dati += "</tr>";
    }
    pezzi << dati << "</table>" << "</body>" << "</html>";
    return pezzi.join(QByteArray());
}

} // namespace FoglioAtteso
