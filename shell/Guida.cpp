/*
 * Shows the help dialog: a banner picture, a title, a read-only text area, a picture and link that
 * open the PDF guide in the program's folder, and a close button. mostra() builds it modally
 * through Schermi::modale, fills the title and text with imposta() and puts the focus on the close
 * button; testoPanoramica() supplies the general help text for callers to pass in. The close
 * button is marked as the dialog's way out, so Esc and the window manager's close press it, which
 * accepts the dialog.
 */
#include "shell/Guida.h"

#include "shell/Collegamento.h"
#include "shell/Finestre.h"
#include "shell/OpenURL.h"
#include "shell/Pitture.h"
#include "shell/Schermi.h"
#include "storage/CartellaProgramma.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

TfrmGuida::TfrmGuida(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmGuida"));
    // dialogo() installs the Esc and close filter and removes the title-bar buttons, so btnChiudi,
    // marked below, is the only way out.
    Finestre::dialogo(this, QStringLiteral(" Guida all'utilizzo del software"));

    auto *imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    // The banner is drawn once at 800x86 and then scaled to the label's width by
    // setScaledContents; the fixed height of 86 means it stretches only sideways.
    imgLogo->setPixmap(Pitture::banner(QStringLiteral("Guida in linea"),
                                       QStringLiteral("Morvanti 3.0 - software per studi medici"),
                                       QSize(800, 86)));
    imgLogo->setScaledContents(true);
    imgLogo->setFixedHeight(86);
    imgLogo->setAccessibleName(QStringLiteral("Guida in linea"));

    // This text is shown only until imposta() replaces it.
    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    QFont ft(QStringLiteral("Arial"));
    ft.setPointSize(16);
    ft.setBold(true);
    lblTitolo->setFont(ft);
    lblTitolo->setStyleSheet(QStringLiteral("color: #b22222;"));

    txtGuida = new QPlainTextEdit(this);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    // Read-only keeps the text selectable and copyable while blocking edits; lines wrap at the
    // widget's width.
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont fg(QStringLiteral("Verdana"));
    fg.setPointSize(12);
    fg.setBold(true);
    txtGuida->setFont(fg);
    // The minimum of 760x380 sets the dialog's size, since the other parts follow the text area's
    // width.
    txtGuida->setMinimumSize(760, 380);
    txtGuida->setAccessibleName(QStringLiteral("Testo della guida"));
    // The buddy ties the title label to the text area, which accessibility clients use to relate
    // the two.
    lblTitolo->setBuddy(txtGuida);

    // The picture and the link carry the same hint, so both are read the same way.
    imgPDF = Finestre::immagine(this, QStringLiteral("imgPDF"), Pitture::icona(Pitture::Icona::Pdf, 36),
                                QStringLiteral("Visualizza guida in formato PDF"));
    auto *link = new Collegamento(QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida in formato PDF"), this);
    link->abbinaIcona(imgPDF);
    // The Collegamento is kept as lnkWeb for the layout and the tab order; its clicked signal is
    // connected below.
    lnkWeb = link;
    // Marked as the way out, so the dialog's filter presses this button on Esc or on a
    // window-manager close.
    btnChiudi = Finestre::uscita(Finestre::pulsante(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi")));

    auto *basso = new QHBoxLayout;
    basso->addWidget(imgPDF);
    basso->addWidget(lnkWeb);
    basso->addStretch();
    basso->addWidget(btnChiudi);
    auto *v = new QVBoxLayout(this);
    // No outer margin at the top or sides lets the banner reach the dialog's edges; the body below
    // sets its own margins of 14 pixels.
    v->setContentsMargins(0, 0, 0, 12);
    v->addWidget(imgLogo);
    auto *corpo = new QVBoxLayout;
    corpo->setContentsMargins(14, 6, 14, 0);
    corpo->addWidget(lblTitolo);
    corpo->addWidget(txtGuida);
    corpo->addLayout(basso);
    v->addLayout(corpo);

    connect(link, &Collegamento::clicked, this, &TfrmGuida::lnkWebClick);
    // Closing goes through accept(), the dialog's normal close.
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    // The focus moves from the text to the link and then to the close button.
    setTabOrder(txtGuida, lnkWeb);
    setTabOrder(lnkWeb, btnChiudi);
}

void TfrmGuida::imposta(const QString &titolo, const QString &testo)
{
    lblTitolo->setText(titolo);
    txtGuida->setPlainText(testo);
}

void TfrmGuida::lnkWebClick()
{
    // The guide is looked up in the program's folder, and the path is wrapped in double quotes so
    // spaces in the folder name stay inside one quoted name for TMisc::Open.
    TMisc::Open(QLatin1Char('"') + CartellaProgramma::file(QStringLiteral("Guida.pdf")) + QLatin1Char('"'));
}

void TfrmGuida::mostra(QWidget *chiamante, const QString &titolo, const QString &testo)
{
    // The callback fills the dialog and gives the focus to Chiudi, so Enter or Space closes the
    // help at once.
    Schermi::modale<TfrmGuida>(chiamante, [&](TfrmGuida *g) {
        g->imposta(titolo, testo);
        g->btnChiudi->setFocus();
    });
}

QString TfrmGuida::testoPanoramica()
{
    // Pointers to string literals, built once; each element is one paragraph of the help text.
    static const char *const paragrafi[] = {
        "Morvanti 3.0 è un software facile e intuitivo rivolto a studi medici per archiviare l'anagrafica dei pazienti, "
        "registrare e monitorare i risultati degli esami clinici ed emettere referti. Quattro applicazioni, raggiungibili "
        "dal menu principale, coprono il lavoro quotidiano dello studio: anagrafica, analisi cliniche, riepilogo dei "
        "risultati ed emissione dei referti.",
        "L'anagrafica pazienti conserva i dati personali e i recapiti di ciascun assistito, la professione, l'ASL di "
        "provenienza, il gruppo sanguigno, il numero della tessera sanitaria, le vaccinazioni, le patologie, gli interventi "
        "subiti, i farmaci assunti, le allergie e intolleranze, le protesi e gli handicap psicomotori. I dati di un paziente "
        "possono essere importati con un clic nelle analisi cliniche e nei referti.",
        "Per aggiungere un paziente si preme Nuovo, si compilano i campi che interessano e si preme Salva: il nome, il "
        "telefono preferenziale e il codice fiscale sono obbligatori. Per modificare una scheda la si visualizza con le "
        "frecce di scorrimento o con la ricerca, si apportano le modifiche e si preme Salva.",
        "Le questioni in sospeso con un paziente si annotano nell'apposito campo; mettendo il segno di spunta sulla casella "
        "Da ricontattare, il paziente entra nell'elenco di chi deve essere richiamato, consultabile con il pulsante Da "
        "ricontattare.",
        "Il pulsante Duplica permette di registrare rapidamente schede con dati simili, ad esempio quelle dei familiari "
        "che abitano allo stesso indirizzo.",
        "La ricerca dei pazienti accetta più filtri contemporaneamente: si possono elencare, ad esempio, i pazienti che "
        "assumono un certo farmaco, che soffrono di una patologia o nelle cui note compare una parola.",
        "A ogni scheda si possono allegare file esterni, come la copia acquisita allo scanner di un documento, e a ogni "
        "paziente si può associare una cartella in cui conservare un numero illimitato di documenti.",
        "Dalla scheda del paziente si può inviare un messaggio di posta elettronica: il programma di posta predefinito si "
        "apre con l'indirizzo già trascritto.",
        "Accanto al codice fiscale e alla partita IVA si trovano i pulsanti che ne controllano la validità.",
        "La scheda di un paziente può essere stampata o salvata in formato PDF, e l'intero archivio anagrafico può essere "
        "esportato in un foglio di calcolo.",
        "L'applicazione Analisi Cliniche tiene un archivio separato per ogni paziente: per questo, prima di registrare le "
        "analisi, si seleziona il paziente dall'anagrafica.",
        "L'elenco degli Esami frequenti raccoglie gli esami richiesti più spesso con unità di misura e valori di "
        "riferimento, così da compilare le schede delle analisi in pochi istanti.",
        "Una scheda di analisi riporta il numero e la data del referto, la data del prelievo, l'esame, il risultato, "
        "l'unità di misura, i valori di riferimento, l'esito, un commento, il firmatario e le note; il nome e il codice "
        "fiscale del paziente sono compilati automaticamente.",
        "Per aggiungere un'analisi si preme Nuovo, si indicano almeno il numero e la data del referto, la data del "
        "prelievo, la descrizione dell'esame e l'esito, quindi si preme Salva.",
        "Il pulsante Nuovo conserva il numero e la data del referto, la data del prelievo e il firmatario, per registrare "
        "di seguito gli esami di uno stesso referto; la gomma accanto al numero del referto svuota tutti i campi.",
        "La funzione Duplica copia l'analisi visualizzata in una nuova scheda con tutti i dati tranne i file allegati.",
        "La casella Risultato allarmante segnala i risultati preoccupanti: il pulsante con il triangolo di avvertimento "
        "elenca tutte le analisi allarmanti del paziente, e l'elenco può essere stampato.",
        "La ricerca avanzata delle analisi permette di seguire nel tempo lo stesso esame, di filtrare per esito o di "
        "elencare tutte le analisi di un giorno in base alla data del prelievo.",
        "Con il pulsante Allega file si possono abbinare fino a tre file a ogni analisi.",
        "Ogni scheda di analisi può essere stampata, e la storia completa delle analisi di un paziente può essere "
        "esportata in un foglio di calcolo.",
        "L'applicazione Riepilogo Risultati Esami chiede il codice fiscale del paziente, facoltativamente un tipo di "
        "esame, la data di inizio e la data di fine; il pulsante Visualizza riepilogo mostra il risultato.",
        "Il riepilogo elenca in ordine cronologico la data del prelievo, l'esame, il risultato, l'unità di misura, i "
        "valori di riferimento e l'esito, con il totale in fondo, e può essere stampato.",
        "L'applicazione Emissione Referti tiene un archivio per ogni anno e numera i referti in sequenza; l'inizio della "
        "numerazione si imposta con il pulsante contrassegnato dalla lettera N. Si preme Nuovo, si compila il referto e "
        "si preme Salva.",
        "Un referto contiene i dati del paziente, la tessera sanitaria, l'ASL di provenienza, gli estremi della richiesta, "
        "il medico richiedente, la tipologia della prestazione, la data, l'ora di inizio e di fine, il numero della "
        "richiesta, il medico refertatore, i sintomi, il testo del referto, gli esami richiesti, gli interventi "
        "consigliati, i farmaci prescritti e le conclusioni diagnostiche.",
        "I dati del paziente si importano dall'anagrafica con il pulsante accanto al nome, e il codice fiscale può essere "
        "controllato in qualsiasi momento.",
        "L'intestazione dello studio medico compare in cima al referto in formato RTF e viene ricordata da un utilizzo "
        "all'altro; il documento può essere ritoccato con un programma di videoscrittura prima della stampa.",
        "Anche ai referti si possono allegare file esterni.",
        "La casella Emergenza contrassegna i casi urgenti: il pulsante con l'ambulanza ne mostra l'elenco, e l'archivio "
        "dei referti può essere esportato in un foglio di calcolo.",
        "Ogni archivio può essere esportato in un file XLS che i programmi per ufficio aprono come foglio di calcolo.",
        "Gli archivi possono essere condivisi in una rete locale tra più postazioni di lavoro.",
        "L'accesso al programma è protetto da una password che l'utente può cambiare in qualsiasi momento; per il primo "
        "accesso si usa la password parolainiziale (da digitare senza virgolette).",
        "Il programma funziona anche da una chiavetta USB copiando la sua cartella, che è anche il modo più rapido per "
        "fare una copia di sicurezza di tutti gli archivi.",
        "Morvanti 3.0 accompagna il medico nella diagnosi, nella prevenzione e nel controllo delle terapie, con tutte le "
        "informazioni dei pazienti ordinate e a portata di mano."};
    // A compile-time check: adding or removing a paragraph breaks the build until the count here
    // is changed too.
    static_assert(std::size(paragrafi) == 33);
    QStringList p;
    // The literals contain accented letters, so they are read as UTF-8 rather than Latin-1.
    for (const char *t : paragrafi)
        p << QString::fromUtf8(t);
    // Paragraphs are joined by an empty line in CR LF form: "A" and "B" become "A\r\n\r\nB", which
    // the text area shows with a blank line between them.
    return p.join(QStringLiteral("\r\n\r\n"));
}
