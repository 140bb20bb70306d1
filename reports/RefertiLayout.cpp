// The report card's controls, layout and wiring.
#include "reports/Referti.h"

#include "reports/FigureReferti.h"
#include "reports/TestiReferti.h"
#include "shell/Evidenzia.h"
#include "shell/FigureScheda.h"
#include "shell/Finestre.h"
#include "shell/PannelloInfo.h"
#include "shell/RegoleCampo.h"
#include "shell/SchedaCard.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

using R = TSchedaReferto;
using FigureScheda::Figura;

namespace {

// Makes a titled group box with its own grid, handing the grid back through the reference
// argument. Column 1 (the fields) takes all the extra width, so the captions in column 0 keep to
// their natural width.
QGroupBox *gruppo(QWidget *padre, const QString &nome, const QString &titolo, QGridLayout *&griglia)
{
    auto *g = new QGroupBox(titolo, padre);
    g->setObjectName(nome);
    griglia = new QGridLayout(g);
    griglia->setContentsMargins(10, 8, 10, 8);
    griglia->setHorizontalSpacing(8);
    griglia->setVerticalSpacing(5);
    griglia->setColumnStretch(1, 1);
    return g;
}

// A caption for a field: the field's buddy, and its accessible name.
QLabel *didascalia(QWidget *padre, const QString &testo, QWidget *campo)
{
    // The caption's name is "tit" followed by the field's name without its first three letters, so
    // for example "txtData" gives "titData".
    auto *l = new QLabel(testo, padre);
    l->setObjectName(QStringLiteral("tit") + campo->objectName().mid(3));
    l->setBuddy(campo);
    // The spoken name is the caption without its final colon, for example "Studio medico:" gives
    // "Studio medico". "Importo: €" does not end in a colon, so the replace turns it into "Importo
    // in euro". "Referto n." stays as it is.
    QString nome = testo;
    if (nome.endsWith(QLatin1Char(':')))
        nome.chop(1);
    campo->setAccessibleName(nome.replace(QStringLiteral(": \u20AC"), QStringLiteral(" in euro")));
    return l;
}

// A field with the picture buttons at its right.
QHBoxLayout *conPulsanti(QWidget *campo, std::initializer_list<QWidget *> pulsanti, bool allarga = true)
{
    // With allarga the field takes all the spare width and the buttons sit at its right edge.
    // Without it the field keeps its own width and a trailing stretch holds field and buttons
    // against the left.
    auto *h = new QHBoxLayout;
    h->setSpacing(3);
    h->addWidget(campo, allarga ? 1 : 0);
    for (QWidget *p : pulsanti)
        h->addWidget(p);
    if (!allarga)
        h->addStretch();
    return h;
}

// Leaving a field (but not for its own context menu) brings its cursor
// back to the start.
class InizioTesto : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returns false so the focus event still reaches the line edit. The cast relies on collega
    // installing this filter only on the 22 line edits.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(e)->reason() != Qt::PopupFocusReason)
            static_cast<QLineEdit *>(o)->setCursorPosition(0);
        return false;
    }
};

} // namespace

// Builds every widget of the card and its layout. Object names set here are what the style sheet
// selectors, TestiReferti's hints and the highlight frames look up, so renaming a widget must be
// matched in those places.
void TfrmReferti::costruisci()
{
    // Several selectors depend on names and a property set further down: txtNumFatt, grpSezioni,
    // panPulsanti, lblPosizione and titoloSezione, which the section titles carry.
    setStyleSheet(QStringLiteral(
        "TfrmReferti { background: #e9f0f8; }"
        "QGroupBox { background: white; border: 1px solid #9fb6d3; border-radius: 6px; margin-top: 10px;"
        " font-weight: bold; color: #1f4e8c; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 12px; padding: 0 4px; }"
        "QGroupBox QLabel { font-weight: normal; color: #1a1a1a; }"
        "QGroupBox QCheckBox { font-weight: bold; color: #c0392b; }"
        "QGroupBox QLineEdit { font-weight: normal; font-size: 11pt; min-height: 23px; }"
        "QGroupBox QLineEdit#txtNumFatt { font-weight: bold; }"
        "QPlainTextEdit { font-size: 12pt; }"
        "QLabel[titoloSezione=\"true\"] { background: #1f4e8c; color: white; font-weight: bold; font-size: 12pt;"
        " padding: 4px 10px; border-radius: 4px; }"
        "QFrame#panPulsanti { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #dce8f5, stop:1 #c7d9ee);"
        " border: 1px solid #9fb6d3; border-radius: 6px; }"
        "QFrame#panPulsanti QPushButton { text-align: left; padding: 3px 8px; min-height: 30px; }"
        "QGroupBox#grpSezioni QPushButton { text-align: left; padding: 3px 8px; min-height: 26px; font-weight: normal; }"
        "QGroupBox#grpSezioni QPushButton:checked { background: #1f4e8c; color: white; border: 1px solid #1f4e8c;"
        " border-radius: 3px; }"
        "QLabel#lblPosizione { font-weight: bold; font-size: 13pt; color: #1f4e8c; }"
        // The keyboard's focus must show on every button.
        "QFrame#panPulsanti QPushButton:focus, QGroupBox#grpSezioni QPushButton:focus { border: 2px solid #e0a800;"
        " border-radius: 4px; background: #fff6d6; color: #1a1a1a; outline: none; }"
        "QGroupBox#grpSezioni QPushButton:checked:focus { background: #1f4e8c; color: white; }"
        "QToolButton:focus { border: 2px solid #e0a800; border-radius: 4px; background: #fff6d6; }"));

    auto *panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));

    // The 22 fields, created in record order (the tab order).
    for (std::size_t i = 0; i < SchedaReferto::campi.size(); ++i) {
        // Each field's maximum length is its width in the record layout, so typed text can never
        // be longer than its slot in the record. m_campi keeps the order of SchedaReferto::campi.
        const auto &def = SchedaReferto::campi[i];
        auto *e = new QLineEdit(panContainer);
        e->setObjectName(QLatin1String(def.nome));
        e->setMaxLength(R::tracciato().larghezza(def.campo));
        m_campi[i] = e;
    }
    // The named pointers are picked by R's field constants, so each constant must equal its
    // field's position in SchedaReferto::campi.
    txtStudioMedico = m_campi[R::StudioMedico];
    txtIntRigo02 = m_campi[R::IntRigo02];
    txtIntRigo03 = m_campi[R::IntRigo03];
    txtIntRigo04 = m_campi[R::IntRigo04];
    txtNumFatt = m_campi[R::NumFatt];
    txtData = m_campi[R::Data];
    txtLuogo = m_campi[R::Luogo];
    txtOraInizio = m_campi[R::OraInizio];
    txtOraFine = m_campi[R::OraFine];
    txtEstremiRic = m_campi[R::EstremiRic];
    txtMedicoRic = m_campi[R::MedicoRic];
    txtTipologia = m_campi[R::Tipologia];
    txtImporto = m_campi[R::Importo];
    txtPaziente = m_campi[R::Paziente];
    txtSesso = m_campi[R::Sesso];
    txtDataNasc = m_campi[R::DataNasc];
    txtCodFisc = m_campi[R::CodFisc];
    txtRecapito = m_campi[R::Recapito];
    txtTessera = m_campi[R::Tessera];
    txtAsl = m_campi[R::Asl];
    txtPagamento = m_campi[R::Pagamento];
    txtMedicoRef = m_campi[R::MedicoRef];
    // A new card starts with a zero amount, using the comma that the amount's validator in collega
    // accepts.
    txtImporto->setText(QStringLiteral("0,00"));
    txtNumFatt->setAlignment(Qt::AlignCenter);
    for (QLineEdit *x : {txtData, txtOraInizio, txtOraFine, txtSesso, txtDataNasc})
        x->setAlignment(Qt::AlignCenter);
    txtImporto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Fixed widths for the short, fixed-format fields. With conPulsanti(..., false) below, they
    // stay this size instead of stretching across the group.
    txtNumFatt->setFixedWidth(150);
    txtData->setFixedWidth(110);
    txtOraInizio->setFixedWidth(70);
    txtOraFine->setFixedWidth(70);
    txtImporto->setFixedWidth(130);
    txtSesso->setFixedWidth(40);
    txtDataNasc->setFixedWidth(110);
    txtCodFisc->setMinimumWidth(175);

    chkEmergenza = new QCheckBox(QStringLiteral("Emergenza"), panContainer);
    chkEmergenza->setObjectName(QStringLiteral("chkEmergenza"));
    chkEmergenza->setCursor(Qt::PointingHandCursor);
    chkEmergenza->setAccessibleName(QStringLiteral("Emergenza"));

    // A small picture button whose status-band hint is looked up by its object name in
    // TestiReferti.
    auto piccolo = [this](const QString &nome, const QPixmap &figura) {
        QToolButton *b = Finestre::immagine(this, nome, figura, TestiReferti::suggerimento(nome));
        b->setFixedSize(30, 26);
        return b;
    };
    impData = piccolo(QStringLiteral("impData"), FigureReferti::figura(FigureReferti::Figura::Calendario, 20));
    impOraInizio = piccolo(QStringLiteral("impOraInizio"), FigureReferti::figura(FigureReferti::Figura::Orologio, 20));
    impOraFine = piccolo(QStringLiteral("impOraFine"), FigureReferti::figura(FigureReferti::Figura::Orologio, 20));
    impPaziente = piccolo(QStringLiteral("impPaziente"), FigureScheda::figura(Figura::Persona, 20));
    btnCodFisc = piccolo(QStringLiteral("btnCodFisc"), FigureScheda::figura(Figura::Controllo, 20));
    // The two time buttons share one hint: their spoken names tell them apart.
    impOraInizio->setAccessibleName(QStringLiteral("Inserisci l'ora corrente come ora di inizio"));
    impOraFine->setAccessibleName(QStringLiteral("Inserisci l'ora corrente come ora di fine"));

    // Office header and report.
    QGridLayout *g1, *g2, *g3;
    QGroupBox *grpStudio = gruppo(panContainer, QStringLiteral("grpStudio"), QStringLiteral("Studio medico e referto"), g1);
    QGroupBox *grpPrestazione =
        gruppo(panContainer, QStringLiteral("grpPrestazione"), QStringLiteral("Richiesta e prestazione"), g2);
    QGroupBox *grpPaziente = gruppo(panContainer, QStringLiteral("grpPaziente"), QStringLiteral("Paziente"), g3);
    // Appends a caption and its field to the next free row. The if constexpr chooses addLayout
    // when given a box from conPulsanti and addWidget when given a bare field, since both kinds
    // are passed below.
    auto riga = [](QGridLayout *g, QLabel *l, auto *campoOLayout) {
        const int r = g->rowCount();
        g->addWidget(l, r, 0);
        if constexpr (std::is_base_of_v<QLayout, std::remove_pointer_t<decltype(campoOLayout)>>)
            g->addLayout(campoOLayout, r, 1);
        else
            g->addWidget(campoOLayout, r, 1);
    };
    riga(g1, didascalia(grpStudio, QStringLiteral("Studio medico:"), txtStudioMedico), txtStudioMedico);
    riga(g1, didascalia(grpStudio, QStringLiteral("Intestazione (rigo 2):"), txtIntRigo02), txtIntRigo02);
    riga(g1, didascalia(grpStudio, QStringLiteral("Intestazione (rigo 3):"), txtIntRigo03), txtIntRigo03);
    riga(g1, didascalia(grpStudio, QStringLiteral("Intestazione (rigo 4):"), txtIntRigo04), txtIntRigo04);
    riga(g1, didascalia(grpStudio, QStringLiteral("Luogo:"), txtLuogo), txtLuogo);
    // An empty button list still wraps the field, only so that its fixed width is kept and it
    // stays at the left.
    riga(g1, didascalia(grpStudio, QStringLiteral("Referto n."), txtNumFatt), conPulsanti(txtNumFatt, {}, false));
    riga(g1, didascalia(grpStudio, QStringLiteral("Data emissione:"), txtData), conPulsanti(txtData, {impData}, false));
    // One row each for the two times, and for the date of birth below, so
    // that the three groups side by side fit a 1366 pixel wide screen.
    riga(g1, didascalia(grpStudio, QStringLiteral("Ora inizio:"), txtOraInizio),
         conPulsanti(txtOraInizio, {impOraInizio}, false));
    riga(g1, didascalia(grpStudio, QStringLiteral("Ora fine:"), txtOraFine), conPulsanti(txtOraFine, {impOraFine}, false));

    riga(g2, didascalia(grpPrestazione, QStringLiteral("Estremi richiesta:"), txtEstremiRic), txtEstremiRic);
    riga(g2, didascalia(grpPrestazione, QStringLiteral("Medico richiedente:"), txtMedicoRic), txtMedicoRic);
    riga(g2, didascalia(grpPrestazione, QStringLiteral("Tipologia prestazione:"), txtTipologia), txtTipologia);
    riga(g2, didascalia(grpPrestazione, QStringLiteral("Importo: \u20AC"), txtImporto), conPulsanti(txtImporto, {}, false));
    riga(g2, didascalia(grpPrestazione, QStringLiteral("Modalità di pagamento:"), txtPagamento), txtPagamento);
    riga(g2, didascalia(grpPrestazione, QStringLiteral("Medico refertatore:"), txtMedicoRef), txtMedicoRef);
    // The checkbox goes under the fields in column 1. The stretch on the following empty row
    // pushes all rows to the top of the group.
    g2->addWidget(chkEmergenza, g2->rowCount(), 1);
    g2->setRowStretch(g2->rowCount(), 1);

    riga(g3, didascalia(grpPaziente, QStringLiteral("Cognome e nome Paziente:"), txtPaziente),
         conPulsanti(txtPaziente, {impPaziente}));
    riga(g3, didascalia(grpPaziente, QStringLiteral("Sesso:"), txtSesso), conPulsanti(txtSesso, {}, false));
    riga(g3, didascalia(grpPaziente, QStringLiteral("Data di nascita:"), txtDataNasc), conPulsanti(txtDataNasc, {}, false));
    riga(g3, didascalia(grpPaziente, QStringLiteral("Codice fiscale:"), txtCodFisc), conPulsanti(txtCodFisc, {btnCodFisc}));
    riga(g3, didascalia(grpPaziente, QStringLiteral("Recapito preferenziale:"), txtRecapito), txtRecapito);
    riga(g3, didascalia(grpPaziente, QStringLiteral("Tessera sanitaria n."), txtTessera), txtTessera);
    riga(g3, didascalia(grpPaziente, QStringLiteral("ASL di provenienza:"), txtAsl), txtAsl);
    g3->setRowStretch(g3->rowCount(), 1);

    // The six sections: one panel on view at a time, in the same place.
    QGridLayout *gs;
    // All six titles share cell (0,1) and all six panels share cell (1,1), so they overlap.
    // mostraSezione decides which one is visible.
    QGroupBox *grpSezioni = gruppo(panContainer, QStringLiteral("grpSezioni"), QStringLiteral("Sezioni del referto"), gs);
    const struct {
        const char *nome;
        const char *bottone;
        const char *titolo;
    } defSezioni[6] = {
        {"Sintomi", "Sintomi riscontrati", "1. SINTOMI RISCONTRATI"},
        {"Referto", "Referto medico", "2. REFERTO MEDICO"},
        {"Esami", "Esami richiesti", "3. ESAMI RICHIESTI"},
        {"Interventi", "Interventi consigliati", "4. INTERVENTI CONSIGLIATI"},
        {"Farmaci", "Farmaci prescritti", "5. FARMACI PRESCRITTI"},
        {"Diagnosi", "Conclusioni diagnostiche", "6. CONCLUSIONI DIAGNOSTICHE"},
    };
    auto *elenco = new QVBoxLayout;
    elenco->setSpacing(4);
    for (int i = 0; i < 6; ++i) {
        const QString nome = QLatin1String(defSezioni[i].nome);
        const QString titolo = QString::fromUtf8(defSezioni[i].titolo);
        // The "&" makes the digit the button's mnemonic, for example "&1. Sintomi riscontrati" is
        // reached with Alt+1. The spoken name repeats the text without the "&".
        pulsantiSezione[i] = Finestre::pulsante(grpSezioni, QStringLiteral("cmd") + nome,
                                                QStringLiteral("&") + QString::number(i + 1) + QStringLiteral(". ")
                                                    + QString::fromUtf8(defSezioni[i].bottone));
        // Alt and the section's number: the keyboard's way to the sections.
        pulsantiSezione[i]->setAccessibleName(QString::number(i + 1) + QStringLiteral(". ")
                                              + QString::fromUtf8(defSezioni[i].bottone));
        pulsantiSezione[i]->setMinimumWidth(220);
        // The section on view stays marked (mostraSezione marks it). No
        // exclusive button group: it would make the six one Tab stop.
        pulsantiSezione[i]->setCheckable(true);
        elenco->addWidget(pulsantiSezione[i]);
        titoli[i] = new QLabel(titolo, grpSezioni);
        titoli[i]->setObjectName(QStringLiteral("tmp") + nome);
        titoli[i]->setProperty("titoloSezione", true);
        // A frame around each text gives the panels names such as "panSintomi", while the texts
        // are named "txtSintomi" and so on.
        pannelli[i] = new QFrame(grpSezioni);
        pannelli[i]->setObjectName(QStringLiteral("pan") + nome);
        auto *v = new QVBoxLayout(pannelli[i]);
        v->setContentsMargins(3, 3, 3, 3); // room for the highlight frame around the text
        sezioni[i] = new QPlainTextEdit(pannelli[i]);
        sezioni[i]->setObjectName(QStringLiteral("txt") + nome);
        // Without this, Tab would type a tab character into the section instead of following the
        // tab order set in collega.
        sezioni[i]->setTabChangesFocus(true);
        sezioni[i]->setAccessibleName(QStringLiteral("Sezione ") + titolo);
        titoli[i]->setBuddy(sezioni[i]);
        v->addWidget(sezioni[i]);
        gs->addWidget(titoli[i], 0, 1);
        gs->addWidget(pannelli[i], 1, 1);
    }
    elenco->addStretch();
    // The button list spans both rows in column 0, and row 1's stretch gives the section panels
    // the remaining height.
    gs->addLayout(elenco, 0, 0, 2, 1);
    gs->setRowStretch(1, 1);
    txtSintomi = sezioni[0];
    txtReferto = sezioni[1];
    txtEsami = sezioni[2];
    txtInterventi = sezioni[3];
    txtFarmaci = sezioni[4];
    txtDiagnosi = sezioni[5];

    auto *alto = new QHBoxLayout;
    alto->setSpacing(8);
    // The office header gets the most room: its lines are the longest texts
    // and are printed as typed (a doctor's whole name, the full address).
    alto->addWidget(grpStudio, 14);
    alto->addWidget(grpPrestazione, 10);
    alto->addWidget(grpPaziente, 9);
    auto *contenuto = new QVBoxLayout(panContainer);
    contenuto->setContentsMargins(0, 0, 0, 0);
    contenuto->setSpacing(6);
    contenuto->addLayout(alto);
    // The sections box takes all the vertical room left under the three groups.
    contenuto->addWidget(grpSezioni, 1);

    // The button column.
    auto *panPulsanti = new QFrame(this);
    panPulsanti->setObjectName(QStringLiteral("panPulsanti"));
    auto *colonna = new QVBoxLayout(panPulsanti);
    colonna->setContentsMargins(8, 8, 8, 8);
    colonna->setSpacing(4);
    // Each call adds its button to the column, so the order of the calls below is the order on
    // screen.
    auto grande = [&](const QString &nome, const QString &testo, const QPixmap &figura) {
        auto *b = Finestre::pulsante(panPulsanti, nome, testo);
        b->setIcon(QIcon(figura));
        b->setIconSize(QSize(26, 26));
        b->setMinimumWidth(150);
        colonna->addWidget(b);
        return b;
    };
    auto fig = [](Figura f) { return FigureScheda::figura(f, 26); };
    cmdNuovo = grande(QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo"), fig(Figura::Nuovo));
    cmdSalva = grande(QStringLiteral("cmdSalva"), QStringLiteral("Salva"), fig(Figura::Salva));
    cmdFile = grande(QStringLiteral("cmdFile"), QStringLiteral("Allega file"), fig(Figura::Allega));
    cmdTrova = grande(QStringLiteral("cmdTrova"), QStringLiteral("Trova"), fig(Figura::Trova));
    cmdDuplica = grande(QStringLiteral("cmdDuplica"), QStringLiteral("Emergenze"),
                        FigureReferti::figura(FigureReferti::Figura::Ambulanza, 26));
    cmdStampa = grande(QStringLiteral("cmdStampa"), QStringLiteral("Referto RTF"), fig(Figura::Stampa));
    cmdEsporta = grande(QStringLiteral("cmdEsporta"), QStringLiteral("Esporta archivio"), fig(Figura::Esporta));
    cmdNumerazione = grande(QStringLiteral("cmdNumerazione"), QStringLiteral("Numerazione"),
                            FigureReferti::figura(FigureReferti::Figura::Numerazione, 26));
    cmdGuida = grande(QStringLiteral("cmdGuida"), QStringLiteral("Guida"), fig(Figura::Guida));
    // The stretch before cmdEsci pushes that last button to the bottom of the column.
    colonna->addStretch();
    cmdEsci = grande(QStringLiteral("cmdEsci"), QStringLiteral("Esci"), fig(Figura::Esci));

    // The bottom band: hints on the left, arrows and position on the right.
    panInfo = PannelloInfo::crea(this, QStringLiteral("Pronto per archiviare una nuova scheda..."));
    auto freccia = [this](const QString &nome, Figura f) {
        return Finestre::immagine(this, nome, FigureScheda::figura(f, 30), TestiReferti::suggerimento(nome));
    };
    cmdPrimo = freccia(QStringLiteral("cmdPrimo"), Figura::Primo);
    cmdIndietro = freccia(QStringLiteral("cmdIndietro"), Figura::Indietro);
    cmdAvanti = freccia(QStringLiteral("cmdAvanti"), Figura::Avanti);
    cmdUltimo = freccia(QStringLiteral("cmdUltimo"), Figura::Ultimo);
    lblPosizione = Finestre::etichettaPosizione(this, QStringLiteral("Referto"));
    lblPosizione->setMinimumWidth(80);

    // Three hidden labels, created here but not placed in any layout.
    lblFile = Finestre::etichettaNascosta(this, QStringLiteral("lblFile"));
    lblInizio = Finestre::etichettaNascosta(this, QStringLiteral("lblInizio"));
    lblSolare = Finestre::etichettaNascosta(this, QStringLiteral("lblSolare"));

    // The title band, drawn again at the window's width.
    QLabel *imgTitolo = Finestre::intestazione(this, QStringLiteral("Emissione Referti"),
                                               QStringLiteral("Referti medici dello studio, un archivio per ogni anno"));

    auto *fondo = new QHBoxLayout;
    fondo->setSpacing(4);
    fondo->addWidget(panInfo, 1);
    fondo->addSpacing(12);
    fondo->addWidget(cmdPrimo);
    fondo->addWidget(cmdIndietro);
    fondo->addWidget(lblPosizione);
    fondo->addWidget(cmdAvanti);
    fondo->addWidget(cmdUltimo);

    auto *centro = new QHBoxLayout;
    centro->setSpacing(10);
    centro->addWidget(panContainer, 1);
    centro->addWidget(panPulsanti);

    // The window's root layout: title band, the fields beside the button column, then the bottom
    // band. Only the middle row stretches.
    auto *radice = new QVBoxLayout(this);
    radice->setContentsMargins(10, 8, 10, 8);
    radice->setSpacing(6);
    radice->addWidget(imgTitolo);
    radice->addLayout(centro, 1);
    radice->addLayout(fondo);

    // Hints in the status band; the background empties it.
    QList<QWidget *> conSuggerimento = {cmdNuovo, cmdSalva, cmdFile, cmdTrova, cmdDuplica, cmdStampa, cmdEsporta,
                                        cmdNumerazione, cmdGuida, cmdEsci, cmdPrimo, cmdIndietro, cmdAvanti,
                                        cmdUltimo, impData, impOraInizio, impOraFine, impPaziente, btnCodFisc,
                                        chkEmergenza};
    // The six section buttons get hints in the status band just like the other buttons.
    for (QPushButton *b : pulsantiSezione)
        conSuggerimento << b;
    for (QWidget *w : conSuggerimento)
        PannelloInfo::suggerimento(w, panInfo, TestiReferti::suggerimento(w->objectName()));
    // This runs after the hint loop, so it appends to whatever tooltip the button has by then; for
    // the first button that adds " (Alt+1)".
    for (int i = 0; i < 6; ++i) // the key of each section, as for the other shortcuts
        pulsantiSezione[i]->setToolTip(pulsantiSezione[i]->toolTip() + QStringLiteral(" (Alt+%1)").arg(i + 1));
    // These container widgets are registered as background, so the status band is emptied when the
    // pointer reaches them.
    for (QWidget *w : {static_cast<QWidget *>(this), panContainer, static_cast<QWidget *>(grpStudio),
                       static_cast<QWidget *>(grpPrestazione), static_cast<QWidget *>(grpPaziente),
                       static_cast<QWidget *>(grpSezioni), static_cast<QWidget *>(panPulsanti),
                       static_cast<QWidget *>(panInfo), static_cast<QWidget *>(lblPosizione),
                       static_cast<QWidget *>(imgTitolo)})
        PannelloInfo::sfondo(w, panInfo);
}

// Wires the widgets built by costruisci, so it must run after it: tab order, Enter navigation,
// cursor and highlight behaviour, input rules, button handlers and shortcuts.
void TfrmReferti::collega()
{
    // Tab order: as the eye reads the card, group by group from the left
    // (each field followed by its picture buttons), then the section
    // buttons and the section on view, the button column and the arrows.
    // Enter keeps to the ring of the 22 fields in record order (below).
    QList<QWidget *> ordine = {txtStudioMedico, txtIntRigo02, txtIntRigo03, txtIntRigo04, txtLuogo, txtNumFatt,
                               txtData, impData, txtOraInizio, impOraInizio, txtOraFine, impOraFine,
                               txtEstremiRic, txtMedicoRic, txtTipologia, txtImporto, txtPagamento, txtMedicoRef,
                               chkEmergenza,
                               txtPaziente, impPaziente, txtSesso, txtDataNasc, txtCodFisc, btnCodFisc, txtRecapito,
                               txtTessera, txtAsl};
    for (QPushButton *b : pulsantiSezione)
        ordine << b;
    for (QPlainTextEdit *t : sezioni)
        ordine << t;
    ordine << cmdNuovo << cmdSalva << cmdFile << cmdTrova << cmdDuplica << cmdStampa << cmdEsporta << cmdNumerazione
           << cmdGuida << cmdEsci << cmdPrimo << cmdIndietro << cmdAvanti << cmdUltimo;
    // Chaining setTabOrder over each pair in turn makes the whole list one sequence.
    for (int i = 0; i + 1 < ordine.size(); ++i)
        setTabOrder(ordine[i], ordine[i + 1]);

    // Enter moves around the ring of the 22 fields.
    for (std::size_t i = 0; i < m_campi.size(); ++i) {
        // The modulo closes the ring: for the last field, i = 21 gives (22 % 22) = 0, the first
        // field. dopo as context object drops the connection if that field is destroyed.
        QWidget *dopo = m_campi[(i + 1) % m_campi.size()];
        // TabFocusReason makes the field take focus as if it were reached by Tab.
        connect(m_campi[i], &QLineEdit::returnPressed, dopo, [dopo] { dopo->setFocus(Qt::TabFocusReason); });
    }

    // A field that does not have the focus shows the start of its text, not
    // the tail where typing or loading a record left the cursor.
    auto *inizio = new InizioTesto(this);
    for (QLineEdit *e : m_campi) {
        // Loading a record with setText leaves the cursor at the end. Resetting it whenever the
        // field lacks focus keeps the start of the text in view.
        connect(e, &QLineEdit::cursorPositionChanged, e, [e] {
            if (!e->hasFocus())
                e->setCursorPosition(0);
        });
        e->installEventFilter(inizio);
    }

    // Highlight frames.
    for (QLineEdit *e : m_campi)
        Evidenzia::collega(e, QStringLiteral("eff") + e->objectName().mid(3));
    for (QPlainTextEdit *t : sezioni)
        Evidenzia::collega(t, QStringLiteral("eff") + t->objectName().mid(3));

    // Input rules: the amount takes digits and the comma, whether typed or
    // pasted; tax code and sex in capitals without blanks around them.
    txtImporto->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), txtImporto));
    // The amount field and the six sections also send their events through this window's own
    // eventFilter.
    txtImporto->installEventFilter(this);
    for (QPlainTextEdit *t : sezioni)
        t->installEventFilter(this);
    // Each change of the text, whether typed or loaded, runs the field through
    // RegoleCampo::riscrivi.
    connect(txtCodFisc, &QLineEdit::textChanged, this, [this] { RegoleCampo::riscrivi(txtCodFisc, true, true); });
    connect(txtSesso, &QLineEdit::textChanged, this, [this] { RegoleCampo::riscrivi(txtSesso, true, true); });

    // Buttons.
    connect(cmdNuovo, &QPushButton::clicked, this, &TfrmReferti::cmdNuovoClick);
    connect(cmdSalva, &QPushButton::clicked, this, &TfrmReferti::cmdSalvaClick);
    connect(cmdFile, &QPushButton::clicked, this, &TfrmReferti::cmdFileClick);
    connect(cmdTrova, &QPushButton::clicked, this, &TfrmReferti::cmdTrovaClick);
    connect(cmdDuplica, &QPushButton::clicked, this, &TfrmReferti::cmdDuplicaClick);
    connect(cmdStampa, &QPushButton::clicked, this, &TfrmReferti::cmdStampaClick);
    connect(cmdEsporta, &QPushButton::clicked, this, &TfrmReferti::cmdEsportaClick);
    connect(cmdNumerazione, &QPushButton::clicked, this, &TfrmReferti::cmdNumerazioneClick);
    connect(cmdGuida, &QPushButton::clicked, this, &TfrmReferti::cmdGuidaClick);
    // Esci goes straight to the base window's chiudi rather than to a handler of this card.
    connect(cmdEsci, &QPushButton::clicked, this, &FinestraBase::chiudi);
    connect(cmdPrimo, &QToolButton::clicked, this, &TfrmReferti::cmdPrimoClick);
    connect(cmdIndietro, &QToolButton::clicked, this, &TfrmReferti::cmdIndietroClick);
    connect(cmdAvanti, &QToolButton::clicked, this, &TfrmReferti::cmdAvantiClick);
    connect(cmdUltimo, &QToolButton::clicked, this, &TfrmReferti::cmdUltimoClick);
    connect(impData, &QToolButton::clicked, this, &TfrmReferti::impDataClick);
    connect(impOraInizio, &QToolButton::clicked, this, &TfrmReferti::impOraInizioClick);
    connect(impOraFine, &QToolButton::clicked, this, &TfrmReferti::impOraFineClick);
    connect(impPaziente, &QToolButton::clicked, this, &TfrmReferti::impPazienteClick);
    connect(btnCodFisc, &QToolButton::clicked, this, &TfrmReferti::btnCodFiscClick);
    for (int i = 0; i < 6; ++i)
        connect(pulsantiSezione[i], &QPushButton::clicked, this, [this, i] { mostraSezione(i); });

    // Keyboard shortcuts of the cards, also shown in the buttons' tooltips.
    SchedaCard::scorciatoia(cmdNuovo, QKeySequence(Qt::CTRL | Qt::Key_N));
    SchedaCard::scorciatoia(cmdSalva, QKeySequence(Qt::CTRL | Qt::Key_S));
    SchedaCard::scorciatoia(cmdTrova, QKeySequence(Qt::CTRL | Qt::Key_F));
    SchedaCard::scorciatoia(cmdStampa, QKeySequence(Qt::CTRL | Qt::Key_P));
    SchedaCard::scorciatoia(cmdPrimo, QKeySequence(Qt::ALT | Qt::Key_Home));
    SchedaCard::scorciatoia(cmdIndietro, QKeySequence(Qt::ALT | Qt::Key_PageUp));
    SchedaCard::scorciatoia(cmdAvanti, QKeySequence(Qt::ALT | Qt::Key_PageDown));
    SchedaCard::scorciatoia(cmdUltimo, QKeySequence(Qt::ALT | Qt::Key_End));
    SchedaCard::scorciatoia(cmdGuida, QKeySequence(Qt::Key_F1));
}
