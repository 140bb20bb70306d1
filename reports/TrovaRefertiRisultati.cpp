/*
 * Builds the result panel that is used under two names. rigo makes the wrapped instruction labels,
 * and the constructor creates the find box, the list and the buttons and stacks them in one
 * vertical layout. The counter label exists only when conContatore is true, so any use of
 * lblTrovate has to check it for null.
 */
#include "reports/TrovaRefertiRisultati.h"

#include "shell/FigureScheda.h"
#include "shell/Finestre.h"
#include "shell/ListaFissa.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Makes a wrapping label with an object name; an empty style leaves the label to the parent's
// style sheet.
QLabel *rigo(QWidget *padre, const char *nome, const QString &testo, const QString &stile = {})
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(QLatin1String(nome));
    l->setWordWrap(true);
    if (!stile.isEmpty())
        l->setStyleSheet(stile);
    return l;
}
} // namespace

PannelloRisultatiReferti::PannelloRisultatiReferti(QWidget *parent, const QString &nome, bool conContatore)
    : QWidget(parent)
{
    setObjectName(nome);
    // Without this attribute, a plain QWidget subclass does not paint the background and border
    // that a style sheet gives it by object name.
    setAttribute(Qt::WA_StyledBackground);
    lblRigo01 = rigo(this, "lblRigo01",
                     QStringLiteral("Immettere una o pi\u00F9 parole consecutive presenti nella scheda in elenco da "
                                    "cercare e premere il pulsante Trova."),
                     QStringLiteral("font-weight: bold;"));
    lblRigo02 = rigo(this, "lblRigo02",
                     QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, "
                                    "fare di nuovo clic su Trova."));
    txtTrova = Finestre::nomina(new QLineEdit(this), QStringLiteral("txtTrova"),
                                QStringLiteral("Testo da cercare nell'elenco"));
    btnTrova = Finestre::pulsante(this, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    btnTrova->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Trova, 18)));
    lstRecords = Finestre::nomina(new ListaFissa(this), QStringLiteral("lstRecords"), QStringLiteral("Referti"));
    // The panel cannot become narrower than 1040 pixels plus its 16-pixel margins on each side.
    lstRecords->setMinimumSize(1040, 400);
    lstRecords->larghezzaVoci(1600);
    lblRigo03 = rigo(this, "lblRigo03",
                     QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
                     QStringLiteral("color: #b22222; font-weight: bold;"));
    if (conContatore) {
        // The count on one line, beside the buttons.
        lblTrovate = rigo(this, "lblTrovate", QStringLiteral("Il presente elenco contiene 0 schede."));
        lblTrovate->setWordWrap(false);
    }
    btnChiudi = Finestre::uscita(Finestre::pulsante(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi")));
    btnStampa = Finestre::pulsante(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    btnStampa->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Stampa, 18)));
    // Gives each of the three buttons at least 110 pixels, whatever its text.
    for (QPushButton *b : {btnChiudi, btnStampa, btnTrova})
        b->setMinimumWidth(110);

    auto *trova = new QHBoxLayout;
    trova->addWidget(txtTrova, 1);
    trova->addWidget(btnTrova);
    auto *basso = new QHBoxLayout;
    // When there is no counter, lblTrovate stays null and the stretch alone pushes the two buttons
    // to the right.
    if (lblTrovate)
        basso->addWidget(lblTrovate);
    basso->addStretch();
    basso->addWidget(btnChiudi);
    basso->addWidget(btnStampa);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(16, 12, 16, 12);
    v->setSpacing(8);
    v->addWidget(lblRigo01);
    v->addWidget(lblRigo02);
    v->addLayout(trova);
    // Stretch 1 gives the list all of the extra height, while the labels and rows keep their
    // natural size.
    v->addWidget(lstRecords, 1);
    v->addWidget(lblRigo03);
    v->addLayout(basso);

    // Tab follows the layout: find box, Trova, list, Chiudi, Stampa.
    setTabOrder(txtTrova, btnTrova);
    setTabOrder(btnTrova, lstRecords);
    setTabOrder(lstRecords, btnChiudi);
    setTabOrder(btnChiudi, btnStampa);
    // Enter in the find box moves to the find button without pressing it.
    connect(txtTrova, &QLineEdit::returnPressed, btnTrova, [this] { btnTrova->setFocus(Qt::TabFocusReason); });
}
