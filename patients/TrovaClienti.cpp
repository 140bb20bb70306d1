#include "patients/TrovaClienti.h"

#include "analyses/MenuAnalisi.h"
#include "patients/Clienti.h"
#include "printing/StampaLista.h"
#include "reports/Referti.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "shell/Schermi.h"
#include "storage/Archivio.h"
#include "storage/CartellaProgramma.h"
#include "storage/ListaRighe.h"
#include "storage/NavigazioneScheda.h"
#include "storage/Testo.h"
#include "summary/MenuRiepLavoro.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

using P = TSchedaPaziente;
using SchedaPaziente::leggi;

namespace {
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
    if (e->spontaneous())
        return;
    lstRecords->dimenticaChiave();
    lstRecords->seleziona(0);
    txtTrova->clear();
    txtPaziente->setFocus();
}

void TfrmTrovaClienti::done(int r)
{
    lstRecords->svuota();
    lblAttendere->hide();
    DialogoBase::done(r);
}

void TfrmTrovaClienti::btnCercaMouseDown()
{
    lblAttendere->show();
    lblAttendere->repaint();
}

void TfrmTrovaClienti::btnCercaClick()
{
    std::array<QString, SchedaPaziente::NumeroCriteri> caselle;
    for (int i = 0; i < SchedaPaziente::NumeroCriteri; ++i)
        caselle[i] = m_criteri[i]->text();
    const SchedaPaziente::Ricerca ricerca(caselle);
    lblConta->setText(QString::number(ricerca.inUso()));

    QStringList righe;
    try {
        TArchivio a;
        a.Apri(archivio(), P::Dimensione);
        lstRecords->svuota();
        a.LeggiTutti([&](int, const char *record) {
            if (ricerca.corrisponde(record))
                righe << SchedaPaziente::rigaRisultato(record);
        });
        a.Chiudi();
    } catch (const std::exception &) {
        // The lines found before the failure stay; the criteria stay shown.
        lstRecords->imposta(righe, true);
        Messaggi::messaggio(this, NavigazioneScheda::testoErroreArchivio);
        return;
    }
    lstRecords->larghezzaVoci(1600);
    lstRecords->imposta(righe, true);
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
    if (scelta >= 0) {
        const ListaRighe::RigaScelta riga(lstRecords->riga(scelta));
        const QString tag = Testo::trim(lblMemory->text());
        // Every record whose line is equal is handed over in turn, so the
        // last one of the file prevails. A failure hands back nothing more
        // and shows nothing: the window just closes.
        try {
            TArchivio a;
            a.Apri(archivio(), P::Dimensione);
            a.LeggiTutti([&](int i, const char *record) {
                if (riga.corrisponde(SchedaPaziente::rigaRisultato(record)))
                    consegna(tag, record, i + 1);
            });
            a.Chiudi();
        } catch (const std::exception &) {
        }
    }
    accept();
}

void TfrmTrovaClienti::consegna(const QString &tag, const char *record, int posizione)
{
    if (tag == QLatin1String("clienti")) {
        if (TfrmClienti *c = Schermi::clienti())
            c->mostraScheda(QByteArray(record, P::Dimensione), posizione);
    } else if (tag == QLatin1String("menuanalisi")) {
        if (TfrmMenuAnalisi *m = Schermi::menuAnalisi()) {
            m->txtPaziente->setText(leggi(record, P::Paziente));
            m->txtCodFisc->setText(leggi(record, P::CodFisc));
        }
    } else if (tag == QLatin1String("riepilogo")) {
        if (TfrmMenuRiepLavoro *m = Schermi::menuRiepLavoro())
            m->txtCodFisc->setText(leggi(record, P::CodFisc));
    } else if (tag == QLatin1String("referti")) {
        if (TfrmReferti *r = Schermi::referti()) {
            r->txtPaziente->setText(leggi(record, P::Paziente));
            r->txtCodFisc->setText(leggi(record, P::CodFisc));
            r->txtSesso->setText(leggi(record, P::Sesso));
            r->txtDataNasc->setText(leggi(record, P::DataNasc));
            r->txtRecapito->setText(leggi(record, P::Recapito));
            r->txtTessera->setText(leggi(record, P::Tessera));
            r->txtAsl->setText(leggi(record, P::ASL));
        }
    }
}
