/*
 * The year picker of the report section: it offers the current year and accepts four digits. On
 * Apri it emits the archive path and card title for that year, then closes. lblMemory holds a tag
 * that each real opening resets to "avvio" and Apri sets to "referti"; FormClose reads it to
 * return to the main menu or to ask for the report card.
 */
#include "reports/MenuReferti.h"

#include "reports/ArchiviAnnuali.h"
#include "reports/Referti.h"
#include "reports/TestiReferti.h"
#include "shell/Finestre.h"
#include "shell/Guida.h"
#include "shell/Messaggi.h"
#include "shell/Pitture.h"
#include "shell/RegoleCampo.h"
#include "shell/Schermi.h"
#include "storage/Orologio.h"
#include "storage/Testo.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TfrmMenuReferti::TfrmMenuReferti(QWidget *parent)
    : FinestraBase(parent, QStringLiteral("TfrmMenuReferti"), QStringLiteral(" Morvanti 3.0 - Emissione Referti"))
{
    auto *lblInfo = new QLabel(
        QStringLiteral("In questo ambiente è possibile emettere referti per i propri Pazienti."), this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    QFont fi = lblInfo->font();
    fi.setPointSize(13);
    fi.setBold(true);
    lblInfo->setFont(fi);
    auto *intAnno = new QLabel(QStringLiteral("Archivio referti:"), this);
    intAnno->setObjectName(QStringLiteral("intAnnoPreventivi"));
    intAnno->setStyleSheet(QStringLiteral("color: white; background: black; padding: 4px 10px; font-weight: bold;"));
    auto *titAnno = new QLabel(QStringLiteral("Anno:"), this);
    titAnno->setObjectName(QStringLiteral("titAnnoPreventivi"));
    txtAnnoPreventivi = new QLineEdit(this);
    txtAnnoPreventivi->setObjectName(QStringLiteral("txtAnnoPreventivi"));
    // With the digits-only rule applied below, at most four digits can be typed.
    txtAnnoPreventivi->setMaxLength(4);
    QFont fa = txtAnnoPreventivi->font();
    fa.setBold(true);
    fa.setPointSize(14);
    txtAnnoPreventivi->setFont(fa);
    txtAnnoPreventivi->setFixedWidth(90);
    titAnno->setBuddy(txtAnnoPreventivi);
    btnApriPreventivi = Finestre::pulsante(this, QStringLiteral("btnApriPreventivi"), QStringLiteral("Apri"));
    // Enter in the year field brings the focus here: it must show plainly.
    btnApriPreventivi->setStyleSheet(QStringLiteral(
        "QPushButton { padding: 5px 22px; border: 1px solid #8a9bb0; border-radius: 4px; background: #f4f6f9; }"
        "QPushButton:hover { background: #e4edf7; }"
        "QPushButton:focus { border: 2px solid #1f4e8c; background: #dce8f5; outline: none; }"));
    imgGuida = Finestre::immagine(this, QStringLiteral("imgGuida"), Pitture::icona(Pitture::Icona::Guida, 32),
                                  QStringLiteral("Guida"));
    imgEsci = Finestre::immagine(this, QStringLiteral("imgEsci"), Pitture::icona(Pitture::Icona::Esci, 32),
                                 QStringLiteral("Esci"));
    lblMemory = Finestre::memoria(this, QStringLiteral("avvio"));

    auto *alto = new QHBoxLayout;
    alto->addStretch();
    alto->addWidget(imgGuida);
    alto->addWidget(imgEsci);
    auto *riga = new QHBoxLayout;
    riga->addStretch();
    riga->addWidget(intAnno);
    riga->addSpacing(10);
    riga->addWidget(titAnno);
    riga->addWidget(txtAnnoPreventivi);
    riga->addWidget(btnApriPreventivi);
    riga->addStretch();
    QVBoxLayout *dentro = Finestre::schermataConPannello(
        this, QStringLiteral("Emissione Referti"), QStringLiteral("Archivio dei referti medici, un archivio per ogni anno"),
        alto, QStringLiteral("panAnno"));
    dentro->addWidget(lblInfo, 0, Qt::AlignHCenter);
    dentro->addLayout(riga);

    RegoleCampo::applica(txtAnnoPreventivi, RegoleCampo::Caratteri::SoloCifre);
    // The filter is installed so that Enter can be caught before the field handles it.
    txtAnnoPreventivi->installEventFilter(this);
    // Tab from the year field goes to Apri, the same step Enter takes.
    setTabOrder(txtAnnoPreventivi, btnApriPreventivi);
    connect(btnApriPreventivi, &QPushButton::clicked, this, &TfrmMenuReferti::btnApriPreventiviClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmMenuReferti::imgGuidaClick);
    // Esci closes through FinestraBase::chiudi rather than through a handler of this class.
    connect(imgEsci, &QToolButton::clicked, this, &FinestraBase::chiudi);
}

void TfrmMenuReferti::showEvent(QShowEvent *e)
{
    FinestraBase::showEvent(e);
    // A real opening, not a restore from the task bar: the year typed stays.
    if (e->spontaneous())
        return;
    // Today's year, padded with leading zeros to four digits so that the length check passes: a
    // year 987 would read 0987.
    txtAnnoPreventivi->setText(QString::number(Orologio::oggi().year()).rightJustified(4, QLatin1Char('0')));
    // Reset so that closing without opening a year returns to the main menu.
    lblMemory->setText(QStringLiteral("avvio"));
    txtAnnoPreventivi->setFocus();
}

// Only key presses in the year field are handled here; every other event goes to the base filter.
bool TfrmMenuReferti::eventFilter(QObject *o, QEvent *e)
{
    if (o == txtAnnoPreventivi && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // As Tab would: the button shows that it has the focus, and a
            // second Enter presses it.
            btnApriPreventivi->setFocus(Qt::TabFocusReason);
            // Consumed, so the field itself never sees the Enter.
            return true;
        default:
            return false; // the field's character rule keeps digits only
        }
    }
    return FinestraBase::eventFilter(o, e);
}

void TfrmMenuReferti::btnApriPreventiviClick()
{
    // Fewer than four digits are refused here; more cannot be typed.
    if (txtAnnoPreventivi->text().size() != 4) {
        Messaggi::avviso(this, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        txtAnnoPreventivi->setFocus();
        return;
    }
    const QString anno = Testo::trim(txtAnnoPreventivi->text());
    // The path and the title both come from the same trimmed year, so they always name one year.
    emit annoScelto(ArchiviAnnuali::percorso(anno), ArchiviAnnuali::titoloScheda(anno));
    // Set before close() so that FormClose, when it reads the tag, asks for the report card
    // instead of the main menu.
    lblMemory->setText(QStringLiteral("referti"));
    close();
}

void TfrmMenuReferti::imgGuidaClick()
{
    // The help window shows the title and text that TestiReferti provides.
    TfrmGuida::mostra(this, TestiReferti::titoloGuida(), TestiReferti::testoGuida());
}

void TfrmMenuReferti::FormClose()
{
    // Trimmed before comparing; a tag other than the two known ones only hides the window.
    const QString tag = Testo::trim(lblMemory->text());
    if (tag == QLatin1String("avvio"))
        Schermi::passa(Schermi::menuPrincipale(), this);
    else if (tag == QLatin1String("referti"))
        emit apriScheda();
    else
        hide();
}
