/*
 * Turns one report's field values into an RTF document and writes it to a fixed file in the
 * program folder. valore escapes a single field into RTF bytes in code page 1252, documento lays
 * out the whole page from those escaped pieces in a fixed order, and scrivi chains percorso,
 * documento and FileSicuro::scriviTutto, returning that call's success as a bool. The three texts
 * hold the confirmation questions and the error message that go with creating and opening the
 * file.
 */
#include "reports/RtfReferto.h"

#include "storage/CartellaProgramma.h"
#include "storage/Cp1252.h"
#include "storage/FileSicuro.h"
#include "storage/Testo.h"

namespace RtfReferto {

const QString testoDomandaCrea = QStringLiteral(
    "Questa procedura esporterà il presente referto in un documento in formato RTF.\r\n\r\n"
    "Si conferma la creazione del file?");
const QString testoDomandaApri =
    QStringLiteral("Il file del referto è stato creato con successo.\r\n\r\nSi vuole aprire il documento?");
const QString testoErrore = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il documento non sia già aperto.");

// Always the same file name in the program folder, so each export replaces the previous one.
QString percorso() { return CartellaProgramma::file(QStringLiteral("Referto_Medico.rtf")); }

QByteArray valore(QStringView testo)
{
    const QString t = Testo::trim(testo);
    QByteArray r;
    r.reserve(t.size() + 16);
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        switch (c.unicode()) {
        // Backslash and braces are RTF's own syntax and must be escaped, or they would open groups
        // or commands.
        case '\\':
        case '{':
        case '}':
            r += '\\';
            r += char(c.unicode());
            break;
        case '\r':
            // A CR LF pair is skipped as one unit, giving a single \par rather than two; a lone CR
            // also becomes \par.
            if (i + 1 < t.size() && t[i + 1] == QLatin1Char('\n'))
                ++i;
            [[fallthrough]];
        case '\n':
        case 0x2028: // line and paragraph separators of pasted text
        case 0x2029:
            r += "\\par ";
            break;
        default:
            if (Cp1252::rappresentabile(c))
                r += Cp1252::byteDi(c);
            else
                // A signed 16-bit code, then the one-character fallback.
                r += "\\u" + QByteArray::number(int(qint16(c.unicode()))) + '?';
            break;
        }
    }
    return r;
}

// Builds the whole page in reading order: header, report number and times, the patient paragraph,
// the six sections, then place, date and signature. Font sizes in \fs are half-points, so \fs40 is
// 20 pt and \fs24 is 12 pt.
QByteArray documento(const Valori &v)
{
    using R = TSchedaReferto;
    auto V = [&](R::Campo c) { return valore(v[c]); };
    const QByteArray riga62 = QByteArray(62, '_');
    // A separator line of 62 underscores at 14 pt, after which the size returns to 12 pt for the
    // text that follows.
    const QByteArray regola = "\\par \\pard\\nowidctlpar\\fs28 " + riga62 + "\\fs24";
    const QByteArray giustifica = "\\par \\pard\\nowidctlpar\\qj";
    QByteArray d;
    d += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}"
         "{\\f1\\fnil Verdana;}}";
    d += "{\\colortbl ;\\red0\\green0\\blue0;}";
    // A4 paper: without it word processors take the RTF default, US Letter.
    d += "\\viewkind4\\uc1\\paperw11906\\paperh16838\\pard\\nowidctlpar\\qc\\b\\f0\\fs40 " + V(R::StudioMedico);
    d += "\\par \\fs28 " + V(R::IntRigo02);
    d += "\\par " + V(R::IntRigo03);
    d += "\\par \\fs24 " + V(R::IntRigo04);
    d += "\\par \\pard\\nowidctlpar\\b0\\fs28 " + riga62 + "\\fs24";
    d += "\\par \\pard\\nowidctlpar\\qc\\fs28";
    d += "\\par \\pard\\nowidctlpar\\qj\\fs24 REFERTO N. \\b " + V(R::NumFatt)
         + "     -     \\b0 DATA EMISSIONE: \\b " + V(R::Data);
    d += "\\par \\b0";
    d += "\\par Ora inizio: \\b " + V(R::OraInizio) + "     -     \\b0 Ora fine: \\b " + V(R::OraFine) + "\\b0";
    d += regola;
    d += giustifica;
    d += "\\par In data odierna, il Paziente \\b " + V(R::Paziente) + "\\b0 , sesso: \\b " + V(R::Sesso)
         + "\\b0 , data di nascita: \\b " + V(R::DataNasc) + "\\b0 , codice fiscale: \\b " + V(R::CodFisc)
         + "\\b0 , recapito preferenziale. \\b " + V(R::Recapito) + "\\b0 , tessera sanitaria n. \\b "
         + V(R::Tessera) + "\\b0 , ASL di provenienza: \\b " + V(R::Asl)
         + "\\b0 , \\'e8 stato sottoposto ai seguenti esami medici: \\b " + V(R::Tipologia)
         + "\\b0 , come da richiesta n. \\b " + V(R::EstremiRic)
         + "\\b0  rilasciata dal medico richiedente \\b Dott.\\b0  \\b " + V(R::MedicoRic) + "\\b0 .";
    d += "\\par";
    d += "\\par Sulla base dei risultati degli stessi esami, si referta quanto segue:";
    d += regola;
    d += giustifica;
    const struct {
        const char *titolo;
        R::Campo campo;
    } sezioni[] = {{"1. SINTOMI RISCONTRATI", R::Sintomi},     {"2. REFERTO MEDICO", R::Referto},
                   {"3. ESAMI RICHIESTI", R::Esami},            {"4. INTERVENTI CONSIGLIATI", R::Interventi},
                   {"5. FARMACI PRESCRITTI", R::Farmaci},       {"6. CONCLUSIONI DIAGNOSTICHE", R::Diagnosi}};
    // Each section is a bold title, its text on the next paragraph, then an empty paragraph; an
    // empty field still gives the title.
    for (const auto &s : sezioni) {
        d += QByteArray("\\par \\b ") + s.titolo;
        d += "\\par \\b0 " + V(s.campo);
        d += "\\par";
    }
    d += regola;
    // From here on the paragraphs keep with the next one (\\keepn), so that
    // place, date and the signature block are never split across two pages.
    d += "\\par \\pard\\nowidctlpar\\keepn\\qj";
    d += "\\par \\b " + V(R::Luogo) + "\\b0 , \\b " + V(R::Data) + "\\b0 .";
    d += "\\par";
    d += "\\par \\pard\\nowidctlpar\\keepn\\qr\\b IL MEDICO REFERTATORE";
    d += "\\par";
    d += "\\par " + QByteArray(27, '_');
    d += "\\par (\\i Dott. " + V(R::MedicoRef) + "\\i0 )";
    // The final empty paragraph takes colour 1 and font 1 from the two tables in the header, and
    // the brace closes the group opened by \rtf1.
    d += "\\par \\cf1\\f1";
    d += "\\par }";
    return d;
}

// True only if FileSicuro::scriviTutto reports that the whole document was written to percorso().
bool scrivi(const Valori &v) { return FileSicuro::scriviTutto(percorso(), documento(v)); }

} // namespace RtfReferto
