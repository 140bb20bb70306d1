#include "analyses/AnalisiCliniche.h"

#include "analyses/Allarmanti.h"
#include "analyses/Calendario.h"
#include "analyses/ExpAnalisi.h"
#include "analyses/ImportaPresc.h"
#include "analyses/MenuAnalisi.h"
#include "analyses/StampaAnalisi.h"
#include "analyses/TrovaAnalisi.h"
#include "patients/AllegaCartella.h"
#include "shell/Finestre.h"
#include "shell/SchedaCard.h"
#include "shell/Guida.h"
#include "shell/Schermi.h"
#include "storage/Testo.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QLineEdit *campo(QWidget *padre, const QString &nome)
{
    auto *e = new QLineEdit(padre);
    e->setObjectName(nome);
    return e;
}
} // namespace

TfrmAnalisiCliniche::TfrmAnalisiCliniche(QWidget *parent)
    : FinestraBase(parent, QStringLiteral("TfrmAnalisiCliniche"), QStringLiteral(" Morvanti 3.0 - Analisi Cliniche"))
{
    lblFile = Finestre::etichettaNascosta(this, QStringLiteral("lblFile"));
    allegati = SchedaCard::creaAllegati(this);

    txtPaziente = campo(this, QStringLiteral("txtPaziente"));
    txtCodFisc = campo(this, QStringLiteral("txtCodFisc"));
    txtDataRef = campo(this, QStringLiteral("txtDataRef"));
    txtData = campo(this, QStringLiteral("txtData"));
    for (QLineEdit *d : {txtDataRef, txtData}) {
        d->setReadOnly(true);
        d->setAlignment(Qt::AlignCenter);
        d->installEventFilter(this);
    }
    auto *modulo = new QFormLayout;
    modulo->addRow(QStringLiteral("Paziente:"), txtPaziente);
    modulo->addRow(QStringLiteral("Codice fiscale:"), txtCodFisc);
    modulo->addRow(QStringLiteral("Data referto:"), txtDataRef);
    modulo->addRow(QStringLiteral("Data prelievo:"), txtData);

    auto *colonna = new QVBoxLayout;
    auto tasto = [&](QPushButton *&b, const char *nome, const char *testo) {
        b = Finestre::pulsante(this, QString::fromLatin1(nome), QString::fromUtf8(testo));
        colonna->addWidget(b);
    };
    tasto(btnImpEsame, "btnImpEsame", "Esami frequenti");
    tasto(cmdFile, "cmdFile", "Allega file");
    tasto(cmdTrova, "cmdTrova", "Trova");
    tasto(cmdListino, "cmdListino", "Risultati allarmanti");
    tasto(cmdStampa, "cmdStampa", "Stampa");
    tasto(cmdEsporta, "cmdEsporta", "Esporta archivio");
    tasto(cmdGuida, "cmdGuida", "Guida");
    tasto(cmdEsci, "cmdEsci", "Esci");
    colonna->addStretch();
    auto *h = new QHBoxLayout(this);
    h->addLayout(modulo, 1);
    h->addLayout(colonna);

    connect(cmdEsci, &QPushButton::clicked, this, &FinestraBase::chiudi);
    connect(cmdTrova, &QPushButton::clicked, this, &TfrmAnalisiCliniche::cmdTrovaClick);
    connect(cmdFile, &QPushButton::clicked, this, &TfrmAnalisiCliniche::cmdFileClick);
    connect(btnImpEsame, &QPushButton::clicked, this, &TfrmAnalisiCliniche::btnImpEsameClick);
    connect(cmdListino, &QPushButton::clicked, this, &TfrmAnalisiCliniche::cmdListinoClick);
    connect(cmdStampa, &QPushButton::clicked, this, &TfrmAnalisiCliniche::cmdStampaClick);
    connect(cmdEsporta, &QPushButton::clicked, this, &TfrmAnalisiCliniche::cmdEsportaClick);
    connect(cmdGuida, &QPushButton::clicked, this, &TfrmAnalisiCliniche::cmdGuidaClick);
}

bool TfrmAnalisiCliniche::eventFilter(QObject *o, QEvent *e)
{
    if ((o == txtData || o == txtDataRef) && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        auto *campo = static_cast<QLineEdit *>(o);
        if (k == Qt::Key_Tab || k == Qt::Key_Backtab)
            return false;
        if (k == Qt::Key_Backspace || k == Qt::Key_Delete) {
            campo->clear();
            return true;
        }
        const QString tag = o == txtData ? QStringLiteral("analisi_data") : QStringLiteral("analisi_dataref");
        Schermi::modale<TfrmCalendario>(this, [&](TfrmCalendario *c) { c->lblMemory->setText(tag); });
        return true;
    }
    return FinestraBase::eventFilter(o, e);
}

void TfrmAnalisiCliniche::cmdTrovaClick()
{
    Schermi::modale<TfrmTrovaAnalisi>(this, [](TfrmTrovaAnalisi *t) {
        t->lblMemory->setText(QStringLiteral("analisicliniche"));
    });
}

void TfrmAnalisiCliniche::cmdFileClick()
{
    TfrmAllegaCartella::apri(this, QStringLiteral("analisicliniche"), allegati);
}

void TfrmAnalisiCliniche::btnImpEsameClick() { Schermi::modale<TfrmImportaPresc>(this); }
void TfrmAnalisiCliniche::cmdListinoClick() { Schermi::modale<TfrmAllarmanti>(this); }
void TfrmAnalisiCliniche::cmdStampaClick() { Schermi::modale<TfrmStampaAnalisi>(this); }
void TfrmAnalisiCliniche::cmdEsportaClick() { Schermi::modale<TfrmExpAnalisi>(this); }

void TfrmAnalisiCliniche::cmdGuidaClick()
{
    TfrmGuida::mostra(this, QStringLiteral("Applicazione Analisi Cliniche."), TfrmMenuAnalisi::testoGuida());
}
