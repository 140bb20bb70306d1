/*
 * Lists the backups of a folder and restores the one chosen. imposta fills the list from
 * CopiaSicurezza::elenco and keeps the copies in m_copie in the same order as the rows.
 * cmdRipristinaClick, reached from the button, a double click or Enter, checks the copy, asks for
 * confirmation and for the access password, restores through CopiaGuidata, and puts back the
 * current safety settings when the restored file changed them. After a restore the lock watch
 * stops and the program ends, since the windows still on screen were built on the data that was
 * replaced.
 */
#include "sicurezza/Ripristino.h"

#include "sicurezza/ConfermaPassword.h"
#include "sicurezza/CopiaGuidata.h"
#include "sicurezza/ImpostazioniSicurezza.h"
#include "sicurezza/Inattivita.h"
#include "shell/Finestre.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "shell/PannelloInfo.h"
#include "shell/Schermi.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

TfrmRipristino::TfrmRipristino(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmRipristino"), QStringLiteral(" Ripristina una copia di sicurezza"), false,
                  false)
{
    auto *lblIstruzioni = new QLabel(
        QStringLiteral("Selezionare la copia da ripristinare e premere Ripristina (oppure fare doppio clic sulla copia)."),
        this);
    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    QFont fb = lblIstruzioni->font();
    fb.setBold(true);
    lblIstruzioni->setFont(fb);
    lstCopie = new ListaFissa(this);
    lstCopie->setObjectName(QStringLiteral("lstCopie"));
    lstCopie->setAccessibleName(QStringLiteral("Copie di sicurezza, dalla più recente"));
    lstCopie->setMinimumSize(720, 260);
    auto *lblNota = new QLabel(
        QStringLiteral("I dati attuali non vengono cancellati: sono spostati nella cartella "
                       "Dati_sostituiti_aaaammgg_hhmmss, nella cartella del programma. Al termine del ripristino il "
                       "programma si chiude, per ripartire sui dati ripristinati."),
        this);
    lblNota->setObjectName(QStringLiteral("lblNota"));
    lblNota->setWordWrap(true);
    lblNota->setStyleSheet(QStringLiteral("color: #b22222;"));
    cmdRipristina = Finestre::pulsante(this, QStringLiteral("cmdRipristina"), QStringLiteral("Ripristina"));
    cmdRipristina->setAccessibleName(QStringLiteral("Ripristina la copia selezionata"));
    btnChiudi = Finestre::uscita(Finestre::pulsante(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi")));
    btnChiudi->setAccessibleName(QStringLiteral("Chiudi senza ripristinare"));
    for (QPushButton *b : {cmdRipristina, btnChiudi})
        b->setMinimumWidth(110);
    panInfo = PannelloInfo::crea(this);

    auto *tasti = new QHBoxLayout;
    tasti->addStretch();
    tasti->addWidget(cmdRipristina);
    tasti->addWidget(btnChiudi);
    corpo->addWidget(lblIstruzioni);
    corpo->addWidget(lstCopie, 1);
    corpo->addWidget(lblNota);
    corpo->addLayout(tasti);
    corpo->addWidget(panInfo);
    PannelloInfo::suggerimento(cmdRipristina, panInfo,
                               QStringLiteral("Ripristina la copia selezionata dopo aver chiesto la password di accesso."));
    PannelloInfo::suggerimento(btnChiudi, panInfo, QStringLiteral("Chiude l'elenco senza ripristinare nulla."));
    PannelloInfo::sfondo(this, panInfo);

    setTabOrder(lstCopie, cmdRipristina);
    setTabOrder(cmdRipristina, btnChiudi);
    connect(cmdRipristina, &QPushButton::clicked, this, &TfrmRipristino::cmdRipristinaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    // A negative row means no copy was under the click, and nothing happens.
    connect(lstCopie, &ListaFissa::doppioClic, this, [this](int riga) {
        if (riga >= 0)
            cmdRipristinaClick();
    });
    connect(lstCopie, &ListaFissa::invio, this, [this](int riga) {
        if (riga >= 0)
            cmdRipristinaClick();
    });
    // The size is fixed to what the layout asks for once every widget is in place.
    setFixedSize(sizeHint());
}

QString TfrmRipristino::riga(const CopiaSicurezza::Copia &c)
{
    // The Italian locale gives a comma and one decimal on powers of 1024: 1572864 bytes read "1,5
    // MB", padded on the left to 10 characters.
    const QString dimensione =
        QLocale(QLocale::Italian).formattedDataSize(c.dimensione, 1, QLocale::DataSizeTraditionalFormat);
    return c.momento.toString(QStringLiteral("dd/MM/yyyy  HH:mm:ss")) + QStringLiteral("   ")
           + dimensione.rightJustified(10) + QStringLiteral("   ") + QFileInfo(c.percorso).fileName();
}

void TfrmRipristino::imposta(const QString &cartella)
{
    // Row i of the list is m_copie[i]; the first row is selected when there is any copy, and -1
    // leaves an empty list with no selection.
    m_copie = CopiaSicurezza::elenco(cartella);
    QStringList righe;
    for (const CopiaSicurezza::Copia &c : m_copie)
        righe << riga(c);
    lstCopie->imposta(righe, false);
    lstCopie->seleziona(m_copie.isEmpty() ? -1 : 0);
    lstCopie->setFocus();
}

void TfrmRipristino::cmdRipristinaClick()
{
    // corrente can be -1, or out of range, when the list is empty, so both ends are checked before
    // at().
    const int scelta = lstCopie->corrente();
    if (scelta < 0 || scelta >= m_copie.size()) {
        Messaggi::avviso(this, QStringLiteral("Attenzione: selezionare nell'elenco la copia da ripristinare."));
        return;
    }
    const CopiaSicurezza::Copia copia = m_copie.at(scelta);
    // A copy that could not be restored whole is refused before anything else.
    const CopiaSicurezza::Esito controllo = CopiaSicurezza::controlla(copia.percorso);
    if (!controllo.riuscita) {
        Messaggi::errore(this, controllo.messaggio);
        return;
    }
    if (!Messaggi::domanda(this, QStringLiteral("Si vuole ripristinare la copia di sicurezza del %1 alle %2?\r\n\r\n"
                                                "I dati attuali verranno spostati in una cartella Dati_sostituiti e "
                                                "sostituiti da quelli della copia; al termine il programma verrà chiuso.")
                                     .arg(copia.momento.toString(QStringLiteral("dd/MM/yyyy")),
                                          copia.momento.toString(QStringLiteral("HH:mm:ss")))))
        return;
    bool confermata = false;
    // confermata is captured by reference and set only on acceptance, from the dialog's own
    // result; a closed or cancelled dialog leaves it false and stops the restore.
    Schermi::modale<TfrmConfermaPassword>(this, [&](TfrmConfermaPassword *d) {
        d->impostaMotivo(QStringLiteral("Per ripristinare la copia di sicurezza immetti la password di accesso e premi OK."));
        QObject::connect(d, &QDialog::accepted, d, [&confermata, d] { confermata = d->confermata(); });
    });
    if (!confermata)
        return;

    // The safety settings describe this installation, not the office's
    // data: where the copies go now stays so after going back to an older
    // settings file.
    const ImpostazioniSicurezza attuali = ImpostazioniSicurezza::leggi();
    const CopiaSicurezza::Esito e = CopiaGuidata::ripristina(this, copia.percorso);
    if (!e.riuscita) {
        Messaggi::errore(this, e.messaggio);
        return;
    }
    const ImpostazioniSicurezza ripristinate = ImpostazioniSicurezza::leggi();
    // The earlier values are written back only when at least one of the three differs, so an
    // unchanged file is not rewritten.
    if (ripristinate.cartella != attuali.cartella || ripristinate.copie != attuali.copie
        || ripristinate.minutiBlocco != attuali.minutiBlocco)
        attuali.scrivi();
    QString testo = QStringLiteral("Il ripristino della copia di sicurezza è stato completato.");
    // e.file holds the folder with the replaced data when the restore reports one; an empty text
    // adds nothing to the message.
    if (!e.file.isEmpty())
        testo += QStringLiteral("\r\n\r\nI dati sostituiti sono conservati nella cartella %1.")
                     .arg(QDir::toNativeSeparators(e.file));
    testo += QStringLiteral("\r\n\r\nIl programma ora verrà chiuso: riaprirlo per lavorare sui dati ripristinati.");
    Messaggi::informazione(this, testo);
    // The watch is stopped before the end, so no lock screen can fall while the windows close.
    Inattivita::ferma();
    Schermi::termina();
}
