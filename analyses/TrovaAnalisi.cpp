/*
 * Runs the analysis search dialog with two panels in one place. Cerca reads the ten criteria
 * boxes, filters the archive with RigaAnalisi::righe and swaps the criteria panel for the results
 * panel. A double click or Enter on a result maps the line back to its records and emits them to
 * the card. The archive path and patient name come from TrovaAnalisiPannello, and closing the
 * dialog always empties the list.
 */
#include "analyses/TrovaAnalisi.h"

#include "analyses/TrovaAnalisiPannello.h"
#include "printing/StampaLista.h"
#include "shell/ArchivioIllegibile.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "storage/NavigazioneScheda.h"
#include "storage/Testo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

TfrmTrovaAnalisi::TfrmTrovaAnalisi(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmTrovaAnalisi"), QStringLiteral(" Trova analisi cliniche in archivio"),
                  false, true)
{
    costruisci();
}

void TfrmTrovaAnalisi::showEvent(QShowEvent *e)
{
    DialogoBase::showEvent(e);
    // A show coming from the window system, such as a restore, keeps the current state; only a
    // show requested by the program resets the find box and focus.
    if (e->spontaneous())
        return;
    lstRecords->dimenticaChiave();
    txtTrova->clear();
    txtNumRef->setFocus();
}

void TfrmTrovaAnalisi::done(int r)
{
    // Emptying on close keeps the next opening from showing lines of an earlier search, and hides
    // the wait label left visible by btnCercaMouseDown.
    lstRecords->svuota();
    lblAttendere->hide();
    DialogoBase::done(r);
}

void TfrmTrovaAnalisi::btnCercaMouseDown()
{
    lblAttendere->show();
    // pressed arrives before clicked. The label is repainted at once because btnCercaClick then
    // reads the archive without returning to the event loop.
    lblAttendere->repaint();
}

void TfrmTrovaAnalisi::btnCercaClick()
{
    std::array<QString, RigaAnalisi::NumeroCriteri> caselle;
    for (int i = 0; i < RigaAnalisi::NumeroCriteri; ++i)
        caselle[i] = m_criteri[i]->text();
    const RigaAnalisi::Criteri ricerca = RigaAnalisi::ricerca(caselle);
    // The counter shows how many boxes are in use; for example, two non-blank boxes show "2".
    lblConta->setText(QString::number(ricerca.inUso()));

    ListaRighe::Raccolta righe;
    try {
        lstRecords->svuota();
        RigaAnalisi::righe(TrovaAnalisiPannello::archivio(),
                           [&](const char *record) { return ricerca.corrisponde(record); }, righe);
    } catch (const std::exception &) {
        // The lines found before the failure stay; the criteria stay shown.
        lstRecords->imposta(righe.prendi(), false);
        Messaggi::messaggio(this, NavigazioneScheda::testoErroreArchivio);
        return;
    }
    lstRecords->imposta(righe.prendi(), false);
    // The count is taken from the list after it is filled.
    lblTrovate->setText(QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(lstRecords->conta()));
    // Both panels share one grid cell, so showing the results and hiding the criteria swaps them
    // in place.
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus();
}

void TfrmTrovaAnalisi::btnTrovaClick() { lstRecords->trova(txtTrova->text()); }

void TfrmTrovaAnalisi::btnStampaClick()
{
    StampaLista::stampa(this, QStringLiteral("Riepilogo analisi cliniche di ") + TrovaAnalisiPannello::paziente(),
                        lstRecords->righe());
}

void TfrmTrovaAnalisi::lstRecordsDblClick()
{
    const int scelta = lstRecords->corrente();
    if (scelta >= 0) {
        // Only the caller tag "analisicliniche" lets records through. With any other tag the
        // archive is still read, but nothing is emitted.
        const bool consegna = Testo::trim(lblMemory->text()) == QLatin1String("analisicliniche");
        // A failure hands over nothing more, is told, and the window closes.
        try {
            // The callback runs once for each record whose line equals the chosen one, in file
            // order, so the card ends up on the last of them.
            RigaAnalisi::perOgniRigaUguale(TrovaAnalisiPannello::archivio(), lstRecords->riga(scelta),
                                           [&](const QByteArray &record, int posizione) {
                                               if (consegna)
                                                   emit schedaScelta(record, posizione);
                                           });
        } catch (const std::exception &) {
            Messaggi::messaggio(this, ArchivioIllegibile::testo());
        }
    }
    // The dialog closes whether a line was chosen, none was selected, or the lookup failed.
    accept();
}
