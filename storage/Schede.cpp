/*
 * Defines the field lists of the three record types, each field a name and a length, and a
 * Tracciato built from each list. The static_asserts tie the size of each array to that class's
 * NumeroCampi, so a field added in one place only fails to compile. Each tracciato() builds its
 * Tracciato on the first call and returns that same object afterwards.
 */
#include "storage/Schede.h"

namespace {
// The entries reach Tracciato in this order, together with the lengths shown.
constexpr DefCampo campiPaziente[] = {
    {"Paziente", 50}, {"DataNasc", 30}, {"ComuneNasc", 50}, {"ProvNasc", 2},
    {"Sesso", 1}, {"Recapito", 50}, {"IndirizzoRes", 50}, {"ProvRes", 2},
    {"ComuneRes", 50}, {"CapRes", 5}, {"Professione", 50}, {"ASL", 50},
    {"TelCasa", 30}, {"TelUff", 30}, {"TelCel", 30}, {"Fax", 30},
    {"Email", 50}, {"CodFisc", 16}, {"Tessera", 50}, {"Gruppo", 10},
    {"PartitaIva", 11}, {"Vaccinazioni", 250}, {"Patologie", 250}, {"Allergie", 250},
    {"Farmaci", 250}, {"Interventi", 250}, {"Protesi", 250}, {"Handicap", 250},
    {"Questioni", 250}, {"Note", 250}, {"Ricontatta", 2}, {"File01", 250},
    {"File02", 250}, {"File03", 250}, {"Desc01", 250}, {"Desc02", 250},
    {"Desc03", 250}};

constexpr DefCampo campiReferto[] = {
    {"StudioMedico", 250}, {"IntRigo02", 250}, {"IntRigo03", 250}, {"IntRigo04", 250},
    {"NumFatt", 30}, {"Data", 10}, {"Luogo", 50}, {"OraInizio", 5},
    {"OraFine", 5}, {"EstremiRic", 120}, {"MedicoRic", 50}, {"Tipologia", 120},
    {"Importo", 15}, {"Paziente", 50}, {"Sesso", 1}, {"DataNasc", 10},
    {"CodFisc", 16}, {"Recapito", 30}, {"Tessera", 50}, {"Asl", 30},
    {"Pagamento", 120}, {"MedicoRef", 50}, {"Sintomi", 4000}, {"Referto", 4000},
    {"Esami", 4000}, {"Interventi", 4000}, {"Farmaci", 4000}, {"Diagnosi", 4000},
    {"Emergenza", 2}, {"File01", 250}, {"File02", 250}, {"File03", 250},
    {"Desc01", 250}, {"Desc02", 250}, {"Desc03", 250}};

constexpr DefCampo campiAnalisi[] = {
    {"Paziente", 50}, {"CodFisc", 16}, {"NumRef", 20}, {"DataRef", 10},
    {"Data", 10}, {"Esame", 120}, {"Risultato", 50}, {"UM", 50},
    {"Rife", 50}, {"Esito", 50}, {"Commento", 250}, {"Firmatario", 50},
    {"Note", 250}, {"Allarme", 2}, {"File01", 250}, {"File02", 250},
    {"File03", 250}, {"Desc01", 250}, {"Desc02", 250}, {"Desc03", 250}};

static_assert(std::size(campiPaziente) == TSchedaPaziente::NumeroCampi);
static_assert(std::size(campiReferto) == TSchedaReferto::NumeroCampi);
static_assert(std::size(campiAnalisi) == TSchedaAnalisi::NumeroCampi);
} // namespace

const Tracciato &TSchedaPaziente::tracciato()
{
    // A function-local static is initialised once, even when several threads make the first call
    // together.
    static const Tracciato t(Codifica::Contato, campiPaziente);
    return t;
}

const Tracciato &TSchedaReferto::tracciato()
{
    // The Referto layout uses Codifica::Zero, while the other two use Codifica::Contato.
    static const Tracciato t(Codifica::Zero, campiReferto);
    return t;
}

const Tracciato &TSchedaAnalisi::tracciato()
{
    static const Tracciato t(Codifica::Contato, campiAnalisi);
    return t;
}
