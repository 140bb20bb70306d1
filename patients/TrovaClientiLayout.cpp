// The patient search window's two panels and their wiring.
#include "patients/TrovaClienti.h"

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

namespace {
using Finestre::testo;
} // namespace

// Builds the criteria panel through PannelloCriteri and the results panel by hand, places both in
// one grid cell, then sets the Enter and Tab order and wires the buttons. The constructor calls
// it, so every member pointer is set before any slot runs.
void TfrmTrovaClienti::costruisci()
{
    // The rules match by object name, so panContainer must keep the name set below to get its
    // white, bordered background.
    setStyleSheet(QStringLiteral("TfrmTrovaClienti { background: #e9f0f8; }"
                                 "QWidget#panAvvio, QWidget#panContainer { background: white;"
                                 " border: 1px solid #9fb6d3; border-radius: 6px; }"
                                 "QWidget#panAvvio QLabel, QWidget#panContainer QLabel { border: none; }"));

    // ---- criteria panel ----
    const PannelloCriteri c = PannelloCriteri::crea(
        this, QList<const char *>(SchedaPaziente::nomiCriteri.begin(), SchedaPaziente::nomiCriteri.end()),
        {QStringLiteral("Paziente:"),
         QStringLiteral("Comune di residenza:"),
         QStringLiteral("Partita IVA:"),
         QStringLiteral("Codice fiscale:"),
         QStringLiteral("ASL:"),
         QStringLiteral("Tessera sanitaria n."),
         QStringLiteral("Patologie:"),
         QStringLiteral("Farmaci assunti:"),
         QStringLiteral("Questioni in sospeso:"),
         QStringLiteral("Note:")});
    panAvvio = c.pannello;
    // m_criteri takes the boxes in the panel's order, which is the caption order above, so index 0
    // is the patient box and index 9 the notes box; the named members below are only aliases into
    // it.
    std::copy(c.caselle.begin(), c.caselle.end(), m_criteri.begin());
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
    lblConta = c.lblConta;
    lblAttendere = c.lblAttendere;
    btnAnnulla = c.btnAnnulla;
    btnCerca = c.btnCerca;

    // ---- results panel ----
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    // A plain QWidget paints no style-sheet background or border without this attribute.
    panContainer->setAttribute(Qt::WA_StyledBackground);
    txtTrova = new QLineEdit(panContainer);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setAccessibleName(QStringLiteral("Testo da cercare nell'elenco"));
    btnTrova = Finestre::pulsante(panContainer, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    btnTrova->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Trova, 18)));
    lstRecords = new ListaFissa(panContainer);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    lstRecords->setAccessibleName(QStringLiteral("Pazienti trovati"));
    // This minimum size sets the results panel's size and, through the shared grid cell, the whole
    // dialog's.
    lstRecords->setMinimumSize(1040, 400);
    auto *suggerimento = new QLabel(QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
                                    panContainer);
    suggerimento->setObjectName(QStringLiteral("lblSuggerimento"));
    suggerimento->setStyleSheet(QStringLiteral("color: #b22222; font-weight: bold;"));
    lblTrovate = new QLabel(panContainer);
    lblTrovate->setObjectName(QStringLiteral("lblTrovate"));
    btnChiudi = Finestre::uscita(Finestre::pulsante(panContainer, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi")));
    btnStampa = Finestre::pulsante(panContainer, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    btnStampa->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Stampa, 18)));
    // A common minimum width keeps the three buttons alike.
    for (QPushButton *b : {btnChiudi, btnStampa, btnTrova})
        b->setMinimumWidth(110);

    auto *trova = new QHBoxLayout;
    trova->addWidget(txtTrova, 1);
    trova->addWidget(btnTrova);
    auto *basso = new QHBoxLayout;
    basso->addWidget(lblTrovate);
    // The stretch holds the count at the left and the two buttons at the right.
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
    // Only the list has a stretch factor, so all extra height goes to it.
    vc->addWidget(lstRecords, 1);
    vc->addWidget(suggerimento);
    vc->addLayout(basso);

    // Both panels in the same place, the hidden one keeping its room.
    auto *posto = new QGridLayout;
    // Keeping their size when hidden makes the grid size its cell for both panels at once, so
    // hiding one and showing the other after a search does not resize the dialog.
    posto->setContentsMargins(0, 0, 0, 0);
    for (QWidget *p : {panAvvio, panContainer}) {
        QSizePolicy sp = p->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        p->setSizePolicy(sp);
        posto->addWidget(p, 0, 0);
    }
    // The dialog opens on the criteria; btnCercaClick switches to the results.
    panContainer->hide();
    // corpo is the body layout that DialogoBase provides.
    corpo->addLayout(posto);

    // Enter moves through the criteria in a circle; in the find box it
    // moves to the find button without pressing it.
    for (int i = 0; i < SchedaPaziente::NumeroCriteri; ++i) {
        // The modulo closes the circle: with ten criteria, for i = 9, (9 + 1) % 10 = 0, so Enter
        // in the last box goes back to the first.
        QLineEdit *dopo = m_criteri[(i + 1) % SchedaPaziente::NumeroCriteri];
        connect(m_criteri[i], &QLineEdit::returnPressed, dopo, [dopo] { dopo->setFocus(Qt::TabFocusReason); });
        // Each box is linked under its object name with the first three characters replaced by
        // "eff": a box named txtNote would use effNote.
        Evidenzia::collega(m_criteri[i], QStringLiteral("eff") + m_criteri[i]->objectName().mid(3));
        // Tab follows the same order, starting at the second box so that each link has a
        // predecessor.
        if (i > 0)
            setTabOrder(m_criteri[i - 1], m_criteri[i]);
    }
    setTabOrder(txtNote, btnCerca);
    setTabOrder(btnCerca, btnAnnulla);
    connect(txtTrova, &QLineEdit::returnPressed, btnTrova, [this] { btnTrova->setFocus(Qt::TabFocusReason); });

    // pressed arrives before clicked, so the waiting label is shown before the search begins.
    connect(btnCerca, &QPushButton::pressed, this, &TfrmTrovaClienti::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaClienti::btnCercaClick);
    // Cancel and Close both accept; done empties the list either way.
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnTrova, &QPushButton::clicked, this, &TfrmTrovaClienti::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmTrovaClienti::btnStampaClick);
    connect(lstRecords, &ListaFissa::doppioClic, this, &TfrmTrovaClienti::lstRecordsDblClick);
    connect(lstRecords, &ListaFissa::invio, this, &TfrmTrovaClienti::lstRecordsDblClick);
}
