/*
 * The window that runs the archive check and shows its report. The constructor builds the widgets
 * once. avvia stores the folder and the report's destination, disables Chiudi and queues esegui on
 * the event loop. esegui runs VerificaArchivi::verifica with a callback that moves the bar, saves
 * the report and passes everything to mostra. mostra can also be called directly with a report
 * already made, and it is what enables Chiudi again.
 */
#include "sicurezza/Verifica.h"

#include "sicurezza/Inattivita.h"
#include "shell/Finestre.h"
#include "shell/PannelloInfo.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

TfrmVerifica::TfrmVerifica(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmVerifica"), QStringLiteral(" Verifica archivi"), false, false)
{
    lblIstruzioni = Finestre::testo(this, QString(), true, QStringLiteral("lblIstruzioni"));
    barAvanzamento = new QProgressBar(this);
    barAvanzamento->setObjectName(QStringLiteral("barAvanzamento"));
    barAvanzamento->setAccessibleName(QStringLiteral("Avanzamento della verifica"));
    // The range is in thousandths, matching the values that esegui computes and the 1000 that
    // mostra sets at the end.
    barAvanzamento->setRange(0, 1000);
    barAvanzamento->setValue(0);
    barAvanzamento->setTextVisible(false);
    txtRapporto = Finestre::nomina(new QPlainTextEdit(this), QStringLiteral("txtRapporto"),
                                   QStringLiteral("Rapporto della verifica"));
    txtRapporto->setReadOnly(true);
    txtRapporto->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(10);
    txtRapporto->setFont(f);
    txtRapporto->setMinimumSize(900, 420);
    lblFile = Finestre::testo(this, QString(), false, QStringLiteral("lblFile"));
    lblFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btnChiudi = Finestre::uscita(Finestre::pulsante(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi")));
    btnChiudi->setAccessibleName(QStringLiteral("Chiudi"));
    btnChiudi->setMinimumWidth(110);
    panInfo = PannelloInfo::crea(this);

    auto *tasti = new QHBoxLayout;
    tasti->addStretch();
    tasti->addWidget(btnChiudi);
    corpo->addWidget(lblIstruzioni);
    corpo->addWidget(barAvanzamento);
    corpo->addWidget(txtRapporto, 1);
    corpo->addWidget(lblFile);
    corpo->addLayout(tasti);
    corpo->addWidget(panInfo);
    PannelloInfo::suggerimento(btnChiudi, panInfo, QStringLiteral("Chiude il rapporto: resta salvato nel suo file."));
    PannelloInfo::sfondo(this, panInfo);
    setTabOrder(txtRapporto, btnChiudi);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    // The size is fixed at the layout's hint, which txtRapporto's 900x420 minimum dominates, so
    // the dialog cannot be resized.
    setFixedSize(sizeHint());
}

void TfrmVerifica::avvia(const QString &cartella, const QString &destinazione)
{
    m_cartella = cartella;
    m_destinazione = destinazione;
    lblIstruzioni->setText(QStringLiteral("Verifica degli archivi della cartella %1 in corso: i file vengono "
                                          "soltanto letti.").arg(QDir::toNativeSeparators(QDir::cleanPath(cartella))));
    btnChiudi->setEnabled(false);
    // The zero-delay timer runs esegui only after control returns to the event loop, so the caller
    // can show the window before the check starts.
    QTimer::singleShot(0, this, &TfrmVerifica::esegui);
}

void TfrmVerifica::esegui()
{
    // The Sospensione object lives until esegui returns, so it spans the whole check and the
    // saving of the report.
    Inattivita::Sospensione sospesa;
    int ultimo = -1;
    const VerificaArchivi::Rapporto r = VerificaArchivi::verifica(m_cartella, [&](qint64 fatti, qint64 totale) {
        // For example, 250000 bytes done of 1000000 gives 250. A zero total gives 0 rather than
        // dividing by zero.
        const int millesimi = totale > 0 ? int(fatti * 1000 / totale) : 0;
        // Repainting happens only when the thousandth changes, so the many calls for small blocks
        // do not each process events.
        if (millesimi == ultimo)
            return;
        ultimo = millesimi;
        barAvanzamento->setValue(millesimi);
        // User input is excluded, so clicks and keys are not handled until the check ends; only
        // painting and other events are.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // salva returns an empty string when the report could not be written, and mostra turns that
    // into a warning.
    mostra(QStringLiteral("Verifica degli archivi della cartella %1 completata.")
               .arg(QDir::toNativeSeparators(QDir::cleanPath(m_cartella))),
           r, VerificaArchivi::salva(r, m_destinazione));
}

void TfrmVerifica::mostra(const QString &istruzioni, const VerificaArchivi::Rapporto &rapporto, const QString &file)
{
    lblIstruzioni->setText(istruzioni + QLatin1Char(' ') + rapporto.riepilogo());
    barAvanzamento->setValue(1000);
    QString testo = rapporto.testo();
    // Rapporto::testo ends its lines with CR LF for the file; they are turned into plain LF for
    // display in the text box.
    testo.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    txtRapporto->setPlainText(testo);
    lblFile->setText(file.isEmpty() ? QStringLiteral("Attenzione: il rapporto non è stato salvato in un file (la "
                                                     "cartella delle copie di sicurezza non è scrivibile).")
                                    : QStringLiteral("Il rapporto è stato salvato nel file %1")
                                          .arg(QDir::toNativeSeparators(file)));
    btnChiudi->setEnabled(true);
    btnChiudi->setFocus();
}
