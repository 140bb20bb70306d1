/*
 * Lets the user find an exam in the frequent exams list and import its fields. Each time the
 * program shows the dialog, the search text is cleared and the list is reloaded from the file.
 * Trova searches the list for the typed words, and Stampa prints the lines. A double click or
 * Enter on a line emits esameImportato with the line cut into its fields, then closes the dialog.
 * Every instance shares the search state, so the last key survives closing and reopening.
 */
#include "analyses/ImportaPresc.h"

#include "analyses/ListaPresc.h"
#include "printing/StampaLista.h"
#include "shell/Evidenzia.h"
#include "shell/FigureScheda.h"
#include "shell/Finestre.h"
#include "shell/ListaFissa.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {
ListaRighe::TrovaInLista &ricercaDelProgramma()
{
    // One search object serves the whole program, and every list that shares it uses the same key.
    static ListaRighe::TrovaInLista r;
    return r;
}

QLabel *rigo(QWidget *padre, const char *nome, const QString &testo)
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(QLatin1String(nome));
    l->setWordWrap(true);
    return l;
}
} // namespace

TfrmImportaPresc::TfrmImportaPresc(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmImportaPresc"), QStringLiteral(" Importazione dati da elenco esami frequenti"),
                  false, true)
{
    lblRigo01 = rigo(this, "lblRigo01", QStringLiteral(
        "Immettere una o pi\u00F9 parole consecutive presenti nella descrizione dell'esame da importare e premere "
        "il pulsante Trova."));
    lblRigo02 = rigo(this, "lblRigo02", QStringLiteral(
        "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic su Trova."));
    txtTrova = new QLineEdit(this);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setAccessibleName(QStringLiteral("Testo da cercare nell'elenco"));
    btnTrova = Finestre::pulsante(this, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    btnTrova->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Trova, 18)));
    lstRecords = new ListaFissa(this);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    lstRecords->setAccessibleName(QStringLiteral("Esami frequenti"));
    TfrmListaPresc::larghezzaElenco(lstRecords, 360);
    lstRecords->larghezzaVoci(1500);
    lstRecords->condividiRicerca(&ricercaDelProgramma());
    lblRigo03 = rigo(this, "lblRigo03", QStringLiteral(
        "Per richiamare i dati di una scheda, selezionarla con un doppio clic."));
    lblRigo03->setStyleSheet(QStringLiteral("color: #b22222; font-weight: bold;"));
    btnStampa = Finestre::pulsante(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    btnStampa->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Stampa, 18)));
    btnChiudi = Finestre::uscita(Finestre::pulsante(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi")));
    for (QPushButton *b : {btnTrova, btnStampa, btnChiudi})
        b->setMinimumWidth(110);

    auto *trova = new QHBoxLayout;
    trova->addWidget(txtTrova, 1);
    trova->addWidget(btnTrova);
    auto *basso = new QHBoxLayout;
    basso->addWidget(lblRigo03, 1);
    basso->addWidget(btnStampa);
    basso->addWidget(btnChiudi);
    corpo->setSpacing(8);
    corpo->addWidget(lblRigo01);
    corpo->addWidget(lblRigo02);
    corpo->addLayout(trova);
    corpo->addWidget(lstRecords, 1);
    corpo->addLayout(basso);

    Evidenzia::collega(txtTrova, QStringLiteral("effTrova"));
    setTabOrder(txtTrova, btnTrova);
    setTabOrder(btnTrova, lstRecords);
    setTabOrder(lstRecords, btnStampa);
    setTabOrder(btnStampa, btnChiudi);

    // Enter in the search box moves focus to Trova without pressing it; a second Enter or a click
    // then runs the search.
    connect(txtTrova, &QLineEdit::returnPressed, btnTrova, [this] { btnTrova->setFocus(Qt::TabFocusReason); });
    connect(btnTrova, &QPushButton::clicked, this, &TfrmImportaPresc::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmImportaPresc::btnStampaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    // Double click and Enter share one handler.
    connect(lstRecords, &ListaFissa::doppioClic, this, &TfrmImportaPresc::lstRecordsDblClick);
    connect(lstRecords, &ListaFissa::invio, this, &TfrmImportaPresc::lstRecordsDblClick);
}

// Returns the key held by the shared search, which outlives each dialog.
QString TfrmImportaPresc::chiaveRicordata() { return ricercaDelProgramma().chiave(); }

void TfrmImportaPresc::showEvent(QShowEvent *e)
{
    DialogoBase::showEvent(e);
    // A spontaneous show, such as restoring the window, keeps the list, the search text and the
    // current line.
    if (e->spontaneous())
        return;
    // The list in file order; a missing file is an empty list.
    txtTrova->clear();
    lstRecords->imposta(EsamiFrequenti::carica(), false);
    txtTrova->setFocus();
}

void TfrmImportaPresc::btnTrovaClick() { lstRecords->trova(txtTrova->text()); }

void TfrmImportaPresc::btnStampaClick()
{
    // Prints the lines as they appear in the list, under the list's own print title.
    StampaLista::stampa(this, EsamiFrequenti::titoloStampa, lstRecords->righe());
}

void TfrmImportaPresc::lstRecordsDblClick()
{
    const int scelta = lstRecords->corrente();
    // With no line selected nothing is emitted, but the dialog still closes.
    if (scelta >= 0)
        emit esameImportato(EsamiFrequenti::voce(lstRecords->riga(scelta)));
    accept();
}
