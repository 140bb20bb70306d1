/*
 * Dialog that sets where report numbering starts and whether the year follows the number. When
 * lblMemory reads "referti", showing the dialog loads the stored pair into the field and the box,
 * and Apply writes them back. Otherwise Apply only closes the dialog. The start field takes digits
 * only and is rewritten as a whole number whenever it loses focus. The same normalisation runs
 * again on Apply before writing. Enter in the field moves focus to Apply, and Cancel rejects
 * without writing.
 */
#include "reports/Numerazione.h"

#include "reports/NumerazioneReferti.h"
#include "shell/Evidenzia.h"
#include "shell/Finestre.h"
#include "shell/Messaggi.h"
#include "storage/Testo.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>

TfrmNumerazione::TfrmNumerazione(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmNumerazione"), QStringLiteral(" Impostazione inizio numerazione"), true, true)
{
    grpNumerazione = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    grpNumerazione->setObjectName(QStringLiteral("grpNumerazione"));
    txtInizio = new QLineEdit(QStringLiteral("1"), grpNumerazione);
    txtInizio->setObjectName(QStringLiteral("txtInizio"));
    txtInizio->setAccessibleName(QStringLiteral("Inizia numerazione da"));
    // Five characters at most, so the largest start that can be typed is 99999.
    txtInizio->setMaxLength(5);
    txtInizio->setAlignment(Qt::AlignCenter);
    txtInizio->setFixedWidth(120);
    QFont f = txtInizio->font();
    f.setBold(true);
    f.setPointSize(14);
    txtInizio->setFont(f);
    // Digits only, typed or pasted.
    txtInizio->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtInizio));
    auto *g = new QHBoxLayout(grpNumerazione);
    g->setContentsMargins(14, 12, 14, 12);
    g->addStretch();
    g->addWidget(txtInizio);
    g->addStretch();
    Evidenzia::collega(txtInizio, QStringLiteral("effInizio"));

    chkTipo = new QCheckBox(QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"), this);
    chkTipo->setObjectName(QStringLiteral("chkTipo"));
    chkTipo->setAccessibleName(chkTipo->text());

    btnApplica = Finestre::pulsante(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    btnAnnulla = Finestre::uscita(Finestre::pulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla")));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(btnApplica);
    pulsanti->addWidget(btnAnnulla);

    corpo->setSpacing(12);
    corpo->addWidget(grpNumerazione);
    corpo->addWidget(chkTipo);
    corpo->addLayout(pulsanti);
    // The dialog is at least 460 pixels wide, and its height follows the layout's hint.
    setFixedSize(sizeHint().expandedTo(QSize(460, 0)));

    // Tab runs from the field to the box, then to Apply and Cancel.
    setTabOrder(txtInizio, chkTipo);
    setTabOrder(chkTipo, btnApplica);
    setTabOrder(btnApplica, btnAnnulla);
    // The filter handles Enter and the normalisation on focus loss for this field only.
    txtInizio->installEventFilter(this);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmNumerazione::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmNumerazione::showEvent(QShowEvent *e)
{
    DialogoBase::showEvent(e);
    // Spontaneous show events come from the window system, such as a restore. Skipping them keeps
    // what the user has typed instead of reloading the settings.
    if (e->spontaneous())
        return;
    // Settings are loaded only when the caller marked the dialog for reports. Otherwise the field
    // keeps its current text.
    if (Testo::trim(lblMemory->text()) == QLatin1String("referti")) {
        const NumerazioneReferti::Numerazione n = NumerazioneReferti::leggi();
        txtInizio->setText(n.inizio);
        chkTipo->setChecked(n.conAnno());
    }
    // A missing stored start, or one made only of blanks, shows as "1" rather than an empty field.
    if (Testo::vuotoTrim(txtInizio->text()))
        txtInizio->setText(QStringLiteral("1"));
    txtInizio->setFocus();
}

bool TfrmNumerazione::eventFilter(QObject *o, QEvent *e)
{
    if (o == txtInizio) {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(e)->key();
            // Enter is consumed here, so neither the field nor the dialog acts on it. It only
            // moves focus to Apply.
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                btnApplica->setFocus(Qt::TabFocusReason);
                return true;
            }
        } else if (e->type() == QEvent::FocusOut) {
            // Leaving the field shows the start as it will be stored. An empty field becomes "1".
            txtInizio->setText(NumerazioneReferti::normalizzaInizio(txtInizio->text()));
        }
    }
    return DialogoBase::eventFilter(o, e);
}

void TfrmNumerazione::btnApplicaClick()
{
    if (Testo::trim(lblMemory->text()) == QLatin1String("referti")) {
        // The field may still hold what was typed last: apply it as shown
        // once left.
        txtInizio->setText(NumerazioneReferti::normalizzaInizio(txtInizio->text()));
        // A failed write is reported, but the dialog still closes with accept.
        if (!NumerazioneReferti::scrivi(txtInizio->text(), chkTipo->isChecked()))
            Messaggi::errore(this, NumerazioneReferti::testoErroreImpostazioni);
    }
    accept();
}
