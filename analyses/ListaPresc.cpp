/*
 * Editor dialog for the frequent exams list, with the list widget as the only working copy of the
 * entries. When the program shows the dialog, it loads the stored lines with carica() into
 * lstRecords. Each edit reads the lines back with righe(), changes them and hands them over again
 * with imposta(). Aggiungi appends a line built by riga() from the three fields, Elimina drops the
 * selected line and Stampa prints the lines as shown. Salva e chiudi writes them with salva() and
 * accepts only if that succeeds, while Chiudi senza salvare rejects and leaves the stored list as
 * it was.
 */
#include "analyses/ListaPresc.h"

#include "analyses/EsamiFrequenti.h"
#include "printing/StampaLista.h"
#include "shell/Evidenzia.h"
#include "shell/FigureScheda.h"
#include "shell/Finestre.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "storage/Testo.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>

#include <algorithm>

using namespace EsamiFrequenti;

TfrmListaPresc::TfrmListaPresc(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmListaPresc"), QStringLiteral(" Gestione elenco esami frequenti"), false,
                  false)
{
    auto *istruzioni = new QLabel(QStringLiteral(
        "<b>In questo ambiente \u00E8 possibile creare un elenco personalizzato di esami frequenti per compilare "
        "velocemente le schede delle analisi.</b><br>Indicare i dati del nuovo esame nei campi di testo "
        "sottostanti e fare clic sul pulsante Aggiungi all'elenco."), this);
    istruzioni->setObjectName(QStringLiteral("imgIstruzioni"));
    istruzioni->setWordWrap(true);
    istruzioni->setStyleSheet(QStringLiteral(
        "QLabel#imgIstruzioni { background: #eef4ea; border: 1px solid #a9c49b; border-radius: 6px; padding: 8px; }"));

    // Each field's maximum length comes from an EsamiFrequenti width constant, so the typed text
    // can never be longer than the width the list allots to it.
    auto campo = [this](const char *nome, int limite) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setMaxLength(limite);
        return e;
    };
    txtEsame = campo("txtEsame", LarghezzaEsame);
    txtUM = campo("txtUM", LarghezzaUM);
    txtRife = campo("txtRife", LarghezzaRife);
    btnTrova = Finestre::pulsante(this, QStringLiteral("btnTrova"), QStringLiteral("Aggiungi all'elenco"));
    lstRecords = new ListaFissa(this);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    lstRecords->setAccessibleName(QStringLiteral("Esami frequenti"));
    // 320 is the minimum height; the width is worked out from the font by larghezzaElenco below.
    larghezzaElenco(lstRecords, 320);
    lstRecords->larghezzaVoci(1500);
    lblRigo03 = new QLabel(QStringLiteral(
        "Per rimuovere un esame dall'elenco, selezionarlo con un clic e premere il pulsante Elimina voce "
        "selezionata."), this);
    lblRigo03->setObjectName(QStringLiteral("lblRigo03"));
    lblRigo03->setWordWrap(true);
    lblRigo03->setStyleSheet(QStringLiteral("color: #b22222; font-weight: bold;"));
    btnElimina = Finestre::pulsante(this, QStringLiteral("btnElimina"), QStringLiteral("Elimina voce selezionata"));
    btnStampa = Finestre::pulsante(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa elenco"));
    btnStampa->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Stampa, 18)));
    btnAnnulla = Finestre::uscita(Finestre::pulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi senza salvare")));
    btnChiudi = Finestre::pulsante(this, QStringLiteral("btnChiudi"), QStringLiteral("Salva e chiudi"));

    auto *griglia = new QGridLayout;
    auto didascalia = [this](const QString &t, QWidget *w) {
        auto *l = new QLabel(t, this);
        l->setBuddy(w);
        return l;
    };
    griglia->addWidget(didascalia(QStringLiteral("Esame:"), txtEsame), 0, 0);
    griglia->addWidget(didascalia(QStringLiteral("U.M."), txtUM), 0, 1);
    griglia->addWidget(didascalia(QStringLiteral("Valori di riferimento:"), txtRife), 0, 2);
    griglia->addWidget(txtEsame, 1, 0);
    griglia->addWidget(txtUM, 1, 1);
    griglia->addWidget(txtRife, 1, 2);
    griglia->addWidget(btnTrova, 1, 3);
    griglia->setColumnStretch(0, 2);
    griglia->setColumnStretch(1, 1);
    griglia->setColumnStretch(2, 1);

    auto *basso = new QHBoxLayout;
    basso->addWidget(btnElimina);
    basso->addWidget(btnStampa);
    basso->addStretch();
    basso->addWidget(btnAnnulla);
    basso->addWidget(btnChiudi);
    corpo->setSpacing(8);
    corpo->addWidget(istruzioni);
    corpo->addLayout(griglia);
    corpo->addWidget(lstRecords, 1);
    corpo->addWidget(lblRigo03);
    corpo->addLayout(basso);

    // The highlight name is "eff" plus the object name from its fourth character on, for example
    // txtEsame gives effEsame and txtRife gives effRife.
    for (QLineEdit *e : {txtEsame, txtUM, txtRife})
        Evidenzia::collega(e, QStringLiteral("eff") + e->objectName().mid(3));
    setTabOrder(txtEsame, txtUM);
    setTabOrder(txtUM, txtRife);
    setTabOrder(txtRife, btnTrova);
    setTabOrder(btnTrova, lstRecords);
    setTabOrder(lstRecords, btnElimina);
    setTabOrder(btnElimina, btnStampa);
    setTabOrder(btnStampa, btnAnnulla);
    setTabOrder(btnAnnulla, btnChiudi);

    // Enter moves on to the next field, and in txtRife it only moves the focus to the add button,
    // so an entry is never added before all three fields have been passed.
    connect(txtEsame, &QLineEdit::returnPressed, txtUM, [this] { txtUM->setFocus(Qt::TabFocusReason); });
    connect(txtUM, &QLineEdit::returnPressed, txtRife, [this] { txtRife->setFocus(Qt::TabFocusReason); });
    connect(txtRife, &QLineEdit::returnPressed, btnTrova, [this] { btnTrova->setFocus(Qt::TabFocusReason); });
    connect(btnTrova, &QPushButton::clicked, this, &TfrmListaPresc::btnTrovaClick);
    connect(btnElimina, &QPushButton::clicked, this, &TfrmListaPresc::btnEliminaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmListaPresc::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmListaPresc::btnChiudiClick);
}

// Only a show the program asks for resets the dialog. A spontaneous show from the window system
// keeps the typed fields and the unsaved list.
void TfrmListaPresc::showEvent(QShowEvent *e)
{
    DialogoBase::showEvent(e);
    if (e->spontaneous())
        return;
    for (QLineEdit *c : {txtEsame, txtUM, txtRife})
        c->clear();
    // Reloading from storage here throws away any lines left from an earlier session closed
    // without saving.
    lstRecords->imposta(carica(), true);
    txtEsame->setFocus();
}

void TfrmListaPresc::btnTrovaClick()
{
    // A blank or spaces-only exam is refused, while the unit and reference values may be left
    // empty.
    if (Testo::vuotoTrim(txtEsame->text())) {
        Messaggi::avviso(this, testoEsameMancante);
        txtEsame->setFocus();
        return;
    }
    // The new line is added to a copy of the current lines and the whole list is set again, with
    // the same second argument as the load in showEvent.
    QStringList righe = lstRecords->righe();
    righe << riga(txtEsame->text(), txtUM->text(), txtRife->text());
    lstRecords->imposta(std::move(righe), true);
    for (QLineEdit *c : {txtEsame, txtUM, txtRife})
        c->clear();
    txtEsame->setFocus();
}

void TfrmListaPresc::btnEliminaClick()
{
    // A negative index means nothing is selected: the user is warned and the list stays as it is.
    const int scelta = lstRecords->corrente();
    if (scelta < 0) {
        Messaggi::avviso(this, testoSelezioneMancante);
        return;
    }
    QStringList righe = lstRecords->righe();
    // removeAt uses the same index that corrente() returned, so the line removed is the one the
    // user selected.
    righe.removeAt(scelta);
    lstRecords->imposta(std::move(righe), false);
}

// The printout shows the lines currently in the list, including additions and removals that have
// not been saved yet.
void TfrmListaPresc::btnStampaClick() { StampaLista::stampa(this, titoloStampa, lstRecords->righe()); }

void TfrmListaPresc::btnChiudiClick()
{
    if (!salva(lstRecords->righe())) {
        // The editor stays open with its list.
        Messaggi::messaggio(this, testoSalvataggioFallito);
        return;
    }
    accept();
}

void TfrmListaPresc::larghezzaElenco(ListaFissa *lista, int altezza)
{
    // The whole line and a character to spare, the scroll bar and the frame;
    // no wider than a 1366 pixel screen leaves room for.
    const int riga = QFontMetrics(lista->font()).horizontalAdvance(QLatin1Char('M')) * (EsamiFrequenti::LunghezzaRiga + 1);
    const int w = riga + lista->verticalScrollBar()->sizeHint().width() + 2 * lista->frameWidth();
    // The minimum width is kept between 900 and 1240 pixels: a computed 1300 becomes 1240 and a
    // computed 850 becomes 900.
    lista->setMinimumSize(std::clamp(w, 900, 1240), altezza);
}
