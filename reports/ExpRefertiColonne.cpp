/*
 * Defines the export columns once and derives from the same table the grid captions, the file
 * headers, the fields to read and each grid row, so all of them stay aligned by column index.
 */
#include "reports/ExpRefertiColonne.h"

#include "reports/ElencoReferti.h"
#include "reports/SchedaReferto.h"
#include "storage/Testo.h"

namespace ExpRefertiColonne {

using R = TSchedaReferto;
constexpr FoglioCalcolo::Tipo Valore = FoglioCalcolo::Tipo::Valore;

// Each entry holds the caption, screen width, field, editable flag, file width and, for dates,
// times and the amount, the value type. Column 0 is the running number: its field and file width
// are not read, since the loops below start at column 1.
const std::array<Colonna, NumeroColonne> colonne = {{
    {u"N.", 60, R::NumeroCampi, false, 0},
    {u"Referto n.", 180, R::NumFatt, true, 200},
    {u"Data emissione", 150, R::Data, false, 180, Valore},
    {u"Luogo", 250, R::Luogo, true, 250},
    {u"Ora inizio", 150, R::OraInizio, false, 180, Valore},
    {u"Ora fine", 150, R::OraFine, true, 180, Valore},
    {u"Estremi richiesta", 250, R::EstremiRic, false, 250},
    {u"Medico richiedente", 250, R::MedicoRic, false, 250},
    {u"Tipologia prestazione", 250, R::Tipologia, true, 250},
    {u"Cognome e nome Paziente", 250, R::Paziente, true, 250},
    {u"Sesso", 80, R::Sesso, true, 100},
    {u"Data di nascita", 180, R::DataNasc, true, 180, Valore},
    {u"Codice fiscale", 180, R::CodFisc, true, 200},
    {u"Recapito preferenziale", 250, R::Recapito, true, 250},
    {u"Tessera sanitaria n.", 200, R::Tessera, true, 250},
    {u"ASL di provenienza", 250, R::Asl, true, 250},
    {u"Importo in euro", 200, R::Importo, true, 200, Valore},
    {u"Modalit\u00E0 di pagamento", 250, R::Pagamento, true, 250},
    {u"Medico refertatore", 250, R::MedicoRef, true, 250},
    {u"Emergenza", 100, R::Emergenza, true, 100},
}};

const QString nomeFile = QStringLiteral("Referti.xls");
const QString nomeFoglio = QStringLiteral("Riepilogo Referti");

QList<FoglioCalcolo::Colonna> intestazioni()
{
    QList<FoglioCalcolo::Colonna> r;
    // Starting at 1 skips the running number, giving the 19 header cells.
    for (int c = 1; c < NumeroColonne; ++c)
        r.append({QString::fromUtf16(colonne[c].titolo), colonne[c].larghezzaFile, colonne[c].tipo});
    return r;
}

std::vector<TSchedaReferto::Campo> campi()
{
    std::vector<TSchedaReferto::Campo> r;
    // Same order as the headers, so field c sits under header c.
    for (int c = 1; c < NumeroColonne; ++c)
        r.push_back(colonne[c].campo);
    return r;
}

QStringList riga(const char *record, int r)
{
    QStringList celle;
    celle.reserve(NumeroColonne);
    // The first cell is the 1-based row number: row 0 shows "1".
    celle << QString::number(r + 1);
    for (int c = 1; c < NumeroColonne; ++c)
        celle << Testo::trim(SchedaReferto::leggi(record, colonne[c].campo));
    return celle;
}

} // namespace ExpRefertiColonne
