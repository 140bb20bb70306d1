// The analysis search window's two panels and their wiring.
#include "analyses/TrovaAnalisi.h"

#include "analyses/TrovaAnalisiPannello.h"
#include "shell/Evidenzia.h"
#include "shell/FigureScheda.h"
#include "shell/Finestre.h"
#include "shell/ListaFissa.h"
#include "shell/PannelloCriteri.h"

#include <QBoxLayout>

#include <algorithm>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void TfrmTrovaAnalisi::costruisci()
{
    // The style is applied to the whole dialog before either panel is built.
    TrovaAnalisiPannello::stile(this);

    // ---- criteria panel ----
    const PannelloCriteri c = PannelloCriteri::crea(
        this, QList<const char *>(RigaAnalisi::nomiCriteri.begin(), RigaAnalisi::nomiCriteri.end()),
        {QStringLiteral("Referto n."),
         QStringLiteral("Data referto (gg/mm/aaaa):"),
         QStringLiteral("Data prelievo (gg/mm/aaaa):"),
         QStringLiteral("Esame:"),
         QStringLiteral("Risultato:"),
         QStringLiteral("Unit\u00E0 di Misura:"),
         QStringLiteral("Esito:"),
         QStringLiteral("Commento:"),
         QStringLiteral("Firmatario referto:"),
         QStringLiteral("Note:")});
    panAvvio = c.pannello;
    // The copy assumes c.caselle holds at least NumeroCriteri boxes, one per name passed in.
    std::copy(c.caselle.begin(), c.caselle.end(), m_criteri.begin());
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
    lblConta = c.lblConta;
    lblAttendere = c.lblAttendere;
    btnAnnulla = c.btnAnnulla;
    btnCerca = c.btnCerca;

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
    // Keeping the size of a hidden panel means the window does not change size when btnCercaClick
    // swaps the criteria for the results.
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
        // The modulo closes the circle: Enter in txtNote, index 9, goes back to txtNumRef, index
        // 0.
        QLineEdit *dopo = m_criteri[(i + 1) % RigaAnalisi::NumeroCriteri];
        connect(m_criteri[i], &QLineEdit::returnPressed, dopo, [dopo] { dopo->setFocus(Qt::TabFocusReason); });
        // Each box is linked to the name "eff" + its object name from the fourth character on; for
        // example, txtEsame is linked to effEsame.
        Evidenzia::collega(m_criteri[i], QStringLiteral("eff") + m_criteri[i]->objectName().mid(3));
        if (i > 0)
            setTabOrder(m_criteri[i - 1], m_criteri[i]);
    }
    // After the last criterion, Tab reaches Cerca and then Annulla.
    setTabOrder(txtNote, btnCerca);
    setTabOrder(btnCerca, btnAnnulla);

    connect(btnCerca, &QPushButton::pressed, this, &TfrmTrovaAnalisi::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaAnalisi::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnTrova, &QPushButton::clicked, this, &TfrmTrovaAnalisi::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmTrovaAnalisi::btnStampaClick);
    // A double click and Enter on the list both choose the current line in the same way.
    connect(lstRecords, &ListaFissa::doppioClic, this, &TfrmTrovaAnalisi::lstRecordsDblClick);
    connect(lstRecords, &ListaFissa::invio, this, &TfrmTrovaAnalisi::lstRecordsDblClick);
}
