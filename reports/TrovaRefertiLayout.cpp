// The report search window's two panels and their wiring.
#include "reports/TrovaReferti.h"

#include "reports/TrovaRefertiRisultati.h"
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

// Builds both panels, points the public members at their widgets, stacks the panels in one grid
// cell and connects the signals. It is called from the constructor.
void TfrmTrovaReferti::costruisci()
{
    // The object-name selectors match the names the two panels receive, so renaming either panel
    // drops its white box and border. The last rule keeps the labels inside them borderless.
    setStyleSheet(QStringLiteral("TfrmTrovaReferti { background: #e9f0f8; }"
                                 "QWidget#panAvvio, QWidget#panContainer { background: white;"
                                 " border: 1px solid #9fb6d3; border-radius: 6px; }"
                                 "QWidget#panAvvio QLabel, QWidget#panContainer QLabel { border: none; }"));

    // ---- criteria panel ----
    const PannelloCriteri c = PannelloCriteri::crea(
        this, QList<const char *>(ElencoReferti::nomiCriteri.begin(), ElencoReferti::nomiCriteri.end()),
        {QStringLiteral("Referto n."),
         QStringLiteral("Tipologia prestazione:"),
         QStringLiteral("Cognome e nome Paziente:"),
         QStringLiteral("Codice fiscale:"),
         QStringLiteral("Data emissione (gg/mm/aaaa):"),
         QStringLiteral("Estremi richiesta:"),
         QStringLiteral("Medico richiedente:"),
         QStringLiteral("Tessera sanitaria n."),
         QStringLiteral("ASL di provenienza:"),
         QStringLiteral("Medico refertatore:")});
    panAvvio = c.pannello;
    // Fills m_criteri, which btnCercaClick reads, and relies on caselle holding no more boxes than
    // m_criteri has room for.
    std::copy(c.caselle.begin(), c.caselle.end(), m_criteri.begin());
    // The boxes arrive in the order of nomiCriteri and of the ten labels above, so index 0 is the
    // report number and index 9 the reporting doctor; changing either list means changing these
    // indices.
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
    lblRigo04 = c.lblRigo04;
    lblRigo05 = c.lblRigo05;
    lblRigo06 = c.lblRigo06;
    lblConta = c.lblConta;
    lblAttendere = c.lblAttendere;
    btnAnnulla = c.btnAnnulla;
    btnCerca = c.btnCerca;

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
        // Keeping the size when hidden lets the search swap panels without the window shrinking.
        sp.setRetainSizeWhenHidden(true);
        p->setSizePolicy(sp);
        posto->addWidget(p, 0, 0);
    }
    // The search starts on the criteria panel; btnCercaClick later shows this one and hides the
    // other.
    panContainer->hide();
    corpo->addLayout(posto);

    // Enter moves through the criteria in a circle.
    for (int i = 0; i < ElencoReferti::NumeroCriteri; ++i) {
        // The last box wraps back to index 0: with ten boxes, i = 9 gives (9 + 1) % 10 = 0, which
        // is txtNumFatt.
        QLineEdit *dopo = m_criteri[(i + 1) % ElencoReferti::NumeroCriteri];
        connect(m_criteri[i], &QLineEdit::returnPressed, dopo, [dopo] { dopo->setFocus(Qt::TabFocusReason); });
        // The partner name replaces the first three characters of the box's name, e.g. txtPaziente
        // becomes effPaziente.
        Evidenzia::collega(m_criteri[i], QStringLiteral("eff") + m_criteri[i]->objectName().mid(3));
        if (i > 0)
            setTabOrder(m_criteri[i - 1], m_criteri[i]);
    }
    setTabOrder(txtMedicoRef, btnCerca);
    setTabOrder(btnCerca, btnAnnulla);

    // pressed fires before clicked, so the waiting label is shown and repainted before the search
    // reads the archive.
    connect(btnCerca, &QPushButton::pressed, this, &TfrmTrovaReferti::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaReferti::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnTrova, &QPushButton::clicked, this, &TfrmTrovaReferti::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmTrovaReferti::btnStampaClick);
    // Double-click and Enter on the list both take the same path to the chosen report.
    connect(lstRecords, &ListaFissa::doppioClic, this, &TfrmTrovaReferti::lstRecordsDblClick);
    connect(lstRecords, &ListaFissa::invio, this, &TfrmTrovaReferti::lstRecordsDblClick);
}
