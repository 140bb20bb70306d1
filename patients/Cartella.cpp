/*
 * A dialog that opens the folder kept for one record. The constructor lays out a title, two
 * instruction boxes, an icon and the open button. The click reads the record number from
 * lblMemory, creates the folder "Paziente_" plus that number under the program folder when it is
 * missing, and opens it. The dialog closes whatever the value is.
 */
#include "patients/Cartella.h"

#include "shell/FigureScheda.h"
#include "shell/Finestre.h"
#include "shell/OpenURL.h"
#include "storage/CartellaProgramma.h"
#include "storage/Testo.h"

#include <QBoxLayout>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {
// A word-wrapped label at most 520 wide, styled as a heading when titolo is true and as a shaded
// box otherwise.
QLabel *riquadro(QWidget *padre, const QString &nome, const QString &testo, bool titolo = false)
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(nome);
    l->setWordWrap(true);
    l->setMaximumWidth(520);
    l->setStyleSheet(titolo ? QStringLiteral("font-weight: bold; font-size: 13pt; color: #1f4e8c;")
                            : QStringLiteral("padding: 6px; background: #f3f6fa; border: 1px solid #c7d3e3;"));
    return l;
}
} // namespace

TfrmCartella::TfrmCartella(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmCartella"), QStringLiteral(" Gestione cartella abbinata alla scheda corrente"),
                  false, true)
{
    corpo->addWidget(riquadro(this, QStringLiteral("imgTitolo"),
                              QStringLiteral("Gestione cartella abbinata alla scheda corrente"), true));
    corpo->addWidget(riquadro(
        this, QStringLiteral("imgIstruzioni01"),
        QStringLiteral("E' possibile utilizzare una cartella abbinata alla scheda corrente in cui conservare qualsiasi "
                       "file riferito al paziente.\nFare clic sul pulsante sottostante per aprire la cartella "
                       "associata a questa scheda.")));
    auto *icona = new QLabel(this);
    icona->setObjectName(QStringLiteral("icoCartella"));
    icona->setPixmap(FigureScheda::figura(FigureScheda::Figura::Cartella, 64));
    btnApriCartella = Finestre::pulsante(this, QStringLiteral("btnApriCartella"), QStringLiteral("Apri cartella"));
    btnApriCartella->setMinimumWidth(140);
    auto *riga = new QHBoxLayout;
    riga->addStretch();
    riga->addWidget(icona);
    riga->addWidget(btnApriCartella);
    riga->addStretch();
    corpo->addLayout(riga);
    corpo->addWidget(riquadro(
        this, QStringLiteral("imgIstruzioni02"),
        QStringLiteral("La cartella \u00E8 posizionata nella stessa directory in cui \u00E8 installato il software.\n"
                       "Per effettuare un backup del programma e di tutti i dati archiviati, basta copiare la cartella "
                       "di installazione e incollarla su un hard disk esterno o su una chiavetta USB.")));
    btnChiudi = chiusura(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    connect(btnApriCartella, &QPushButton::clicked, this, &TfrmCartella::btnApriCartellaClick);
    setFixedSize(sizeHint());
}

void TfrmCartella::btnApriCartellaClick()
{
    // The position names the folder; anything but a record number opens nothing.
    const QString posizione = Testo::trim(lblMemory->text());
    bool numero = false;
    // toUInt accepts a leading '+', hence the extra test below. For example "12" opens Paziente_12
    // and "+12" opens nothing, while "007" passes and names Paziente_007, a different folder from
    // Paziente_7.
    posizione.toUInt(&numero);
    if (numero && !posizione.startsWith(QLatin1Char('+'))) {
        const QString cartella = CartellaProgramma::file(QStringLiteral("Paziente_") + posizione);
        // The result of mkpath is not checked, so the folder is handed to TMisc::Open even if it
        // could not be created.
        QDir().mkpath(cartella);
        TMisc::Open(QLatin1Char('"') + cartella + QLatin1Char('"'));
    }
    // The dialog closes whether or not a folder was opened.
    accept();
}
