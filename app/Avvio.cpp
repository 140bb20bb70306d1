/*
 * Builds the start screen. A fixed-width panel holds information, settings and help buttons at the
 * top, four application tiles in a two-by-two grid, and site, credits and exit buttons at the
 * bottom; it sits centred on a window-wide gradient painted in paintEvent. Each tile's picture,
 * its caption button and the keys 1 to 4 all lead to apriApplicazione, which fetches the matching
 * screen from Schermi and hands control to it. The other buttons open modal dialogs, the help text
 * or the web site. Leaving, whether by the exit button or by closing the window, runs
 * CopiaGuidata::allaChiusura before Schermi::termina.
 */
#include "app/Avvio.h"

#include "analyses/MenuAnalisi.h"
#include "patients/Clienti.h"
#include "reports/MenuReferti.h"
#include "shell/Finestre.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/OpenURL.h"
#include "shell/Pitture.h"
#include "shell/Produttore.h"
#include "app/Instradamento.h"
#include "shell/Schermi.h"
#include "shell/Splash.h"
#include "sicurezza/CopiaGuidata.h"
#include "sicurezza/FiguraImpostazioni.h"
#include "sicurezza/Impostazioni.h"
#include "summary/MenuRiepLavoro.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace {
// The order matches apriApplicazione's numbers 1 to 4, the keyboard keys and the tile pictures
// from Pitture::riquadro(i + 1).
const char *const nomiApp[4] = {"ANAGRAFICA PAZIENTI", "ANALISI CLINICHE", "RIEPILOGO RISULTATI",
                                "EMISSIONE REFERTI"};

// A centred Verdana label; each caller sets the size, the weight and, afterwards, the colours.
QLabel *decorazione(QWidget *padre, const QString &nome, const QString &testo, int punti, bool grassetto)
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(nome);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(punti);
    f.setBold(grassetto);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}
} // namespace

TfrmAvvio::TfrmAvvio(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmAvvio"));
    Finestre::principale(this, QStringLiteral(" Morvanti 3.0"));

    auto *pannello = new QFrame(this);
    pannello->setObjectName(QStringLiteral("panCentrale"));
    // The rules for the tiles and caption buttons select on the dynamic properties riquadro and
    // app, which the tile loop sets. Focus and hover share the orange highlight, so keyboard users
    // get the same cue as mouse users.
    pannello->setStyleSheet(QStringLiteral(
        "QFrame#panCentrale { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2c6cb0, stop:1 #7fb2e5);"
        " border-radius: 14px; }"
        "QFrame[riquadro=\"true\"] { background: white; border-radius: 10px; }"
        "QPushButton[app=\"true\"] { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3d7fc4, stop:1 #1f4e8c);"
        " color: white; font: bold 11pt 'Verdana'; border-radius: 6px; padding: 8px 14px; }"
        "QPushButton[app=\"true\"]:focus, QPushButton[app=\"true\"]:hover { background: #f39c12; }"
        "QToolButton { border: 2px solid transparent; border-radius: 6px; }"
        "QToolButton:focus { background: rgba(255,255,255,90); border-color: #f39c12; }"));

    imgInfo = Finestre::immagine(pannello, QStringLiteral("imgInfo"), Pitture::icona(Pitture::Icona::Info, 34),
                                 QStringLiteral("Informazioni su Morvanti 3.0"));
    imgGuida = Finestre::immagine(pannello, QStringLiteral("imgGuida"), Pitture::icona(Pitture::Icona::Guida, 34),
                                  QStringLiteral("Guida"));
    auto *icoIcona = new QLabel(pannello);
    icoIcona->setObjectName(QStringLiteral("icoIcona"));
    icoIcona->setPixmap(Pitture::icona(Pitture::Icona::Prodotto, 56));
    auto *icoTitolo = decorazione(pannello, QStringLiteral("icoTitolo"), QStringLiteral("Morvanti"), 28, true);
    auto *icoVersione = decorazione(pannello, QStringLiteral("icoVersione"), QStringLiteral(" 3.0 "), 14, true);
    icoTitolo->setStyleSheet(QStringLiteral("color: white;"));
    icoVersione->setStyleSheet(QStringLiteral("color: #1f4e8c; background: #ffd54f; border-radius: 9px; padding: 2px 6px;"));
    auto *icoSottotitolo = decorazione(
        pannello, QStringLiteral("icoSottotitolo"),
        QStringLiteral("Il software per studi medici: anagrafica pazienti, referti e risultati delle analisi cliniche"),
        11, false);
    icoSottotitolo->setStyleSheet(QStringLiteral("color: white; background: rgba(0,0,0,40); padding: 6px; border-radius: 6px;"));
    icoSottotitolo->setWordWrap(true);

    imgImpostazioni = Finestre::immagine(pannello, QStringLiteral("imgImpostazioni"), FiguraImpostazioni::figura(34),
                                         QStringLiteral("Impostazioni: copie di sicurezza e blocco automatico."));

    auto *alto = new QHBoxLayout;
    alto->addWidget(imgInfo, 0, Qt::AlignTop);
    alto->addWidget(imgImpostazioni, 0, Qt::AlignTop);
    alto->addStretch();
    alto->addWidget(icoIcona);
    alto->addWidget(icoTitolo);
    alto->addWidget(icoVersione);
    alto->addStretch();
    alto->addWidget(imgGuida, 0, Qt::AlignTop);

    auto *griglia = new QGridLayout;
    griglia->setSpacing(18);
    for (int i = 0; i < 4; ++i) {
        // The tile number is zero-padded to two digits, so i = 0 gives "01", and object names run
        // from bkgApp01 to bkgApp04.
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        auto *bkg = new QFrame(pannello);
        bkg->setObjectName(QStringLiteral("bkgApp") + n);
        bkg->setProperty("riquadro", true);
        const QString nome = QString::fromLatin1(nomiApp[i]);
        // For example, i = 1 gives "ANALISI CLINICHE (tasto 2)", which names the key that
        // keyPressEvent handles.
        const QString accessibile = QStringLiteral("%1 (tasto %2)").arg(nome).arg(i + 1);
        imgApp[i] = Finestre::immagine(bkg, QStringLiteral("imgApp") + n, Pitture::riquadro(i + 1, QSize(230, 130)),
                                       accessibile);
        btnApp[i] = Finestre::pulsante(bkg, QStringLiteral("btnApp") + n, nome);
        // One Tab stop per tile, its caption: the picture hands its focus over.
        imgApp[i]->setFocusProxy(btnApp[i]);
        btnApp[i]->setProperty("app", true);
        btnApp[i]->setAccessibleName(accessibile);
        btnApp[i]->setToolTip(accessibile);
        auto *v = new QVBoxLayout(bkg);
        v->setContentsMargins(12, 12, 12, 12);
        v->addWidget(imgApp[i], 0, Qt::AlignHCenter);
        v->addWidget(btnApp[i]);
        // i / 2 picks the row and i % 2 the column: 0 goes to (0,0), 1 to (0,1), 2 to (1,0) and 3
        // to (1,1).
        griglia->addWidget(bkg, i / 2, i % 2);
        // i is captured by value, so each lambda keeps its own tile number and passes it on as 1
        // to 4.
        connect(imgApp[i], &QToolButton::clicked, this, [this, i] { apriApplicazione(i + 1); });
        connect(btnApp[i], &QPushButton::clicked, this, [this, i] { apriApplicazione(i + 1); });
    }

    // The last argument is passed along with the others; with the text-beside-icon style set
    // below, the button shows the site next to its icon.
    icoSito = Finestre::immagine(pannello, QStringLiteral("icoSito"), Pitture::icona(Pitture::Icona::Web, 22),
                                 QStringLiteral("Sito web: ") + Produttore::sitoWeb(),
                                 QStringLiteral("Morvanti Software - ") + Produttore::sitoWeb());
    icoSito->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // White on the dark blue band, readable (8:1) wherever the panel's
    // gradient runs light.
    icoSito->setStyleSheet(QStringLiteral(
        "QToolButton { color: white; background: #1f4e8c; border: 2px solid transparent; border-radius: 6px;"
        " padding: 2px 8px; font: 9pt 'Verdana'; }"
        "QToolButton:focus, QToolButton:hover { background: #163a69; border-color: #f39c12; }"));
    imgCopyright = Finestre::immagine(pannello, QStringLiteral("imgCopyright"),
                                      Pitture::icona(Pitture::Icona::Copyright, 30), QStringLiteral("Crediti"));
    imgEsci = Finestre::immagine(pannello, QStringLiteral("imgEsci"), Pitture::icona(Pitture::Icona::Esci, 30),
                                 QStringLiteral("Esci dal programma"));

    auto *basso = new QHBoxLayout;
    basso->addWidget(imgCopyright);
    basso->addStretch();
    basso->addWidget(icoSito);
    basso->addStretch();
    basso->addWidget(imgEsci);

    auto *v = new QVBoxLayout(pannello);
    v->setContentsMargins(18, 14, 18, 12);
    v->setSpacing(12);
    v->addLayout(alto);
    v->addWidget(icoSottotitolo);
    v->addLayout(griglia);
    v->addLayout(basso);
    // The fixed width keeps the panel from stretching; the stretches in the outer layouts below
    // centre it both ways.
    pannello->setFixedWidth(640);

    auto *esterno = new QVBoxLayout(this);
    esterno->addStretch();
    auto *centro = new QHBoxLayout;
    centro->addStretch();
    centro->addWidget(pannello);
    centro->addStretch();
    esterno->addLayout(centro);
    esterno->addStretch();

    // The Tab order runs top row, the four caption buttons, then bottom row. The tile pictures
    // stay out of it because their focus is handed to the captions.
    setTabOrder(imgInfo, imgImpostazioni);
    setTabOrder(imgImpostazioni, imgGuida);
    QWidget *prima = imgGuida;
    for (int i = 0; i < 4; ++i) {
        setTabOrder(prima, btnApp[i]);
        prima = btnApp[i];
    }
    setTabOrder(prima, icoSito);
    setTabOrder(icoSito, imgCopyright);
    setTabOrder(imgCopyright, imgEsci);

    connect(imgInfo, &QToolButton::clicked, this, &TfrmAvvio::imgInfoClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmAvvio::imgGuidaClick);
    connect(imgCopyright, &QToolButton::clicked, this, &TfrmAvvio::imgCopyrightClick);
    connect(icoSito, &QToolButton::clicked, this, &TfrmAvvio::icoSitoClick);
    connect(imgEsci, &QToolButton::clicked, this, &TfrmAvvio::imgEsciClick);
    connect(imgImpostazioni, &QToolButton::clicked, this, &TfrmAvvio::imgImpostazioniClick);
}

// The gradient is rebuilt from height() on every paint, so it follows window resizes.
void TfrmAvvio::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
    g.setColorAt(1, Qt::white);
    p.fillRect(rect(), g);
}

void TfrmAvvio::apriApplicazione(int n)
{
    QWidget *app = nullptr;
    // Numbers outside 1 to 4 return without switching screens.
    switch (n) {
    case 1: app = Schermi::clienti(); break;
    case 2: app = Schermi::menuAnalisi(); break;
    case 3: app = Schermi::menuRiepLavoro(); break;
    case 4: app = Schermi::menuReferti(); break;
    default: return;
    }
    // Control goes from this menu to the chosen screen through Schermi, the same way as every
    // other screen change here.
    Schermi::passa(app, this);
}

void TfrmAvvio::imgInfoClick() { Schermi::modale<TfrmInfo>(this); }

void TfrmAvvio::imgGuidaClick()
{
    // The title and the overview text go to TfrmGuida::mostra, which is called with this window as
    // its parent.
    TfrmGuida::mostra(this, QStringLiteral("Uno sguardo ad Morvanti 3.0."), TfrmGuida::testoPanoramica());
}

void TfrmAvvio::imgCopyrightClick() { Schermi::modale<TfrmSplash>(this); }

void TfrmAvvio::icoSitoClick() { TMisc::Open(Produttore::sitoWeb()); }

void TfrmAvvio::imgImpostazioniClick() { Schermi::modale<TfrmImpostazioni>(this); }

// The same steps as closeEvent, so exiting by button and closing the window behave alike.
void TfrmAvvio::imgEsciClick()
{
    CopiaGuidata::allaChiusura(this);
    Schermi::termina();
}

void TfrmAvvio::closeEvent(QCloseEvent *e)
{
    // The close is accepted before the backup step runs, so it cannot be vetoed afterwards.
    e->accept();
    CopiaGuidata::allaChiusura(this);
    Schermi::termina();
}

void TfrmAvvio::keyPressEvent(QKeyEvent *e)
{
    const int k = e->key();
    // Qt::Key_0 through Qt::Key_9 are consecutive values, so k - Qt::Key_0 turns keys 1 to 4 into
    // the numbers 1 to 4. Other keys go to the base class.
    if (k >= Qt::Key_1 && k <= Qt::Key_4) {
        apriApplicazione(k - Qt::Key_0);
        return;
    }
    QWidget::keyPressEvent(e);
}
