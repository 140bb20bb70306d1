/*
 * Two frameless, always-on-top, application-modal windows painted with the same vertical blue
 * gradient. TfrmBlocco asks for the access password: OK is enabled only while the field holds
 * non-blank text, Enter or OK runs TfrmPassword::verifica, and the result either emits sbloccato
 * or clears the field and keeps the focus there. Esci asks for confirmation before emitting
 * uscita. CoperturaBlocco shows only the title. Both ignore close requests, and TfrmBlocco also
 * swallows Escape, so neither window goes away by itself; whoever receives the signals must hide
 * it.
 */
#include "sicurezza/Blocco.h"

#include "shell/Evidenzia.h"
#include "shell/Finestre.h"
#include "shell/Messaggi.h"
#include "shell/Password.h"
#include "shell/Pitture.h"
#include "storage/Testo.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace {
// The gradient spans the widget's full height, dark at the top and lighter at the bottom; both
// windows call this from paintEvent.
void sfondo(QWidget *w)
{
    QPainter p(w);
    QLinearGradient g(0, 0, 0, w->height());
    g.setColorAt(0, QColor(0x12, 0x2f, 0x57));
    g.setColorAt(1, QColor(0x2c, 0x6c, 0xb0));
    p.fillRect(w->rect(), g);
}

QLabel *titolo(QWidget *padre)
{
    auto *t = new QLabel(QStringLiteral("Morvanti 3.0"), padre);
    t->setObjectName(QStringLiteral("lblTitolo"));
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(28);
    f.setBold(true);
    t->setFont(f);
    t->setAlignment(Qt::AlignCenter);
    return t;
}

// A separate top-level window with no frame that stays above the others.
const Qt::WindowFlags bandiere = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
} // namespace

TfrmBlocco::TfrmBlocco(int minuti, QWidget *parent) : QWidget(parent, bandiere)
{
    setObjectName(QStringLiteral("TfrmBlocco"));
    setWindowTitle(QStringLiteral(" Morvanti 3.0 - Programma bloccato"));
    setWindowModality(Qt::ApplicationModal);
    // Closing never deletes the widget, so its lifetime stays with whoever created it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto *pan = new QFrame(this);
    pan->setObjectName(QStringLiteral("panBlocco"));
    pan->setStyleSheet(QStringLiteral("QFrame#panBlocco { background: white; border-radius: 14px; }"
                                      "QLabel#lblTitolo { color: #1f4e8c; }"));
    auto *icoLucchetto = new QLabel(pan);
    icoLucchetto->setObjectName(QStringLiteral("icoLucchetto"));
    icoLucchetto->setPixmap(Pitture::icona(Pitture::Icona::Lucchetto, 96));
    icoLucchetto->setAlignment(Qt::AlignCenter);
    auto *lblTitolo = titolo(pan);
    auto *lblAvviso = new QLabel(
        QStringLiteral("Il programma è stato bloccato dopo %1 di inattività per proteggere i dati dei pazienti.\n"
                       "Nulla è stato chiuso: immetti la password di accesso e premi OK per riprendere il lavoro "
                       "esattamente dove lo hai lasciato.")
            .arg(minuti == 1 ? QStringLiteral("1 minuto") : QStringLiteral("%1 minuti").arg(minuti)),
        pan);
    lblAvviso->setObjectName(QStringLiteral("lblAvviso"));
    lblAvviso->setWordWrap(true);
    lblAvviso->setAlignment(Qt::AlignCenter);
    QFont fa = lblAvviso->font();
    fa.setPointSize(11);
    lblAvviso->setFont(fa);

    txtPassword = new QLineEdit(pan);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setAccessibleName(QStringLiteral("Password di accesso"));
    QFont f = txtPassword->font();
    f.setBold(true);
    f.setPointSize(14);
    txtPassword->setFont(f);
    txtPassword->setMinimumWidth(300);
    cmdOK = Finestre::pulsante(pan, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setAccessibleName(QStringLiteral("OK: sblocca il programma"));
    cmdOK->setToolTip(QStringLiteral("Sblocca il programma con la password di accesso."));
    // Starts disabled because the field starts empty; aggiornaOK turns it on once the text is not
    // blank.
    cmdOK->setEnabled(false);
    cmdEsci = Finestre::pulsante(pan, QStringLiteral("cmdEsci"), QStringLiteral("Esci"));
    cmdEsci->setAccessibleName(QStringLiteral("Esci dal programma"));
    cmdEsci->setToolTip(QStringLiteral("Chiude il programma: i dati non salvati andranno persi."));
    for (QPushButton *b : {cmdOK, cmdEsci})
        b->setMinimumWidth(110);
    lblMemory = Finestre::memoria(this);

    auto *campo = new QHBoxLayout;
    campo->addStretch();
    campo->addWidget(txtPassword);
    campo->addStretch();
    auto *tasti = new QHBoxLayout;
    tasti->addStretch();
    tasti->addWidget(cmdOK);
    tasti->addWidget(cmdEsci);
    tasti->addStretch();
    auto *v = new QVBoxLayout(pan);
    v->setContentsMargins(36, 28, 36, 28);
    v->setSpacing(14);
    v->addWidget(icoLucchetto);
    v->addWidget(lblTitolo);
    v->addWidget(lblAvviso);
    v->addLayout(campo);
    v->addLayout(tasti);
    // With a fixed width, the stretches above, below and beside the panel keep it centred in the
    // window however large the window is.
    pan->setFixedWidth(560);

    auto *esterno = new QVBoxLayout(this);
    esterno->addStretch();
    auto *centro = new QHBoxLayout;
    centro->addStretch();
    centro->addWidget(pan);
    centro->addStretch();
    esterno->addLayout(centro);
    esterno->addStretch();

    effPassword = Evidenzia::collega(txtPassword, QStringLiteral("effPassword"));
    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdEsci);

    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmBlocco::aggiornaOK);
    connect(cmdOK, &QPushButton::clicked, this, &TfrmBlocco::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmBlocco::cmdEsciClick);
    // Filters the field's events so that Enter can run cmdOKClick.
    txtPassword->installEventFilter(this);
}

bool TfrmBlocco::eventFilter(QObject *o, QEvent *e)
{
    // Enter confirms, as on the login.
    if (TfrmPassword::invio(o, e, txtPassword, [this] { cmdOKClick(); }))
        return true;
    return QWidget::eventFilter(o, e);
}

// Text made only of spaces counts as empty, so it leaves OK disabled.
void TfrmBlocco::aggiornaOK() { cmdOK->setEnabled(!Testo::vuotoTrim(txtPassword->text())); }

void TfrmBlocco::cmdOKClick()
{
    // On the right password the field is cleared before sbloccato is emitted, so the next lock
    // starts blank; a wrong one is cleared, any other outcome keeps the typed text, and either way
    // the focus goes back to the field.
    const auto esito = TfrmPassword::verifica(this, lblMemory, txtPassword->text());
    if (esito == TfrmPassword::Verifica::Giusta) {
        txtPassword->clear();
        emit sbloccato();
        return;
    }
    if (esito == TfrmPassword::Verifica::Errata)
        txtPassword->clear();
    txtPassword->setFocus();
}

void TfrmBlocco::cmdEsciClick()
{
    // Only a yes emits uscita; ending the program is left to the receiver, and a no returns the
    // focus to the password.
    if (Messaggi::domanda(this, QStringLiteral(
            "Attenzione: chiudendo il programma ora, i dati non ancora salvati nelle schede aperte andranno "
            "persi.\r\n\r\nSi vuole chiudere il programma?")))
        emit uscita();
    else
        txtPassword->setFocus();
}

// Every close request is ignored, so the lock cannot be dismissed from the window system.
void TfrmBlocco::closeEvent(QCloseEvent *e) { e->ignore(); }

void TfrmBlocco::keyPressEvent(QKeyEvent *e)
{
    // Escape is dropped here and never reaches the base class.
    if (e->key() == Qt::Key_Escape)
        return;
    QWidget::keyPressEvent(e);
}

void TfrmBlocco::paintEvent(QPaintEvent *) { sfondo(this); }

// Same flags and modality as the lock screen but no controls, so it blocks input to the screens it
// covers.
CoperturaBlocco::CoperturaBlocco(QWidget *parent) : QWidget(parent, bandiere)
{
    setObjectName(QStringLiteral("CoperturaBlocco"));
    setWindowTitle(QStringLiteral(" Morvanti 3.0 - Programma bloccato"));
    setWindowModality(Qt::ApplicationModal);
    auto *t = titolo(this);
    t->setStyleSheet(QStringLiteral("color: white;"));
    auto *v = new QVBoxLayout(this);
    v->addStretch();
    v->addWidget(t);
    v->addStretch();
}

void CoperturaBlocco::closeEvent(QCloseEvent *e) { e->ignore(); }

void CoperturaBlocco::paintEvent(QPaintEvent *) { sfondo(this); }
