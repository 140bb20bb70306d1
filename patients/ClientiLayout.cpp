// The patient card's controls, layout and wiring.
#include "patients/Clienti.h"

#include "checks/SegnoCodFisc.h"
#include "patients/TestiClienti.h"
#include "shell/Evidenzia.h"
#include "shell/FigureScheda.h"
#include "shell/Finestre.h"
#include "shell/RegoleCampo.h"
#include "shell/PannelloInfo.h"
#include "shell/Pitture.h"
#include "shell/SchedaCard.h"
#include "storage/Testo.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <type_traits>

using P = TSchedaPaziente;
using FigureScheda::Figura;

namespace {

// A caption above its field, the caption being the field's accessible name.
QVBoxLayout *blocco(QWidget *padre, const QString &didascalia, QWidget *campo, QWidget *accanto = nullptr)
{
    // As the field's buddy, the caption names the field. It is named "tit" plus the field name
    // after its first three letters: txtPaziente gives titPaziente.
    auto *l = new QLabel(didascalia, padre);
    l->setBuddy(campo);
    l->setObjectName(QStringLiteral("tit") + campo->objectName().mid(3));
    auto *v = new QVBoxLayout;
    v->setSpacing(1);
    v->addWidget(l);
    if (accanto) {
        auto *h = new QHBoxLayout;
        h->setSpacing(4);
        // The field takes all the spare width (stretch 1), and the button beside it keeps its own
        // size (stretch 0).
        h->addWidget(campo, 1);
        // Centred, so that the button's own height does not cap the row's:
        // the field keeps the height of its neighbours.
        h->addWidget(accanto, 0, Qt::AlignVCenter);
        v->addLayout(h);
    } else {
        v->addWidget(campo);
    }
    return v;
}

// Each block is added with its own stretch factor, so spare width is shared in those proportions,
// with 10 px between blocks.
QHBoxLayout *riga(std::initializer_list<std::pair<QLayout *, int>> blocchi)
{
    auto *h = new QHBoxLayout;
    h->setSpacing(10);
    for (const auto &[b, s] : blocchi)
        h->addLayout(b, s);
    return h;
}

// corpo is an output: it receives the column the caller fills with rows, to the right of a 36 px
// icon at the top left. The icon is named "ico" plus the name after its prefix: grpAnagrafica
// gives icoAnagrafica.
QGroupBox *sezione(QWidget *padre, const QString &nome, const QString &titolo, Figura icona, QVBoxLayout *&corpo)
{
    auto *g = new QGroupBox(titolo, padre);
    g->setObjectName(nome);
    auto *h = new QHBoxLayout(g);
    h->setContentsMargins(8, 6, 10, 8);
    h->setSpacing(10);
    auto *ico = new QLabel(g);
    ico->setObjectName(QStringLiteral("ico") + nome.mid(3));
    ico->setPixmap(FigureScheda::figura(icona, 36));
    ico->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    h->addWidget(ico, 0, Qt::AlignTop);
    corpo = new QVBoxLayout;
    corpo->setSpacing(5);
    h->addLayout(corpo, 1);
    return g;
}

// An icon-only flat 30×26 button. Having no caption, it takes its accessible name from the hint
// text for its object name.
QPushButton *piccolo(QWidget *padre, const QString &nome, Figura f)
{
    auto *b = Finestre::pulsante(padre, nome, QString());
    b->setIcon(QIcon(FigureScheda::figura(f, 20)));
    b->setIconSize(QSize(20, 20));
    b->setFixedSize(30, 26);
    b->setFlat(true);
    b->setAccessibleName(TestiClienti::suggerimento(nome));
    return b;
}

} // namespace

void TfrmClienti::costruisci()
{
    // The selectors match the object names set below (panPulsanti, lblPosizione); renaming those
    // widgets loses their styling.
    setStyleSheet(QStringLiteral(
        "TfrmClienti { background: #e9f0f8; }"
        "QGroupBox { background: white; border: 1px solid #9fb6d3; border-radius: 6px; margin-top: 10px;"
        " font-weight: bold; color: #1f4e8c; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 12px; padding: 0 4px; }"
        "QGroupBox QLabel { font-weight: normal; color: #1a1a1a; }"
        "QGroupBox QCheckBox { font-weight: normal; color: #1a1a1a; }"
        "QGroupBox QLineEdit, QGroupBox QComboBox { font-weight: normal; font-size: 11pt; min-height: 25px; }"
        // The small check buttons beside the fields show where the focus is.
        "QGroupBox QPushButton:flat { border: 2px solid transparent; border-radius: 4px; }"
        "QGroupBox QPushButton:flat:hover { background: #e3edf8; }"
        "QGroupBox QPushButton:flat:focus { border-color: #e0b000; background: #fff8d6; }"
        "QFrame#panPulsanti { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #dce8f5, stop:1 #c7d9ee);"
        " border: 1px solid #9fb6d3; border-radius: 6px; }"
        "QFrame#panPulsanti QPushButton { text-align: left; padding: 3px 8px; min-height: 30px; }"
        "QLabel#lblPosizione { font-weight: bold; font-size: 13pt; color: #1f4e8c; }"));

    // Inputs, created in tab order inside their sections.
    auto *panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    QVBoxLayout *c1, *c2, *c3, *c4, *c5;
    QGroupBox *grp1 = sezione(panContainer, QStringLiteral("grpAnagrafica"), QStringLiteral("Dati anagrafici e residenza"),
                              Figura::Persona, c1);
    QGroupBox *grp2 = sezione(panContainer, QStringLiteral("grpRecapiti"), QStringLiteral("Recapiti telefonici e posta elettronica"),
                              Figura::Telefono, c2);
    QGroupBox *grp3 = sezione(panContainer, QStringLiteral("grpDocumenti"), QStringLiteral("Documenti e vaccinazioni"),
                              Figura::Documento, c3);
    QGroupBox *grp4 = sezione(panContainer, QStringLiteral("grpClinica"), QStringLiteral("Situazione clinica"),
                              Figura::Clinica, c4);
    QGroupBox *grp5 = sezione(panContainer, QStringLiteral("grpQuestioni"), QStringLiteral("Questioni in sospeso e note"),
                              Figura::Appunti, c5);

    // One input per definition. Each input's maximum length is the field's width in the record
    // layout. The index picks the section: 0–11 personal data, 12–16 phones, 17–21 documents,
    // 22–27 clinical, 28–29 pending and notes. For example, i = 17 (the codice fiscale) goes to
    // grp3.
    for (int i = 0; i < 30; ++i) {
        const auto &def = SchedaPaziente::controlli[i];
        const int limite = P::tracciato().larghezza(def.campo);
        QGroupBox *g = i <= 11 ? grp1 : i <= 16 ? grp2 : i <= 21 ? grp3 : i <= 27 ? grp4 : grp5;
        // The two province fields are editable lists. Free text is allowed but never added to the
        // list, there is no completer, and they start with no selection.
        if (def.campo == P::ProvNasc || def.campo == P::ProvRes) {
            auto *c = new QComboBox(g);
            c->setObjectName(QLatin1String(def.nome));
            c->setEditable(true);
            c->addItems(province());
            c->setInsertPolicy(QComboBox::NoInsert);
            c->setCompleter(nullptr);
            c->setMaxVisibleItems(16);
            // The limit goes on the list's inner edit, which holds the typed text.
            c->lineEdit()->setMaxLength(limite);
            c->setCurrentIndex(-1);
            c->setFixedWidth(70);
            m_campi[i] = c;
        } else {
            auto *e = new QLineEdit(g);
            e->setObjectName(QLatin1String(def.nome));
            e->setMaxLength(limite);
            m_campi[i] = e;
        }
    }
    // These indexes assume ProvNasc at 3 and ProvRes at 7 in controlli. The loop made combo boxes
    // only for those two fields, and static_cast does not check the type.
    auto e = [this](int i) { return static_cast<QLineEdit *>(m_campi[i]); };
    txtPaziente = e(0);
    txtDataNasc = e(1);
    txtComuneNasc = e(2);
    txtProvNasc = static_cast<QComboBox *>(m_campi[3]);
    txtSesso = e(4);
    txtRecapito = e(5);
    txtIndirizzoRes = e(6);
    txtProvRes = static_cast<QComboBox *>(m_campi[7]);
    txtComuneRes = e(8);
    txtCapRes = e(9);
    txtProfessione = e(10);
    txtASL = e(11);
    txtTelCasa = e(12);
    txtTelUff = e(13);
    txtTelCel = e(14);
    txtFax = e(15);
    txtEmail = e(16);
    txtCodFisc = e(17);
    txtTessera = e(18);
    txtGruppo = e(19);
    txtPartitaIva = e(20);
    txtVaccinazioni = e(21);
    txtPatologie = e(22);
    txtAllergie = e(23);
    txtFarmaci = e(24);
    txtInterventi = e(25);
    txtProtesi = e(26);
    txtHandicap = e(27);
    txtQuestioni = e(28);
    txtNote = e(29);
    // The check box is not in m_campi; riempi and mostra handle it as its own flag field.
    chkRicontatta = new QCheckBox(QStringLiteral("Da ricontattare"), grp5);
    chkRicontatta->setObjectName(QStringLiteral("chkRicontatta"));
    chkRicontatta->setCursor(Qt::PointingHandCursor);

    // The two province lists share the caption "Prov.": name them apart.
    // The edit inside each list is what takes the focus and the typing: it
    // carries the same name as its list.
    for (auto [lista, nome] : {std::pair{txtProvNasc, QStringLiteral("Provincia di nascita")},
                               std::pair{txtProvRes, QStringLiteral("Provincia di residenza")}}) {
        // The same name goes on both the list and its edit, since the edit is what holds the
        // focus.
        lista->setAccessibleName(nome);
        lista->lineEdit()->setAccessibleName(nome);
    }
    for (QLineEdit *x : {txtDataNasc, txtSesso, txtGruppo})
        x->setAlignment(Qt::AlignCenter);
    txtDataNasc->setFixedWidth(120);
    txtSesso->setFixedWidth(44);
    txtCapRes->setFixedWidth(70);
    txtGruppo->setFixedWidth(90);
    txtPartitaIva->setMinimumWidth(120);
    txtCodFisc->setMinimumWidth(170);

    btnEmail = piccolo(grp2, QStringLiteral("btnEmail"), Figura::Email);
    btnCodFisc = piccolo(grp3, QStringLiteral("btnCodFisc"), Figura::Controllo);
    btnPartitaIva = piccolo(grp3, QStringLiteral("btnPartitaIva"), Figura::Controllo);
    btnCalcolaCodFisc = piccolo(grp3, QStringLiteral("btnCalcolaCodFisc"), Figura::Persona);
    btnCalcolaCodFisc->setAccessibleName(QStringLiteral("Calcola il codice fiscale"));
    // The mark watches the code together with the birth data and the sex it is checked against.
    lblVerificaCodFisc = new SegnoCodFisc(grp3, {txtCodFisc, txtDataNasc, txtComuneNasc, txtProvNasc, txtSesso});
    // Beside the code: the mark, the check and the computing buttons.
    auto *accantoCodFisc = new QWidget(grp3);
    auto *accanto = new QHBoxLayout(accantoCodFisc);
    accanto->setContentsMargins(0, 0, 0, 0);
    accanto->setSpacing(2);
    accanto->addWidget(lblVerificaCodFisc);
    accanto->addWidget(btnCodFisc);
    accanto->addWidget(btnCalcolaCodFisc);

    // Rows share out the free height evenly.
    auto aggiungi = [](QVBoxLayout *c, auto *elemento) {
        if (c->count() > 0)
            c->addStretch(1);
        if constexpr (std::is_base_of_v<QLayout, std::remove_pointer_t<decltype(elemento)>>)
            c->addLayout(elemento);
        else
            c->addWidget(elemento);
    };
    // Section 1: personal data and residence.
    aggiungi(c1, riga({{blocco(grp1, QStringLiteral("Cognome e nome:"), txtPaziente), 1},
                        {blocco(grp1, QStringLiteral("Data di nascita:"), txtDataNasc), 0}}));
    // Spare width: the town gets 3 parts and the phone 2; the province and sex keep their fixed
    // widths.
    aggiungi(c1, riga({{blocco(grp1, QStringLiteral("Comune di nascita:"), txtComuneNasc), 3},
                        {blocco(grp1, QStringLiteral("Prov."), txtProvNasc), 0},
                        {blocco(grp1, QStringLiteral("Sesso:"), txtSesso), 0},
                        {blocco(grp1, QStringLiteral("Tel. preferenziale:"), txtRecapito), 2}}));
    // A row with a single block, so the address takes the full width.
    aggiungi(c1, riga({{blocco(grp1, QStringLiteral("Residente in Via / Piazza e numero civico:"), txtIndirizzoRes), 1}}));
    // The province comes before the town here, matching its tab index 7 before the town's 8.
    aggiungi(c1, riga({{blocco(grp1, QStringLiteral("Prov."), txtProvRes), 0},
                        {blocco(grp1, QStringLiteral("Comune di residenza:"), txtComuneRes), 3},
                        {blocco(grp1, QStringLiteral("CAP:"), txtCapRes), 0}}));
    aggiungi(c1, riga({{blocco(grp1, QStringLiteral("Professione:"), txtProfessione), 1},
                        {blocco(grp1, QStringLiteral("ASL:"), txtASL), 1}}));
    // Section 2: telephones and e-mail.
    aggiungi(c2, riga({{blocco(grp2, QStringLiteral("Tel. casa:"), txtTelCasa), 1},
                        {blocco(grp2, QStringLiteral("Tel. ufficio:"), txtTelUff), 1},
                        {blocco(grp2, QStringLiteral("Tel. cellulare:"), txtTelCel), 1}}));
    aggiungi(c2, riga({{blocco(grp2, QStringLiteral("Fax:"), txtFax), 1},
                        {blocco(grp2, QStringLiteral("E-mail:"), txtEmail, btnEmail), 2}}));
    // Section 3: identifiers.
    aggiungi(c3, riga({{blocco(grp3, QStringLiteral("Codice fiscale:"), txtCodFisc, accantoCodFisc), 3},
                        {blocco(grp3, QStringLiteral("Tessera sanitaria n."), txtTessera), 3}}));
    // The blood group keeps its fixed 90 px; VAT and vaccinations share the rest 2 to 4.
    aggiungi(c3, riga({{blocco(grp3, QStringLiteral("Gruppo sanguigno:"), txtGruppo), 0},
                        {blocco(grp3, QStringLiteral("Partita IVA:"), txtPartitaIva, btnPartitaIva), 2},
                        {blocco(grp3, QStringLiteral("Vaccinazioni:"), txtVaccinazioni), 4}}));
    // Section 4: clinical situation.
    aggiungi(c4, blocco(grp4, QStringLiteral("Patologie:"), txtPatologie));
    // The clinical fields are single blocks, each its own row, spread out by aggiungi.
    aggiungi(c4, blocco(grp4, QStringLiteral("Allergie e intolleranze:"), txtAllergie));
    aggiungi(c4, blocco(grp4, QStringLiteral("Farmaci assunti:"), txtFarmaci));
    aggiungi(c4, blocco(grp4, QStringLiteral("Interventi subiti:"), txtInterventi));
    aggiungi(c4, blocco(grp4, QStringLiteral("Protesi:"), txtProtesi));
    aggiungi(c4, blocco(grp4, QStringLiteral("Handicap psicomotori:"), txtHandicap));
    // Section 5: pending questions, recontact, notes.
    {
        // The recontact box sits on the caption line of the pending questions.
        QVBoxLayout *q = blocco(grp5, QStringLiteral("Questioni in sospeso:"), txtQuestioni);
        // A new caption line holds the label on the left and the check box on the right.
        auto *testa = new QHBoxLayout;
        // takeAt(0) removes the caption item blocco added first. Deleting the item leaves the
        // label widget itself, which moves into testa.
        QLayoutItem *didascalia = q->takeAt(0);
        testa->addWidget(didascalia->widget());
        delete didascalia;
        testa->addStretch();
        testa->addWidget(chkRicontatta);
        // The caption line goes back at the top, above the field.
        q->insertLayout(0, testa);
        aggiungi(c5, q);
    }
    aggiungi(c5, blocco(grp5, QStringLiteral("Note:"), txtNote));

    // Two columns, each sharing its own free height among its sections.
    auto *sinistra = new QVBoxLayout;
    sinistra->setSpacing(6);
    // Height is shared 5:2:2 on the left and 6:2 on the right; the two columns split width 11:9.
    sinistra->addWidget(grp1, 5);
    sinistra->addWidget(grp2, 2);
    sinistra->addWidget(grp3, 2);
    auto *destra = new QVBoxLayout;
    destra->setSpacing(6);
    destra->addWidget(grp4, 6);
    destra->addWidget(grp5, 2);
    auto *colonne = new QHBoxLayout(panContainer);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(10);
    colonne->addLayout(sinistra, 11);
    colonne->addLayout(destra, 9);

    // The button column.
    auto *panPulsanti = new QFrame(this);
    // The stylesheet's gradient and button padding match this name.
    panPulsanti->setObjectName(QStringLiteral("panPulsanti"));
    auto *colonna = new QVBoxLayout(panPulsanti);
    colonna->setContentsMargins(8, 8, 8, 8);
    colonna->setSpacing(4);
    // Each button is appended to the column as it is made, so call order is display order.
    auto grande = [&](const QString &nome, const QString &testo, Figura f) {
        auto *b = Finestre::pulsante(panPulsanti, nome, testo);
        b->setIcon(QIcon(FigureScheda::figura(f, 26)));
        b->setIconSize(QSize(26, 26));
        b->setMinimumWidth(170);
        colonna->addWidget(b);
        return b;
    };
    cmdNuovo = grande(QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo"), Figura::Nuovo);
    cmdDuplica = grande(QStringLiteral("cmdDuplica"), QStringLiteral("Duplica"), Figura::Duplica);
    cmdSalva = grande(QStringLiteral("cmdSalva"), QStringLiteral("Salva"), Figura::Salva);
    cmdFile = grande(QStringLiteral("cmdFile"), QStringLiteral("Allega file"), Figura::Allega);
    cmdCartella = grande(QStringLiteral("cmdCartella"), QStringLiteral("Associa cartella"), Figura::Cartella);
    cmdTrova = grande(QStringLiteral("cmdTrova"), QStringLiteral("Trova"), Figura::Trova);
    cmdStampa = grande(QStringLiteral("cmdStampa"), QStringLiteral("Stampa"), Figura::Stampa);
    cmdPDF = grande(QStringLiteral("cmdPDF"), QStringLiteral("Crea PDF"), Figura::Pdf);
    cmdRicontatta = grande(QStringLiteral("cmdRicontatta"), QStringLiteral("Da ricontattare"), Figura::Ricontatta);
    cmdStoria = grande(QStringLiteral("cmdStoria"), QStringLiteral("Storia clinica"), Figura::Clinica);
    cmdEsporta = grande(QStringLiteral("cmdEsporta"), QStringLiteral("Esporta archivio"), Figura::Esporta);
    cmdGuida = grande(QStringLiteral("cmdGuida"), QStringLiteral("Guida"), Figura::Guida);
    // The stretch pushes Esci to the bottom of the column.
    colonna->addStretch();
    cmdEsci = grande(QStringLiteral("cmdEsci"), QStringLiteral("Esci"), Figura::Esci);

    // The bottom band: hints on the left, arrows and position on the right.
    panInfo = PannelloInfo::crea(this, QStringLiteral("Pronto per archiviare una nuova scheda..."));
    // The navigation arrows are 30 px images, each given the hint text for its name.
    auto freccia = [this](const QString &nome, Figura f) {
        return Finestre::immagine(this, nome, FigureScheda::figura(f, 30), TestiClienti::suggerimento(nome));
    };
    cmdPrimo = freccia(QStringLiteral("cmdPrimo"), Figura::Primo);
    cmdIndietro = freccia(QStringLiteral("cmdIndietro"), Figura::Indietro);
    cmdAvanti = freccia(QStringLiteral("cmdAvanti"), Figura::Avanti);
    cmdUltimo = freccia(QStringLiteral("cmdUltimo"), Figura::Ultimo);
    // The position display SchedaCard writes to and cmdCartellaClick reads.
    lblPosizione = Finestre::etichettaPosizione(this, QStringLiteral("Scheda"));
    lblPosizione->setMinimumWidth(80);

    QLabel *imgTitolo = Finestre::intestazione(this, QStringLiteral("Anagrafica Pazienti"),
                                               QStringLiteral("Archivio delle schede dei pazienti dello studio"));

    // The hint band takes all the spare width; the arrows sit around the position.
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

    // Header on top, then the centre, which takes all the spare height, then the bottom band.
    auto *radice = new QVBoxLayout(this);
    radice->setContentsMargins(10, 8, 10, 8);
    radice->setSpacing(8);
    radice->addWidget(imgTitolo);
    radice->addLayout(centro, 1);
    radice->addLayout(fondo);

    // Hints in the status band; the background empties it.
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{
             cmdNuovo, cmdDuplica, cmdSalva, cmdFile, cmdCartella, cmdTrova, cmdStampa, cmdPDF, cmdRicontatta,
             cmdStoria, cmdEsporta, cmdGuida, cmdEsci, cmdPrimo, cmdIndietro, cmdAvanti, cmdUltimo, btnEmail,
             btnCodFisc, btnPartitaIva, btnCalcolaCodFisc, chkRicontatta})
        PannelloInfo::suggerimento(b, panInfo, TestiClienti::suggerimento(b->objectName()));
    // Hints are looked up by object name in TestiClienti::suggerimento, so renaming a control
    // loses its hint.
    for (QWidget *w : {static_cast<QWidget *>(this), panContainer, static_cast<QWidget *>(grp1),
                       static_cast<QWidget *>(grp2), static_cast<QWidget *>(grp3), static_cast<QWidget *>(grp4),
                       static_cast<QWidget *>(grp5), static_cast<QWidget *>(panPulsanti),
                       static_cast<QWidget *>(panInfo), static_cast<QWidget *>(lblPosizione),
                       static_cast<QWidget *>(imgTitolo)})
        PannelloInfo::sfondo(w, panInfo);
}

void TfrmClienti::collega()
{
    // Tab order of the table, the check box between Questioni and Note.
    QList<QWidget *> ordine(m_campi.begin(), m_campi.end());
    // Index 29 puts the check box after txtQuestioni (28) and before txtNote. The 31 widgets are
    // then chained pair by pair, in 30 setTabOrder calls.
    ordine.insert(29, chkRicontatta);
    for (int i = 0; i + 1 < ordine.size(); ++i)
        setTabOrder(ordine[i], ordine[i + 1]);

    // Enter moves to the next field; from the questions it skips the check
    // box, and from the notes it goes back to the top.
    for (int i = 0; i < 30; ++i) {
        // The modulo wraps index 29 (notes) to 0 (name). Index 28 goes straight to 29, skipping
        // the check box. Only line edits are linked; the province lists take Enter in eventFilter.
        QWidget *dopo = m_campi[(i + 1) % 30];
        if (auto *e = qobject_cast<QLineEdit *>(m_campi[i]))
            connect(e, &QLineEdit::returnPressed, dopo, [dopo] { dopo->setFocus(Qt::TabFocusReason); });
    }

    // Highlight frames: eff + the field part of the name (effinterventi
    // keeps its lower-case spelling).
    for (QWidget *w : m_campi) {
        // The frame name is "eff" plus the field name after its first three letters: txtCodFisc
        // gives effCodFisc.
        const QString nome = w == txtInterventi ? QStringLiteral("effinterventi")
                                                : QStringLiteral("eff") + w->objectName().mid(3);
        Evidenzia::collega(w, nome);
    }

    // Input rules.
    // The codice fiscale takes letters and digits in upper case, the VAT
    // number digits only, however the text arrives (keys, paste, drop,
    // composed characters); Tab and Esc keep their usual meaning.
    RegoleCampo::applica(txtCodFisc, RegoleCampo::Caratteri::CifreELettere, true);
    // Only the VAT number takes digits alone.
    RegoleCampo::applica(txtPartitaIva, RegoleCampo::Caratteri::SoloCifre);
    // eventFilter handles focus and Enter for these three.
    for (QObject *o : {static_cast<QObject *>(txtProvNasc), static_cast<QObject *>(txtProvRes),
                       static_cast<QObject *>(txtEmail)})
        o->installEventFilter(this);
    // The text is rewritten on every change, whatever the source of the change.
    connect(txtCodFisc, &QLineEdit::textChanged, this, [this] { RegoleCampo::riscrivi(txtCodFisc, true, true); });
    connect(txtSesso, &QLineEdit::textChanged, this, [this] { RegoleCampo::riscrivi(txtSesso, true, false); });
    connect(txtCapRes, &QLineEdit::textChanged, this, [this] { RegoleCampo::riscrivi(txtCapRes, true, false); });
    connect(txtEmail, &QLineEdit::textChanged, this, [this] { RegoleCampo::riscrivi(txtEmail, false, true); });
    for (QComboBox *c : {txtProvNasc, txtProvRes})
        connect(c, &QComboBox::editTextChanged, this, [this, c] { RegoleCampo::riscrivi(c->lineEdit(), true, true); });

    // Buttons.
    connect(cmdNuovo, &QPushButton::clicked, this, &TfrmClienti::cmdNuovoClick);
    connect(cmdDuplica, &QPushButton::clicked, this, &TfrmClienti::cmdDuplicaClick);
    connect(cmdSalva, &QPushButton::clicked, this, &TfrmClienti::cmdSalvaClick);
    connect(cmdFile, &QPushButton::clicked, this, &TfrmClienti::cmdFileClick);
    connect(cmdCartella, &QPushButton::clicked, this, &TfrmClienti::cmdCartellaClick);
    connect(cmdTrova, &QPushButton::clicked, this, &TfrmClienti::cmdTrovaClick);
    connect(cmdRicontatta, &QPushButton::clicked, this, &TfrmClienti::cmdRicontattaClick);
    connect(cmdStoria, &QPushButton::clicked, this, &TfrmClienti::cmdStoriaClick);
    connect(cmdEsporta, &QPushButton::clicked, this, &TfrmClienti::cmdEsportaClick);
    connect(cmdGuida, &QPushButton::clicked, this, &TfrmClienti::cmdGuidaClick);
    // Exit goes straight to the base window's close.
    connect(cmdEsci, &QPushButton::clicked, this, &FinestraBase::chiudi);
    connect(cmdPrimo, &QToolButton::clicked, this, &TfrmClienti::cmdPrimoClick);
    connect(cmdIndietro, &QToolButton::clicked, this, &TfrmClienti::cmdIndietroClick);
    connect(cmdAvanti, &QToolButton::clicked, this, &TfrmClienti::cmdAvantiClick);
    connect(cmdUltimo, &QToolButton::clicked, this, &TfrmClienti::cmdUltimoClick);
    connect(btnEmail, &QPushButton::clicked, this, &TfrmClienti::btnEmailClick);
    connect(btnCodFisc, &QPushButton::clicked, this, &TfrmClienti::btnCodFiscClick);
    connect(btnPartitaIva, &QPushButton::clicked, this, &TfrmClienti::btnPartitaIvaClick);
    connect(btnCalcolaCodFisc, &QPushButton::clicked, this, &TfrmClienti::btnCalcolaCodFiscClick);

    // Keyboard shortcuts, also shown in the buttons' tooltips.
    SchedaCard::scorciatoia(cmdNuovo, QKeySequence(Qt::CTRL | Qt::Key_N));
    // Each scorciatoia call binds the key and adds it to the button's tooltip.
    SchedaCard::scorciatoia(cmdDuplica, QKeySequence(Qt::CTRL | Qt::Key_D));
    SchedaCard::scorciatoia(cmdSalva, QKeySequence(Qt::CTRL | Qt::Key_S));
    SchedaCard::scorciatoia(cmdTrova, QKeySequence(Qt::CTRL | Qt::Key_F));
    SchedaCard::scorciatoia(cmdStampa, QKeySequence(Qt::CTRL | Qt::Key_P));
    SchedaCard::scorciatoia(cmdPrimo, QKeySequence(Qt::ALT | Qt::Key_Home));
    SchedaCard::scorciatoia(cmdIndietro, QKeySequence(Qt::ALT | Qt::Key_PageUp));
    SchedaCard::scorciatoia(cmdAvanti, QKeySequence(Qt::ALT | Qt::Key_PageDown));
    SchedaCard::scorciatoia(cmdUltimo, QKeySequence(Qt::ALT | Qt::Key_End));
    SchedaCard::scorciatoia(cmdGuida, QKeySequence(Qt::Key_F1));
    // Their hints already name the keys.
    SchedaCard::scorciatoia(btnCalcolaCodFisc, QKeySequence(Qt::CTRL | Qt::Key_K));
    // Replaces that tooltip with the hint alone, so the key is not named twice.
    btnCalcolaCodFisc->setToolTip(TestiClienti::suggerimento(btnCalcolaCodFisc->objectName()));
    SchedaCard::scorciatoia(cmdStoria, QKeySequence(Qt::CTRL | Qt::Key_H));
    cmdStoria->setToolTip(TestiClienti::suggerimento(cmdStoria->objectName()));
}
