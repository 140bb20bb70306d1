#include "reports/TrovaReferti.h"

#include "printing/StampaLista.h"
#include "reports/LettoreReferti.h"
#include "reports/Referti.h"
#include "reports/TrovaRefertiRisultati.h"
#include "shell/ArchivioIllegibile.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "shell/Schermi.h"
#include "storage/NavigazioneScheda.h"
#include "storage/Testo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {
// The archive of the year open on the report card.
QString archivio()
{
    const TfrmReferti *r = Schermi::istanza<TfrmReferti>();
    return r ? r->lblFile->text() : QString();
}
} // namespace

TfrmTrovaReferti::TfrmTrovaReferti(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmTrovaReferti"), QStringLiteral(" Trova referti in archivio"), false, true)
{
    costruisci();
}

void TfrmTrovaReferti::showEvent(QShowEvent *e)
{
    DialogoBase::showEvent(e);
    if (e->spontaneous())
        return;
    lstRecords->dimenticaChiave();
    lstRecords->seleziona(0);
    txtTrova->clear();
    txtNumFatt->setFocus();
}

void TfrmTrovaReferti::done(int r)
{
    lstRecords->svuota();
    lblAttendere->hide();
    DialogoBase::done(r);
}

void TfrmTrovaReferti::btnCercaMouseDown()
{
    lblAttendere->show();
    lblAttendere->repaint();
}

void TfrmTrovaReferti::btnCercaClick()
{
    std::array<QString, ElencoReferti::NumeroCriteri> caselle;
    for (int i = 0; i < ElencoReferti::NumeroCriteri; ++i)
        caselle[i] = m_criteri[i]->text();
    const ElencoReferti::Ricerca ricerca(caselle);
    lblConta->setText(QString::number(ricerca.inUso()));

    // Only the fields of the line and of the criteria in use are read.
    std::vector<TSchedaReferto::Campo> campi = ElencoReferti::campiRiga;
    for (TSchedaReferto::Campo c : ricerca.campi())
        campi.push_back(c);
    QStringList righe;
    try {
        LettoreReferti lettore(std::move(campi));
        lstRecords->svuota();
        lettore.scorri(archivio(), [&](int, const char *record) {
            if (ricerca.corrisponde(record))
                righe << ElencoReferti::riga(record);
        });
    } catch (const std::exception &) {
        // The criteria stay shown; the lines read so far are in the hidden list.
        lstRecords->imposta(std::move(righe), false);
        Messaggi::messaggio(this, NavigazioneScheda::testoErroreArchivio);
        return;
    }
    lstRecords->imposta(std::move(righe), false);
    lblTrovate->setText(QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(lstRecords->conta()));
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus();
}

void TfrmTrovaReferti::btnTrovaClick() { lstRecords->trova(txtTrova->text()); }

void TfrmTrovaReferti::btnStampaClick()
{
    StampaLista::stampa(this, QStringLiteral("Riepilogo referti in archivio"), lstRecords->righe());
}

void TfrmTrovaReferti::lstRecordsDblClick()
{
    const int scelta = lstRecords->corrente();
    if (scelta >= 0) {
        const bool perLaScheda = Testo::trim(lblMemory->text()) == QLatin1String("referti");
        // Every record giving the chosen line is handed over in turn, so the
        // last one of the file ends up on the card. A failure hands over
        // nothing more, is told, and the window closes.
        try {
            LettoreReferti::scegli(archivio(), lstRecords->riga(scelta), [&](const QByteArray &r, int posizione) {
                if (perLaScheda)
                    emit schedaScelta(r, posizione);
            });
        } catch (const std::exception &) {
            Messaggi::messaggio(this, ArchivioIllegibile::testo());
        }
    }
    accept();
}
