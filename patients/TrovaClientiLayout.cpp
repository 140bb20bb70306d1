// The patient search window's two panels and their wiring.
#include "patients/TrovaClienti.h"

#include "shell/Evidenzia.h"
#include "shell/FigureScheda.h"
#include "shell/Finestre.h"
#include "shell/ListaFissa.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
using Finestre::testo;
} // namespace

void TfrmTrovaClienti::costruisci()
{
    setStyleSheet(QStringLiteral("TfrmTrovaClienti { background: #e9f0f8; }"
                                 "QWidget#panAvvio, QWidget#panContainer { background: white;"
                                 " border: 1px solid #9fb6d3; border-radius: 6px; }"
                                 "QWidget#panAvvio QLabel, QWidget#panContainer QLabel { border: none; }"));

    // ---- criteria panel ----
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    panAvvio->setAttribute(Qt::WA_StyledBackground);
    auto *ico = new QLabel(panAvvio);
    ico->setObjectName(QStringLiteral("icoTrova"));
    ico->setPixmap(FigureScheda::figura(FigureScheda::Figura::Trova, 64));
    auto *istruzioni = new QVBoxLayout;
    istruzioni->addWidget(testo(panAvvio, QStringLiteral(
        "Immettere nei campi prescelti una o pi\u00F9 parole consecutive presenti nelle schede da trovare e "
        "premere il pulsante Cerca."), true));
    istruzioni->addWidget(testo(panAvvio, QStringLiteral("Lasciare in bianco tutti gli altri campi.")));
    istruzioni->addWidget(testo(panAvvio, QStringLiteral(
        "Per ogni ricerca \u00E8 possibile utilizzare uno o pi\u00F9 campi contemporaneamente.")));
    auto *testa = new QHBoxLayout;
    testa->setSpacing(14);
    testa->addWidget(ico, 0, Qt::AlignTop);
    testa->addLayout(istruzioni, 1);

    const char16_t *didascalie[SchedaPaziente::NumeroCriteri] = {
        u"Paziente:",  u"Comune di residenza:", u"Partita IVA:",       u"Codice fiscale:", u"ASL:",
        u"Tessera sanitaria n.", u"Patologie:", u"Farmaci assunti:", u"Questioni in sospeso:", u"Note:"};
    auto *griglia = new QGridLayout;
    griglia->setHorizontalSpacing(12);
    griglia->setVerticalSpacing(9);
    for (int i = 0; i < SchedaPaziente::NumeroCriteri; ++i) {
        auto *e = new QLineEdit(panAvvio);
        e->setObjectName(QLatin1String(SchedaPaziente::nomiCriteri[i]));
        e->setMinimumWidth(460);
        auto *l = new QLabel(QString::fromUtf16(didascalie[i]), panAvvio);
        l->setBuddy(e);
        l->setObjectName(QStringLiteral("tit") + e->objectName().mid(3));
        griglia->addWidget(l, i, 0, Qt::AlignRight);
        griglia->addWidget(e, i, 1);
        m_criteri[i] = e;
    }
    txtPaziente = m_criteri[0];
    txtComuneRes = m_criteri[1];
    txtPartitaIva = m_criteri[2];
    txtCodFisc = m_criteri[3];
    txtASL = m_criteri[4];
    txtTessera = m_criteri[5];
    txtPatologie = m_criteri[6];
    txtFarmaci = m_criteri[7];
    txtQuestioni = m_criteri[8];
    txtNote = m_criteri[9];
    auto *centroGriglia = new QHBoxLayout;
    centroGriglia->addStretch();
    centroGriglia->addLayout(griglia);
    centroGriglia->addStretch(2);

    // The count is program state: hidden, and silent for accessibility.
    lblConta = Finestre::etichettaNascosta(panAvvio, QStringLiteral("lblConta"));
    lblConta->setText(QStringLiteral("0"));
    lblAttendere = new QLabel(QStringLiteral("Ricerca schede in corso. Attendere..."), panAvvio);
    lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    lblAttendere->setStyleSheet(QStringLiteral("color: #b22222; font-weight: bold;"));
    lblAttendere->hide();
    btnAnnulla = Finestre::pulsante(panAvvio, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"));
    btnCerca = Finestre::pulsante(panAvvio, QStringLiteral("btnCerca"), QStringLiteral("Cerca"));
    btnCerca->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Trova, 18)));
    for (QPushButton *b : {btnAnnulla, btnCerca})
        b->setMinimumWidth(110);
    auto *piede = new QHBoxLayout;
    piede->addWidget(lblAttendere);
    piede->addStretch();
    piede->addWidget(btnAnnulla);
    piede->addWidget(btnCerca);

    auto *va = new QVBoxLayout(panAvvio);
    va->setContentsMargins(18, 16, 18, 14);
    va->setSpacing(12);
    va->addLayout(testa);
    va->addSpacing(6);
    va->addLayout(centroGriglia);
    va->addStretch();
    va->addLayout(piede);

    // ---- results panel ----
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setAttribute(Qt::WA_StyledBackground);
    txtTrova = new QLineEdit(panContainer);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setAccessibleName(QStringLiteral("Testo da cercare nell'elenco"));
    btnTrova = Finestre::pulsante(panContainer, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    btnTrova->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Trova, 18)));
    lstRecords = new ListaFissa(panContainer);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    lstRecords->setAccessibleName(QStringLiteral("Pazienti trovati"));
    lstRecords->setMinimumSize(1040, 400);
    auto *suggerimento = new QLabel(QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
                                    panContainer);
    suggerimento->setObjectName(QStringLiteral("lblSuggerimento"));
    suggerimento->setStyleSheet(QStringLiteral("color: crimson; font-weight: bold;"));
    lblTrovate = new QLabel(panContainer);
    lblTrovate->setObjectName(QStringLiteral("lblTrovate"));
    btnChiudi = Finestre::pulsante(panContainer, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    btnStampa = Finestre::pulsante(panContainer, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    btnStampa->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Stampa, 18)));
    for (QPushButton *b : {btnChiudi, btnStampa, btnTrova})
        b->setMinimumWidth(110);

    auto *trova = new QHBoxLayout;
    trova->addWidget(txtTrova, 1);
    trova->addWidget(btnTrova);
    auto *basso = new QHBoxLayout;
    basso->addWidget(lblTrovate);
    basso->addStretch();
    basso->addWidget(btnChiudi);
    basso->addWidget(btnStampa);
    auto *vc = new QVBoxLayout(panContainer);
    vc->setContentsMargins(16, 12, 16, 12);
    vc->setSpacing(8);
    vc->addWidget(testo(panContainer, QStringLiteral(
        "Immettere una o pi\u00F9 parole consecutive presenti nella scheda in elenco da cercare e premere il "
        "pulsante Trova."), true));
    vc->addWidget(testo(panContainer, QStringLiteral(
        "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic su Trova.")));
    vc->addLayout(trova);
    vc->addWidget(lstRecords, 1);
    vc->addWidget(suggerimento);
    vc->addLayout(basso);

    // Both panels in the same place, the hidden one keeping its room.
    auto *posto = new QGridLayout;
    posto->setContentsMargins(0, 0, 0, 0);
    for (QWidget *p : {panAvvio, panContainer}) {
        QSizePolicy sp = p->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        p->setSizePolicy(sp);
        posto->addWidget(p, 0, 0);
    }
    panContainer->hide();
    corpo->addLayout(posto);

    // Enter moves through the criteria in a circle; in the find box it
    // moves to the find button without pressing it.
    for (int i = 0; i < SchedaPaziente::NumeroCriteri; ++i) {
        QLineEdit *dopo = m_criteri[(i + 1) % SchedaPaziente::NumeroCriteri];
        connect(m_criteri[i], &QLineEdit::returnPressed, dopo, [dopo] { dopo->setFocus(Qt::TabFocusReason); });
        Evidenzia::collega(m_criteri[i], QStringLiteral("eff") + m_criteri[i]->objectName().mid(3));
        if (i > 0)
            setTabOrder(m_criteri[i - 1], m_criteri[i]);
    }
    setTabOrder(txtNote, btnCerca);
    setTabOrder(btnCerca, btnAnnulla);
    connect(txtTrova, &QLineEdit::returnPressed, btnTrova, [this] { btnTrova->setFocus(Qt::TabFocusReason); });

    connect(btnCerca, &QPushButton::pressed, this, &TfrmTrovaClienti::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaClienti::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnTrova, &QPushButton::clicked, this, &TfrmTrovaClienti::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmTrovaClienti::btnStampaClick);
    connect(lstRecords, &ListaFissa::doppioClic, this, &TfrmTrovaClienti::lstRecordsDblClick);
    connect(lstRecords, &ListaFissa::invio, this, &TfrmTrovaClienti::lstRecordsDblClick);
}
