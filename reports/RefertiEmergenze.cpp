/*
 * Dialog listing the reports flagged as emergencies in the archive of the open report card. That
 * archive's path is read from the card's hidden label, giving an empty path when no card exists.
 * Every real show resets the list and scans the archive again, reading only the line's fields and
 * the flag. The user can find within the list or print it. Choosing a line looks the report up
 * once more, hands the record and position to the card through schedaScelta, and closes the
 * dialog.
 */
#include "reports/RefertiEmergenze.h"

#include "printing/StampaLista.h"
#include "reports/ElencoReferti.h"
#include "reports/LettoreReferti.h"
#include "reports/Referti.h"
#include "reports/TrovaRefertiRisultati.h"
#include "shell/ArchivioIllegibile.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "shell/Schermi.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {
QString archivio()
{
    // The dialog has no archive of its own. It follows whatever the report card has open.
    const TfrmReferti *r = Schermi::istanza<TfrmReferti>();
    return r ? r->lblFile->text() : QString();
}
} // namespace

TfrmRefertiEmergenze::TfrmRefertiEmergenze(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmRefertiEmergenze"), QStringLiteral(" Riepilogo referti per casi di emergenza"), false, false)
{
    // The style sheet colours the dialog and frames the results panel.
    setStyleSheet(QStringLiteral("TfrmRefertiEmergenze { background: #e9f0f8; }"
                                 "QWidget#panContainer { background: white;"
                                 " border: 1px solid #9fb6d3; border-radius: 6px; }"
                                 "QWidget#panContainer QLabel { border: none; }"));
    panContainer = new PannelloRisultatiReferti(this, QStringLiteral("panContainer"), false);
    txtTrova = panContainer->txtTrova;
    btnTrova = panContainer->btnTrova;
    lstRecords = panContainer->lstRecords;
    lstRecords->setAccessibleName(QStringLiteral("Referti per casi di emergenza"));
    btnStampa = panContainer->btnStampa;
    btnChiudi = panContainer->btnChiudi;
    corpo->addWidget(panContainer);

    // Close accepts, and so does choosing a report, so every exit goes through done.
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnTrova, &QPushButton::clicked, this, &TfrmRefertiEmergenze::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmRefertiEmergenze::btnStampaClick);
    // Double click and Enter both choose the current line.
    connect(lstRecords, &ListaFissa::doppioClic, this, &TfrmRefertiEmergenze::lstRecordsDblClick);
    connect(lstRecords, &ListaFissa::invio, this, &TfrmRefertiEmergenze::lstRecordsDblClick);
}

void TfrmRefertiEmergenze::showEvent(QShowEvent *e)
{
    DialogoBase::showEvent(e);
    // A spontaneous show does not trigger a rescan, so the list and search text stay.
    if (e->spontaneous())
        return;
    // The list is reset to its first line and the search text cleared before the new scan.
    lstRecords->dimenticaChiave();
    lstRecords->seleziona(0);
    txtTrova->clear();
    riempi();
    txtTrova->setFocus();
}

void TfrmRefertiEmergenze::riempi()
{
    // The flag and the line's fields only. On a failure the list keeps the
    // lines read up to it and says so: an empty or short list must never
    // pass for the whole archive.
    std::vector<TSchedaReferto::Campo> campi = ElencoReferti::campiRiga;
    // The flag is added to the line's fields so the reader loads it along with them.
    campi.push_back(TSchedaReferto::Emergenza);
    QStringList righe;
    lstRecords->svuota();
    bool illeggibile = false;
    try {
        // The index the reader passes is unused. Each flagged record adds one line.
        LettoreReferti(std::move(campi)).scorri(archivio(), [&](int, const char *record) {
            if (ElencoReferti::emergenza(record))
                righe << ElencoReferti::riga(record);
        });
    } catch (const std::exception &) {
        illeggibile = true;
    }
    // Lines collected before a failure are still shown, then the warning is placed over the
    // dialog.
    lstRecords->imposta(righe, false);
    if (illeggibile)
        ArchivioIllegibile::avvisaSopra(this, ArchivioIllegibile::testoElenco());
}

void TfrmRefertiEmergenze::done(int r)
{
    // The list is emptied on every way of closing, accepted or rejected.
    lstRecords->svuota();
    DialogoBase::done(r);
}

// Searching only moves within the lines already listed. The archive is not read again.
void TfrmRefertiEmergenze::btnTrovaClick() { lstRecords->trova(txtTrova->text()); }

void TfrmRefertiEmergenze::btnStampaClick()
{
    StampaLista::stampa(this, QStringLiteral("Riepilogo referti per casi di emergenza"), lstRecords->righe());
}

void TfrmRefertiEmergenze::lstRecordsDblClick()
{
    // The scan runs over every report, not only the emergencies.
    const int scelta = lstRecords->corrente();
    // With no current line, nothing is looked up and the dialog simply closes.
    if (scelta >= 0) {
        try {
            // The line text is used to find its report again in the archive. The callback hands
            // the record and its position on to the card.
            LettoreReferti::scegli(archivio(), lstRecords->riga(scelta),
                                   [&](const QByteArray &r, int posizione) { emit schedaScelta(r, posizione); });
        } catch (const std::exception &) {
            // A read failure is reported, and the dialog still closes below.
            Messaggi::messaggio(this, ArchivioIllegibile::testo());
        }
    }
    accept();
}
