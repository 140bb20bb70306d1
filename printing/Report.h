#pragma once
// A report: a design whose texts and heights the program changes at run
// time, and the pages prepared from it. The operations are the ones the
// printing screens need; printing and PDF go through ServizioStampa.
#include "printing/Disegno.h"
#include "printing/Impaginazione.h"

class Report
{
public:
    explicit Report(Disegno disegno);

    // The design has exactly one page kind.
    Pagina &primaPagina() { return m_disegno.pagina; }

    // Named objects and bands; nullptr for a name the design lacks.
    Oggetto *trova(const QString &nome);
    Banda *trovaBanda(const QString &nome);

    // Lays out the pages from the current texts, with today's date for
    // "[DATE]". With svuota = false the new pages follow the earlier ones.
    void prepara(bool svuota = true);
    const Impaginato &preparato() const { return m_pagine; }

    const Disegno &disegno() const { return m_disegno; }
    QString nome() const { return m_disegno.nome; }

private:
    Disegno m_disegno;
    Impaginato m_pagine;
};
