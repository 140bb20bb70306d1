/*
 * Patches a finished PDF in memory so that it carries a document subject. aggiungiSoggetto finds
 * the last trailer and its startxref offset, then reads the Info, Root and Size entries. It copies
 * the body of the existing information dictionary, less any earlier /Subject, and appends a new
 * revision of that object. A one-entry cross-reference section and a trailer whose /Prev points at
 * the old section follow it. Any piece it cannot find makes it return the input unchanged.
 */
#include "printing/ProprietaPdf.h"

#include <QRegularExpression>

namespace {

// The value of a "/Key N 0 R" reference, or -1.
int riferimento(const QByteArray &dizionario, const char *chiave)
{
    // Matches an indirect reference such as "/Info 5 0 R", giving 5; only generation 0 is
    // recognised.
    const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+)\\s+0\\s+R").arg(QLatin1String(chiave)));
    const auto m = re.match(QString::fromLatin1(dizionario));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

namespace ProprietaPdf {

QByteArray stringaPdf(const QString &testo)
{
    QByteArray utf16 = "\xFE\xFF";
    // Each UTF-16 code unit is written high byte first after the byte-order mark, and the whole is
    // then hex-encoded between angle brackets.
    for (QChar c : testo) {
        utf16.append(char(c.unicode() >> 8));
        utf16.append(char(c.unicode() & 0xFF));
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

QByteArray aggiungiSoggetto(const QByteArray &pdf, const QString &soggetto)
{
    // The last cross-reference section and the trailer that follows it.
    const qsizetype posStart = pdf.lastIndexOf("startxref");
    const qsizetype posTrailer = pdf.lastIndexOf("trailer", posStart);
    if (posStart < 0 || posTrailer < 0)
        return pdf;
    bool ok = false;
    // The number after startxref is the offset of the previous cross-reference section, which the
    // new trailer needs as /Prev.
    const qint64 xrefPrecedente = pdf.mid(posStart + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok)
        return pdf;
    const QByteArray trailer = pdf.mid(posTrailer, posStart - posTrailer);
    const int info = riferimento(trailer, "Info");
    const int radice = riferimento(trailer, "Root");
    const QRegularExpression reSize(QStringLiteral("/Size\\s+(\\d+)"));
    const auto size = reSize.match(QString::fromLatin1(trailer));
    if (info < 0 || radice < 0 || !size.hasMatch())
        return pdf;

    // The information dictionary as written, with the subject added.
    const QByteArray intestazione = QByteArray::number(info) + " 0 obj";
    qsizetype posObj = -1;
    // The last occurrence that starts a line wins, so later revisions of the object are preferred
    // and matches in the middle of a line are ignored.
    for (qsizetype da = 0; (da = pdf.indexOf(intestazione, da)) >= 0; da += intestazione.size())
        if (da == 0 || pdf.at(da - 1) == '\n' || pdf.at(da - 1) == '\r')
            posObj = da;
    if (posObj < 0)
        return pdf;
    const qsizetype posFine = pdf.indexOf("endobj", posObj);
    const qsizetype posChiusa = posFine < 0 ? -1 : pdf.lastIndexOf(">>", posFine);
    const qsizetype posAperta = pdf.indexOf("<<", posObj);
    if (posChiusa < 0 || posAperta < 0 || posAperta > posChiusa)
        return pdf;
    QByteArray dizionario = pdf.mid(posAperta + 2, posChiusa - posAperta - 2);
    static const QRegularExpression reSoggetto(QStringLiteral("/Subject\\s*(\\([^)]*\\)|<[^>]*>)\\s*"));
    // Removing an old /Subject keeps the new dictionary from holding two such keys.
    dizionario = QString::fromLatin1(dizionario).remove(reSoggetto).toLatin1();

    QByteArray esito = pdf;
    if (!esito.endsWith('\n'))
        esito.append('\n');
    const qsizetype posNuovo = esito.size();
    esito += intestazione + "\n<<" + dizionario + "/Subject " + stringaPdf(soggetto) + "\n>>\nendobj\n";
    const qsizetype posXref = esito.size();
    // The entry offset is padded to ten digits as cross-reference entries require; /Size is copied
    // because the object number already exists.
    esito += "xref\n" + QByteArray::number(info) + " 1\n"
             + QByteArray::number(posNuovo).rightJustified(10, '0') + " 00000 n \n"
             + "trailer\n<<\n/Size " + size.captured(1).toLatin1() + "\n/Info " + QByteArray::number(info)
             + " 0 R\n/Root " + QByteArray::number(radice) + " 0 R\n/Prev " + QByteArray::number(xrefPrecedente)
             + "\n>>\nstartxref\n" + QByteArray::number(posXref) + "\n%%EOF\n";
    return esito;
}

} // namespace ProprietaPdf
