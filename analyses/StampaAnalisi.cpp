/*
 * Shows a fixed-size dialog that confirms printing of the analysis card and, on Stampa, fills the
 * document layout with the card's thirteen values and hands it to the print service. The righe
 * table ties each row to a name: btnStampaClick reads the card control with that name and prepara
 * writes the report box with the same name, index for index. prepara is static and gets the values
 * and the moment as arguments, so it needs neither the dialog nor an open card. Annulla rejects;
 * Stampa accepts once printing returns.
 */
#include "analyses/StampaAnalisi.h"

#include "analyses/AnalisiCliniche.h"
#include "printing/Disegni.h"
#include "printing/Report.h"
#include "printing/ServizioStampa.h"
#include "shell/FigureScheda.h"
#include "shell/Finestre.h"
#include "shell/Schermi.h"
#include "storage/Formati.h"
#include "storage/Orologio.h"
#include "storage/Testo.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Index i of this table must match index i of the values passed to prepara, and each name must be
// both a card control and a report box.
const std::array<const char *, 13> TfrmStampaAnalisi::righe = {
    "txtPaziente", "txtCodFisc", "txtNumRef", "txtDataRef",  "txtData",       "txtEsame", "txtRisultato",
    "txtUM",       "txtRife",    "txtEsito",  "txtCommento", "txtFirmatario", "txtNote"};

namespace {
// A 40-pixel picture centred in a 48x48 label leaves a margin around it, and the icons of the two
// rows line up.
QLabel *figura(QWidget *padre, FigureScheda::Figura f)
{
    auto *l = new QLabel(padre);
    l->setPixmap(FigureScheda::figura(f, 40));
    l->setFixedSize(48, 48);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The fixed width with word wrap makes both explanation texts break at the same width inside the
// fixed-size dialog.
QLabel *testo(QWidget *padre, const QString &t)
{
    auto *l = new QLabel(t, padre);
    l->setWordWrap(true);
    l->setFixedWidth(330);
    return l;
}

// The text of a card control, whether an edit or an editable drop-down.
QString testoScheda(const QWidget *scheda, const char *nome)
{
    const QString n = QLatin1String(nome);
    // findChild searches the whole card by object name. A line edit is tried first and wins if a
    // drop-down has the same name; a name matching neither gives an empty text, so that row prints
    // blank.
    if (auto *e = scheda->findChild<QLineEdit *>(n))
        return e->text();
    if (auto *c = scheda->findChild<QComboBox *>(n))
        return c->currentText();
    return {};
}
} // namespace

TfrmStampaAnalisi::TfrmStampaAnalisi(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmStampaAnalisi"), QStringLiteral(" Stampa scheda"), true, false)
{
    auto *titolo = new QLabel(QStringLiteral("Stampa scheda"), this);
    QFont f = titolo->font();
    f.setBold(true);
    // Scales the inherited point size, for example 9 pt to 10.8 pt.
    f.setPointSizeF(f.pointSizeF() * 1.2);
    titolo->setFont(f);
    auto *spiega = new QVBoxLayout;
    spiega->addWidget(titolo);
    spiega->addWidget(testo(this, QStringLiteral("Questa operazione provveder\u00E0 a stampare la scheda corrente su "
                                                 "carta con i dati immessi dall'utente.")));
    auto *riga1 = new QHBoxLayout;
    riga1->addWidget(figura(this, FigureScheda::Figura::Stampa), 0, Qt::AlignTop);
    riga1->addLayout(spiega);
    auto *riga2 = new QHBoxLayout;
    riga2->addWidget(figura(this, FigureScheda::Figura::Guida), 0, Qt::AlignTop);
    riga2->addWidget(testo(this, QStringLiteral("Premere il pulsante Stampa per dare avvio alla stampa oppure premere "
                                                "Annulla per annullare l'operazione.")));
    corpo->setSpacing(14);
    corpo->addLayout(riga1);
    corpo->addLayout(riga2);

    btnAnnulla = Finestre::uscita(Finestre::pulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla")));
    btnStampa = Finestre::pulsante(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    btnStampa->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Stampa, 18)));
    for (QPushButton *b : {btnAnnulla, btnStampa})
        b->setMinimumWidth(110);
    auto *tasti = new QHBoxLayout;
    tasti->addStretch();
    tasti->addWidget(btnAnnulla);
    tasti->addWidget(btnStampa);
    corpo->addLayout(tasti);
    setTabOrder(btnStampa, btnAnnulla);
    // Focus starts on Stampa, and the tab order set just above goes from Stampa to Annulla.
    btnStampa->setFocus();
    // The dialog takes its layout's size hint and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStampaAnalisi::btnStampaClick);
}

void TfrmStampaAnalisi::prepara(Report &report, const std::array<QString, 13> &valori, const QDateTime &momento)
{
    // The sheet is always printed in portrait.
    report.primaPagina().impostaOrientamento(Orientamento::Verticale);
    // The pointer returned by trova is used directly, so every name in righe must exist in the
    // document layout.
    for (size_t i = 0; i < righe.size(); ++i)
        report.trova(QLatin1String(righe[i]))->impostaTesto(Testo::trim(valori[i]));
    // The footer reads "Stampa eseguita in data" + date + " alle ore " + time, using the formats
    // from Formati.
    report.trova(QStringLiteral("txtCalce"))
        ->impostaTesto(QStringLiteral("Stampa eseguita in data ") + Formati::data(momento.date()) +
                       QStringLiteral(" alle ore ") + Formati::oraLunga(momento.time()));
    report.prepara(true);
}

void TfrmStampaAnalisi::btnStampaClick()
{
    // The values start empty. When no card screen exists, every row prints blank, but the sheet is
    // still printed.
    std::array<QString, 13> valori;
    if (const QWidget *scheda = Schermi::istanza<TfrmAnalisiCliniche>())
        for (size_t i = 0; i < righe.size(); ++i)
            valori[i] = testoScheda(scheda, righe[i]);
    Report report(Disegni::repDocumento());
    // The moment is read once, so the date and the time in the footer come from the same instant.
    prepara(report, valori, Orologio::adesso());
    ServizioStampa::stampa(this, report);
    // The dialog closes as accepted once stampa returns.
    accept();
}
