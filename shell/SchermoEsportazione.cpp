/*
 * Builds the frame shared by the export screens into the given layout and returns pointers to its
 * parts in one struct. A row holds three picture buttons, the preview grid stretches below it and
 * the status band sits at the bottom. Hover hints for each button go to that band, F1 presses
 * Guida, and Esci accepts the dialog.
 */
#include "shell/SchermoEsportazione.h"

#include "shell/FigureScheda.h"
#include "shell/Finestre.h"
#include "shell/PannelloInfo.h"
#include "shell/SchedaCard.h"

#include <QBoxLayout>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

SchermoEsportazione SchermoEsportazione::crea(QDialog *d, QVBoxLayout *corpo,
                                              const QList<GrigliaEsportazione::Colonna> &colonne,
                                              const QString &nomeGriglia, int larghezzaGriglia)
{
    using FigureScheda::Figura;
    SchermoEsportazione s{};
    auto *banda = new QHBoxLayout;
    // Captures banda by reference, so the buttons land left to right in call order; the stretch
    // added after Guida pushes Esci to the right edge.
    auto pulsante = [&](const QString &nome, const QString &testo, Figura f) {
        auto *b = Finestre::pulsante(d, nome, testo);
        b->setIcon(QIcon(FigureScheda::figura(f, 32)));
        b->setIconSize(QSize(32, 32));
        b->setMinimumWidth(150);
        Finestre::mano(b);
        banda->addWidget(b);
        return b;
    };
    s.cmdEsporta = pulsante(QStringLiteral("cmdEsporta"), QStringLiteral("Esporta archivio"), Figura::Esporta);
    s.cmdGuida = pulsante(QStringLiteral("cmdGuida"), QStringLiteral("Guida"), Figura::Guida);
    banda->addStretch();
    s.cmdEsci = Finestre::uscita(pulsante(QStringLiteral("cmdEsci"), QStringLiteral("Esci"), Figura::Esci));
    corpo->addLayout(banda);

    s.grdRecords = new GrigliaEsportazione(d, colonne);
    s.grdRecords->setAccessibleName(nomeGriglia);
    // The width comes from the caller and the height has a minimum of 520.
    s.grdRecords->setMinimumSize(larghezzaGriglia, 520);
    // Stretch factor 1 hands all of the dialog's extra height to the grid.
    corpo->addWidget(s.grdRecords, 1);

    s.panInfo = PannelloInfo::crea(d, QStringLiteral("Esportazione archivio in Microsoft Excel."));
    corpo->addWidget(s.panInfo);
    PannelloInfo::suggerimento(s.cmdEsporta, s.panInfo, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    PannelloInfo::suggerimento(s.cmdGuida, s.panInfo,
                               QStringLiteral("Visualizza la pagina della guida sensibile al contesto. (F1)"));
    PannelloInfo::suggerimento(s.cmdEsci, s.panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    PannelloInfo::sfondo(d, s.panInfo);
    // Registered for the grid's viewport as well as for the dialog, since the grid's cells are
    // drawn on the viewport.
    PannelloInfo::sfondo(s.grdRecords->viewport(), s.panInfo);
    SchedaCard::scorciatoia(s.cmdGuida, QKeySequence(Qt::Key_F1));
    // The other two buttons are left unconnected here; the screen using the frame wires them.
    QObject::connect(s.cmdEsci, &QPushButton::clicked, d, &QDialog::accept);
    return s;
}
