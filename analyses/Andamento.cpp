/*
 * Shows how one exam's results change over time for one patient, in a dialog holding an exam list,
 * a chart, a line about the chosen point, a list of results that cannot be drawn, and print and
 * PDF buttons. The dialog is created and then `carica` reads the archive into `m_archivio` and
 * fills the list. Each choice in the list runs `lstEsamiChanged`, which rebuilds `m_andamento` and
 * hands it to the chart and the labels. Print and PDF both go through `preparaReport`. The printed
 * chart is painted by a callback, registered in the constructor and cleared in the destructor,
 * that reads `m_andamento` at the moment of printing.
 */
#include "analyses/Andamento.h"

#include "analyses/DipintoAndamento.h"
#include "analyses/DisegnoAndamento.h"
#include "analyses/GraficoWidget.h"
#include "printing/Pittore.h"
#include "printing/Report.h"
#include "printing/ServizioStampa.h"
#include "shell/Finestre.h"
#include "shell/Messaggi.h"
#include "shell/OpenURL.h"
#include "shell/Schermi.h"
#include "storage/Archivio.h"
#include "storage/CartellaProgramma.h"
#include "storage/NavigazioneScheda.h"
#include "storage/Testo.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

using ModelloAndamento::Misura;

namespace {
// Font size in points handed to `DipintoAndamento::dipingi` when the chart is painted into a
// printed or PDF page.
constexpr double puntiStampa = 8;
}

TfrmAndamento::TfrmAndamento(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmAndamento"), QStringLiteral(" Andamento nel tempo di un esame"), false,
                  false)
{
    setFixedSize(1040, 690);
    setStyleSheet(QStringLiteral("TfrmAndamento { background: #e9f0f8; }"));

    auto *riga = new QHBoxLayout;
    auto *titEsame = new QLabel(QStringLiteral("&Esame:"), this);
    lstEsami = Finestre::nomina(new QComboBox(this), QStringLiteral("lstEsami"), QStringLiteral("Esame"));
    lstEsami->setEditable(false);
    lstEsami->setMinimumWidth(420);
    lstEsami->setMaxVisibleItems(20);
    // The "&E" in the label's text makes Alt+E move the focus to the exam list.
    titEsame->setBuddy(lstEsami);
    riga->addWidget(titEsame);
    // Stretch factor 1 gives the list the spare width of the row.
    riga->addWidget(lstEsami, 1);
    riga->addStretch();
    corpo->addLayout(riga);

    panGrafico = Finestre::nomina(new GraficoWidget(this), QStringLiteral("panGrafico"),
                                  QStringLiteral("Grafico dell'andamento"));
    // Stretch factor 1 gives the chart all the height the other rows leave free.
    corpo->addWidget(panGrafico, 1);

    // Read as its text: the chosen point's date, value and outcome.
    lblPunto = Finestre::nomina(new QLabel(this), QStringLiteral("lblPunto"));
    lblPunto->setMinimumHeight(22);
    lblPunto->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // Only a starting text: the first call of `lstEsamiChanged` replaces it.
    lblPunto->setText(QStringLiteral("Portare il puntatore su un punto, o usare le frecce sul grafico, per leggerne i dati."));
    corpo->addWidget(lblPunto);

    lblNonRappresentati = Finestre::nomina(new QLabel(this), QStringLiteral("lblNonRappresentati"));
    lblNonRappresentati->setWordWrap(true);
    lblNonRappresentati->setStyleSheet(QStringLiteral("color: #960000;"));
    // Selectable, so the user can copy the list of results that could not be drawn.
    lblNonRappresentati->setTextInteractionFlags(Qt::TextSelectableByMouse);
    corpo->addWidget(lblNonRappresentati);

    auto *pulsanti = new QHBoxLayout;
    cmdStampa = Finestre::pulsante(this, QStringLiteral("cmdStampa"), QStringLiteral("Stampa"));
    cmdStampa->setToolTip(QStringLiteral("Stampa il grafico e la tabella dei valori (Ctrl+P)."));
    cmdPDF = Finestre::pulsante(this, QStringLiteral("cmdPDF"), QStringLiteral("Salva in PDF"));
    cmdPDF->setToolTip(QStringLiteral("Salva il grafico e la tabella dei valori nel file Andamento.pdf."));
    btnChiudi = Finestre::uscita(Finestre::pulsante(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi")));
    pulsanti->addWidget(cmdStampa);
    pulsanti->addWidget(cmdPDF);
    pulsanti->addStretch();
    pulsanti->addWidget(btnChiudi);
    corpo->addLayout(pulsanti);

    // `carica` blocks this signal while it fills the list and then calls the slot itself, so it
    // runs once per load.
    connect(lstEsami, &QComboBox::currentIndexChanged, this, &TfrmAndamento::lstEsamiChanged);
    connect(panGrafico, &GraficoWidget::puntoScelto, this, &TfrmAndamento::mostraPunto);
    connect(cmdStampa, &QPushButton::clicked, this, &TfrmAndamento::cmdStampaClick);
    connect(cmdPDF, &QPushButton::clicked, this, &TfrmAndamento::cmdPDFClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    // Goes through the button's `click`, which does nothing on a disabled button, so Ctrl+P also
    // does nothing while the trend has no points.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated, cmdStampa,
            &QPushButton::click);

    // The printed page draws the chart with the same code as the screen.
    Pittore::registraImmagine(QString::fromLatin1(DisegnoAndamento::nomeGrafico),
                              [this](QPainter &p, const QRectF &area) {
                                  // The capture reads `m_andamento` when the page is painted, not
                                  // when the callback is registered, so the print shows the exam
                                  // chosen at that time.
                                  DipintoAndamento::dipingi(p, area, m_andamento, puntiStampa);
                              });
}

TfrmAndamento::~TfrmAndamento()
{
    // The printed chart draws this screen's trend: never past its life.
    Pittore::registraImmagine(QString::fromLatin1(DisegnoAndamento::nomeGrafico), {});
}

// On failure `carica` has already shown its message, so the dialog is deleted without being shown;
// either way it is deleted here, which also runs the destructor that unregisters the print
// callback.
void TfrmAndamento::apri(QWidget *chiamante, const QString &archivio, const QString &paziente, const QString &esame)
{
    auto *d = new TfrmAndamento(chiamante);
    if (d->carica(archivio, paziente, esame))
        Schermi::esegui(d);
    delete d;
}

// Drawn on a 24-unit grid scaled by `u`: for `lato` 48, `u` is 2 and the band spans 38 by 14
// pixels.
QPixmap TfrmAndamento::icona(int lato)
{
    QPixmap figura(lato, lato);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = lato / 24.0;
    p.fillRect(QRectF(3 * u, 9 * u, 19 * u, 7 * u), QColor(120, 200, 120, 110));
    p.setPen(QPen(QColor(60, 60, 60), 1.2 * u));
    p.drawLine(QPointF(3 * u, 3 * u), QPointF(3 * u, 21 * u));
    p.drawLine(QPointF(3 * u, 21 * u), QPointF(22 * u, 21 * u));
    const QPointF punti[] = {{5 * u, 14 * u}, {9 * u, 11 * u}, {13 * u, 13 * u}, {17 * u, 6 * u}, {21 * u, 10 * u}};
    p.setPen(QPen(QColor(30, 80, 160), 1.6 * u));
    p.drawPolyline(punti, 5);
    p.setPen(Qt::NoPen);
    for (const QPointF &x : punti) {
        // A point is red when it lies above the band's top edge at 9u; of the five, only the one
        // at y 6u does (6 < 9), so one dot is red.
        p.setBrush(x.y() < 9 * u ? QColor(200, 20, 20) : QColor(30, 80, 160));
        p.drawEllipse(x, 1.8 * u, 1.8 * u);
    }
    return figura;
}

// Must run before the dialog is shown; the patient name is kept only for the print title.
bool TfrmAndamento::carica(const QString &archivio, const QString &paziente, const QString &esame)
{
    m_paziente = Testo::trim(paziente);
    try {
        m_archivio = ModelloAndamento::leggiArchivio(archivio);
    } catch (const std::exception &) {
        // The dialog is not on screen yet, so the message goes to its parent.
        Messaggi::messaggio(parentWidget(), NavigazioneScheda::testoErroreArchivio);
        return false;
    }
    const QStringList esami = ModelloAndamento::esami(m_archivio);
    // Both sides are trimmed where needed and lowered by `Testo::minuscoloAZ`; the loop does not
    // stop at the first match, so with duplicates the last matching exam is chosen, and with none
    // `scelto` stays -1 and nothing is selected.
    const QString cercato = Testo::minuscoloAZ(Testo::trim(esame));
    int scelto = -1;
    for (int i = 0; i < esami.size(); ++i)
        if (Testo::minuscoloAZ(esami[i]) == cercato)
            scelto = i;
    {
        // Without the blocker, `addItems` into an empty list would select item 0 and run
        // `lstEsamiChanged` on the wrong exam before `setCurrentIndex`.
        const QSignalBlocker blocco(lstEsami);
        lstEsami->clear();
        lstEsami->addItems(esami);
        lstEsami->setCurrentIndex(scelto);
    }
    lstEsamiChanged(scelto);
    // With no exam found the user has to pick one, so the list gets the focus; otherwise the chart
    // does, so the arrow keys move between its points at once.
    if (scelto < 0)
        lstEsami->setFocus();
    else
        panGrafico->setFocus();
    return true;
}

void TfrmAndamento::lstEsamiChanged(int indice)
{
    // An index of -1 builds the trend for an empty exam name.
    m_andamento = ModelloAndamento::costruisci(m_archivio, indice >= 0 ? lstEsami->itemText(indice) : QString());
    panGrafico->imposta(m_andamento);
    // One line per result that cannot be drawn; the label is hidden when there are none.
    lblNonRappresentati->setText(ModelloAndamento::righeNonRappresentati(m_andamento).join(QLatin1Char('\n')));
    lblNonRappresentati->setVisible(!m_andamento.nonRappresentati.isEmpty());
    // Print and PDF need at least one point; this also guards `first()` and `last()` below, which
    // are read only when `pieno` is true.
    const bool pieno = !m_andamento.punti.isEmpty();
    cmdStampa->setEnabled(pieno);
    cmdPDF->setEnabled(pieno);
    lblPunto->setText(pieno ? QStringLiteral("%1 valori dal %2 al %3. Portare il puntatore su un punto, o usare le "
                                             "frecce sul grafico, per leggerne i dati.")
                                  .arg(m_andamento.punti.size())
                                  .arg(m_andamento.punti.first().dataTesto, m_andamento.punti.last().dataTesto)
                            : QString());
    // The exam's name goes in the title whenever an exam is chosen, even one with no points; only
    // with index -1 and no points does the generic title come back.
    setWindowTitle(pieno || indice >= 0 ? QStringLiteral(" Andamento di ") + m_andamento.esame
                                        : QStringLiteral(" Andamento nel tempo di un esame"));
}

void TfrmAndamento::mostraPunto(int indice)
{
    // Any index outside the points is ignored, and the label keeps its text.
    if (indice < 0 || indice >= m_andamento.punti.size())
        return;
    const Misura &m = m_andamento.punti[indice];
    QString testo = m.dataTesto + QStringLiteral(":  ") + m.risultato;
    if (!m.um.isEmpty())
        testo += QLatin1Char(' ') + m.um;
    // Any sign other than `Esatto` marks a value given as a limit, such as a "<" or ">" result.
    if (m.valore.segno != ValoriEsame::Segno::Esatto)
        testo += QStringLiteral(" (valore al limite di misura)");
    QStringList esito;
    if (!m.esito.isEmpty())
        esito << m.esito;
    if (m.fuori)
        esito << QStringLiteral("fuori dall'intervallo ") + m_andamento.testoBanda;
    if (m.allarme)
        esito << QStringLiteral("risultato allarmante");
    // For example, a point that is out of range and alarming, with no outcome text, ends in "  -
    // fuori dall'intervallo " plus the band text, then ", risultato allarmante".
    if (!esito.isEmpty())
        testo += QStringLiteral("  -  ") + esito.join(QStringLiteral(", "));
    lblPunto->setText(testo);
    // The same text becomes the chart's accessible description, so a screen reader reads the
    // chosen point.
    panGrafico->setAccessibleDescription(testo);
}

QString TfrmAndamento::titoloStampa() const
{
    // Used as the report title and, in `cmdPDFClick`, as the PDF's title.
    return QStringLiteral("Andamento di ") + m_andamento.esame + QStringLiteral(" - ") + m_paziente;
}

Report TfrmAndamento::preparaReport() const
{
    // The report layout comes from `DisegnoAndamento`; the title, the table rows and the rows that
    // cannot be drawn are filled in here.
    Report report(DisegnoAndamento::repAndamento());
    DisegnoAndamento::prepara(report, titoloStampa(), ModelloAndamento::righeTabella(m_andamento),
                              ModelloAndamento::righeNonRappresentati(m_andamento));
    return report;
}

void TfrmAndamento::cmdStampaClick()
{
    const Report report = preparaReport();
    ServizioStampa::stampa(this, report);
}

void TfrmAndamento::cmdPDFClick()
{
    const Report report = preparaReport();
    // The file name is fixed, so each export writes to the same path in the program folder.
    const QString file = CartellaProgramma::file(QStringLiteral("Andamento.pdf"));
    if (!ServizioStampa::esportaPdf(report, ImpostazioniPdf{file, titoloStampa(), QStringLiteral("Andamento esame")})) {
        Messaggi::errore(this, QStringLiteral("Impossibile scrivere il file Andamento.pdf nella cartella del "
                                              "programma.\r\n\r\nControllare che il file non sia aperto in un altro "
                                              "programma e che la cartella sia accessibile."));
        return;
    }
    // The file is offered for opening only after a successful export; on failure the method has
    // already returned.
    if (Messaggi::domanda(this, QStringLiteral("L'esportazione del grafico in PDF è terminata con successo.\r\n\r\n"
                                               "Si vuole aprire il file?")))
        TMisc::Open(QLatin1Char('"') + file + QLatin1Char('"'));
}
