/*
 * Builds the settings window for backups, the automatic lock and the data check and import. The
 * constructor lays out three group boxes, reads the safety settings into m_impostazioni, shows
 * them with mostra and only then connects the signals. mostra copies m_impostazioni into the
 * widgets with m_caricamento raised, so the valueChanged signals its setValue calls fire do not
 * reach salva. salva copies the two spin boxes back, applies the lock minutes and writes
 * Lindavel.ini; folder changes go through impostaCartella, where an empty folder means the default
 * one. The buttons hand the real work to CopiaGuidata, Ripristino, Verifica and Importazione, and
 * a successful import ends the program.
 */
#include "sicurezza/Impostazioni.h"

#include "sicurezza/CopiaGuidata.h"
#include "sicurezza/CopiaSicurezza.h"
#include "sicurezza/Importazione.h"
#include "sicurezza/Inattivita.h"
#include "sicurezza/Ripristino.h"
#include "sicurezza/Verifica.h"
#include "shell/DialogoFile.h"
#include "shell/Finestre.h"
#include "shell/Messaggi.h"
#include "shell/PannelloInfo.h"
#include "shell/Schermi.h"
#include "storage/CartellaProgramma.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>

namespace {
// Builds a spin box limited to minimo..massimo. The accessible name is also put on its inner line
// edit, when findChild finds one, so a screen reader announces it whichever part has focus.
QSpinBox *numero(QWidget *padre, const QString &nome, const QString &accessibile, int minimo, int massimo)
{
    auto *s = new QSpinBox(padre);
    s->setObjectName(nome);
    s->setRange(minimo, massimo);
    s->setAccessibleName(accessibile);
    if (auto *e = s->findChild<QLineEdit *>())
        e->setAccessibleName(accessibile);
    s->setMinimumWidth(90);
    return s;
}

// Grey, word-wrapped explanatory label. lblNota replaces this style afterwards with its own colour
// and bold weight.
QLabel *nota(QWidget *padre, const QString &nome, const QString &testo)
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(nome);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: #5a5a6e;"));
    return l;
}

// Backups kept inside a data folder would be copied into the next backup.
bool dentroDati(const QString &cartella)
{
    // The chosen folder is made relative to the program folder. A result starting with ".." lies
    // outside it, and so does a result that is still absolute, which QDir returns when no relative
    // path can be built. Inside the folder, a backup-style file name is appended and
    // CopiaSicurezza::percorsoDati decides whether that path counts as data. For example, program
    // folder C:/Prog and choice C:/Prog/Dati/Copie give rel "Dati/Copie", and the test is made on
    // "Dati/Copie/Morvanti_00000000_000000.zip".
    const QString rel = QDir(CartellaProgramma::percorso()).relativeFilePath(QDir::cleanPath(cartella));
    return !rel.startsWith(QLatin1String("..")) && !QDir::isAbsolutePath(rel)
           && CopiaSicurezza::percorsoDati(rel + QStringLiteral("/Morvanti_00000000_000000.zip"));
}
} // namespace

TfrmImpostazioni::TfrmImpostazioni(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmImpostazioni"),
                  QStringLiteral(" Impostazioni: copie di sicurezza e blocco automatico"), false, false)
{
    auto *grpCopie = new QGroupBox(QStringLiteral("Copie di sicurezza dei dati"), this);
    grpCopie->setObjectName(QStringLiteral("grpCopie"));
    // Read-only so the folder changes only through btnCartella and btnPredefinita, which is where
    // the dentroDati check and the default-folder mapping are applied.
    txtCartella = Finestre::nomina(new QLineEdit(grpCopie), QStringLiteral("txtCartella"),
                                   QStringLiteral("Cartella delle copie di sicurezza"));
    txtCartella->setReadOnly(true);
    txtCartella->setMinimumWidth(420);
    btnCartella = Finestre::pulsante(grpCopie, QStringLiteral("btnCartella"), QStringLiteral("Scegli..."));
    btnCartella->setAccessibleName(QStringLiteral("Scegli la cartella delle copie di sicurezza"));
    btnPredefinita = Finestre::pulsante(grpCopie, QStringLiteral("btnPredefinita"), QStringLiteral("Predefinita"));
    btnPredefinita->setAccessibleName(QStringLiteral("Usa la cartella predefinita delle copie"));
    lblNota = nota(grpCopie, QStringLiteral("lblNota"),
                   QStringLiteral("Consiglio: una cartella su un altro disco, su una chiavetta o in rete è più sicura: "
                                  "se il disco di questo computer si guasta, le copie restano disponibili."));
    lblNota->setStyleSheet(QStringLiteral("color: #b03000; font-weight: bold;"));
    // At least one copy must be kept; the label says the oldest ones beyond this count are
    // deleted.
    txtCopie = numero(grpCopie, QStringLiteral("txtCopie"), QStringLiteral("Copie da conservare"), 1, 999);
    lblUltima = nota(grpCopie, QStringLiteral("lblUltima"), QString());
    cmdCopia = Finestre::pulsante(grpCopie, QStringLiteral("cmdCopia"), QStringLiteral("Crea ora una copia di sicurezza"));
    cmdCopia->setAccessibleName(cmdCopia->text());
    cmdRipristina = Finestre::pulsante(grpCopie, QStringLiteral("cmdRipristina"),
                                       QStringLiteral("Ripristina una copia di sicurezza..."));
    cmdRipristina->setAccessibleName(QStringLiteral("Ripristina una copia di sicurezza"));

    auto *rigaCartella = new QHBoxLayout;
    rigaCartella->addWidget(txtCartella, 1);
    rigaCartella->addWidget(btnCartella);
    rigaCartella->addWidget(btnPredefinita);
    auto *rigaCopie = new QHBoxLayout;
    auto *lblCopie = new QLabel(QStringLiteral("Copie da conservare (le più vecchie sono eliminate):"), grpCopie);
    lblCopie->setBuddy(txtCopie);
    rigaCopie->addWidget(lblCopie);
    rigaCopie->addWidget(txtCopie);
    rigaCopie->addStretch();
    auto *rigaTasti = new QHBoxLayout;
    rigaTasti->addWidget(cmdCopia);
    rigaTasti->addWidget(cmdRipristina);
    rigaTasti->addStretch();
    auto *vCopie = new QVBoxLayout(grpCopie);
    auto *lblCartella = new QLabel(QStringLiteral("Cartella in cui salvare le copie:"), grpCopie);
    lblCartella->setBuddy(txtCartella);
    vCopie->addWidget(lblCartella);
    vCopie->addLayout(rigaCartella);
    vCopie->addWidget(lblNota);
    vCopie->addLayout(rigaCopie);
    vCopie->addWidget(nota(grpCopie, QStringLiteral("lblAutomatica"),
                           QStringLiteral("Una copia viene creata automaticamente alla chiusura del programma, se "
                                          "l'ultima ha più di un giorno.")));
    vCopie->addWidget(lblUltima);
    vCopie->addLayout(rigaTasti);

    auto *grpBlocco = new QGroupBox(QStringLiteral("Blocco automatico"), this);
    grpBlocco->setObjectName(QStringLiteral("grpBlocco"));
    // Zero is allowed and means the program never locks, as the label and accessible name say.
    txtMinuti = numero(grpBlocco, QStringLiteral("txtMinuti"),
                       QStringLiteral("Minuti di inattività prima del blocco, zero per non bloccare mai"), 0, 999);
    auto *rigaMinuti = new QHBoxLayout;
    auto *lblMinuti = new QLabel(QStringLiteral("Blocca il programma dopo questi minuti senza uso (0 = mai):"), grpBlocco);
    lblMinuti->setBuddy(txtMinuti);
    rigaMinuti->addWidget(lblMinuti);
    rigaMinuti->addWidget(txtMinuti);
    rigaMinuti->addStretch();
    auto *vBlocco = new QVBoxLayout(grpBlocco);
    vBlocco->addLayout(rigaMinuti);
    vBlocco->addWidget(nota(grpBlocco, QStringLiteral("lblNotaBlocco"),
                            QStringLiteral("Trascorso questo tempo senza usare tastiera e mouse, le finestre del programma "
                                           "vengono coperte e per riprendere il lavoro serve la password di accesso. "
                                           "Nulla viene chiuso: le schede aperte restano come sono.")));

    auto *grpDati = new QGroupBox(QStringLiteral("Controllo e trasferimento dei dati"), this);
    grpDati->setObjectName(QStringLiteral("grpDati"));
    cmdVerifica = Finestre::pulsante(grpDati, QStringLiteral("cmdVerifica"), QStringLiteral("Verifica archivi"));
    cmdVerifica->setAccessibleName(cmdVerifica->text());
    cmdImporta = Finestre::pulsante(grpDati, QStringLiteral("cmdImporta"),
                                    QStringLiteral("Importa i dati da un'altra installazione..."));
    cmdImporta->setAccessibleName(QStringLiteral("Importa i dati da un'altra installazione"));
    auto *rigaDati = new QHBoxLayout;
    rigaDati->addWidget(cmdVerifica);
    rigaDati->addWidget(cmdImporta);
    rigaDati->addStretch();
    auto *vDati = new QVBoxLayout(grpDati);
    vDati->addLayout(rigaDati);
    vDati->addWidget(nota(grpDati, QStringLiteral("lblNotaDati"),
                          QStringLiteral("La verifica legge gli archivi senza modificarli e ne elenca i problemi. "
                                         "L'importazione copia qui i dati di un'altra installazione (per esempio "
                                         "la cartella del programma copiata dal vecchio computer), dopo una copia "
                                         "di sicurezza dei dati attuali.")));

    // corpo and chiusura come from DialogoBase. The info panel is added last, under the three
    // groups.
    corpo->addWidget(grpCopie);
    corpo->addWidget(grpBlocco);
    corpo->addWidget(grpDati);
    cmdChiudi = chiusura(QStringLiteral("cmdChiudi"), QStringLiteral("Chiudi"));
    cmdChiudi->setAccessibleName(QStringLiteral("Chiudi le impostazioni"));
    panInfo = PannelloInfo::crea(this);
    corpo->addWidget(panInfo);

    PannelloInfo::suggerimento(btnCartella, panInfo, QStringLiteral("Sceglie la cartella in cui salvare le copie di sicurezza."));
    PannelloInfo::suggerimento(btnPredefinita, panInfo,
                               QStringLiteral("Torna alla cartella Copie_di_sicurezza nella cartella del programma."));
    PannelloInfo::suggerimento(txtCopie, panInfo, QStringLiteral("Quante copie conservare: le più vecchie vengono eliminate."));
    PannelloInfo::suggerimento(cmdCopia, panInfo,
                               QStringLiteral("Crea subito una copia di sicurezza di tutti i dati e la verifica."));
    PannelloInfo::suggerimento(cmdRipristina, panInfo,
                               QStringLiteral("Riporta i dati allo stato di una copia: i dati attuali vengono conservati a parte."));
    PannelloInfo::suggerimento(txtMinuti, panInfo,
                               QStringLiteral("Minuti senza uso dopo i quali il programma si blocca; 0 lo disattiva."));
    PannelloInfo::suggerimento(cmdVerifica, panInfo,
                               QStringLiteral("Controlla gli archivi dei dati, senza modificarli, e mostra un rapporto."));
    PannelloInfo::suggerimento(cmdImporta, panInfo,
                               QStringLiteral("Copia qui i dati di un'altra installazione del programma."));
    PannelloInfo::suggerimento(cmdChiudi, panInfo, QStringLiteral("Chiude le impostazioni: le modifiche sono già salvate."));
    PannelloInfo::sfondo(this, panInfo);
    PannelloInfo::sfondo(grpCopie, panInfo);
    PannelloInfo::sfondo(grpBlocco, panInfo);
    PannelloInfo::sfondo(grpDati, panInfo);

    // The tab order runs through the editable controls only, skipping the read-only folder field.
    setTabOrder(btnCartella, btnPredefinita);
    setTabOrder(btnPredefinita, txtCopie);
    setTabOrder(txtCopie, cmdCopia);
    setTabOrder(cmdCopia, cmdRipristina);
    setTabOrder(cmdRipristina, txtMinuti);
    setTabOrder(txtMinuti, cmdVerifica);
    setTabOrder(cmdVerifica, cmdImporta);
    setTabOrder(cmdImporta, cmdChiudi);

    // Settings are read and shown before the connects below, so the first setValue calls cannot
    // trigger a save.
    m_impostazioni = ImpostazioniSicurezza::leggi();
    mostra();

    connect(btnCartella, &QPushButton::clicked, this, &TfrmImpostazioni::btnCartellaClick);
    connect(btnPredefinita, &QPushButton::clicked, this, &TfrmImpostazioni::btnPredefinitaClick);
    connect(cmdCopia, &QPushButton::clicked, this, &TfrmImpostazioni::cmdCopiaClick);
    connect(cmdRipristina, &QPushButton::clicked, this, &TfrmImpostazioni::cmdRipristinaClick);
    connect(cmdVerifica, &QPushButton::clicked, this, &TfrmImpostazioni::cmdVerificaClick);
    connect(cmdImporta, &QPushButton::clicked, this, &TfrmImpostazioni::cmdImportaClick);
    // Every change in either spin box is saved at once, which is why the close button's tip says
    // the changes are already saved.
    connect(txtCopie, &QSpinBox::valueChanged, this, &TfrmImpostazioni::salva);
    connect(txtMinuti, &QSpinBox::valueChanged, this, &TfrmImpostazioni::salva);
    // The window is fixed at the size its layout asks for once every widget holds its text.
    setFixedSize(sizeHint());
}

void TfrmImpostazioni::mostra()
{
    // mostra is also called after the signals are connected (from impostaCartella, cmdCopiaClick
    // and the failed import). Without this flag each setValue below would call salva and write the
    // file again while the values are only being loaded.
    m_caricamento = true;
    txtCartella->setText(QDir::toNativeSeparators(m_impostazioni.cartellaEffettiva()));
    txtCartella->setCursorPosition(0);
    // An empty cartella means the default folder is in use, so going back to the default is
    // offered only when a custom folder is set.
    btnPredefinita->setEnabled(!m_impostazioni.cartella.isEmpty());
    txtCopie->setValue(m_impostazioni.copie);
    txtMinuti->setValue(m_impostazioni.minutiBlocco);
    m_caricamento = false;

    // The list is read from the effective folder on every call, so the line reflects copies made
    // or removed since the last display. Its first entry is the one reported as the last copy. The
    // first arg fills %1 and %2 with date and time, and the second fills %3 with the count, e.g.
    // "(copie presenti: 3)".
    const QList<CopiaSicurezza::Copia> copie = CopiaSicurezza::elenco(m_impostazioni.cartellaEffettiva());
    if (copie.isEmpty())
        lblUltima->setText(QStringLiteral("Nella cartella scelta non c'è ancora nessuna copia di sicurezza."));
    else
        lblUltima->setText(QStringLiteral("Ultima copia: %1 alle %2 (copie presenti: %3).")
                               .arg(copie.first().momento.toString(QStringLiteral("dd/MM/yyyy")),
                                    copie.first().momento.toString(QStringLiteral("HH:mm:ss")))
                               .arg(copie.size()));
}

void TfrmImpostazioni::salva()
{
    // Ignores the valueChanged signals that mostra itself causes.
    if (m_caricamento)
        return;
    m_impostazioni.copie = txtCopie->value();
    m_impostazioni.minutiBlocco = txtMinuti->value();
    // The new lock time takes effect immediately, before and regardless of whether writing the
    // file succeeds, so a failed write leaves the running program and m_impostazioni already
    // changed.
    Inattivita::impostaMinuti(m_impostazioni.minutiBlocco);
    if (!m_impostazioni.scrivi())
        Messaggi::errore(this, QStringLiteral("Attenzione: le impostazioni non possono essere salvate nel file "
                                              "Lindavel.ini.\r\n\r\nAccertarsi di possedere i privilegi di scrittura "
                                              "nella cartella di installazione del programma."));
}

void TfrmImpostazioni::impostaCartella(const QString &cartella)
{
    // Saves first so the choice is written, then redisplays so the folder field, the default
    // button and the last-copy line all refer to the new folder.
    m_impostazioni.cartella = cartella;
    salva();
    mostra();
}

void TfrmImpostazioni::btnCartellaClick()
{
    const QString scelta = DialogoFile::cartella(this, QStringLiteral("Cartella delle copie di sicurezza"),
                                                 m_impostazioni.cartellaEffettiva());
    // An empty result means the folder dialog was cancelled, and nothing changes.
    if (scelta.isEmpty())
        return;
    // The choice is made absolute and cleaned so the comparisons below are not fooled by "..",
    // duplicate separators or a trailing slash.
    const QString pulita = QDir::cleanPath(QFileInfo(scelta).absoluteFilePath());
    // A folder inside the program data is refused because every later backup would copy the
    // earlier backups into itself.
    if (dentroDati(pulita)) {
        Messaggi::avviso(this, QStringLiteral("Attenzione: la cartella scelta si trova fra i dati del programma, "
                                              "che ogni copia contiene: scegliere un'altra cartella."));
        return;
    }
    // Picking the default folder explicitly is stored as empty, so the setting keeps following the
    // default rather than a fixed path, and btnPredefinita stays disabled.
    impostaCartella(pulita == QDir::cleanPath(ImpostazioniSicurezza::cartellaPredefinita()) ? QString() : pulita);
}

void TfrmImpostazioni::btnPredefinitaClick() { impostaCartella(QString()); }

void TfrmImpostazioni::cmdCopiaClick()
{
    // The backup goes to the folder in m_impostazioni, which may be the default one.
    const CopiaSicurezza::Esito e = CopiaGuidata::crea(this, m_impostazioni);
    // The display is refreshed before any message, success or failure, because the last-copy line
    // may have changed.
    mostra();
    if (e.riuscita)
        Messaggi::informazione(this, QStringLiteral("La copia di sicurezza è stata creata e verificata:\r\n\r\n%1\r\n\r\n"
                                                    "nella cartella %2")
                                         .arg(QFileInfo(e.file).fileName(),
                                              QDir::toNativeSeparators(QFileInfo(e.file).absolutePath())));
    else
        Messaggi::errore(this, e.messaggio);
}

void TfrmImpostazioni::cmdRipristinaClick()
{
    const QString cartella = m_impostazioni.cartellaEffettiva();
    // Restoring is offered only when the effective folder actually holds backups; otherwise the
    // user is told which folder was searched.
    if (CopiaSicurezza::elenco(cartella).isEmpty()) {
        Messaggi::messaggio(this, QStringLiteral("Nella cartella %1 non c'è nessuna copia di sicurezza da ripristinare.")
                                      .arg(QDir::toNativeSeparators(cartella)));
        return;
    }
    Schermi::modale<TfrmRipristino>(this, [&](TfrmRipristino *r) { r->imposta(cartella); });
}

void TfrmImpostazioni::cmdVerificaClick()
{
    const QString destinazione = m_impostazioni.cartellaEffettiva();
    // The check reads the program folder. The effective backup folder is passed along as the
    // second argument.
    Schermi::modale<TfrmVerifica>(this, [&](TfrmVerifica *v) { v->avvia(CartellaProgramma::percorso(), destinazione); });
}

void TfrmImpostazioni::cmdImportaClick()
{
    // The folder chooser starts from the user's home folder, not from the program folder.
    const QString scelta = DialogoFile::cartella(this, QStringLiteral("Cartella dell'altra installazione"),
                                                 QDir::homePath());
    if (scelta.isEmpty())
        return;
    const Importazione::Piano piano = Importazione::prepara(scelta);
    // prepara only reads the source. A non-empty errore explains why this folder cannot be
    // imported, and nothing has been written at that point.
    if (!piano.valido()) {
        Messaggi::avviso(this, QStringLiteral("Attenzione: ") + piano.errore);
        return;
    }
    // The warnings list what will be copied and replaced; the question adds that the program will
    // close, and declining leaves everything untouched.
    if (!Messaggi::domanda(this, Importazione::avvertenze(piano)
                                     + QStringLiteral("\r\n\r\nAl termine il programma verrà chiuso, per ripartire "
                                                      "sui dati importati.\r\n\r\nSi vogliono importare i dati "
                                                      "adesso?")))
        return;
    // The safety settings supply where the preliminary backup of the current data goes.
    const Importazione::Esito e = CopiaGuidata::importa(this, piano, m_impostazioni);
    // On failure the previous data are back in place, but the preliminary backup may already
    // exist. mostra refreshes the last-copy line before the error is shown.
    if (!e.riuscita) {
        mostra();
        Messaggi::errore(this, e.messaggio);
        return;
    }
    // The check of the imported data is shown before the closing message. fileRapporto may be
    // empty when the report could not be written.
    Schermi::modale<TfrmVerifica>(this, [&](TfrmVerifica *v) {
        v->mostra(QStringLiteral("Importazione completata: verifica dei dati importati."), e.rapporto, e.fileRapporto);
    });
    QString testo = QStringLiteral("L'importazione dei dati è stata completata.");
    // copia and sostituiti are each empty when there was nothing to back up or replace, and then
    // their sentence is left out.
    if (!e.copia.isEmpty())
        testo += QStringLiteral("\r\n\r\nPrima dell'importazione è stata creata la copia di sicurezza %1.")
                     .arg(QDir::toNativeSeparators(e.copia));
    if (!e.sostituiti.isEmpty())
        testo += QStringLiteral("\r\n\r\nI dati sostituiti sono conservati nella cartella %1.")
                     .arg(QDir::toNativeSeparators(e.sostituiti));
    testo += QStringLiteral("\r\n\r\nIl programma ora verrà chiuso: riaprirlo per lavorare sui dati importati.");
    Messaggi::informazione(this, testo);
    // The inactivity lock is stopped before the program ends so it cannot cover the windows during
    // shutdown. The program then closes because the data now on disk are the imported ones, not
    // those the running program loaded.
    Inattivita::ferma();
    Schermi::termina();
}
