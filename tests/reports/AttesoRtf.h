/*
 * Builds the exact bytes the report writer is expected to produce, so tests can compare the two
 * byte for byte. It works from a fixed list of 46 rows joined with nothing between them. Control
 * values from the map are spliced in at fixed places. Rows 12 and 13 are shared byte arrays reused
 * at several points. A name absent from the map adds nothing, so the surrounding RTF keywords
 * still appear.
 */
#pragma once
// The report document as the 46 rows of its template, written out here on
// their own so that the writer is compared with an independent copy.
#include <QByteArray>
#include <QList>
#include <map>

namespace AttesoRtf {

// v: the value of each control by name ("txtStudioMedico" ...), already in
// the form expected inside the document (trimmed, escaped, encoded).
inline QByteArray documento(const std::map<QByteArray, QByteArray> &v)
{
    // Looks a name up without changing the map: count then at, so a missing key gives an empty
    // array instead of inserting one.
    auto V = [&](const char *n) { return v.count(n) ? v.at(n) : QByteArray(); };
    // Rule line made of 62 underscores, used for the separator rows 7, 12, 17 and 37.
    const QByteArray u62(62, '_');
    QList<QByteArray> r;
    r << "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f1\\fnil Verdana;}}"; // 1
    r << "{\\colortbl ;\\red0\\green0\\blue0;}";                                                  // 2
    // RTF page sizes are in twips, so 11906 by 16838 is A4 (about 56.7 twips per millimetre × 210
    // and × 297). \fs counts half-points, so \fs40 is 20 pt.
    r << "\\viewkind4\\uc1\\paperw11906\\paperh16838\\pard\\nowidctlpar\\qc\\b\\f0\\fs40 " + V("txtStudioMedico");          // 3
    r << "\\par \\fs28 " + V("txtIntRigo02");                                                      // 4
    r << "\\par " + V("txtIntRigo03");                                                             // 5
    r << "\\par \\fs24 " + V("txtIntRigo04");                                                      // 6
    r << "\\par \\pard\\nowidctlpar\\b0\\fs28 " + u62 + "\\fs24";                                   // 7
    r << "\\par \\pard\\nowidctlpar\\qc\\fs28";                                                    // 8
    // Both values are set in bold, and the literal run of blanks and dash between them is part of
    // the expected bytes.
    r << "\\par \\pard\\nowidctlpar\\qj\\fs24 REFERTO N. \\b " + V("txtNumFatt") + "     -     \\b0 DATA EMISSIONE: \\b "
             + V("txtData");                                                                     // 9
    r << "\\par \\b0";                                                                             // 10
    r << "\\par Ora inizio: \\b " + V("txtOraInizio") + "     -     \\b0 Ora fine: \\b " + V("txtOraFine") + "\\b0"; // 11
    // Rows 12 and 13 come back verbatim at rows 17 and 18, and row 12 again at row 37, so they are
    // built once.
    const QByteArray r12 = "\\par \\pard\\nowidctlpar\\fs28 " + u62 + "\\fs24";
    const QByteArray r13 = "\\par \\pard\\nowidctlpar\\qj";
    r << r12 << r13;                                                                               // 12, 13
    r << "\\par In data odierna, il Paziente \\b " + V("txtPaziente") + "\\b0 , sesso: \\b " + V("txtSesso")
             + "\\b0 , data di nascita: \\b " + V("txtDataNasc") + "\\b0 , codice" + " fiscale: \\b " + V("txtCodFisc")
             + "\\b0 , recapito preferenziale. \\b " + V("txtRecapito") + "\\b0 , tessera sanitaria n. \\b "
             + V("txtTessera") + "\\b0 , ASL di" + " provenienza: \\b " + V("txtAsl")
             + "\\b0 , \\'e8 stato sottoposto ai seguenti esami medici: \\b " + V("txtTipologia")
             + "\\b0 , come da richiesta" + " n. \\b " + V("txtEstremiRic")
             + "\\b0  rilasciata dal medico richiedente \\b Dott.\\b0  \\b " + V("txtMedicoRic") + "\\b0 ."; // 14
    r << "\\par";                                                                                  // 15
    r << "\\par Sulla base dei risultati degli stessi esami, si referta quanto segue:";            // 16
    r << r12 << r13;                                                                               // 17, 18
    // Each numbered section takes three rows: a bold heading, the value with bold turned off, and
    // an empty paragraph.
    r << "\\par \\b 1. SINTOMI RISCONTRATI" << "\\par \\b0 " + V("txtSintomi") << "\\par";         // 19-21
    r << "\\par \\b 2. REFERTO MEDICO" << "\\par \\b0 " + V("txtReferto") << "\\par";              // 22-24
    r << "\\par \\b 3. ESAMI RICHIESTI" << "\\par \\b0 " + V("txtEsami") << "\\par";               // 25-27
    r << "\\par \\b 4. INTERVENTI CONSIGLIATI" << "\\par \\b0 " + V("txtInterventi") << "\\par";   // 28-30
    r << "\\par \\b 5. FARMACI PRESCRITTI" << "\\par \\b0 " + V("txtFarmaci") << "\\par";          // 31-33
    r << "\\par \\b 6. CONCLUSIONI DIAGNOSTICHE" << "\\par \\b0 " + V("txtDiagnosi") << "\\par";   // 34-36
    // Unlike row 13, row 38 adds \keepn, which keeps these paragraphs with the signature block
    // that follows.
    r << r12 << "\\par \\pard\\nowidctlpar\\keepn\\qj"; // 37, 38 (kept with the signature)
    r << "\\par \\b " + V("txtLuogo") + "\\b0 , \\b " + V("txtData") + "\\b0 .";                  // 39
    r << "\\par";                                                                                  // 40
    r << "\\par \\pard\\nowidctlpar\\keepn\\qr\\b IL MEDICO REFERTATORE";                         // 41
    r << "\\par";                                                                                  // 42
    // Signature rule of 27 underscores, shorter than the 62-character separators.
    r << "\\par " + QByteArray(27, '_');                                                           // 43
    r << "\\par (\\i Dott. " + V("txtMedicoRef") + "\\i0 )";                                       // 44
    r << "\\par \\cf1\\f1";                                                                        // 45
    r << "\\par }";                                                                                // 46
    // Only checked in debug builds; in release a wrong row count shows up only as a byte mismatch
    // in the comparison.
    Q_ASSERT(r.size() == 46);
    // Joined with no separator, so each row's own leading \par is what starts a new paragraph.
    return r.join();
}

} // namespace AttesoRtf
