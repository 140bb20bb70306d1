#include "reports/Referti.h"

#include "checks/ApriControllo.h"
#include "patients/AllegaCartella.h"
#include "patients/TrovaClienti.h"
#include "reports/ExpReferti.h"
#include "reports/Numerazione.h"
#include "reports/RefertiEmergenze.h"
#include "reports/TrovaReferti.h"
#include "shell/Finestre.h"
#include "shell/SchedaCard.h"
#include "shell/Guida.h"
#include "shell/Pitture.h"
#include "shell/Schermi.h"
#include "storage/Testo.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TfrmReferti::TfrmReferti(QWidget *parent)
    : FinestraBase(parent, QStringLiteral("TfrmReferti"), QStringLiteral(" Morvanti 3.0 - Archivio referti"))
{
    lblFile = Finestre::etichettaNascosta(this, QStringLiteral("lblFile"));
    allegati = SchedaCard::creaAllegati(this);

    auto *modulo = new QFormLayout;
    QLineEdit **campi[] = {&txtPaziente, &txtCodFisc, &txtSesso, &txtDataNasc, &txtRecapito, &txtTessera, &txtAsl};
    const char *nomi[] = {"txtPaziente", "txtCodFisc", "txtSesso", "txtDataNasc", "txtRecapito", "txtTessera", "txtAsl"};
    const char *etichette[] = {"Cognome e nome Paziente:", "Codice fiscale:", "Sesso:", "Data di nascita:",
                               "Recapito preferenziale:", "Tessera sanitaria n.", "ASL di provenienza:"};
    for (int i = 0; i < 7; ++i) {
        *campi[i] = new QLineEdit(this);
        (*campi[i])->setObjectName(QString::fromLatin1(nomi[i]));
        modulo->addRow(QString::fromUtf8(etichette[i]), *campi[i]);
    }
    impPaziente = Finestre::immagine(this, QStringLiteral("impPaziente"), Pitture::riquadro(1, QSize(32, 22)),
                                     QStringLiteral("Importa i dati del paziente dall'anagrafica"));
    btnCodFisc = Finestre::immagine(this, QStringLiteral("btnCodFisc"), Pitture::icona(Pitture::Icona::Info, 22),
                                    QStringLiteral("Controlla il codice fiscale."));
    modulo->addRow(impPaziente, btnCodFisc);

    auto *colonna = new QVBoxLayout;
    auto tasto = [&](QPushButton *&b, const char *nome, const char *testo) {
        b = Finestre::pulsante(this, QString::fromLatin1(nome), QString::fromUtf8(testo));
        colonna->addWidget(b);
    };
    tasto(cmdNumerazione, "cmdNumerazione", "N");
    tasto(cmdFile, "cmdFile", "Allega file");
    tasto(cmdTrova, "cmdTrova", "Trova");
    tasto(cmdDuplica, "cmdDuplica", "Emergenze");
    tasto(cmdEsporta, "cmdEsporta", "Esporta archivio");
    tasto(cmdGuida, "cmdGuida", "Guida");
    tasto(cmdEsci, "cmdEsci", "Esci");
    colonna->addStretch();
    auto *h = new QHBoxLayout(this);
    h->addLayout(modulo, 1);
    h->addLayout(colonna);

    connect(cmdEsci, &QPushButton::clicked, this, &FinestraBase::chiudi);
    connect(impPaziente, &QToolButton::clicked, this, &TfrmReferti::impPazienteClick);
    connect(cmdTrova, &QPushButton::clicked, this, &TfrmReferti::cmdTrovaClick);
    connect(cmdFile, &QPushButton::clicked, this, &TfrmReferti::cmdFileClick);
    connect(cmdNumerazione, &QPushButton::clicked, this, &TfrmReferti::cmdNumerazioneClick);
    connect(cmdDuplica, &QPushButton::clicked, this, &TfrmReferti::cmdDuplicaClick);
    connect(cmdEsporta, &QPushButton::clicked, this, &TfrmReferti::cmdEsportaClick);
    connect(cmdGuida, &QPushButton::clicked, this, &TfrmReferti::cmdGuidaClick);
    connect(btnCodFisc, &QToolButton::clicked, this, &TfrmReferti::btnCodFiscClick);
}

void TfrmReferti::impPazienteClick()
{
    Schermi::modale<TfrmTrovaClienti>(this, [this](TfrmTrovaClienti *t) {
        t->lblMemory->setText(QStringLiteral("referti"));
        connect(t, &TfrmTrovaClienti::pazienteScelto, this, [this](const QByteArray &r) {
            using P = TSchedaPaziente;
            const char *d = r.constData();
            txtPaziente->setText(SchedaPaziente::leggi(d, P::Paziente));
            txtCodFisc->setText(SchedaPaziente::leggi(d, P::CodFisc));
            txtSesso->setText(SchedaPaziente::leggi(d, P::Sesso));
            txtDataNasc->setText(SchedaPaziente::leggi(d, P::DataNasc));
            txtRecapito->setText(SchedaPaziente::leggi(d, P::Recapito));
            txtTessera->setText(SchedaPaziente::leggi(d, P::Tessera));
            txtAsl->setText(SchedaPaziente::leggi(d, P::ASL));
        });
    });
}

void TfrmReferti::cmdTrovaClick()
{
    Schermi::modale<TfrmTrovaReferti>(this, [](TfrmTrovaReferti *t) { t->lblMemory->setText(QStringLiteral("referti")); });
}

void TfrmReferti::cmdFileClick()
{
    TfrmAllegaCartella::apri(this, QStringLiteral("referti"), allegati);
}

void TfrmReferti::cmdNumerazioneClick()
{
    Schermi::modale<TfrmNumerazione>(this, [](TfrmNumerazione *n) {
        n->lblMemory->setText(QStringLiteral("referti"));
        n->setWindowTitle(QStringLiteral(" Impostazione inizio numerazione referti"));
    });
}

void TfrmReferti::cmdDuplicaClick() { Schermi::modale<TfrmRefertiEmergenze>(this); }
void TfrmReferti::cmdEsportaClick() { Schermi::modale<TfrmExpReferti>(this); }

void TfrmReferti::cmdGuidaClick()
{
    TfrmGuida::mostra(this, QStringLiteral("Applicazione Emissione Referti."),
                      QStringLiteral("L'applicazione Emissione Referti tiene un archivio dei referti per ogni anno "
                                     "solare."));
}

void TfrmReferti::btnCodFiscClick() { ApriControllo::apri(this, Testo::trim(txtCodFisc->text())); }
