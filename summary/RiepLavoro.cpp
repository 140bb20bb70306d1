#include "summary/RiepLavoro.h"

#include "shell/Finestre.h"
#include "shell/Guida.h"
#include "shell/Pitture.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QToolButton>

TfrmRiepLavoro::TfrmRiepLavoro(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmRiepLavoro"));
    setWindowTitle(QStringLiteral(" Morvanti 3.0 - Riepilogo Risultati Esami"));
    setWindowFlags(Qt::Window);
    setProperty("principale", true);
    imgGuida = Finestre::immagine(this, QStringLiteral("imgGuida"), Pitture::icona(Pitture::Icona::Guida, 32),
                                  QStringLiteral("Guida"));
    btnEsci = Finestre::pulsante(this, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(imgGuida, 0, Qt::AlignRight);
    v->addStretch();
    v->addWidget(btnEsci, 0, Qt::AlignRight);
    connect(btnEsci, &QPushButton::clicked, this, &QDialog::accept);
    connect(imgGuida, &QToolButton::clicked, this, [this] {
        TfrmGuida::mostra(this, QStringLiteral("Applicazione Riepilogo Risultati Esami."),
                          QStringLiteral("Il riepilogo elenca in ordine cronologico i risultati degli esami del paziente "
                                         "nel periodo indicato."));
    });
}
