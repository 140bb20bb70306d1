/*
 * Builds the spreadsheet export as bytes: a fixed head holding the sheet name, a bold header row,
 * one row per data row and a fixed tail. Every text is escaped and encoded to Windows-1252 through
 * accodaEscape(). produci() builds the rows in chunks of about 64 KiB and hands each chunk to a
 * sink. componi() collects the chunks in memory. scrivi() writes them into a FileSicuro, and any
 * failure drops the temporary file.
 */
#include "storage/FoglioCalcolo.h"

#include "storage/Cp1252.h"
#include "storage/FileSicuro.h"
#include "storage/Testo.h"

#include <QAbstractItemModel>

namespace {

const char *const testaFissa1 =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>"
    "<x:Name>";

const char *const testaFissa2 =
    "</x:Name>"
    "<x:WorksheetOptions>"
    "<x:Selected/>"
    "<x:Panes>"
    "<x:Pane>"
    "<x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane>"
    "</x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions>"
    "</x:ExcelWorksheet>"
    "</x:ExcelWorksheets>"
    "</x:ExcelWorkbook>"
    "</xml><![endif]-->"
    "</head>"
    "<body>"
    "<table x:str>"
    "<tr>";

const char *const cellaIntestazione = "<td style=\"text-align: left; font-weight: bold;\" width=";
const char *const cellaValore = "<td style=\"text-align: left;\">";
const char *const cellaTesto = "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";

// Appends the text escaped and encoded, without trimming.
void accodaEscape(QByteArray &out, QStringView testo)
{
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        switch (c.unicode()) {
        case '&': out += "&amp;"; continue;
        case '<': out += "&lt;"; continue;
        case '>': out += "&gt;"; continue;
        case '"': out += "&quot;"; continue;
        default: break;
        }
        // The four escaped characters are handled first; every other character the code page holds
        // goes in as its single byte.
        if (Cp1252::rappresentabile(c)) {
            out += Cp1252::byteDi(c);
            continue;
        }
        char32_t codice = c.unicode();
        // A surrogate pair becomes one numeric reference: U+1F600 is written "&#128512;". A lone
        // surrogate is written with its own code.
        if (c.isHighSurrogate() && i + 1 < testo.size() && testo[i + 1].isLowSurrogate()) {
            codice = QChar::surrogateToUcs4(c, testo[i + 1]);
            ++i;
        }
        out += "&#" + QByteArray::number(static_cast<quint32>(codice)) + ';';
    }
}

void accodaCella(QByteArray &out, FoglioCalcolo::Tipo tipo, QStringView testo)
{
    out += tipo == FoglioCalcolo::Tipo::Valore ? cellaValore : cellaTesto;
    accodaEscape(out, Testo::trim(testo));
    out += "</td>";
}

FoglioCalcolo::Cella dalModello(const QAbstractItemModel &griglia, int primaColonna)
{
    // Captures the model by reference, so the model must outlive the returned Cella; both callers
    // use it within the same call.
    return [&griglia, primaColonna](int r, int c) {
        const int colonna = primaColonna + c;
        // Columns past the model's last one give empty cells.
        if (colonna >= griglia.columnCount())
            return QString();
        return griglia.data(griglia.index(r, colonna), Qt::DisplayRole).toString();
    };
}

// Builds the file piece by piece and hands each chunk to the sink.
template <typename Scarico>
bool produci(const QString &foglio, const QList<FoglioCalcolo::Colonna> &colonne, int righe,
             const FoglioCalcolo::Cella &cella, Scarico scarico)
{
    QByteArray blocco = FoglioCalcolo::testa(foglio, colonne);
    blocco.reserve(1 << 16);
    for (int r = 0; r < righe; ++r) {
        blocco += "<tr>";
        for (int c = 0; c < colonne.size(); ++c)
            accodaCella(blocco, colonne[c].tipo, cella(r, c));
        blocco += "</tr>";
        // A chunk goes out once it passes 61,440 bytes, which keeps it inside the 64 KiB reserved
        // above. A failing sink stops the build.
        if (blocco.size() >= (1 << 16) - 4096) {
            if (!scarico(blocco))
                return false;
            blocco.clear();
        }
    }
    // The tail always ends the last chunk, so the sink is called at least once, even with no rows.
    blocco += FoglioCalcolo::coda();
    return scarico(blocco);
}

} // namespace

namespace FoglioCalcolo {

QString testoCella(QStringView testo)
{
    QByteArray b;
    // Encoded and then decoded back, so the returned text shows the numeric references and the
    // entities that the file holds.
    accodaEscape(b, Testo::trim(testo));
    return Cp1252::decodifica(b);
}

QByteArray testa(const QString &foglio, const QList<Colonna> &colonne)
{
    QByteArray out(testaFissa1);
    accodaEscape(out, foglio);
    out += testaFissa2;
    for (const Colonna &c : colonne) {
        out += cellaIntestazione;
        out += QByteArray::number(c.larghezza);
        out += '>';
        accodaEscape(out, c.titolo);
        out += "</td>";
    }
    out += "</tr>";
    return out;
}

QByteArray riga(const QList<Colonna> &colonne, const QStringList &celle)
{
    QByteArray out("<tr>");
    // A missing cell is written empty; cells beyond the columns are ignored.
    for (qsizetype c = 0; c < colonne.size(); ++c)
        accodaCella(out, colonne[c].tipo, celle.value(c));
    out += "</tr>";
    return out;
}

QByteArray coda() { return QByteArrayLiteral("</table></body></html>"); }

QByteArray componi(const QString &foglio, const QList<Colonna> &colonne, int righe, const Cella &cella)
{
    QByteArray tutto;
    // This sink never fails, so the result of produci() is not needed here.
    produci(foglio, colonne, righe, cella, [&tutto](const QByteArray &b) {
        tutto += b;
        return true;
    });
    return tutto;
}

QByteArray componi(const QString &foglio, const QList<Colonna> &colonne, const QAbstractItemModel &griglia,
                   int primaColonna)
{
    return componi(foglio, colonne, griglia.rowCount(), dalModello(griglia, primaColonna));
}

bool scrivi(const QString &percorso, const QString &foglio, const QList<Colonna> &colonne, int righe,
            const Cella &cella)
{
    FileSicuro file(percorso);
    if (!file.apri())
        return false;
    const bool ok = produci(foglio, colonne, righe, cella,
                            [&file](const QByteArray &b) { return file.scrivi(b); });
    // A failed write removes the temporary file; the previous export stays as it was.
    if (!ok) {
        file.annulla();
        return false;
    }
    return file.conferma();
}

bool scrivi(const QString &percorso, const QString &foglio, const QList<Colonna> &colonne,
            const QAbstractItemModel &griglia, int primaColonna)
{
    return scrivi(percorso, foglio, colonne, griglia.rowCount(), dalModello(griglia, primaColonna));
}

} // namespace FoglioCalcolo
