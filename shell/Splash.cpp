/*
 * Builds the credits dialog: a banner picture across the top, then a row with the web icon, the
 * site link and Chiudi. Clicking the link opens the producer's web site through TMisc::Open, and
 * Chiudi accepts the dialog.
 */
#include "shell/Splash.h"

#include "shell/Collegamento.h"
#include "shell/Finestre.h"
#include "shell/OpenURL.h"
#include "shell/Pitture.h"
#include "shell/Produttore.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

TfrmSplash::TfrmSplash(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmSplash"));
    Finestre::dialogo(this, QStringLiteral(" ") + Produttore::crediti(), true);

    auto *imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(Pitture::banner(QStringLiteral("Morvanti Software"),
                                       QStringLiteral("Progettazione e sviluppo di Morvanti 3.0"), QSize(560, 110)));
    imgLogo->setAccessibleName(Produttore::crediti());

    imgWeb = Finestre::immagine(this, QStringLiteral("imgWeb"), Pitture::icona(Pitture::Icona::Web, 36),
                                QStringLiteral("Visita il sito web"));
    // Kept through the Collegamento-typed pointer for the connection below, because clicked is a
    // Collegamento signal and lnkWeb is stored only as a QLabel.
    auto *link = new Collegamento(QStringLiteral("lnkWeb"), Produttore::sitoWeb(), this);
    link->abbinaIcona(imgWeb);
    lnkWeb = link;
    btnChiudi = Finestre::uscita(Finestre::pulsante(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi")));

    auto *riga = new QHBoxLayout;
    riga->addWidget(imgWeb);
    riga->addWidget(lnkWeb);
    riga->addStretch();
    riga->addWidget(btnChiudi);
    auto *v = new QVBoxLayout(this);
    // The outer layout has no side or top margin, so the banner runs edge to edge; the inner
    // layout adds the margins for the button row.
    v->setContentsMargins(0, 0, 0, 12);
    v->addWidget(imgLogo);
    auto *corpo = new QVBoxLayout;
    corpo->setContentsMargins(16, 10, 16, 0);
    corpo->addLayout(riga);
    v->addLayout(corpo);

    connect(link, &Collegamento::clicked, this, &TfrmSplash::lnkWebClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmSplash::lnkWebClick() { TMisc::Open(Produttore::sitoWeb()); }
