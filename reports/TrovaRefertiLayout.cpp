// The report search window's two panels and their wiring.
#include "reports/TrovaReferti.h"

#include "reports/TrovaRefertiRisultati.h"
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
QLabel *rigo(QWidget *padre, const char *nome, const QString &t, bool grassetto = false)
{
    auto *l = new QLabel(t, padre);
    l->setObjectName(QLatin1String(nome));
    l->setWordWrap(true);
    if (grassetto)
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}
} // namespace

void TfrmTrovaReferti::costruisci()
{
    setStyleSheet(QStringLiteral("TfrmTrovaReferti { background: #e9f0f8; }"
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
    lblRigo04 = rigo(panAvvio, "lblRigo04",
                     QStringLiteral("Immettere nei campi prescelti una o pi\u00F9 parole consecutive presenti nelle "
                                    "schede da trovare e premere il pulsante Cerca."), true);
    lblRigo05 = rigo(panAvvio, "lblRigo05", QStringLiteral("Lasciare in bianco tutti gli altri campi."));
    lblRigo06 = rigo(panAvvio, "lblRigo06",
                     QStringLiteral("Per ogni ricerca \u00E8 possibile utilizzare uno o pi\u00F9 campi "
                                    "contemporaneamente."));
    auto *istruzioni = new QVBoxLayout;
    istruzioni->addWidget(lblRigo04);
    istruzioni->addWidget(lblRigo05);
    istruzioni->addWidget(lblRigo06);
    auto *testa = new QHBoxLayout;
    testa->setSpacing(14);
    testa->addWidget(ico, 0, Qt::AlignTop);
    testa->addLayout(istruzioni, 1);

    const char16_t *didascalie[ElencoReferti::NumeroCriteri] = {
        u"Referto n.",          u"Tipologia prestazione:", u"Cognome e nome Paziente:",
        u"Codice fiscale:",     u"Data emissione (gg/mm/aaaa):", u"Estremi richiesta:",
        u"Medico richiedente:", u"Tessera sanitaria n.",   u"ASL di provenienza:",
        u"Medico refertatore:"};
    auto *griglia = new QGridLayout;
    griglia->setHorizontalSpacing(12);
    griglia->setVerticalSpacing(9);
    for (int i = 0; i < ElencoReferti::NumeroCriteri; ++i) {
        const QString didascalia = QString::fromUtf16(didascalie[i]);
        QString parlato = didascalia;
        if (parlato.endsWith(QLatin1Char(':')))
            parlato.chop(1);
        auto *e = Finestre::nomina(new QLineEdit(panAvvio), QLatin1String(ElencoReferti::nomiCriteri[i]), parlato);
        e->setMinimumWidth(460);
        auto *l = new QLabel(didascalia, panAvvio);
        l->setBuddy(e);
        l->setObjectName(QStringLiteral("tit") + e->objectName().mid(3));
        griglia->addWidget(l, i, 0, Qt::AlignRight);
        griglia->addWidget(e, i, 1);
        m_criteri[i] = e;
    }
    txtNumFatt = m_criteri[0];
    txtTipologia = m_criteri[1];
    txtPaziente = m_criteri[2];
    txtCodFisc = m_criteri[3];
    txtData = m_criteri[4];
    txtEstremiRic = m_criteri[5];
    txtMedicoRic = m_criteri[6];
    txtTessera = m_criteri[7];
    txtAsl = m_criteri[8];
    txtMedicoRef = m_criteri[9];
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

    // ---- result panel ----
    panContainer = new PannelloRisultatiReferti(this, QStringLiteral("panContainer"), true);
    txtTrova = panContainer->txtTrova;
    btnTrova = panContainer->btnTrova;
    lstRecords = panContainer->lstRecords;
    lstRecords->setAccessibleName(QStringLiteral("Referti trovati"));
    lblTrovate = panContainer->lblTrovate;
    btnStampa = panContainer->btnStampa;
    btnChiudi = panContainer->btnChiudi;

    // Both panels in the same place, the hidden one keeping its room.
    auto *posto = new QGridLayout;
    posto->setContentsMargins(0, 0, 0, 0);
    for (QWidget *p : std::initializer_list<QWidget *>{panAvvio, panContainer}) {
        QSizePolicy sp = p->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        p->setSizePolicy(sp);
        posto->addWidget(p, 0, 0);
    }
    panContainer->hide();
    corpo->addLayout(posto);

    // Enter moves through the criteria in a circle.
    for (int i = 0; i < ElencoReferti::NumeroCriteri; ++i) {
        QLineEdit *dopo = m_criteri[(i + 1) % ElencoReferti::NumeroCriteri];
        connect(m_criteri[i], &QLineEdit::returnPressed, dopo, [dopo] { dopo->setFocus(Qt::TabFocusReason); });
        Evidenzia::collega(m_criteri[i], QStringLiteral("eff") + m_criteri[i]->objectName().mid(3));
        if (i > 0)
            setTabOrder(m_criteri[i - 1], m_criteri[i]);
    }
    setTabOrder(txtMedicoRef, btnCerca);
    setTabOrder(btnCerca, btnAnnulla);

    connect(btnCerca, &QPushButton::pressed, this, &TfrmTrovaReferti::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaReferti::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnTrova, &QPushButton::clicked, this, &TfrmTrovaReferti::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmTrovaReferti::btnStampaClick);
    connect(lstRecords, &ListaFissa::doppioClic, this, &TfrmTrovaReferti::lstRecordsDblClick);
    connect(lstRecords, &ListaFissa::invio, this, &TfrmTrovaReferti::lstRecordsDblClick);
}
