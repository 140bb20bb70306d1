/*
 * Builds the search-criteria panel. It has a header icon with instructions, a grid with one
 * labelled line edit per name, a hidden counter, a waiting label that starts hidden, and Close and
 * Search buttons. Every widget belongs to the panel, which is created under padre. The returned
 * struct carries pointers to the pieces the screen uses. nomi and didascalie run in parallel, and
 * didascalie must have at least as many entries as nomi.
 */
#include "shell/PannelloCriteri.h"

#include "shell/FigureScheda.h"
#include "shell/Finestre.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PannelloCriteri PannelloCriteri::crea(QWidget *padre, const QList<const char *> &nomi,
                                      const QList<QString> &didascalie)
{
    // Value-initialised, so any pointer not set below stays null.
    PannelloCriteri p{};
    auto *pan = p.pannello = new QWidget(padre);
    pan->setObjectName(QStringLiteral("panAvvio"));
    pan->setAttribute(Qt::WA_StyledBackground);
    auto *ico = new QLabel(pan);
    ico->setObjectName(QStringLiteral("icoTrova"));
    ico->setPixmap(FigureScheda::figura(FigureScheda::Figura::Trova, 64));
    p.lblRigo04 = Finestre::testo(pan, QStringLiteral(
        "Immettere nei campi prescelti una o pi\u00F9 parole consecutive presenti nelle schede da trovare e "
        "premere il pulsante Cerca."), true, QStringLiteral("lblRigo04"));
    p.lblRigo05 = Finestre::testo(pan, QStringLiteral("Lasciare in bianco tutti gli altri campi."), false,
                                  QStringLiteral("lblRigo05"));
    p.lblRigo06 = Finestre::testo(pan, QStringLiteral(
        "Per ogni ricerca \u00E8 possibile utilizzare uno o pi\u00F9 campi contemporaneamente."), false,
        QStringLiteral("lblRigo06"));
    auto *istruzioni = new QVBoxLayout;
    for (QLabel *l : {p.lblRigo04, p.lblRigo05, p.lblRigo06})
        istruzioni->addWidget(l);
    auto *testa = new QHBoxLayout;
    testa->setSpacing(14);
    testa->addWidget(ico, 0, Qt::AlignTop);
    testa->addLayout(istruzioni, 1);

    auto *griglia = new QGridLayout;
    griglia->setHorizontalSpacing(12);
    griglia->setVerticalSpacing(9);
    for (int i = 0; i < nomi.size(); ++i) {
        // The spoken name drops a trailing colon: "Cognome:" becomes "Cognome".
        QString parlato = didascalie[i];
        if (parlato.endsWith(QLatin1Char(':')))
            parlato.chop(1);
        auto *e = Finestre::nomina(new QLineEdit(pan), QLatin1String(nomi[i]), parlato);
        e->setMinimumWidth(460);
        auto *l = new QLabel(didascalie[i], pan);
        // The buddy lets the label's shortcut move focus to its edit.
        l->setBuddy(e);
        // The label's name is "tit" plus the edit's name without its first three characters:
        // "txtCognome" gives "titCognome".
        l->setObjectName(QStringLiteral("tit") + e->objectName().mid(3));
        griglia->addWidget(l, i, 0, Qt::AlignRight);
        griglia->addWidget(e, i, 1);
        p.caselle << e;
    }
    auto *centroGriglia = new QHBoxLayout;
    centroGriglia->addStretch();
    centroGriglia->addLayout(griglia);
    // Stretches of 1 and 2 put the grid left of centre.
    centroGriglia->addStretch(2);

    // The count is program state: hidden, and silent for accessibility.
    p.lblConta = Finestre::etichettaNascosta(pan, QStringLiteral("lblConta"));
    // The count starts at "0".
    p.lblConta->setText(QStringLiteral("0"));
    p.lblAttendere = new QLabel(QStringLiteral("Ricerca schede in corso. Attendere..."), pan);
    p.lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    p.lblAttendere->setStyleSheet(QStringLiteral("color: #b22222; font-weight: bold;"));
    p.lblAttendere->hide();
    p.btnAnnulla = Finestre::uscita(Finestre::pulsante(pan, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi")));
    p.btnCerca = Finestre::pulsante(pan, QStringLiteral("btnCerca"), QStringLiteral("Cerca"));
    p.btnCerca->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Trova, 18)));
    // The same minimum width keeps the two buttons matched.
    for (QPushButton *b : {p.btnAnnulla, p.btnCerca})
        b->setMinimumWidth(110);
    auto *piede = new QHBoxLayout;
    piede->addWidget(p.lblAttendere);
    piede->addStretch();
    piede->addWidget(p.btnAnnulla);
    piede->addWidget(p.btnCerca);

    auto *va = new QVBoxLayout(pan);
    va->setContentsMargins(18, 16, 18, 14);
    va->setSpacing(12);
    va->addLayout(testa);
    va->addSpacing(6);
    va->addLayout(centroGriglia);
    // The stretch pushes the footer to the panel's bottom edge.
    va->addStretch();
    va->addLayout(piede);
    return p;
}
