/*
 * Maps the report card's controls to record fields and reads and writes those fields through the
 * shared record layout. Amount text is parsed by leggiDecimale and then reformatted by
 * normalizzaImporto, while carattereImporto filters what may be typed into that field.
 */
#include "reports/SchedaReferto.h"

#include "storage/Formati.h"
#include "storage/Testo.h"

#include <cmath>

namespace SchedaReferto {

using R = TSchedaReferto;

const std::array<Controllo, 22> campi = {{
    {"txtStudioMedico", R::StudioMedico}, {"txtIntRigo02", R::IntRigo02}, {"txtIntRigo03", R::IntRigo03},
    {"txtIntRigo04", R::IntRigo04},       {"txtNumFatt", R::NumFatt},     {"txtData", R::Data},
    {"txtLuogo", R::Luogo},               {"txtOraInizio", R::OraInizio}, {"txtOraFine", R::OraFine},
    {"txtEstremiRic", R::EstremiRic},     {"txtMedicoRic", R::MedicoRic}, {"txtTipologia", R::Tipologia},
    {"txtImporto", R::Importo},           {"txtPaziente", R::Paziente},   {"txtSesso", R::Sesso},
    {"txtDataNasc", R::DataNasc},         {"txtCodFisc", R::CodFisc},     {"txtRecapito", R::Recapito},
    {"txtTessera", R::Tessera},           {"txtAsl", R::Asl},             {"txtPagamento", R::Pagamento},
    {"txtMedicoRef", R::MedicoRef},
}};

const std::array<Controllo, 6> sezioni = {{
    {"txtSintomi", R::Sintomi},
    {"txtReferto", R::Referto},
    {"txtEsami", R::Esami},
    {"txtInterventi", R::Interventi},
    {"txtFarmaci", R::Farmaci},
    {"txtDiagnosi", R::Diagnosi},
}};

QString leggi(const char *record, CampoR c)
{
    const Tracciato &t = R::tracciato();
    // Offset and width both come from the layout, so the record has to reach at least the end of
    // this field.
    const QString v = Campo::leggiZero(record + t.offset(c), t.larghezza(c));
    // Only fields ordered at or after File01 in the enum are trimmed; every other field keeps its
    // blanks.
    return c >= R::File01 ? Testo::trim(v) : v;
}

void scrivi(QByteArray &record, CampoR c, QStringView testo)
{
    Campo::scrivi(R::tracciato(), record, c, testo);
}

bool leggiDecimale(QStringView testo, double *valore)
{
    const QString t = Testo::trim(testo);
    QString numero;
    bool cifra = false;
    bool virgola = false;
    // Each character must be an ASCII digit, the first comma, or a sign in first position;
    // anything else rejects the whole text, e.g. "1.5" or "1,2,3".
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar ch = t[i];
        if (ch.isDigit() && ch.unicode() < 128) {
            cifra = true;
            numero += ch;
        } else if (ch == QLatin1Char(',') && !virgola) {
            virgola = true;
            numero += QLatin1Char('.');
        } else if ((ch == QLatin1Char('-') || ch == QLatin1Char('+')) && i == 0) {
            numero += ch;
        } else {
            return false;
        }
    }
    // A sign or a comma alone, such as "+" or ",", has no digit and is refused.
    if (!cifra)
        return false;
    bool ok = false;
    const double v = numero.toDouble(&ok);
    // isfinite rejects a digit string too long to fit in a double.
    if (!ok || !std::isfinite(v))
        return false;
    *valore = v;
    return true;
}

QString normalizzaImporto(const QString &testo)
{
    const QString zero = QStringLiteral("0,00");
    double x = 0;
    if (Testo::vuotoTrim(testo) || !leggiDecimale(testo, &x))
        return zero;
    // Four decimals, halves away from zero: -12,5 stays -12,50 as 12,5 stays 12,50.
    x = std::copysign(std::trunc(std::fabs(x) * 10000 + 0.5) / 10000, x);
    // -0,00001 rounds to -0, which compares equal to zero; assigning 0 drops the sign.
    if (x == 0)
        x = 0; // no "-0"
    // Fifteen significant digits hide binary noise; when that form needs an exponent, the integer
    // form without decimals is used instead.
    QString s = QString::number(x, 'g', 15);
    if (s.contains(QLatin1Char('e')))
        s = QString::number(x, 'f', 0);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    const qsizetype v = s.indexOf(QLatin1Char(','));
    // "7" becomes "7,00"; "12,5" ends one digit after the comma and becomes "12,50"; "1,23456"
    // rounds to 1,2346 and keeps its four decimals.
    if (v < 0)
        s += QStringLiteral(",00");
    else if (s.size() - v == 2)
        s += QLatin1Char('0');
    return s;
}

// No sign is among these characters.
bool carattereImporto(QChar c) { return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(','); }

// True only when Formati::leggiData gives a valid QDate for the text.
bool dataValida(const QString &testo) { return Formati::leggiData(testo).isValid(); }

} // namespace SchedaReferto
