/*
 * Holds a design that can be changed, finds its objects and bands by name, and lays it out into
 * pages dated today.
 */
#include "printing/Report.h"

#include "storage/Orologio.h"

Report::Report(Disegno disegno) : m_disegno(std::move(disegno)) {}

Oggetto *Report::trova(const QString &nome)
{
    // Page objects are searched before band objects, so a name on the page hides the same name in
    // a band.
    for (Oggetto &o : m_disegno.pagina.oggetti)
        if (o.nome == nome)
            return &o;
    for (Banda &b : m_disegno.bande)
        for (Oggetto &o : b.oggetti)
            if (o.nome == nome)
                return &o;
    return nullptr;
}

Banda *Report::trovaBanda(const QString &nome)
{
    for (Banda &b : m_disegno.bande)
        if (b.nome == nome)
            return &b;
    return nullptr;
}

void Report::prepara(bool svuota)
{
    Impaginato nuovo = Impaginazione::impagina(m_disegno, Orologio::oggi());
    if (svuota || m_pagine.pagine.isEmpty())
        m_pagine = std::move(nuovo);
    else
        m_pagine.pagine.append(nuovo.pagine);
}
