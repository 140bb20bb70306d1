/*
 * Defines the columns of the patient export and turns one fixed-width patient record into the
 * cells of a preview grid row. colonneGriglia gives the grid's 26 columns, with column 0 holding a
 * running number. intestazioni gives the 25 header cells of the file, which follow grid columns 1
 * to 25 in the same order. celle reads each field with leggi, so every field is decoded and
 * trimmed, and it joins a few fields into one cell. Both tables are function-local statics, built
 * on the first call and returned by reference, so every caller shares the same list.
 */
#include "patients/EsportaPazienti.h"

#include "patients/SchedaPaziente.h"

using P = TSchedaPaziente;
using SchedaPaziente::leggi;

namespace EsportaPazienti {

const QList<ColonnaGriglia> &colonneGriglia()
{
    // The order here must match the cells returned by celle one to one. The third value marks the
    // columns the user may edit in the preview.
    static const QList<ColonnaGriglia> c = {
        {QStringLiteral("N."), 60, false},
        {QStringLiteral("Paziente"), 220, false},
        {QStringLiteral("Data di nascita"), 120, false},
        {QStringLiteral("Comune / Stato estero di nascita"), 220, false},
        {QStringLiteral("Tel. preferenziale"), 150, false},
        {QStringLiteral("Indirizzo di residenza"), 250, false},
        {QStringLiteral("Comune di residenza"), 220, true},
        {QStringLiteral("Professione"), 220, false},
        {QStringLiteral("Tel. casa"), 200, false},
        {QStringLiteral("Tel. ufficio"), 200, false},
        {QStringLiteral("Tel. cellulare"), 200, false},
        {QStringLiteral("Fax"), 200, false},
        {QStringLiteral("E-mail"), 250, false},
        {QStringLiteral("Codice fiscale"), 150, false},
        {QStringLiteral("Partita IVA"), 150, true},
        {QStringLiteral("Tessera sanitaria n."), 250, false},
        {QStringLiteral("ASL"), 220, true},
        {QStringLiteral("Vaccinazioni"), 300, true},
        {QStringLiteral("Patologie"), 300, true},
        {QStringLiteral("Allergie e intolleranze"), 300, true},
        {QStringLiteral("Farmaci assunti"), 300, false},
        {QStringLiteral("Interventi subiti"), 300, true},
        {QStringLiteral("Protesi"), 300, false},
        {QStringLiteral("Handicap psicomotori"), 300, false},
        {QStringLiteral("Questioni in sospeso"), 300, true},
        {QStringLiteral("Note"), 350, true},
    };
    return c;
}

// Every cell is kept as typed (telephone numbers, codice fiscale, partita
// IVA, tessera, names and notes) except the date of birth, a date to compute
// with.
const QList<FoglioCalcolo::Colonna> &intestazioni()
{
    // Only the birth date is declared Valore; every other entry takes the struct's default type.
    // The "N." column of the grid has no header here.
    static const QList<FoglioCalcolo::Colonna> c = {
        {QStringLiteral("Paziente"), 250},
        {QStringLiteral("Data di nascita"), 200, FoglioCalcolo::Tipo::Valore},
        {QStringLiteral("Comune di nascita"), 250},
        {QStringLiteral("Tel. preferenziale"), 250},
        {QStringLiteral("Indirizzo di residenza"), 300},
        {QStringLiteral("Comune di residenza"), 250},
        {QStringLiteral("Professione"), 250},
        {QStringLiteral("Tel. casa"), 250},
        {QStringLiteral("Tel. ufficio"), 250},
        {QStringLiteral("Tel. cellulare"), 250},
        {QStringLiteral("Fax"), 250},
        {QStringLiteral("E-mail"), 250},
        {QStringLiteral("Codice fiscale"), 250},
        {QStringLiteral("Partita IVA"), 250},
        {QStringLiteral("Tessera sanitaria n."), 400},
        {QStringLiteral("ASL"), 250},
        {QStringLiteral("Vaccinazioni"), 400},
        {QStringLiteral("Patologie"), 400},
        {QStringLiteral("Allergie e intolleranze"), 400},
        {QStringLiteral("Farmaci assunti"), 400},
        {QStringLiteral("Interventi subiti"), 400},
        {QStringLiteral("Protesi"), 400},
        {QStringLiteral("Handicap psicomotori"), 400},
        {QStringLiteral("Questioni in sospeso"), 400},
        {QStringLiteral("Note"), 400},
    };
    return c;
}

// riga is 0-based and the shown number is riga + 1, so row 0 shows "1".
QStringList celle(const char *r, int riga)
{
    // A joined cell always contains its separator. Birth town "Roma" with province "RM" gives
    // "Roma RM", and two empty fields give a single blank. Card "123" with an empty group gives
    // "123 - Gruppo: ".
    const auto f = [r](P::Campo c) { return leggi(r, c); };
    return {QString::number(riga + 1),
            f(P::Paziente),
            f(P::DataNasc),
            f(P::ComuneNasc) + QLatin1Char(' ') + f(P::ProvNasc),
            f(P::Recapito),
            f(P::IndirizzoRes),
            f(P::ComuneRes) + QLatin1Char(' ') + f(P::ProvRes),
            f(P::Professione),
            f(P::TelCasa),
            f(P::TelUff),
            f(P::TelCel),
            f(P::Fax),
            f(P::Email),
            f(P::CodFisc),
            f(P::PartitaIva),
            f(P::Tessera) + QStringLiteral(" - Gruppo: ") + f(P::Gruppo),
            f(P::ASL),
            f(P::Vaccinazioni),
            f(P::Patologie),
            f(P::Allergie),
            f(P::Farmaci),
            f(P::Interventi),
            f(P::Protesi),
            f(P::Handicap),
            f(P::Questioni),
            f(P::Note)};
}

} // namespace EsportaPazienti
