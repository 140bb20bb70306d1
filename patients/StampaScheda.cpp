/*
 * Turns the patient card into the printed sheet. A fixed table pairs each of the 24 rows with its
 * caption and the names of one or two card controls. valori reads and trims those controls through
 * a lookup supplied by the caller. riempi then writes the captions, values, title and footer into
 * the report's named boxes and prepares the page. Row n of the table feeds the boxes titCampoNN
 * and txtCampoNN, so the table order is also the order of the sheet.
 */
#include "patients/StampaScheda.h"

#include "printing/Report.h"
#include "storage/Formati.h"
#include "storage/Testo.h"

namespace {
// One sheet row: its caption, the first control's name and, for joined rows, the separator text
// and the second control's name.
struct Riga
{
    const char16_t *titolo;
    const char *primo;
    const char16_t *giunto;  // nullptr: one control only
    const char *secondo;
};

const Riga tabella[StampaScheda::righe] = {
    {u"Cognome e nome:", "txtPaziente", nullptr, nullptr},
    {u"Data di nascita:", "txtDataNasc", nullptr, nullptr},
    {u"Comune di nascita:", "txtComuneNasc", u" ", "txtProvNasc"},
    {u"Sesso:", "txtSesso", u"   -   ASL: ", "txtASL"},
    {u"Tel. preferenziale:", "txtRecapito", nullptr, nullptr},
    {u"Indirizzo di residenza:", "txtIndirizzoRes", nullptr, nullptr},
    {u"Comune di residenza:", "txtComuneRes", u" ", "txtProvRes"},
    {u"Professione:", "txtProfessione", nullptr, nullptr},
    {u"Tel. casa:", "txtTelCasa", nullptr, nullptr},
    {u"Tel. ufficio:", "txtTelUff", nullptr, nullptr},
    {u"Tel. cellulare:", "txtTelCel", nullptr, nullptr},
    {u"Fax:", "txtFax", nullptr, nullptr},
    {u"E-mail:", "txtEmail", nullptr, nullptr},
    {u"Codice fiscale:", "txtCodFisc", nullptr, nullptr},
    {u"Partita IVA:", "txtPartitaIva", nullptr, nullptr},
    {u"Vaccinazioni:", "txtVaccinazioni", nullptr, nullptr},
    {u"Patologie:", "txtPatologie", nullptr, nullptr},
    {u"Allergie e intolleranze:", "txtAllergie", nullptr, nullptr},
    {u"Farmaci assunti:", "txtFarmaci", nullptr, nullptr},
    {u"Interventi subiti:", "txtInterventi", nullptr, nullptr},
    {u"Protesi:", "txtProtesi", nullptr, nullptr},
    {u"Handicap psicomotori:", "txtHandicap", nullptr, nullptr},
    {u"Questioni in sospeso:", "txtQuestioni", nullptr, nullptr},
    {u"Note:", "txtNote", nullptr, nullptr},
};

// Zero-padded two-digit number used to build box names: 3 gives "03", 24 gives "24".
QString due(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
} // namespace

namespace StampaScheda {

QString titoloCampo(int n)
{
    // Outside 1..24 the caption is empty, so 0 or 25 both give an empty string.
    return n >= 1 && n <= righe ? QString::fromUtf16(tabella[n - 1].titolo) : QString();
}

QStringList valori(const std::function<QString(const QString &controllo)> &testo)
{
    QStringList v;
    for (const Riga &r : tabella) {
        QString valore = Testo::trim(testo(QLatin1String(r.primo)));
        // The separator is appended even when the second control's text is empty. Sex "M" with an
        // empty ASL gives "M   -   ASL: ".
        if (r.giunto)
            valore += QString::fromUtf16(r.giunto) + Testo::trim(testo(QLatin1String(r.secondo)));
        v << valore;
    }
    return v;
}

QString calce(const QDateTime &adesso)
{
    return QStringLiteral("Stampa eseguita in data ") + Formati::data(adesso.date()) + QStringLiteral(" alle ore ")
           + Formati::oraLunga(adesso.time());
}

void riempi(Report &report, const QStringList &valori, const QDateTime &adesso)
{
    report.primaPagina().impostaOrientamento(Orientamento::Verticale);
    if (Oggetto *o = report.trova(QStringLiteral("txtTitolo")))
        o->impostaTesto(QStringLiteral("SCHEDA ANAGRAFICA PAZIENTE"));
    // A box that the design lacks is skipped without error. valori.value gives an empty string
    // when the list holds fewer than n entries.
    for (int n = 1; n <= righe; ++n) {
        if (Oggetto *t = report.trova(QStringLiteral("titCampo") + due(n)))
            t->impostaTesto(titoloCampo(n));
        if (Oggetto *v = report.trova(QStringLiteral("txtCampo") + due(n)))
            v->impostaTesto(valori.value(n - 1));
    }
    if (Oggetto *o = report.trova(QStringLiteral("txtCalce")))
        o->impostaTesto(calce(adesso));
    report.prepara(true);
}

} // namespace StampaScheda
