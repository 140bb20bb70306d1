#include "patients/Storia.h"

#include "analyses/Andamento.h"
#include "printing/Disegni.h"
#include "printing/Report.h"
#include "printing/ServizioStampa.h"
#include "printing/StampaLista.h"
#include "reports/ArchiviAnnuali.h"
#include "reports/NumerazioneReferti.h"
#include "reports/Referti.h"
#include "shell/FigureScheda.h"
#include "shell/Finestre.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "shell/OpenURL.h"
#include "shell/PannelloInfo.h"
#include "shell/Schermi.h"
#include "storage/CartellaProgramma.h"
#include "storage/Formati.h"
#include "storage/NavigazioneScheda.h"
#include "storage/Orologio.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QThread>

using StoriaClinica::Esame;
using StoriaClinica::Referto;

namespace {

const QString filePdf = QStringLiteral("Storia_clinica.pdf");

// The column headings above a list, in the list's font, following the
// list when it scrolls sideways.
QLabel *intestazioneColonne(QWidget *padre, const QString &nome, ListaFissa *lista)
{
    auto *l = new QLabel(padre);
    l->setObjectName(nome);
    l->setFont(lista->font());
    l->setStyleSheet(QStringLiteral("color: #1f4e8c; font-weight: bold;"));
    const int margine = lista->frameWidth() + 3;
    l->setContentsMargins(margine, 0, 0, 0);
    QObject::connect(lista->horizontalScrollBar(), &QScrollBar::valueChanged, l,
                     [l, margine](int v) { l->setContentsMargins(margine - v, 0, 0, 0); });
    return l;
}

// A caption that names and reaches its list (Alt + the underlined letter).
QLabel *didascalia(QWidget *padre, const QString &nome, const QString &testo, QWidget *lista)
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(nome);
    l->setBuddy(lista);
    l->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 11pt;"));
    return l;
}

} // namespace

TfrmStoria::TfrmStoria(QWidget *parent)
    : FinestraBase(parent, QStringLiteral("TfrmStoria"), QStringLiteral(" Morvanti 3.0 - Storia clinica"))
{
    costruisci();
}

TfrmStoria::~TfrmStoria() { ferma(); }

void TfrmStoria::costruisci()
{
    setStyleSheet(QStringLiteral("TfrmStoria { background: #e9f0f8; }"
                                 "QLabel#lblConta { font-weight: bold; font-size: 12pt; color: #1a1a1a; }"
                                 "QLabel#lblAvanzamento { color: #1f4e8c; font-style: italic; }"
                                 "QLabel#lblNonLeggibili { color: #960000; font-weight: bold; }"));
    QLabel *imgTitolo = Finestre::intestazione(this, QStringLiteral("Storia clinica"),
                                               QStringLiteral("Referti di ogni anno e analisi cliniche del paziente"));

    lblPaziente = Finestre::nomina(new QLabel(this), QStringLiteral("lblPaziente"));
    lblPaziente->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13pt; color: #1f4e8c;"));
    lblPaziente->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblConta = Finestre::nomina(new QLabel(this), QStringLiteral("lblConta"));
    lblAvanzamento = Finestre::nomina(new QLabel(this), QStringLiteral("lblAvanzamento"));
    lblNonLeggibili = Finestre::nomina(new QLabel(this), QStringLiteral("lblNonLeggibili"));
    lblNonLeggibili->setWordWrap(true);
    lblNonLeggibili->hide();

    lstReferti = Finestre::nomina(new ListaFissa(this), QStringLiteral("lstReferti"), QStringLiteral("Referti"));
    lstReferti->setAccessibleDescription(
        QStringLiteral("Dal pi\u00F9 recente. Doppio clic o Invio apre il referto nella scheda dei referti."));
    QLabel *titReferti = didascalia(this, QStringLiteral("titReferti"), QStringLiteral("&Referti"), lstReferti);
    lblIntestazioneReferti = intestazioneColonne(this, QStringLiteral("lblIntestazioneReferti"), lstReferti);
    lblIntestazioneReferti->setText(StoriaClinica::intestazioneReferti());

    lstAnalisi =
        Finestre::nomina(new ListaFissa(this), QStringLiteral("lstAnalisi"), QStringLiteral("Analisi cliniche"));
    lstAnalisi->setAccessibleDescription(
        QStringLiteral("Un esame per riga con l'ultimo risultato. Doppio clic o Invio apre l'andamento dell'esame."));
    QLabel *titAnalisi =
        didascalia(this, QStringLiteral("titAnalisi"), QStringLiteral("&Analisi cliniche"), lstAnalisi);
    lblIntestazioneAnalisi = intestazioneColonne(this, QStringLiteral("lblIntestazioneAnalisi"), lstAnalisi);
    lblIntestazioneAnalisi->setText(StoriaClinica::intestazioneEsami());

    auto pulsante = [this](const QString &nome, const QString &testo, FigureScheda::Figura f) {
        QPushButton *b = Finestre::pulsante(this, nome, testo);
        b->setIcon(QIcon(FigureScheda::figura(f, 22)));
        b->setIconSize(QSize(22, 22));
        b->setMinimumWidth(130);
        return b;
    };
    cmdStampa = pulsante(QStringLiteral("cmdStampa"), QStringLiteral("Stampa"), FigureScheda::Figura::Stampa);
    cmdPDF = pulsante(QStringLiteral("cmdPDF"), QStringLiteral("Crea PDF"), FigureScheda::Figura::Pdf);
    cmdEsci = pulsante(QStringLiteral("cmdEsci"), QStringLiteral("Esci"), FigureScheda::Figura::Esci);
    panInfo = PannelloInfo::crea(this);

    auto *fondo = new QHBoxLayout;
    fondo->setSpacing(8);
    fondo->addWidget(panInfo, 1);
    fondo->addWidget(cmdStampa);
    fondo->addWidget(cmdPDF);
    fondo->addWidget(cmdEsci);

    auto *radice = new QVBoxLayout(this);
    radice->setContentsMargins(10, 8, 10, 8);
    radice->setSpacing(4);
    radice->addWidget(imgTitolo);
    radice->addWidget(lblPaziente);
    radice->addWidget(lblConta);
    radice->addWidget(lblAvanzamento);
    radice->addWidget(lblNonLeggibili);
    radice->addSpacing(4);
    radice->addWidget(titReferti);
    radice->addWidget(lblIntestazioneReferti);
    radice->addWidget(lstReferti, 3);
    radice->addSpacing(4);
    radice->addWidget(titAnalisi);
    radice->addWidget(lblIntestazioneAnalisi);
    radice->addWidget(lstAnalisi, 2);
    radice->addLayout(fondo);

    setTabOrder(lstReferti, lstAnalisi);
    setTabOrder(lstAnalisi, cmdStampa);
    setTabOrder(cmdStampa, cmdPDF);
    setTabOrder(cmdPDF, cmdEsci);

    PannelloInfo::suggerimento(cmdStampa, panInfo, QStringLiteral("Stampa la storia clinica del paziente (Ctrl+P)."));
    PannelloInfo::suggerimento(cmdPDF, panInfo,
                               QStringLiteral("Salva la storia clinica del paziente nel file Storia_clinica.pdf."));
    PannelloInfo::suggerimento(cmdEsci, panInfo, QStringLiteral("Torna alla scheda del paziente (Esc)."));
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(imgTitolo),
                       static_cast<QWidget *>(panInfo), static_cast<QWidget *>(lblConta)})
        PannelloInfo::sfondo(w, panInfo);

    connect(lstReferti, &ListaFissa::doppioClic, this, &TfrmStoria::lstRefertiScelto);
    connect(lstReferti, &ListaFissa::invio, this, &TfrmStoria::lstRefertiScelto);
    connect(lstAnalisi, &ListaFissa::doppioClic, this, &TfrmStoria::lstAnalisiScelto);
    connect(lstAnalisi, &ListaFissa::invio, this, &TfrmStoria::lstAnalisiScelto);
    connect(cmdStampa, &QPushButton::clicked, this, &TfrmStoria::cmdStampaClick);
    connect(cmdPDF, &QPushButton::clicked, this, &TfrmStoria::cmdPDFClick);
    connect(cmdEsci, &QPushButton::clicked, this, &FinestraBase::chiudi);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated, cmdStampa, [this] {
        if (cmdStampa->isEnabled())
            cmdStampa->click();
    });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, cmdEsci, &QPushButton::click);
}

TfrmStoria *TfrmStoria::apri(FinestraBase *scheda, const QString &paziente, const QString &codFisc)
{
    auto *s = new TfrmStoria;
    s->leggi(paziente, codFisc);
    scheda->cedi(s);
    s->lstReferti->setFocus();
    return s;
}

void TfrmStoria::leggi(const QString &paziente, const QString &codFisc)
{
    ferma();
    m_paziente = std::make_unique<StoriaClinica::Paziente>(paziente, codFisc);
    m_storia = {};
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
    cmdStampa->setEnabled(false);
    cmdPDF->setEnabled(false);

    // The archives are read on a second thread, so that the screen can be
    // used (and left) meanwhile; the result comes back to this thread.
    m_ferma = false;
    const int giro = ++m_giro;
    const StoriaClinica::Paziente chiCerca = *m_paziente;
    m_lettore = QThread::create([this, chiCerca, giro] {
        StoriaClinica::Storia s = StoriaClinica::leggi(chiCerca, [this](const StoriaClinica::Fase &f) {
            if (m_ferma)
                return false;
            QMetaObject::invokeMethod(
                this, [this, t = StoriaClinica::testoAvanzamento(f)] { lblAvanzamento->setText(t); },
                Qt::QueuedConnection);
            return true;
        });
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
    m_lettore->wait();
    delete m_lettore;
    m_lettore = nullptr;
}

void TfrmStoria::fine(int giro, StoriaClinica::Storia storia)
{
    if (!m_lettore || giro != m_giro)
        return; // stopped meanwhile: nothing of it is shown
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
    deleteLater();
}

void TfrmStoria::lstRefertiScelto(int riga)
{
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
        Messaggi::errore(this, NavigazioneScheda::testoErroreArchivio);
        return;
    }
    // As the year selection opens a year: the archive and the title, then
    // the card on that report.
    const QString anno = QStringLiteral("%1").arg(r.anno, 4, 10, QLatin1Char('0'));
    scheda->lblFile->setText(r.archivio);
    scheda->setWindowTitle(ArchiviAnnuali::titoloScheda(anno));
    cedi(scheda);
    scheda->mostraScheda(record, r.posizione);
}

void TfrmStoria::lstAnalisiScelto(int riga)
{
    if (riga < 0 || riga >= m_storia.esami.size())
        return;
    TfrmAndamento::apri(this, m_storia.archivioAnalisi, m_paziente->nome(), m_storia.esami[riga].esame);
    lstAnalisi->setFocus();
}

QString TfrmStoria::titoloStampa() const
{
    return m_paziente ? StoriaClinica::titolo(*m_paziente) : QString();
}

QStringList TfrmStoria::righeStampa() const
{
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
