// The clinical history's controls, layout and wiring.
#include "patients/Storia.h"

#include "patients/StoriaClinica.h"
#include "shell/FigureScheda.h"
#include "shell/Finestre.h"
#include "shell/ListaFissa.h"
#include "shell/PannelloInfo.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

namespace {

// The column headings above a list, in the list's font, following the
// list when it scrolls sideways.
QLabel *intestazioneColonne(QWidget *padre, const QString &nome, ListaFissa *lista)
{
    // The heading is a plain label above the list, so it copies the list's font for each column
    // title to sit over its column.
    auto *l = new QLabel(padre);
    l->setObjectName(nome);
    l->setFont(lista->font());
    l->setStyleSheet(QStringLiteral("color: #1f4e8c; font-weight: bold;"));
    // The left inset is the list's frame plus 3 px; with a frame width of 1 it is 4 px, so the
    // first heading character starts where the list's text starts.
    const int margine = lista->frameWidth() + 3;
    l->setContentsMargins(margine, 0, 0, 0);
    // On a sideways scroll the margin drops by the scroll value, pulling the text left with the
    // columns: at value 40 the margin is 4 − 40 = −36 px. The label is the connection's context,
    // so the link ends when the label is destroyed.
    QObject::connect(lista->horizontalScrollBar(), &QScrollBar::valueChanged, l,
                     [l, margine](int v) { l->setContentsMargins(margine - v, 0, 0, 0); });
    return l;
}

// A caption that names and reaches its list (Alt + the underlined letter).
QLabel *didascalia(QWidget *padre, const QString &nome, const QString &testo, QWidget *lista)
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(nome);
    // The ampersand in the caption marks the mnemonic letter; the buddy is the widget that takes
    // the focus when Alt and that letter are pressed.
    l->setBuddy(lista);
    l->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 11pt;"));
    return l;
}

} // namespace

// Creates every child, stacks them in one column with the buttons along the bottom, and wires
// lists, buttons and shortcuts to the window's slots; the member pointers it assigns are valid
// only after it has run.
void TfrmStoria::costruisci()
{
    // The style rules select labels by object name, so they take effect only because
    // Finestre::nomina gives the labels these same names below.
    setStyleSheet(QStringLiteral("TfrmStoria { background: #e9f0f8; }"
                                 "QLabel#lblConta { font-weight: bold; font-size: 12pt; color: #1a1a1a; }"
                                 "QLabel#lblAvanzamento { color: #1f4e8c; font-style: italic; }"
                                 "QLabel#lblNonLeggibili { color: #960000; font-weight: bold; }"));
    QLabel *imgTitolo = Finestre::intestazione(this, QStringLiteral("Storia clinica"),
                                               QStringLiteral("Referti di ogni anno e analisi cliniche del paziente"));

    lblPaziente = Finestre::nomina(new QLabel(this), QStringLiteral("lblPaziente"));
    lblPaziente->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13pt; color: #1f4e8c;"));
    // Selectable so the patient's name can be copied with the mouse.
    lblPaziente->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblConta = Finestre::nomina(new QLabel(this), QStringLiteral("lblConta"));
    lblAvanzamento = Finestre::nomina(new QLabel(this), QStringLiteral("lblAvanzamento"));
    lblNonLeggibili = Finestre::nomina(new QLabel(this), QStringLiteral("lblNonLeggibili"));
    // Wraps and starts hidden, so it takes no room in the column until it is shown.
    lblNonLeggibili->setWordWrap(true);
    lblNonLeggibili->hide();

    lstReferti = Finestre::nomina(new ListaFissa(this), QStringLiteral("lstReferti"), QStringLiteral("Referti"));
    lstReferti->setAccessibleDescription(
        QStringLiteral("Dal pi\u00F9 recente. Doppio clic o Invio apre il referto nella scheda dei referti."));
    QLabel *titReferti = didascalia(this, QStringLiteral("titReferti"), QStringLiteral("&Referti"), lstReferti);
    lblIntestazioneReferti = intestazioneColonne(this, QStringLiteral("lblIntestazioneReferti"), lstReferti);
    // The heading text comes from StoriaClinica; this label only places it and follows the list's
    // scrolling.
    lblIntestazioneReferti->setText(StoriaClinica::intestazioneReferti());

    lstAnalisi =
        Finestre::nomina(new ListaFissa(this), QStringLiteral("lstAnalisi"), QStringLiteral("Analisi cliniche"));
    lstAnalisi->setAccessibleDescription(
        QStringLiteral("Un esame per riga con l'ultimo risultato. Doppio clic o Invio apre l'andamento dell'esame."));
    QLabel *titAnalisi =
        didascalia(this, QStringLiteral("titAnalisi"), QStringLiteral("&Analisi cliniche"), lstAnalisi);
    lblIntestazioneAnalisi = intestazioneColonne(this, QStringLiteral("lblIntestazioneAnalisi"), lstAnalisi);
    lblIntestazioneAnalisi->setText(StoriaClinica::intestazioneEsami());

    // Each bottom button gets an icon drawn at 22 px and shown at 22 px, so it is not rescaled,
    // and a 130 px minimum width so the three buttons come out alike.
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
    // Stretch 1 gives the info panel all the spare width, pushing the buttons to the right at
    // their natural size.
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
    // Stretch factors 3 and 2 share extra height between the two lists: 500 spare pixels give 300
    // to the reports and 200 to the analyses.
    radice->addWidget(lstReferti, 3);
    radice->addSpacing(4);
    radice->addWidget(titAnalisi);
    radice->addWidget(lblIntestazioneAnalisi);
    radice->addWidget(lstAnalisi, 2);
    radice->addLayout(fondo);

    // Tab moves from the reports to the analyses and on through the three buttons; the labels are
    // not focus stops.
    setTabOrder(lstReferti, lstAnalisi);
    setTabOrder(lstAnalisi, cmdStampa);
    setTabOrder(cmdStampa, cmdPDF);
    setTabOrder(cmdPDF, cmdEsci);

    // The hints name the Ctrl+P and Esc keys that the shortcuts at the end of this method provide.
    PannelloInfo::suggerimento(cmdStampa, panInfo, QStringLiteral("Stampa la storia clinica del paziente (Ctrl+P)."));
    PannelloInfo::suggerimento(cmdPDF, panInfo,
                               QStringLiteral("Salva la storia clinica del paziente nel file Storia_clinica.pdf."));
    PannelloInfo::suggerimento(cmdEsci, panInfo, QStringLiteral("Torna alla scheda del paziente (Esc)."));
    // Each pointer is cast to QWidget * so the braced list has one element type for the range-for
    // to deduce.
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(imgTitolo),
                       static_cast<QWidget *>(panInfo), static_cast<QWidget *>(lblConta)})
        PannelloInfo::sfondo(w, panInfo);

    // Double click and Enter lead to the same slot, so mouse and keyboard choose a report the same
    // way.
    connect(lstReferti, &ListaFissa::doppioClic, this, &TfrmStoria::lstRefertiScelto);
    connect(lstReferti, &ListaFissa::invio, this, &TfrmStoria::lstRefertiScelto);
    connect(lstAnalisi, &ListaFissa::doppioClic, this, &TfrmStoria::lstAnalisiScelto);
    connect(lstAnalisi, &ListaFissa::invio, this, &TfrmStoria::lstAnalisiScelto);
    connect(cmdStampa, &QPushButton::clicked, this, &TfrmStoria::cmdStampaClick);
    connect(cmdPDF, &QPushButton::clicked, this, &TfrmStoria::cmdPDFClick);
    // Exit goes through FinestraBase::chiudi, and Esc below reuses that path by clicking this
    // button.
    connect(cmdEsci, &QPushButton::clicked, this, &FinestraBase::chiudi);
    // Ctrl+P is tied to this window and prints only while cmdStampa is enabled; with cmdStampa as
    // the context, the connection ends if the button is destroyed first.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated, cmdStampa, [this] {
        if (cmdStampa->isEnabled())
            cmdStampa->click();
    });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, cmdEsci, &QPushButton::click);
}
