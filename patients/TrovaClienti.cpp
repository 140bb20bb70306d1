/*
 * Runs the patient search dialog. A search reads the ten criterion boxes, scans every record of
 * the patient archive and fills the result list with the line of each matching record. Choosing a
 * line scans the archive again and emits pazienteScelto for each record whose result line equals
 * the chosen one. Showing the dialog resets the list cursor and the find box, and closing it
 * empties the list, so results are not kept from one opening to the next.
 */
#include "patients/TrovaClienti.h"

#include "printing/StampaLista.h"
#include "shell/ArchivioIllegibile.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "shell/Schermi.h"
#include "storage/Archivio.h"
#include "storage/CartellaProgramma.h"
#include "storage/ListaRighe.h"
#include "storage/NavigazioneScheda.h"
#include "storage/Testo.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

using P = TSchedaPaziente;

namespace {
// The archive path is resolved through CartellaProgramma on each call, in the search and in the
// choice alike.
QString archivio() { return CartellaProgramma::file(QStringLiteral("Pazienti.pro")); }
} // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmTrovaClienti"), QStringLiteral(" Trova pazienti in archivio"), false, true)
{
    costruisci();
}

void TfrmTrovaClienti::showEvent(QShowEvent *e)
{
    DialogoBase::showEvent(e);
    // A spontaneous show comes from the window system, as on a restore after minimising; only a
    // show requested by the program resets the cursor, the find box and the focus.
    if (e->spontaneous())
        return;
    lstRecords->dimenticaChiave();
    lstRecords->seleziona(0);
    txtTrova->clear();
    txtPaziente->setFocus();
}

void TfrmTrovaClienti::done(int r)
{
    // Emptying the list on every close, whether accepted or rejected, keeps old results from
    // showing at the next opening.
    lstRecords->svuota();
    lblAttendere->hide();
    DialogoBase::done(r);
}

void TfrmTrovaClienti::btnCercaMouseDown()
{
    lblAttendere->show();
    // repaint paints at once; the search that follows on clicked holds the event loop, so a queued
    // update would appear only after the search ends.
    lblAttendere->repaint();
}

void TfrmTrovaClienti::btnCercaClick()
{
    std::array<QString, SchedaPaziente::NumeroCriteri> caselle;
    for (int i = 0; i < SchedaPaziente::NumeroCriteri; ++i)
        caselle[i] = m_criteri[i]->text();
    const SchedaPaziente::Ricerca ricerca(caselle);
    // Shows how many criteria are in use before the scan starts.
    lblConta->setText(QString::number(ricerca.inUso()));

    // The lines are sorted as they come, while the archive is read ahead.
    ListaRighe::Raccolta righe;
    try {
        TArchivio a;
        a.Apri(archivio(), P::Dimensione);
        lstRecords->svuota();
        // Reserves room for the whole record count, the most lines a search can produce.
        righe.riserva(a.Conta());
        a.LeggiTutti([&](int, const char *record) {
            if (ricerca.corrisponde(record))
                righe.aggiungi(SchedaPaziente::rigaRisultato(record));
        });
        a.Chiudi();
    } catch (const std::exception &) {
        // The lines found before the failure stay; the criteria stay shown.
        lstRecords->imposta(righe.prendi(), false);
        // Returns before the panels switch, so the criteria panel stays in front with the partial
        // list behind it.
        Messaggi::messaggio(this, NavigazioneScheda::testoErroreArchivio);
        return;
    }
    lstRecords->larghezzaVoci(1600);
    lstRecords->imposta(righe.prendi(), false);
    lblTrovate->setText(QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(lstRecords->conta()));
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus();
}

void TfrmTrovaClienti::btnTrovaClick() { lstRecords->trova(txtTrova->text()); }

void TfrmTrovaClienti::btnStampaClick()
{
    StampaLista::stampa(this, QStringLiteral("Riepilogo pazienti"), lstRecords->righe());
}

void TfrmTrovaClienti::lstRecordsDblClick()
{
    const int scelta = lstRecords->corrente();
    // Nothing is looked up when no line is selected or when the trimmed tag in lblMemory is not
    // one the search serves; the dialog still closes below.
    if (scelta >= 0 && tagNoto(Testo::trim(lblMemory->text()))) {
        const ListaRighe::RigaScelta riga(lstRecords->riga(scelta));
        // Every record whose line is equal is handed over in turn, so the
        // last one of the file prevails. A failure hands back nothing more,
        // is told, and the window closes.
        try {
            TArchivio a;
            a.Apri(archivio(), P::Dimensione);
            a.LeggiTutti([&](int i, const char *record) {
                // Records are matched by their result line, not by list position, because the list
                // is sorted and its order is not the file's order.
                if (riga.corrisponde(SchedaPaziente::rigaRisultato(record)))
                    emit pazienteScelto(QByteArray(record, P::Dimensione), i + 1);
            });
            a.Chiudi();
        } catch (const std::exception &) {
            Messaggi::messaggio(this, ArchivioIllegibile::testo());
        }
    }
    accept();
}

bool TfrmTrovaClienti::tagNoto(const QString &tag)
{
    // Exact, case-sensitive comparison with four fixed tags; an empty tag matches none of them.
    for (const char *t : {"clienti", "menuanalisi", "riepilogo", "referti"})
        if (tag == QLatin1String(t))
            return true;
    return false;
}
