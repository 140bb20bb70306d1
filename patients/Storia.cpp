/*
 * Shows one patient's clinical history in two lists, reports and exams, filled by
 * StoriaClinica::leggi running on a worker thread. leggi resets the screen and starts the thread.
 * Progress and the final Storia come back to the GUI thread as queued calls. fine installs the
 * result only when the thread still exists and the result belongs to the latest reading, m_giro.
 * ferma raises m_ferma, which the progress callback turns into an interrupted reading, and then
 * joins the thread; the destructor, FormClose and each new leggi call it first. Choosing a line
 * opens the report card or the exam trend, and print and PDF use the loaded Storia.
 */
#include "patients/Storia.h"

#include "analyses/Andamento.h"
#include "printing/Disegni.h"
#include "printing/Report.h"
#include "printing/ServizioStampa.h"
#include "printing/StampaLista.h"
#include "reports/ArchiviAnnuali.h"
#include "reports/NumerazioneReferti.h"
#include "reports/Referti.h"
#include "shell/ArchivioIllegibile.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "shell/OpenURL.h"
#include "shell/Schermi.h"
#include "storage/CartellaProgramma.h"
#include "storage/Formati.h"
#include "storage/Orologio.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QThread>

using StoriaClinica::Esame;
using StoriaClinica::Referto;

namespace {
// Name of the PDF export, resolved inside the program folder by CartellaProgramma::file.
const QString filePdf = QStringLiteral("Storia_clinica.pdf");
}

TfrmStoria::TfrmStoria(QWidget *parent)
    : FinestraBase(parent, QStringLiteral("TfrmStoria"), QStringLiteral(" Morvanti 3.0 - Storia clinica"))
{
    costruisci();
}

TfrmStoria::~TfrmStoria() { ferma(); }

TfrmStoria *TfrmStoria::apri(FinestraBase *scheda, const QString &paziente, const QString &codFisc)
{
    // The screen is built and its reading started before cedi shows it in place of the card, so
    // the reading is still running when apri returns.
    auto *s = new TfrmStoria;
    s->leggi(paziente, codFisc);
    scheda->cedi(s);
    s->lstReferti->setFocus();
    return s;
}

void TfrmStoria::leggi(const QString &paziente, const QString &codFisc)
{
    // Any earlier reading is stopped and joined before its state is replaced, so only one worker
    // thread exists at a time.
    ferma();
    m_paziente = std::make_unique<StoriaClinica::Paziente>(paziente, codFisc);
    m_storia = {};
    // Row selections go back to the top; showEvent sets its own values after calling leggi.
    m_rigaReferti = m_rigaAnalisi = 0;
    lstReferti->svuota();
    lstAnalisi->svuota();
    lblNonLeggibili->hide();
    lblConta->clear();
    QString chi = m_paziente->nome();
    if (!m_paziente->codFisc().isEmpty())
        chi += (chi.isEmpty() ? QString() : QStringLiteral("  -  ")) + QStringLiteral("Codice fiscale: ")
               + m_paziente->codFisc();
    lblPaziente->setText(chi);
    setWindowTitle(QStringLiteral(" Morvanti 3.0 - ") + StoriaClinica::titolo(*m_paziente));
    lblAvanzamento->setText(QStringLiteral("Lettura degli archivi in corso..."));
    lblAvanzamento->show();
    // Print and PDF stay disabled until fine runs, because m_storia is empty while the reading is
    // in progress.
    cmdStampa->setEnabled(false);
    cmdPDF->setEnabled(false);

    // The archives are read on a second thread, so that the screen can be
    // used (and left) meanwhile; the result comes back to this thread.
    m_ferma = false;
    // Each reading gets a new number. A result posted by an earlier thread carries an older
    // number, and fine drops it.
    const int giro = ++m_giro;
    // The thread gets its own copy of the patient, so it never touches m_paziente, which a later
    // leggi replaces.
    const StoriaClinica::Paziente chiCerca = *m_paziente;
    m_lettore = QThread::create([this, chiCerca, giro] {
        StoriaClinica::Storia s = StoriaClinica::leggi(chiCerca, [this](const StoriaClinica::Fase &f) {
            // Returning false makes StoriaClinica::leggi stop and mark the Storia as interrupted.
            // The flag is seen only when progress is reported: at the start of each archive and
            // every 2048 records.
            if (m_ferma)
                return false;
            // The label is changed only on the GUI thread; the text is built on the worker and
            // copied into the queued call.
            QMetaObject::invokeMethod(
                this, [this, t = StoriaClinica::testoAvanzamento(f)] { lblAvanzamento->setText(t); },
                Qt::QueuedConnection);
            return true;
        });
        // An interrupted result is posted too; fine discards it when ferma has already cleared
        // m_lettore.
        QMetaObject::invokeMethod(
            this, [this, giro, s = std::move(s)]() mutable { fine(giro, std::move(s)); }, Qt::QueuedConnection);
    });
    m_lettore->start();
}

void TfrmStoria::ferma()
{
    if (!m_lettore)
        return;
    m_ferma = true;
    // Blocks until the worker returns at its next progress check. A result it has already queued
    // is later ignored by fine, because m_lettore is null by then.
    m_lettore->wait();
    delete m_lettore;
    m_lettore = nullptr;
}

void TfrmStoria::fine(int giro, StoriaClinica::Storia storia)
{
    if (!m_lettore || giro != m_giro)
        return; // stopped meanwhile: nothing of it is shown
    // The posting thread may still be finishing its lambda, so it is joined before it is deleted.
    m_lettore->wait();
    delete m_lettore;
    m_lettore = nullptr;
    m_storia = std::move(storia);

    QStringList referti, esami;
    for (const Referto &r : m_storia.referti)
        referti << StoriaClinica::riga(r);
    for (const Esame &e : m_storia.esami)
        esami << StoriaClinica::riga(e);
    lstReferti->imposta(referti, false);
    lstAnalisi->imposta(esami, false);
    // With an empty list conta() - 1 is -1. A saved row past the end falls to the last line: row 7
    // in a list of 5 lines selects row 4.
    lstReferti->seleziona(std::min(m_rigaReferti, lstReferti->conta() - 1));
    lstAnalisi->seleziona(std::min(m_rigaAnalisi, lstAnalisi->conta() - 1));
    lblConta->setText(StoriaClinica::conteggio(m_storia));
    lblNonLeggibili->setText(StoriaClinica::testoNonLeggibili(m_storia.nonLeggibili));
    lblNonLeggibili->setVisible(!m_storia.nonLeggibili.isEmpty());
    lblAvanzamento->hide();
    cmdStampa->setEnabled(true);
    cmdPDF->setEnabled(true);
    emit letta();
}

void TfrmStoria::showEvent(QShowEvent *e)
{
    FinestraBase::showEvent(e);
    // Back from the report card, which may have changed or added reports:
    // the history is read again, on the same lines.
    if (!e->spontaneous() && ripresa() && m_paziente) {
        // The current rows are saved first because leggi clears the lists. They are stored after
        // leggi, which resets them to 0, and -1 (no selection) becomes 0.
        const int referti = lstReferti->corrente(), analisi = lstAnalisi->corrente();
        const QString nome = m_paziente->nome(), codFisc = m_paziente->codFisc();
        leggi(nome, codFisc);
        m_rigaReferti = std::max(referti, 0);
        m_rigaAnalisi = std::max(analisi, 0);
    }
}

void TfrmStoria::FormClose()
{
    ferma();
    FinestraBase::FormClose();
    // deleteLater is used rather than delete because the screen is still inside its own close
    // handling at this point.
    deleteLater();
}

void TfrmStoria::lstRefertiScelto(int riga)
{
    // Guards against an index from a list that is not filled yet or no longer matches m_storia.
    if (riga < 0 || riga >= m_storia.referti.size())
        return;
    const Referto &r = m_storia.referti[riga];
    TfrmReferti *scheda = Schermi::istanza<TfrmReferti>();
    if (!scheda)
        return;
    QByteArray record;
    try {
        record = StoriaClinica::leggiRecord(r);
    } catch (const std::exception &) {
        // As when a line of the other report lists cannot be read back.
        Messaggi::messaggio(this, ArchivioIllegibile::testo());
        return;
    }
    // As the year selection opens a year: the archive and the title, then
    // the card on that report.
    const QString anno = QStringLiteral("%1").arg(r.anno, 4, 10, QLatin1Char('0'));
    scheda->lblFile->setText(r.archivio);
    scheda->setWindowTitle(ArchiviAnnuali::titoloScheda(anno));
    // Control passes to the report card, which then shows the record at its 1-based position in
    // that archive.
    cedi(scheda);
    scheda->mostraScheda(record, r.posizione);
}

void TfrmStoria::lstAnalisiScelto(int riga)
{
    if (riga < 0 || riga >= m_storia.esami.size())
        return;
    // m_paziente is set here, since list lines exist only after leggi has created it.
    TfrmAndamento::apri(this, m_storia.archivioAnalisi, m_paziente->nome(), m_storia.esami[riga].esame);
    lstAnalisi->setFocus();
}

QString TfrmStoria::titoloStampa() const
{
    return m_paziente ? StoriaClinica::titolo(*m_paziente) : QString();
}

QStringList TfrmStoria::righeStampa() const
{
    // The office header is read again at each print or export, so its current four lines are used.
    const NumerazioneReferti::Intestazione studio = NumerazioneReferti::leggiIntestazione();
    return StoriaClinica::righeStampa(*m_paziente, m_storia,
                                      {studio.denominazione, studio.rigo2, studio.rigo3, studio.rigo4},
                                      Formati::data(Orologio::oggi()));
}

void TfrmStoria::cmdStampaClick()
{
    if (!m_paziente)
        return;
    StampaLista::stampa(this, titoloStampa(), righeStampa());
}

void TfrmStoria::cmdPDFClick()
{
    if (!m_paziente)
        return;
    Report report(Disegni::riepilogoDati());
    StampaLista::prepara(report, titoloStampa(), righeStampa());
    const QString file = CartellaProgramma::file(filePdf);
    // On failure the error is shown and nothing is offered for opening.
    if (!ServizioStampa::esportaPdf(report, ImpostazioniPdf{file, titoloStampa(), QStringLiteral("Storia clinica")})) {
        Messaggi::errore(this, QStringLiteral("Impossibile scrivere il file Storia_clinica.pdf nella cartella del "
                                              "programma.\r\n\r\nControllare che il file non sia aperto in un altro "
                                              "programma e che la cartella sia accessibile."));
        return;
    }
    if (Messaggi::domanda(this, QStringLiteral("La storia clinica \u00E8 stata salvata nel file Storia_clinica.pdf."
                                               "\r\n\r\nSi vuole aprire il file?")))
        TMisc::Open(QLatin1Char('"') + file + QLatin1Char('"'));
}
