/*
 * Builds the results panel shared by two screens and reads two facts from the open analysis card.
 * crea lays out the find box and its button, the list, a red double-click hint, an optional
 * counter and the close and print buttons inside one container, and returns raw pointers to them
 * in a Pannello for the caller to wire up. archivio and paziente ask Schermi::istanza for the
 * analysis card and fall back to an empty string when it returns null. stile supplies the dialog
 * background and the white bordered box that the container's object name selects.
 */
#include "analyses/TrovaAnalisiPannello.h"

#include "analyses/RigaAnalisi.h"
#include "analyses/AnalisiCliniche.h"
#include "shell/FigureScheda.h"
#include "shell/Finestre.h"
#include "shell/ListaFissa.h"
#include "shell/Schermi.h"
#include "storage/Testo.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace TrovaAnalisiPannello {

namespace {
// Puts the widget name before the text and passes the arguments on to Finestre::testo in its own
// order.
QLabel *testo(QWidget *padre, const QString &nome, const QString &t, bool grassetto = false)
{
    return Finestre::testo(padre, t, grassetto, nome);
}
} // namespace

QString archivio()
{
    const TfrmAnalisiCliniche *c = Schermi::istanza<TfrmAnalisiCliniche>();
    // An empty string stands for "no analysis card"; the same fallback is used by paziente below.
    return c ? c->percorsoArchivio() : QString();
}

QString paziente()
{
    const TfrmAnalisiCliniche *c = Schermi::istanza<TfrmAnalisiCliniche>();
    return c ? Testo::trim(c->nomePaziente()) : QString();
}

void stile(QWidget *finestra)
{
    // The rules select by object name: crea names its container panContainer, so renaming it loses
    // the white rounded box. Labels inside either panel are given no border of their own.
    finestra->setStyleSheet(QStringLiteral("QDialog { background: #e9f0f8; }"
                                           "QWidget#panAvvio, QWidget#panContainer { background: white;"
                                           " border: 1px solid #9fb6d3; border-radius: 6px; }"
                                           "QWidget#panAvvio QLabel, QWidget#panContainer QLabel { border: none; }"));
}

Pannello crea(QWidget *padre, bool conContatore)
{
    Pannello p;
    p.pannello = new QWidget(padre);
    p.pannello->setObjectName(QStringLiteral("panContainer"));
    // A plain QWidget ignores style sheet backgrounds and borders unless this attribute is set, so
    // without it the panel would draw no white box.
    p.pannello->setAttribute(Qt::WA_StyledBackground);
    QWidget *c = p.pannello;

    p.txtTrova = new QLineEdit(c);
    p.txtTrova->setObjectName(QStringLiteral("txtTrova"));
    p.txtTrova->setAccessibleName(QStringLiteral("Testo da cercare nell'elenco"));
    p.btnTrova = Finestre::pulsante(c, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    p.btnTrova->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Trova, 18)));
    p.lstRecords = new ListaFissa(c);
    p.lstRecords->setObjectName(QStringLiteral("lstRecords"));
    p.lstRecords->setAccessibleName(QStringLiteral("Analisi cliniche in elenco"));
    p.lstRecords->setMinimumHeight(400);
    p.lstRecords->larghezzaVoci(1600);
    // The outcome column on screen without scrolling (the dialog's frame
    // and margins around the list take about 90 pixels).
    p.lstRecords->mostraIntere(RigaAnalisi::caratteriVisibili, 90);
    auto *rigo03 = testo(c, QStringLiteral("lblRigo03"),
                         QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."));
    rigo03->setStyleSheet(QStringLiteral("color: #b22222; font-weight: bold;"));
    p.btnChiudi = Finestre::uscita(Finestre::pulsante(c, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi")));
    p.btnStampa = Finestre::pulsante(c, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    p.btnStampa->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Stampa, 18)));
    // One shared minimum width gives all three buttons the same size, whatever their captions.
    for (QPushButton *b : {p.btnChiudi, p.btnStampa, p.btnTrova})
        b->setMinimumWidth(110);

    auto *trova = new QHBoxLayout;
    trova->addWidget(p.txtTrova, 1);
    trova->addWidget(p.btnTrova);
    auto *basso = new QHBoxLayout;
    // Without the counter, lblTrovate stays null, so callers must check it before writing the
    // count.
    if (conContatore) {
        p.lblTrovate = new QLabel(QStringLiteral("Il presente elenco contiene 0 schede."), c);
        p.lblTrovate->setObjectName(QStringLiteral("lblTrovate"));
        basso->addWidget(p.lblTrovate);
    }
    // The stretch pushes Chiudi and Stampa to the right edge, with the counter, if any, on the
    // left.
    basso->addStretch();
    basso->addWidget(p.btnChiudi);
    basso->addWidget(p.btnStampa);
    auto *v = new QVBoxLayout(c);
    v->setContentsMargins(16, 12, 16, 12);
    v->setSpacing(8);
    v->addWidget(testo(c, QStringLiteral("lblRigo01"),
                       QStringLiteral("Immettere una o pi\u00F9 parole consecutive presenti nella scheda in elenco da "
                                      "cercare e premere il pulsante Trova."),
                       true));
    v->addWidget(testo(c, QStringLiteral("lblRigo02"),
                       QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, "
                                      "fare di nuovo clic su Trova.")));
    v->addLayout(trova);
    // Stretch factor 1 gives the list all the spare height when the dialog grows.
    v->addWidget(p.lstRecords, 1);
    v->addWidget(rigo03);
    v->addLayout(basso);

    // The lambda copies this local pointer because p is a local that is returned by value;
    // capturing p by reference would leave a dangling reference.
    QPushButton *btnTrova = p.btnTrova;
    // Enter only moves focus to Trova and does not click it, so a second Enter or Space starts the
    // search. Using btnTrova as the context object drops the connection if the button is
    // destroyed.
    QObject::connect(p.txtTrova, &QLineEdit::returnPressed, btnTrova,
                     [btnTrova] { btnTrova->setFocus(Qt::TabFocusReason); });
    // The keyboard runs find box, Trova, list, Stampa, Chiudi, matching the reading order of the
    // layout.
    QWidget::setTabOrder(p.txtTrova, p.btnTrova);
    QWidget::setTabOrder(p.btnTrova, p.lstRecords);
    QWidget::setTabOrder(p.lstRecords, p.btnStampa);
    QWidget::setTabOrder(p.btnStampa, p.btnChiudi);
    return p;
}

} // namespace TrovaAnalisiPannello
