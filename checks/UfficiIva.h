#pragma once
// The provincial VAT offices, keyed by the office code held in digits 8 to
// 10 of a partita IVA.
#include <QList>
#include <QString>

namespace UfficiIva {

struct Ufficio {
    const char *codice; // three digits, compared exactly
    QString nome;
};

// Every row of the table, in code order.
const QList<Ufficio> &tabella();

// The office name for a three-character code; empty when the code has no row.
QString nome(QStringView codice);

} // namespace UfficiIva
