#pragma once
// Driving the report lists through the real input path, and reading back
// what the list print sent to the printer.
#include "printing/ServizioStampa.h"
#include "shell/ListaFissa.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTest>

namespace SupportoListe {

// A double click on line riga of the list, at the line's rectangle.
inline void doppioClic(ListaFissa *l, int riga)
{
    const QModelIndex i = l->model()->index(riga, 0);
    l->scrollTo(i);
    const QPoint p = l->visualRect(i).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
}

// The title and the list lines of the last print.
inline QStringList stampato(QString &titolo)
{
    const Impaginato &s = ServizioStampa::ultimaStampa();
    QStringList righe;
    titolo.clear();
    for (const PaginaStampata &p : s.pagine)
        for (const Elemento &e : p.elementi) {
            if (e.nome == QLatin1String("txtTitolo") && titolo.isEmpty())
                titolo = e.righe.value(0).testo;
            if (e.nome == QLatin1String("txtRiepilogo"))
                for (const RigaStampata &r : e.righe)
                    righe << r.testo;
        }
    return righe;
}

// The reports a list handed to the card, in the order handed.
struct Consegne {
    QList<QByteArray> record;
    QList<int> posizioni;
    template <typename D>
    void ascolta(D *dialogo)
    {
        QObject::connect(dialogo, &D::schedaScelta, dialogo, [this](const QByteArray &r, int p) {
            record << r;
            posizioni << p;
        });
    }
};

} // namespace SupportoListe
