// The analysis card's controls and layout.
#include "analyses/AnalisiCliniche.h"

#include "analyses/Andamento.h"

#include "analyses/SchedaAnalisi.h"
#include "shell/FigureScheda.h"
#include "shell/Finestre.h"
#include "shell/PannelloInfo.h"
#include "shell/Pitture.h"
#include "storage/Schede.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>

using A = TSchedaAnalisi;
using FigureScheda::Figura;

namespace {

// Builds a named line edit whose maximum length is the width of field c in the analysis record
// layout, so typing cannot go past what the record holds.
QLineEdit *campo(QWidget *padre, const char *nome, A::Campo c)
{
    auto *e = new QLineEdit(padre);
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(A::tracciato().larghezza(c));
    return e;
}

// The warning triangle of the alarming results button.
QPixmap triangolo(int lato)
{
    // Draws at any size lato. For 24, the triangle runs from (12,2) to (22,21) and (2,21), with a
    // 2-pixel dark red outline and a yellow fill, and a bold 12-pixel ! is centred in the band
    // from y 7.2 to 21.6.
    QPixmap p(lato, lato);
    // The pixmap is filled transparent first, so only the triangle shows on the button.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath t;
    t.moveTo(lato / 2.0, 2);
    t.lineTo(lato - 2, lato - 3);
    t.lineTo(2, lato - 3);
    t.closeSubpath();
    g.setPen(QPen(QColor(0xb0, 0x1e, 0x1e), 2));
    g.setBrush(QColor(0xff, 0xd2, 0x3f));
    g.drawPath(t);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(lato / 2);
    g.setFont(f);
    g.setPen(Qt::black);
    g.drawText(QRectF(0, lato * 0.3, lato, lato * 0.6), Qt::AlignCenter, QStringLiteral("!"));
    return p;
}

QLabel *didascalia(QWidget *padre, const QString &testo, QWidget *campo)
{
    // The label becomes the field's buddy and takes its name by swapping the three-letter prefix;
    // for example, txtEsame gives titEsame. Every widget passed here has such a prefix.
    auto *l = new QLabel(testo, padre);
    l->setBuddy(campo);
    l->setObjectName(QStringLiteral("tit") + campo->objectName().mid(3));
    return l;
}

} // namespace

void TfrmAnalisiCliniche::costruisci()
{
    // Several selectors rely on object names set below (txtPaziente, txtCodFisc, txtDataRef,
    // txtData, panPulsanti, lblPosizione), so renaming one of those widgets drops its style.
    setStyleSheet(QStringLiteral(
        "TfrmAnalisiCliniche { background: #eef4ea; }"
        "QGroupBox { background: white; border: 1px solid #a9c49b; border-radius: 6px; margin-top: 10px;"
        " font-weight: bold; color: #2f6b1f; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 12px; padding: 0 4px; }"
        "QGroupBox QLabel { font-weight: normal; color: #1a1a1a; }"
        "QGroupBox QCheckBox { font-weight: bold; color: #b01e1e; }"
        "QGroupBox QLineEdit, QGroupBox QComboBox { font-weight: normal; font-size: 11pt; min-height: 25px; }"
        "QLineEdit#txtPaziente, QLineEdit#txtCodFisc { font-weight: bold; color: #7a3e12; background: #faf6f0; }"
        "QLineEdit#txtDataRef, QLineEdit#txtData { background: #fffdf2; }"
        "QFrame#panPulsanti { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e3efdc, stop:1 #cfe2c4);"
        " border: 1px solid #a9c49b; border-radius: 6px; }"
        "QFrame#panPulsanti QPushButton { padding: 3px 5px; min-height: 30px; }"
        // The keyboard's focus must show on every button.
        "QFrame#panPulsanti QPushButton:focus { border: 2px solid #e0a800; border-radius: 4px; background: #fff6d6;"
        " outline: none; }"
        "QToolButton:focus { border: 2px solid #e0a800; border-radius: 4px; background: #fff6d6; }"
        "QLabel#lblPosizione { font-weight: bold; font-size: 13pt; color: #2f6b1f; }"));

    // Holds the archive path that percorsoArchivio and SchedaCard's percorso lambda read.
    lblFile = Finestre::etichettaNascosta(this, QStringLiteral("lblFile"));

    // The patient and the report.
    auto *grpPaziente = new QGroupBox(QStringLiteral("Paziente"), this);
    grpPaziente->setObjectName(QStringLiteral("grpPaziente"));
    txtPaziente = campo(grpPaziente, "txtPaziente", A::Paziente);
    txtCodFisc = campo(grpPaziente, "txtCodFisc", A::CodFisc);
    // Patient name and codice fiscale are shown but cannot be typed into.
    for (QLineEdit *e : {txtPaziente, txtCodFisc})
        e->setReadOnly(true);
    txtCodFisc->setMinimumWidth(190);
    auto *gp = new QGridLayout(grpPaziente);
    gp->addWidget(didascalia(grpPaziente, QStringLiteral("Paziente:"), txtPaziente), 0, 0);
    gp->addWidget(txtPaziente, 1, 0);
    gp->addWidget(didascalia(grpPaziente, QStringLiteral("Codice fiscale:"), txtCodFisc), 0, 1);
    gp->addWidget(txtCodFisc, 1, 1);
    // The name column gets three parts of the width to one for the codice fiscale.
    gp->setColumnStretch(0, 3);
    gp->setColumnStretch(1, 1);

    auto *grpReferto = new QGroupBox(QStringLiteral("Referto"), this);
    grpReferto->setObjectName(QStringLiteral("grpReferto"));
    txtNumRef = campo(grpReferto, "txtNumRef", A::NumRef);
    txtNumRef->setAlignment(Qt::AlignCenter);
    txtDataRef = campo(grpReferto, "txtDataRef", A::DataRef);
    // The eraser sits between the report number and the report date and leads to btnCancellaClick,
    // which resets the whole card.
    btnCancella = Finestre::immagine(grpReferto, QStringLiteral("btnCancella"), Pitture::icona(Pitture::Icona::Gomma, 24),
                                     QStringLiteral("Cancella tutti i dati della scheda"));
    auto *gr = new QGridLayout(grpReferto);
    gr->addWidget(didascalia(grpReferto, QStringLiteral("Referto n."), txtNumRef), 0, 0);
    gr->addWidget(txtNumRef, 1, 0);
    gr->addWidget(btnCancella, 1, 1);
    gr->addWidget(didascalia(grpReferto, QStringLiteral("Data referto:"), txtDataRef), 0, 2);
    gr->addWidget(txtDataRef, 1, 2);

    // The analysis.
    auto *grpAnalisi = new QGroupBox(QStringLiteral("Analisi clinica"), this);
    grpAnalisi->setObjectName(QStringLiteral("grpAnalisi"));
    txtData = campo(grpAnalisi, "txtData", A::Data);
    // Both dates are read-only and have no context menu, so they change only through the keys that
    // eventFilter handles and through the picker. txtDataRef lives in the report group but gets
    // the same settings.
    for (QLineEdit *d : {txtDataRef, txtData}) {
        d->setReadOnly(true);
        d->setAlignment(Qt::AlignCenter);
        d->setFixedWidth(130);
        d->setContextMenuPolicy(Qt::NoContextMenu);
    }
    txtEsame = campo(grpAnalisi, "txtEsame", A::Esame);
    btnImpEsame = Finestre::immagine(grpAnalisi, QStringLiteral("btnImpEsame"), FigureScheda::figura(Figura::Trova, 22),
                                     QStringLiteral("Importa dall'elenco degli esami frequenti"));
    txtRisultato = campo(grpAnalisi, "txtRisultato", A::Risultato);
    txtUM = campo(grpAnalisi, "txtUM", A::UM);
    txtRife = campo(grpAnalisi, "txtRife", A::Rife);
    txtEsito = new QComboBox(grpAnalisi);
    txtEsito->setObjectName(QStringLiteral("txtEsito"));
    // Editable, so any outcome can be typed. NoInsert keeps typed values out of the two-item list,
    // and with no completer, typing is not finished off from that list.
    txtEsito->setEditable(true);
    txtEsito->addItems({QStringLiteral("NELLA NORMA"), QStringLiteral("FUORI NORMA")});
    txtEsito->setInsertPolicy(QComboBox::NoInsert);
    txtEsito->setCompleter(nullptr);
    // The typing limit goes on the combo's own line edit, using the record width like the other
    // fields.
    txtEsito->lineEdit()->setMaxLength(A::tracciato().larghezza(A::Esito));
    // No item is selected at the start, so the box opens empty rather than on NELLA NORMA.
    txtEsito->setCurrentIndex(-1);
    txtEsito->lineEdit()->setAccessibleName(QStringLiteral("Esito")); // the edit that takes the typing
    txtCommento = campo(grpAnalisi, "txtCommento", A::Commento);
    txtFirmatario = campo(grpAnalisi, "txtFirmatario", A::Firmatario);
    txtNote = campo(grpAnalisi, "txtNote", A::Note);
    chkAllarme = new QCheckBox(QStringLiteral("Risultato allarmante"), grpAnalisi);
    chkAllarme->setObjectName(QStringLiteral("chkAllarme"));
    chkAllarme->setCursor(Qt::PointingHandCursor);

    auto *ga = new QGridLayout(grpAnalisi);
    ga->setHorizontalSpacing(10);
    ga->setVerticalSpacing(6);
    int r = 0;
    // Adds one row: the caption right-aligned in column 0 and the widget left-aligned in column 1.
    // With a companion, the two share column 1 and the widget stretches while the companion keeps
    // its own width; r moves on with each call.
    auto aggiungi = [&](const QString &testo, QWidget *w, QWidget *accanto = nullptr) {
        ga->addWidget(didascalia(grpAnalisi, testo, w), r, 0, Qt::AlignRight);
        if (accanto) {
            auto *h = new QHBoxLayout;
            h->setSpacing(4);
            h->addWidget(w, 1);
            h->addWidget(accanto);
            ga->addLayout(h, r, 1);
        } else {
            ga->addWidget(w, r, 1, Qt::AlignLeft);
        }
        ++r;
    };
    aggiungi(QStringLiteral("Data prelievo :"), txtData);
    aggiungi(QStringLiteral("Esame :"), txtEsame, btnImpEsame);
    // Left-aligned fields sit at their own size rather than filling the column, so these minimums
    // decide how wide they look.
    for (QWidget *w : std::initializer_list<QWidget *>{txtRisultato, txtUM, txtRife, txtEsito, txtFirmatario})
        w->setMinimumWidth(420);
    txtCommento->setMinimumWidth(700);
    aggiungi(QStringLiteral("Risultato :"), txtRisultato);
    aggiungi(QStringLiteral("Unit\u00E0 di Misura :"), txtUM);
    aggiungi(QStringLiteral("Valori di riferimento :"), txtRife);
    aggiungi(QStringLiteral("Esito :"), txtEsito);
    aggiungi(QStringLiteral("Commento :"), txtCommento);
    // r - 1 is the row just added. Removing its alignment lets the comment stretch across column 1
    // instead of staying at its 700-pixel minimum.
    ga->itemAtPosition(r - 1, 1)->setAlignment(Qt::Alignment());
    aggiungi(QStringLiteral("Firmatario referto :"), txtFirmatario);
    {
        // The notes row is built by hand, because the alarm box sits beside the notes with extra
        // spacing that aggiungi does not provide.
        auto *h = new QHBoxLayout;
        h->setSpacing(10);
        h->addWidget(txtNote, 1);
        h->addSpacing(12);
        h->addWidget(chkAllarme);
        ga->addWidget(didascalia(grpAnalisi, QStringLiteral("Note:"), txtNote), r, 0, Qt::AlignRight);
        ga->addLayout(h, r, 1);
        ++r;
    }
    // Column 1 takes the spare width and the empty row after the last one takes the spare height,
    // which keeps the rows packed at the top.
    ga->setColumnStretch(1, 1);
    ga->setRowStretch(r, 1);

    // The row of buttons across the top, with the position between the arrows.
    auto *panPulsanti = new QFrame(this);
    panPulsanti->setObjectName(QStringLiteral("panPulsanti"));
    auto *fila = new QHBoxLayout(panPulsanti);
    fila->setContentsMargins(8, 6, 8, 6);
    fila->setSpacing(4);
    // grande adds a captioned button with a 24-pixel icon and freccia an image-only button with a
    // 28-pixel figure. Both append to fila, so call order is left-to-right order.
    auto grande = [&](const QString &nome, const QString &testo, const QPixmap &figura) {
        auto *b = Finestre::pulsante(panPulsanti, nome, testo);
        b->setIcon(QIcon(figura));
        b->setIconSize(QSize(24, 24));
        fila->addWidget(b);
        return b;
    };
    auto freccia = [&](const QString &nome, Figura f, const QString &accessibile) {
        auto *b = Finestre::immagine(panPulsanti, nome, FigureScheda::figura(f, 28), accessibile);
        fila->addWidget(b);
        return b;
    };
    cmdNuovo = grande(QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo"), FigureScheda::figura(Figura::Nuovo, 24));
    cmdDuplica = grande(QStringLiteral("cmdDuplica"), QStringLiteral("Duplica"), FigureScheda::figura(Figura::Duplica, 24));
    cmdSalva = grande(QStringLiteral("cmdSalva"), QStringLiteral("Salva"), FigureScheda::figura(Figura::Salva, 24));
    cmdTrova = grande(QStringLiteral("cmdTrova"), QStringLiteral("Trova"), FigureScheda::figura(Figura::Trova, 24));
    cmdFile = grande(QStringLiteral("cmdFile"), QStringLiteral("Allega file"), FigureScheda::figura(Figura::Allega, 24));
    cmdStampa = grande(QStringLiteral("cmdStampa"), QStringLiteral("Stampa"), FigureScheda::figura(Figura::Stampa, 24));
    fila->addSpacing(6);
    cmdPrimo = freccia(QStringLiteral("cmdPrimo"), Figura::Primo, QStringLiteral("Prima scheda"));
    cmdIndietro = freccia(QStringLiteral("cmdIndietro"), Figura::Indietro, QStringLiteral("Scheda precedente"));
    // The position label goes between the back and forward arrows.
    lblPosizione = Finestre::etichettaPosizione(panPulsanti, QStringLiteral("Scheda"));
    lblPosizione->setMinimumWidth(56);
    fila->addWidget(lblPosizione);
    cmdAvanti = freccia(QStringLiteral("cmdAvanti"), Figura::Avanti, QStringLiteral("Scheda successiva"));
    cmdUltimo = freccia(QStringLiteral("cmdUltimo"), Figura::Ultimo, QStringLiteral("Ultima scheda"));
    fila->addSpacing(6);
    cmdEsporta = grande(QStringLiteral("cmdEsporta"), QStringLiteral("Esporta"), FigureScheda::figura(Figura::Esporta, 24));
    // The alarming results button uses the triangle drawn above.
    cmdListino = grande(QStringLiteral("cmdListino"), QStringLiteral("Allarmanti"), triangolo(24));
    cmdAndamento = grande(QStringLiteral("cmdAndamento"), QStringLiteral("Andamento"), TfrmAndamento::icona(24));
    cmdGuida = grande(QStringLiteral("cmdGuida"), QStringLiteral("Guida"), FigureScheda::figura(Figura::Guida, 24));
    // The stretch pushes Esci to the right end of the row.
    fila->addStretch();
    cmdEsci = grande(QStringLiteral("cmdEsci"), QStringLiteral("Esci"), FigureScheda::figura(Figura::Esci, 24));

    // The status band starts out with SchedaAnalisi::testoPronto.
    panInfo = PannelloInfo::crea(this, SchedaAnalisi::testoPronto);

    QLabel *imgTitolo = Finestre::intestazione(this, QStringLiteral("Analisi Cliniche"),
                                               QStringLiteral("Archivio delle analisi cliniche del paziente"));

    auto *testa = new QHBoxLayout;
    testa->setSpacing(10);
    testa->addWidget(grpPaziente, 3);
    testa->addWidget(grpReferto, 2);

    // From top to bottom: the title, the buttons, patient and report side by side at 3 to 2, the
    // analysis group taking all spare height, then the status band.
    auto *radice = new QVBoxLayout(this);
    radice->setContentsMargins(10, 8, 10, 8);
    radice->setSpacing(8);
    radice->addWidget(imgTitolo);
    radice->addWidget(panPulsanti);
    radice->addLayout(testa);
    radice->addWidget(grpAnalisi, 1);
    radice->addWidget(panInfo);

    // Hints in the status band; the background empties it.
    for (QWidget *w : std::initializer_list<QWidget *>{
             cmdNuovo, cmdDuplica, cmdSalva, cmdTrova, cmdFile, cmdStampa, cmdPrimo, cmdIndietro, cmdAvanti,
             cmdUltimo, cmdEsporta, cmdListino, cmdAndamento, cmdGuida, cmdEsci, btnCancella, btnImpEsame, chkAllarme,
             txtDataRef, txtData}) {
        w->setToolTip(QString()); // the hint, not the picture's name
        // Hints are looked up by object name, so renaming a widget changes which hint it gets.
        PannelloInfo::suggerimento(w, panInfo, SchedaAnalisi::suggerimento(w->objectName()));
    }
    // The plain areas, this window included, are tied to the status band's background handling.
    for (QWidget *w : std::initializer_list<QWidget *>{this, grpPaziente, grpReferto, grpAnalisi, panPulsanti, panInfo,
                                                       lblPosizione, imgTitolo})
        PannelloInfo::sfondo(w, panInfo);
}
