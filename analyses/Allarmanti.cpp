/*
 * Lists the analyses of the card's archive that RigaAnalisi::allarmante selects. The list sits in
 * a find-and-print panel built by TrovaAnalisiPannello, and the chosen analysis goes back to the
 * card through schedaScelta. Each showing asked for by the program reloads the list through
 * carica, and done empties it again when the dialog closes. Double click and Enter both lead to
 * lstRecordsDblClick, which emits for the matching records and then closes the dialog.
 */
#include "analyses/Allarmanti.h"

#include "analyses/RigaAnalisi.h"
#include "analyses/TrovaAnalisiPannello.h"
#include "printing/StampaLista.h"
#include "shell/ArchivioIllegibile.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

TfrmAllarmanti::TfrmAllarmanti(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmAllarmanti"),
                  QStringLiteral(" Riepilogo esami clinici con risultati allarmanti"), false, false)
{
    TrovaAnalisiPannello::stile(this);
    // The shared panel supplies every control. The pointers are kept so the slots below can reach
    // them, and the container goes into the dialog's corpo layout.
    const TrovaAnalisiPannello::Pannello p = TrovaAnalisiPannello::crea(this, false);
    panContainer = p.pannello;
    txtTrova = p.txtTrova;
    btnTrova = p.btnTrova;
    lstRecords = p.lstRecords;
    btnStampa = p.btnStampa;
    btnChiudi = p.btnChiudi;
    corpo->addWidget(panContainer);

    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnTrova, &QPushButton::clicked, this, &TfrmAllarmanti::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmAllarmanti::btnStampaClick);
    connect(lstRecords, &ListaFissa::doppioClic, this, &TfrmAllarmanti::lstRecordsDblClick);
    connect(lstRecords, &ListaFissa::invio, this, &TfrmAllarmanti::lstRecordsDblClick);
}

void TfrmAllarmanti::showEvent(QShowEvent *e)
{
    DialogoBase::showEvent(e);
    // Only showings asked for by the program reload the list; a spontaneous show from the window
    // system keeps the list as it was.
    if (!e->spontaneous())
        carica();
}

void TfrmAllarmanti::carica()
{
    txtTrova->clear();
    lstRecords->dimenticaChiave();
    lstRecords->svuota();
    ListaRighe::Raccolta righe;
    bool illeggibile = false;
    try {
        // Reads the archive that TrovaAnalisiPannello::archivio names and passes allarmante as the
        // filter applied to each record.
        RigaAnalisi::righe(TrovaAnalisiPannello::archivio(), &RigaAnalisi::allarmante, righe);
    } catch (const std::exception &) {
        // The list keeps what was read, under a message that says so.
        illeggibile = true;
    }
    // The list is filled before the warning is raised, so the warning opens over a list already on
    // screen.
    lstRecords->imposta(righe.prendi(), false);
    txtTrova->setFocus();
    if (illeggibile)
        ArchivioIllegibile::avvisaSopra(this, ArchivioIllegibile::testoElenco());
}

void TfrmAllarmanti::done(int r)
{
    // The list is emptied on every close, whatever the result code, before the base finishes
    // closing.
    lstRecords->svuota();
    DialogoBase::done(r);
}

void TfrmAllarmanti::btnTrovaClick() { lstRecords->trova(txtTrova->text()); }

void TfrmAllarmanti::btnStampaClick()
{
    // The title names the patient that TrovaAnalisiPannello::paziente returns, and the lines
    // printed are the ones the list holds now.
    StampaLista::stampa(this,
                        QStringLiteral("Riepilogo esami clinici di ") + TrovaAnalisiPannello::paziente() +
                            QStringLiteral(" con risultati allarmanti"),
                        lstRecords->righe());
}

void TfrmAllarmanti::lstRecordsDblClick()
{
    const int scelta = lstRecords->corrente();
    // A negative index means no line is selected; the dialog still closes below, with nothing
    // emitted.
    if (scelta >= 0) {
        try {
            // Compares the chosen line with the archive. If a read fails,
            // ArchivioIllegibile::testo is shown, and any records emitted before the failure stay
            // emitted.
            RigaAnalisi::perOgniRigaUguale(TrovaAnalisiPannello::archivio(), lstRecords->riga(scelta),
                                           [this](const QByteArray &record, int posizione) {
                                               emit schedaScelta(record, posizione);
                                           });
        } catch (const std::exception &) {
            Messaggi::messaggio(this, ArchivioIllegibile::testo());
        }
    }
    // Closes whether or not anything was chosen and whether or not the read failed.
    accept();
}
