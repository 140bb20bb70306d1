#include "summary/MenuRiepLavoro.h"

#include "patients/TrovaClienti.h"
#include "shell/Finestre.h"
#include "shell/Pitture.h"
#include "shell/Schermi.h"
#include "summary/RiepLavoro.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TfrmMenuRiepLavoro::TfrmMenuRiepLavoro(QWidget *parent)
    : FinestraBase(parent, QStringLiteral("TfrmMenuRiepLavoro"),
                   QStringLiteral(" Morvanti 3.0 - Riepilogo Risultati Esami"))
{
    txtCodFisc = new QLineEdit(this);
    txtCodFisc->setObjectName(QStringLiteral("txtCodFisc"));
    txtCodFisc->setMaxLength(16);
    auto *lCf = new QLabel(QStringLiteral("Codice fiscale:"), this);
    lCf->setBuddy(txtCodFisc);
    impPaziente = Finestre::immagine(this, QStringLiteral("impPaziente"), Pitture::riquadro(1, QSize(40, 26)),
                                     QStringLiteral("Importa paziente dall'anagrafica"));
    btnVisualizza = Finestre::pulsante(this, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza riepilogo"));
    btnEsci = Finestre::pulsante(this, QStringLiteral("btnEsci"), QStringLiteral("Esci"));

    auto *riga = new QHBoxLayout;
    riga->addWidget(lCf);
    riga->addWidget(txtCodFisc);
    riga->addWidget(impPaziente);
    auto *tasti = new QHBoxLayout;
    tasti->addStretch();
    tasti->addWidget(btnVisualizza);
    tasti->addWidget(btnEsci);
    QVBoxLayout *dentro = Finestre::schermataConPannello(
        this, QStringLiteral("Riepilogo Risultati Esami"),
        QStringLiteral("I risultati delle analisi di un paziente in un periodo"), nullptr, QStringLiteral("panRichiesta"));
    dentro->addLayout(riga);
    dentro->addLayout(tasti);

    connect(impPaziente, &QToolButton::clicked, this, &TfrmMenuRiepLavoro::impPazienteClick);
    connect(btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepLavoro::btnVisualizzaClick);
    connect(btnEsci, &QPushButton::clicked, this, &FinestraBase::chiudi);
}

void TfrmMenuRiepLavoro::impPazienteClick()
{
    Schermi::modale<TfrmTrovaClienti>(this, [this](TfrmTrovaClienti *t) {
        t->lblMemory->setText(QStringLiteral("riepilogo"));
        connect(t, &TfrmTrovaClienti::pazienteScelto, this, [this](const QByteArray &r) {
            txtCodFisc->setText(SchedaPaziente::leggi(r.constData(), TSchedaPaziente::CodFisc));
        });
    });
}

void TfrmMenuRiepLavoro::btnVisualizzaClick() { Schermi::modale<TfrmRiepLavoro>(this); }
