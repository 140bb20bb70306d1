/*
 * Builds the information dialog and defines the prefilled support mail link it opens. The
 * constructor stacks a full-width banner over a body with a support line, an email icon beside a
 * link showing the support address, and a Close button. A click on the link opens the mail link
 * through TMisc::Open, and Close accepts the dialog.
 */
#include "shell/Info.h"

#include "shell/Collegamento.h"
#include "shell/Finestre.h"
#include "shell/OpenURL.h"
#include "shell/Pitture.h"
#include "shell/Produttore.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

QString Produttore::linkEmail()
{
    // The whole link is wrapped in double quotes, as callers of TMisc::Open do; Open strips them
    // through TMisc::bersaglio before anything is opened.
    return QStringLiteral("\"mailto:") + emailAssistenza() + QStringLiteral("?subject=Software Morvanti 3.0")
           + QStringLiteral("&body=Salve, desidererei avere le seguenti informazioni sul software in oggetto:\"");
}

TfrmInfo::TfrmInfo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmInfo"));
    Finestre::dialogo(this, QStringLiteral(" Informazioni su Morvanti 3.0"));

    auto *imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(Pitture::banner(QStringLiteral("Morvanti 3.0"),
                                       QStringLiteral("Anagrafica, analisi cliniche e referti per lo studio medico"),
                                       QSize(560, 110)));
    imgLogo->setAccessibleName(QStringLiteral("Morvanti 3.0"));
    auto *testo = new QLabel(QStringLiteral("Per informazioni e assistenza scrivere a:"), this);
    testo->setObjectName(QStringLiteral("lblAssistenza"));

    imgEmail = Finestre::immagine(this, QStringLiteral("imgEmail"), Pitture::icona(Pitture::Icona::Email, 36),
                                  QStringLiteral("Scrivi all'assistenza"));
    // The link is kept under its own type so that the Collegamento::clicked connection below can
    // be made, while the lnkWeb field holds it as a QLabel.
    auto *link = new Collegamento(QStringLiteral("lnkWeb"), Produttore::emailAssistenza(), this);
    link->abbinaIcona(imgEmail);
    lnkWeb = link;
    btnChiudi = Finestre::uscita(Finestre::pulsante(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi")));

    auto *riga = new QHBoxLayout;
    riga->addWidget(imgEmail);
    riga->addWidget(lnkWeb);
    riga->addStretch();
    auto *basso = new QHBoxLayout;
    basso->addStretch();
    basso->addWidget(btnChiudi);
    auto *v = new QVBoxLayout(this);
    // No side or top margin on the outer layout, so the banner spans the dialog's full width; the
    // body gets its own margins further down.
    v->setContentsMargins(0, 0, 0, 12);
    v->addWidget(imgLogo);
    auto *corpo = new QVBoxLayout;
    corpo->setContentsMargins(16, 10, 16, 0);
    corpo->addWidget(testo);
    corpo->addLayout(riga);
    corpo->addLayout(basso);
    v->addLayout(corpo);

    // The link's click, not the dialog's button, is what opens the mail program.
    connect(link, &Collegamento::clicked, this, &TfrmInfo::lnkWebClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmInfo::lnkWebClick() { TMisc::Open(Produttore::linkEmail()); }
