// The analysis search window's two panels and their wiring.
#include "analyses/TrovaAnalisi.h"

#include "analyses/TrovaAnalisiPannello.h"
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
QLabel *testo(QWidget *padre, const QString &nome, const QString &t, bool grassetto = false)
{
    return Finestre::testo(padre, t, grassetto, nome);
}
} // namespace

void TfrmTrovaAnalisi::costruisci()
{
    TrovaAnalisiPannello::stile(this);

    // ---- criteria panel ----
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    panAvvio->setAttribute(Qt::WA_StyledBackground);
    auto *ico = new QLabel(panAvvio);
    ico->setObjectName(QStringLiteral("icoTrova"));
    ico->setPixmap(FigureScheda::figura(FigureScheda::Figura::Trova, 64));
    auto *istruzioni = new QVBoxLayout;
    istruzioni->addWidget(testo(panAvvio, QStringLiteral("lblRigo04"), QStringLiteral(
        "Immettere nei campi prescelti una o pi\u00F9 parole consecutive presenti nelle schede da trovare e "
        "premere il pulsante Cerca."), true));
    istruzioni->addWidget(testo(panAvvio, QStringLiteral("lblRigo05"),
                                QStringLiteral("Lasciare in bianco tutti gli altri campi.")));
    istruzioni->addWidget(testo(panAvvio, QStringLiteral("lblRigo06"), QStringLiteral(
        "Per ogni ricerca \u00E8 possibile utilizzare uno o pi\u00F9 campi contemporaneamente.")));
    auto *testa = new QHBoxLayout;
    testa->setSpacing(14);
    testa->addWidget(ico, 0, Qt::AlignTop);
    testa->addLayout(istruzioni, 1);

    const char16_t *didascalie[RigaAnalisi::NumeroCriteri] = {
        u"Referto n.", u"Data referto (gg/mm/aaaa):", u"Data prelievo (gg/mm/aaaa):", u"Esame:", u"Risultato:",
        u"Unit\u00E0 di Misura:", u"Esito:", u"Commento:", u"Firmatario referto:", u"Note:"};
    auto *griglia = new QGridLayout;
    griglia->setHorizontalSpacing(12);
    griglia->setVerticalSpacing(9);
    for (int i = 0; i < RigaAnalisi::NumeroCriteri; ++i) {
        auto *e = new QLineEdit(panAvvio);
        e->setObjectName(QLatin1String(RigaAnalisi::nomiCriteri[i]));
        e->setMinimumWidth(460);
        auto *l = new QLabel(QString::fromUtf16(didascalie[i]), panAvvio);
        l->setBuddy(e);
        l->setObjectName(QStringLiteral("tit") + e->objectName().mid(3));
        e->setAccessibleName(l->text());
        griglia->addWidget(l, i, 0, Qt::AlignRight);
        griglia->addWidget(e, i, 1);
        m_criteri[i] = e;
    }
    txtNumRef = m_criteri[0];
    txtDataRef = m_criteri[1];
    txtData = m_criteri[2];
    txtEsame = m_criteri[3];
    txtRisultato = m_criteri[4];
    txtUM = m_criteri[5];
    txtEsito = m_criteri[6];
    txtCommento = m_criteri[7];
    txtFirmatario = m_criteri[8];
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
    const TrovaAnalisiPannello::Pannello r = TrovaAnalisiPannello::crea(this, true);
    panContainer = r.pannello;
    txtTrova = r.txtTrova;
    btnTrova = r.btnTrova;
    lstRecords = r.lstRecords;
    lblTrovate = r.lblTrovate;
    btnStampa = r.btnStampa;
    btnChiudi = r.btnChiudi;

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

    // Enter moves through the criteria in a circle, which is also the tab order.
    for (int i = 0; i < RigaAnalisi::NumeroCriteri; ++i) {
        QLineEdit *dopo = m_criteri[(i + 1) % RigaAnalisi::NumeroCriteri];
        connect(m_criteri[i], &QLineEdit::returnPressed, dopo, [dopo] { dopo->setFocus(Qt::TabFocusReason); });
        Evidenzia::collega(m_criteri[i], QStringLiteral("eff") + m_criteri[i]->objectName().mid(3));
        if (i > 0)
            setTabOrder(m_criteri[i - 1], m_criteri[i]);
    }
    setTabOrder(txtNote, btnCerca);
    setTabOrder(btnCerca, btnAnnulla);

    connect(btnCerca, &QPushButton::pressed, this, &TfrmTrovaAnalisi::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaAnalisi::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnTrova, &QPushButton::clicked, this, &TfrmTrovaAnalisi::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmTrovaAnalisi::btnStampaClick);
    connect(lstRecords, &ListaFissa::doppioClic, this, &TfrmTrovaAnalisi::lstRecordsDblClick);
    connect(lstRecords, &ListaFissa::invio, this, &TfrmTrovaAnalisi::lstRecordsDblClick);
}
