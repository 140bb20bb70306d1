/*
 * Patient-selection window shown before the analysis card. btnSeleziona opens the patient finder
 * as a modal window, and the finder's pazienteScelto signal fills the read-only name and codice
 * fiscale fields from the chosen record. Each change to those fields runs campoChange, which
 * enables btnApri and shows the arrow on the next step. The text of lblMemory is a tag that
 * FormClose reads: with "avvio" it goes back to the main menu, with "apri" it checks the codice
 * fiscale and the archive folder and emits apriScheda, and with any other tag it hides the window.
 * The Freccia labels register an accessibility factory once, which marks them as invisible
 * decorations.
 */
#include "analyses/MenuAnalisi.h"

#include "analyses/AnalisiCliniche.h"
#include "analyses/ListaPresc.h"
#include "analyses/SchedaAnalisi.h"
#include "patients/TrovaClienti.h"
#include "shell/Finestre.h"
#include "shell/Guida.h"
#include "shell/Messaggi.h"
#include "shell/Pitture.h"
#include "shell/Schermi.h"
#include "storage/Testo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

namespace {
// The arrow beside the next button to press: a decoration, which
// accessibility clients do not meet (the buttons say it all).
class Freccia : public QLabel
{
    Q_OBJECT
public:
    // The static initializer runs once per process, on the first Freccia built, so the factory is
    // installed only once however many arrows exist.
    explicit Freccia(QWidget *padre) : QLabel(QStringLiteral("\u27A4"), padre)
    {
        static const bool installata = [] {
            // The factory answers only for the class name Freccia on widget objects. For every
            // other object it returns nullptr, so those objects keep their usual accessible
            // interfaces.
            QAccessible::installFactory([](const QString &classe, QObject *o) -> QAccessibleInterface * {
                if (classe == QLatin1String("Freccia") && o && o->isWidgetType())
                    return new Decorazione(static_cast<QWidget *>(o));
                return nullptr;
            });
            return true;
        }();
        (void)installata;
    }

private:
    // The accessible interface has no role, empty text and the invisible state, so screen readers
    // skip the arrow.
    class Decorazione : public QAccessibleWidget
    {
    public:
        explicit Decorazione(QWidget *w) : QAccessibleWidget(w, QAccessible::NoRole) {}
        QString text(QAccessible::Text) const override { return {}; }
        QAccessible::State state() const override
        {
            QAccessible::State s;
            s.invisible = true;
            return s;
        }
    };
};
} // namespace

TfrmMenuAnalisi::TfrmMenuAnalisi(QWidget *parent)
    : FinestraBase(parent, QStringLiteral("TfrmMenuAnalisi"), QStringLiteral(" Morvanti 3.0 - Analisi Cliniche"))
{
    auto *lblIstruzioni = new QLabel(
        QStringLiteral("Per registrare le analisi cliniche, seleziona un paziente dall'archivio anagrafico."), this);
    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    QFont fi = lblIstruzioni->font();
    fi.setPointSize(13);
    fi.setBold(true);
    lblIstruzioni->setFont(fi);

    txtPaziente = new QLineEdit(this);
    txtPaziente->setObjectName(QStringLiteral("txtPaziente"));
    // Both fields are read-only: a patient enters them only through the finder, and leaves them
    // only through the erasers or a fresh opening.
    txtPaziente->setReadOnly(true);
    txtCodFisc = new QLineEdit(this);
    txtCodFisc->setObjectName(QStringLiteral("txtCodFisc"));
    txtCodFisc->setReadOnly(true);
    for (QLineEdit *e : {txtPaziente, txtCodFisc}) {
        e->setMinimumWidth(380);
        QFont f = e->font();
        f.setPointSize(12);
        f.setBold(true);
        e->setFont(f);
    }
    const QPixmap gomma = Pitture::icona(Pitture::Icona::Gomma, 28);
    // Each eraser empties both fields: the patient chosen is dropped.
    btnCancella01 = Finestre::immagine(this, QStringLiteral("btnCancella01"), gomma,
                                       QStringLiteral("Annulla la scelta del paziente (svuota nome e codice fiscale)"));
    btnCancella02 = Finestre::immagine(this, QStringLiteral("btnCancella02"), gomma,
                                       QStringLiteral("Annulla la scelta del paziente (svuota codice fiscale e nome)"));

    btnSeleziona = Finestre::pulsante(this, QStringLiteral("btnSeleziona"), QStringLiteral("Seleziona paziente"));
    btnApri = Finestre::pulsante(this, QStringLiteral("btnApri"), QStringLiteral("Registra analisi cliniche"));
    // The keyboard's focus shows plainly on the two buttons.
    for (QPushButton *b : {btnSeleziona, btnApri})
        b->setStyleSheet(QStringLiteral(
            "QPushButton { padding: 5px 22px; border: 1px solid #8a9bb0; border-radius: 4px; background: #f4f6f9; }"
            "QPushButton:hover { background: #e4edf7; }"
            "QPushButton:focus { border: 2px solid #1f4e8c; background: #dce8f5; outline: none; }"
            "QPushButton:disabled { color: #a0a8b0; background: #eef0f2; border-color: #c8d0d8; }"));
    // The button starts disabled, and only campoChange enables it once a patient is in the fields.
    btnApri->setEnabled(false);
    imgFrecciaSeleziona = new Freccia(this);
    imgFrecciaSeleziona->setObjectName(QStringLiteral("imgFrecciaSeleziona"));
    imgFrecciaApri = new Freccia(this);
    imgFrecciaApri->setObjectName(QStringLiteral("imgFrecciaApri"));
    for (QLabel *f : {imgFrecciaSeleziona, imgFrecciaApri})
        f->setStyleSheet(QStringLiteral("color: #f39c12; font-size: 22pt;"));
    // Only one arrow shows at a time: the one on Seleziona at first, and the one on Apri once a
    // patient has been chosen.
    imgFrecciaApri->hide();

    btnEsamiFrequenti = Finestre::immagine(this, QStringLiteral("btnEsamiFrequenti"),
                                           Pitture::riquadro(2, QSize(64, 40)), QStringLiteral("Esami frequenti"),
                                           QStringLiteral("Esami frequenti"));
    imgGuida = Finestre::immagine(this, QStringLiteral("imgGuida"), Pitture::icona(Pitture::Icona::Guida, 32),
                                  QStringLiteral("Guida"));
    imgEsci = Finestre::immagine(this, QStringLiteral("imgEsci"), Pitture::icona(Pitture::Icona::Esci, 32),
                                 QStringLiteral("Esci"));
    // lblMemory starts with the tag "avvio", so closing the window before any action leads back to
    // the main menu.
    lblMemory = Finestre::memoria(this, QStringLiteral("avvio"));

    auto *lPaz = new QLabel(QStringLiteral("Cognome e nome:"), this);
    lPaz->setBuddy(txtPaziente);
    auto *lCf = new QLabel(QStringLiteral("Codice fiscale:"), this);
    lCf->setBuddy(txtCodFisc);
    auto *griglia = new QGridLayout;
    griglia->addWidget(lPaz, 0, 0);
    griglia->addWidget(txtPaziente, 0, 1);
    griglia->addWidget(btnCancella01, 0, 2);
    griglia->addWidget(lCf, 1, 0);
    griglia->addWidget(txtCodFisc, 1, 1);
    griglia->addWidget(btnCancella02, 1, 2);
    griglia->addWidget(imgFrecciaSeleziona, 2, 0, Qt::AlignRight);
    griglia->addWidget(btnSeleziona, 2, 1);
    griglia->addWidget(imgFrecciaApri, 3, 0, Qt::AlignRight);
    griglia->addWidget(btnApri, 3, 1);

    auto *alto = new QHBoxLayout;
    alto->addWidget(btnEsamiFrequenti);
    alto->addStretch();
    alto->addWidget(imgGuida);
    alto->addWidget(imgEsci);
    QVBoxLayout *dentro = Finestre::schermataConPannello(
        this, QStringLiteral("Analisi Cliniche"), QStringLiteral("Selezione del paziente di cui registrare le analisi"),
        alto, QStringLiteral("panSelezione"));
    dentro->addWidget(lblIstruzioni, 0, Qt::AlignHCenter);
    dentro->addLayout(griglia);

    // Both fields feed the same handler with their own new text, so the last field changed
    // decides. After a choice the finder sets the codice fiscale second, so its text enables or
    // disables Apri.
    connect(txtPaziente, &QLineEdit::textChanged, this, &TfrmMenuAnalisi::campoChange);
    connect(txtCodFisc, &QLineEdit::textChanged, this, &TfrmMenuAnalisi::campoChange);
    connect(btnSeleziona, &QPushButton::clicked, this, &TfrmMenuAnalisi::btnSelezionaClick);
    connect(btnApri, &QPushButton::clicked, this, &TfrmMenuAnalisi::btnApriClick);
    connect(btnCancella01, &QToolButton::clicked, this, &TfrmMenuAnalisi::btnCancellaClick);
    connect(btnCancella02, &QToolButton::clicked, this, &TfrmMenuAnalisi::btnCancellaClick);
    connect(btnEsamiFrequenti, &QToolButton::clicked, this, &TfrmMenuAnalisi::btnEsamiFrequentiClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmMenuAnalisi::imgGuidaClick);
    connect(imgEsci, &QToolButton::clicked, this, &FinestraBase::chiudi);
}

void TfrmMenuAnalisi::showEvent(QShowEvent *e)
{
    FinestraBase::showEvent(e);
    // A real opening, not a restore from the task bar: the patient chosen stays.
    if (e->spontaneous())
        return;
    // Resetting the tag makes a plain close of this fresh opening return to the main menu.
    lblMemory->setText(QStringLiteral("avvio"));
    txtPaziente->clear();
    txtCodFisc->clear();
    // This call is needed because clear() on a field that is already empty emits no textChanged,
    // and without it the Apri button and arrows could keep the state of the last opening.
    campoChange(QString());
    btnSeleziona->setFocus();
}

void TfrmMenuAnalisi::campoChange(const QString &testo)
{
    const bool scelto = !Testo::vuotoTrim(testo);
    btnApri->setEnabled(scelto);
    imgFrecciaSeleziona->setVisible(!scelto);
    imgFrecciaApri->setVisible(scelto);
}

void TfrmMenuAnalisi::btnSelezionaClick()
{
    // The finder's own lblMemory gets the tag "menuanalisi". The connection is made on the finder
    // instance before it is shown, so a patient chosen there fills both fields here.
    Schermi::modale<TfrmTrovaClienti>(this, [this](TfrmTrovaClienti *t) {
        t->lblMemory->setText(QStringLiteral("menuanalisi"));
        connect(t, &TfrmTrovaClienti::pazienteScelto, this, [this](const QByteArray &r) {
            // Both values are read from the same raw record that the finder sent with its signal.
            txtPaziente->setText(SchedaPaziente::leggi(r.constData(), TSchedaPaziente::Paziente));
            txtCodFisc->setText(SchedaPaziente::leggi(r.constData(), TSchedaPaziente::CodFisc));
        });
    });
    // With a patient chosen the next step is the card: the focus goes there,
    // as the arrow shows.
    if (btnApri->isEnabled())
        btnApri->setFocus(Qt::TabFocusReason);
}

void TfrmMenuAnalisi::btnApriClick()
{
    // The tag "apri" followed by close() makes FormClose open the card for the patient in the
    // fields.
    lblMemory->setText(QStringLiteral("apri"));
    close();
}

// Both erasers share this handler. Clearing the fields emits textChanged, so campoChange disables
// Apri and brings back the arrow on Seleziona.
void TfrmMenuAnalisi::btnCancellaClick()
{
    txtPaziente->clear();
    txtCodFisc->clear();
}

// The frequent exams editor opens modally on top of this window.
void TfrmMenuAnalisi::btnEsamiFrequentiClick() { Schermi::modale<TfrmListaPresc>(this); }

void TfrmMenuAnalisi::imgGuidaClick()
{
    TfrmGuida::mostra(this, SchedaAnalisi::titoloGuida(), SchedaAnalisi::testoGuida());
}

// FormClose acts on the tag that the last action left in lblMemory.
void TfrmMenuAnalisi::FormClose()
{
    const QString tag = Testo::trim(lblMemory->text());
    // With the tag "avvio", control passes to the main menu window.
    if (tag == QLatin1String("avvio")) {
        Schermi::passa(Schermi::menuPrincipale(), this);
        return;
    }
    // Any tag other than "avvio" and "apri" only hides this window.
    if (tag != QLatin1String("apri")) {
        hide();
        return;
    }
    // The codice fiscale names a file: anything but 16 letters and digits is
    // refused before any folder or file is created.
    const QString cf = Testo::trim(txtCodFisc->text());
    // An empty path means the codice fiscale was refused.
    const QString archivio = SchedaAnalisi::percorsoArchivio(cf);
    if (archivio.isEmpty()) {
        // After a refusal or a failure the tag goes back to "avvio", so the next close returns to
        // the main menu instead of trying again.
        lblMemory->setText(QStringLiteral("avvio"));
        Messaggi::avviso(this, SchedaAnalisi::testoCodFiscNonValido);
        return;
    }
    // mkpath also succeeds when the folder already exists, so only a real failure to create it
    // stops the card.
    if (!QDir().mkpath(SchedaAnalisi::cartellaArchivi())) {
        // The card cannot work without its folder: stay here and say why.
        lblMemory->setText(QStringLiteral("avvio"));
        Messaggi::errore(this, SchedaAnalisi::testoCartellaNonCreata);
        return;
    }
    // The name and codice fiscale are sent trimmed, together with the checked archive path.
    emit apriScheda(Testo::trim(txtPaziente->text()), cf, archivio);
}

#include "MenuAnalisi.moc"
