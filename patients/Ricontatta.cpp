/*
 * A dialog that lists one line for each patient whose card is flagged for recontact, with find,
 * print and selection. riempi rereads Pazienti.pro on each show requested by the program and keeps
 * the lines of the flagged records. Trova searches the list for the text in txtTrova, and Stampa
 * prints the list's current lines. A double click or Enter on a line reopens the archive, emits
 * pazienteScelto for every record whose line equals the chosen one, and closes the dialog.
 */
#include "patients/Ricontatta.h"

#include "patients/Ricontatti.h"
#include "printing/StampaLista.h"
#include "shell/ArchivioIllegibile.h"
#include "shell/FigureScheda.h"
#include "shell/Finestre.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "shell/SchedaCard.h"
#include "storage/Archivio.h"
#include "storage/CartellaProgramma.h"
#include "storage/ListaRighe.h"
#include "storage/Schede.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

using P = TSchedaPaziente;

namespace {
// Built on each call; both the listing and the selection read this file.
QString archivio() { return CartellaProgramma::file(QStringLiteral("Pazienti.pro")); }

using Finestre::testo;
} // namespace

TfrmRicontatta::TfrmRicontatta(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmRicontatta"), QStringLiteral(" Riepilogo pazienti da ricontattare"), false,
                  false)
{
    // The rules reach the child widgets by object name. The panel needs WA_StyledBackground before
    // a plain QWidget paints the white background and border the sheet gives it.
    setStyleSheet(QStringLiteral("TfrmRicontatta { background: #e9f0f8; }"
                                 "QWidget#panContainer { background: white;"
                                 " border: 1px solid #9fb6d3; border-radius: 6px; }"
                                 "QWidget#panContainer QLabel { border: none; }"));
    auto *pan = new QWidget(this);
    pan->setObjectName(QStringLiteral("panContainer"));
    pan->setAttribute(Qt::WA_StyledBackground);

    txtTrova = new QLineEdit(pan);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setAccessibleName(QStringLiteral("Testo da cercare nell'elenco"));
    btnTrova = Finestre::pulsante(pan, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    btnTrova->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Trova, 18)));
    lstRecords = new ListaFissa(pan);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    lstRecords->setAccessibleName(QStringLiteral("Pazienti da ricontattare"));
    lstRecords->setMinimumSize(1040, 420);
    auto *suggerimento = new QLabel(
        QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."), pan);
    suggerimento->setObjectName(QStringLiteral("lblSuggerimento"));
    suggerimento->setStyleSheet(QStringLiteral("color: crimson; font-weight: bold;"));
    btnChiudi = Finestre::pulsante(pan, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    btnStampa = Finestre::pulsante(pan, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    btnStampa->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Stampa, 18)));
    for (QPushButton *b : {btnChiudi, btnStampa, btnTrova})
        b->setMinimumWidth(110);

    auto *trova = new QHBoxLayout;
    trova->addWidget(txtTrova, 1);
    trova->addWidget(btnTrova);
    auto *basso = new QHBoxLayout;
    basso->addStretch();
    basso->addWidget(btnChiudi);
    basso->addWidget(btnStampa);
    auto *v = new QVBoxLayout(pan);
    v->setContentsMargins(16, 12, 16, 12);
    v->setSpacing(8);
    v->addWidget(testo(pan, QStringLiteral("Immettere una o pi\u00F9 parole consecutive presenti nella scheda in "
                                           "elenco da cercare e premere il pulsante Trova."),
                       true));
    v->addWidget(testo(pan, QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                                           "ricerca, fare di nuovo clic su Trova.")));
    v->addLayout(trova);
    v->addWidget(lstRecords, 1);
    v->addWidget(suggerimento);
    v->addLayout(basso);
    corpo->addWidget(pan);

    // Enter in the search box only moves focus to Trova; the search runs when the button is
    // clicked.
    connect(txtTrova, &QLineEdit::returnPressed, btnTrova, [this] { btnTrova->setFocus(Qt::TabFocusReason); });
    connect(btnTrova, &QPushButton::clicked, this, &TfrmRicontatta::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmRicontatta::btnStampaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    connect(lstRecords, &ListaFissa::doppioClic, this, &TfrmRicontatta::lstRecordsDblClick);
    // Enter on the list acts the same as a double click.
    connect(lstRecords, &ListaFissa::invio, this, &TfrmRicontatta::lstRecordsDblClick);
    // Ctrl+P prints the list.
    SchedaCard::scorciatoia(btnStampa, QKeySequence(Qt::CTRL | Qt::Key_P));
    setFixedSize(sizeHint());
}

void TfrmRicontatta::showEvent(QShowEvent *e)
{
    DialogoBase::showEvent(e);
    // Restoring a minimized window is spontaneous and does not rebuild the list.
    if (!e->spontaneous())
        riempi();
}

void TfrmRicontatta::riempi()
{
    // The previous search and selection are reset before the lines are replaced, so the next Trova
    // starts from a fresh state.
    lstRecords->dimenticaChiave();
    lstRecords->seleziona(0);
    txtTrova->clear();
    QStringList righe;
    // On a failure the lines found so far are listed, under a message that
    // says the list may be incomplete.
    bool illeggibile = false;
    try {
        TArchivio a;
        a.Apri(archivio(), P::Dimensione);
        // The list is emptied only after the archive has opened. In every case imposta below
        // replaces its contents with righe, which stays empty if opening failed.
        lstRecords->svuota();
        a.LeggiTutti([&](int, const char *record) {
            // Only flagged records are kept, each as the line Ricontatti::riga builds for it.
            if (Ricontatti::daRicontattare(record))
                righe << Ricontatti::riga(record);
        });
        a.Chiudi();
    } catch (const std::exception &) {
        illeggibile = true;
    }
    lstRecords->larghezzaVoci(1600);
    lstRecords->imposta(std::move(righe), true);
    txtTrova->setFocus();
    // The warning comes after the list is set, so any partial list is already in place under it.
    if (illeggibile)
        ArchivioIllegibile::avvisaSopra(this, ArchivioIllegibile::testoElenco());
}

void TfrmRicontatta::btnTrovaClick() { lstRecords->trova(txtTrova->text()); }

void TfrmRicontatta::btnStampaClick()
{
    StampaLista::stampa(this, QStringLiteral("Riepilogo pazienti da ricontattare"), lstRecords->righe());
}

void TfrmRicontatta::lstRecordsDblClick()
{
    // A negative index means no line is chosen. The dialog then just closes.
    const int scelta = lstRecords->corrente();
    if (scelta >= 0) {
        // Records are found again by comparing lines, not by list position. The list holds only
        // flagged records, so its indices do not follow the file's positions.
        const ListaRighe::RigaScelta riga(lstRecords->riga(scelta));
        // Every record is compared, flagged or not; a failure hands over
        // nothing more, is told, and the window closes.
        try {
            TArchivio a;
            a.Apri(archivio(), P::Dimensione);
            a.LeggiTutti([&](int i, const char *record) {
                if (riga.corrisponde(Ricontatti::riga(record)))
                    emit pazienteScelto(QByteArray(record, P::Dimensione), i + 1);
            });
            a.Chiudi();
        } catch (const std::exception &) {
            Messaggi::messaggio(this, ArchivioIllegibile::testo());
        }
    }
    // Reached in every case: with no selection, after a read failure, or after the records were
    // emitted.
    accept();
}
