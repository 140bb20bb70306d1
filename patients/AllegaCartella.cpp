/*
 * A dialog for a card's three attachment slots, each with a name and a description. apri fills a
 * fresh modal instance from the caller's six labels and keeps the tag in lblMemory. Sfoglia copies
 * a chosen file into the store at once and puts its bare name in the slot. Applica writes the
 * trimmed names and descriptions back to the same labels and closes. Each slot's Apri button is
 * enabled only while its name passes Allegati::nomeSicuro. Annulla leaves the caller's labels
 * untouched, but files already copied by Sfoglia stay in the store.
 */
#include "patients/AllegaCartella.h"

#include "patients/Allegati.h"
#include "shell/DialogoFile.h"
#include "shell/FigureScheda.h"
#include "shell/Finestre.h"
#include "shell/Messaggi.h"
#include "shell/OpenURL.h"
#include "shell/Schermi.h"
#include "storage/Testo.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace {
// A red cross on a transparent square, with a stroke a sixth of the side and a margin of 22%. For
// the 18-pixel icon the stroke is 3 and the margin about 4.
QPixmap croce(int lato)
{
    QPixmap p(lato, lato);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(200, 30, 30), lato / 6.0, Qt::SolidLine, Qt::RoundCap));
    const double m = lato * 0.22;
    g.drawLine(QPointF(m, m), QPointF(lato - m, lato - m));
    g.drawLine(QPointF(lato - m, m), QPointF(m, lato - m));
    return p;
}

// The three caller tags; btnApplicaClick writes nothing back for any other.
bool tagNoto(const QString &tag)
{
    return tag == QLatin1String("clienti") || tag == QLatin1String("referti")
           || tag == QLatin1String("analisicliniche");
}
} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmAllegaCartella"), QStringLiteral(" Allega file"), false, true)
{
    auto *istruzioni = new QLabel(
        QStringLiteral("Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia. Quindi "
                       "fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche. Per aprire "
                       "un file \u00E8 sufficiente premere il pulsante Apri."),
        this);
    istruzioni->setObjectName(QStringLiteral("imgIstruzioni"));
    istruzioni->setWordWrap(true);
    istruzioni->setMaximumWidth(640);
    auto *icona = new QLabel(this);
    icona->setPixmap(FigureScheda::figura(FigureScheda::Figura::Allega, 48));
    auto *testa = new QHBoxLayout;
    testa->addWidget(icona, 0, Qt::AlignTop);
    testa->addWidget(istruzioni, 1);
    corpo->addLayout(testa);

    // Used only inside the loop and for the named members below; the three-slot arrays m_file,
    // m_desc and m_apri are what the handlers use.
    std::array<QToolButton *, 3> cancella{};
    std::array<QPushButton *, 3> sfoglia{};
    for (int i = 0; i < 3; ++i) {
        // The suffix runs "01" to "03" to match the object names, and the ordinal reads "1°" to
        // "3°" in the labels.
        const QString n = QStringLiteral("0%1").arg(i + 1);
        const QString ordinale = QStringLiteral("%1\u00B0").arg(i + 1);
        auto *grp = new QGroupBox(this);
        grp->setObjectName(QStringLiteral("grpFile") + n);
        auto *g = new QGridLayout(grp);

        m_file[i] = Finestre::nomina(new QLineEdit(grp), QStringLiteral("txtFile") + n,
                                     QStringLiteral("Nome %1 file allegato").arg(ordinale));
        // Read-only, so a name changes only through Sfoglia, the cross or apri, never by typing.
        m_file[i]->setReadOnly(true);
        m_file[i]->setStyleSheet(QStringLiteral("color: #555555; font-weight: bold;"));
        m_file[i]->setMinimumWidth(420);
        cancella[i] = Finestre::immagine(grp, QStringLiteral("imgCancella") + n, croce(18),
                                         QStringLiteral("Togli il %1 file allegato").arg(ordinale));
        sfoglia[i] = Finestre::pulsante(grp, QStringLiteral("btnSfoglia") + n, QStringLiteral("Sfoglia..."));
        sfoglia[i]->setAccessibleName(QStringLiteral("Sfoglia per il %1 file allegato").arg(ordinale));
        m_apri[i] = Finestre::pulsante(grp, QStringLiteral("btnApri") + n, QStringLiteral("Apri"));
        m_apri[i]->setAccessibleName(QStringLiteral("Apri il %1 file allegato").arg(ordinale));
        // Starts disabled because the empty name fails nomeSicuro; aggiornaApri enables it once a
        // name is set.
        m_apri[i]->setEnabled(false);
        m_desc[i] = Finestre::nomina(new QLineEdit(grp), QStringLiteral("txtDesc") + n,
                                     QStringLiteral("Descrizione %1 file allegato").arg(ordinale));

        auto *titFile = new QLabel(QStringLiteral("Nome %1 file allegato:").arg(ordinale), grp);
        titFile->setBuddy(m_file[i]);
        auto *titDesc = new QLabel(QStringLiteral("Descrizione %1 file allegato:").arg(ordinale), grp);
        titDesc->setBuddy(m_desc[i]);
        g->addWidget(titFile, 0, 0);
        g->addWidget(m_file[i], 0, 1);
        g->addWidget(cancella[i], 0, 2);
        g->addWidget(sfoglia[i], 0, 3);
        g->addWidget(m_apri[i], 0, 4);
        g->addWidget(titDesc, 1, 0);
        g->addWidget(m_desc[i], 1, 1, 1, 4);
        corpo->addWidget(grp);

        // Each lambda captures i by value, so every slot's widgets act on their own index.
        connect(m_file[i], &QLineEdit::textChanged, this, [this, i] { aggiornaApri(i); });
        connect(cancella[i], &QToolButton::clicked, this, [this, i] { imgCancellaClick(i); });
        connect(sfoglia[i], &QPushButton::clicked, this, [this, i] { btnSfogliaClick(i); });
        connect(m_apri[i], &QPushButton::clicked, this, [this, i] { btnApriClick(i); });
    }
    // The named members point at the same widgets as the arrays, so either can be used.
    txtFile01 = m_file[0];
    txtFile02 = m_file[1];
    txtFile03 = m_file[2];
    txtDesc01 = m_desc[0];
    txtDesc02 = m_desc[1];
    txtDesc03 = m_desc[2];
    imgCancella01 = cancella[0];
    imgCancella02 = cancella[1];
    imgCancella03 = cancella[2];
    btnSfoglia01 = sfoglia[0];
    btnSfoglia02 = sfoglia[1];
    btnSfoglia03 = sfoglia[2];
    btnApri01 = m_apri[0];
    btnApri02 = m_apri[1];
    btnApri03 = m_apri[2];

    btnAnnulla = Finestre::uscita(Finestre::pulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla")));
    btnApplica = Finestre::pulsante(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    auto *basso = new QHBoxLayout;
    basso->addStretch();
    basso->addWidget(btnAnnulla);
    basso->addWidget(btnApplica);
    corpo->addLayout(basso);
    // Reject writes nothing back to the caller's labels.
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    // The size is fixed from the layout's hint once all three groups and the button row are in.
    setFixedSize(sizeHint());
}

void TfrmAllegaCartella::aggiornaApri(int i)
{
    // A stored name that is not a bare file name is never opened.
    const QString nome = Testo::trim(m_file[i]->text());
    // This also runs for names set by apri, because setText emits textChanged; an empty name
    // disables the button.
    m_apri[i]->setEnabled(Allegati::nomeSicuro(nome));
}

void TfrmAllegaCartella::btnSfogliaClick(int i)
{
    const QString scelto = DialogoFile::apri(this, QStringLiteral("Selezionare il file da allegare:"),
                                             QStringLiteral("Tutti i file (*)"));
    // An empty result is taken as no choice, and the slot is left as it was.
    if (scelto.isEmpty())
        return;
    const QString nome = QFileInfo(scelto).fileName();
    // A name that fails the check leaves the slot unchanged and copies nothing.
    if (!Allegati::nomeSicuro(nome))
        return;
    // The name is set before any copy, so if the user declines to overwrite, the slot refers to
    // the copy already in the store under that name.
    m_file[i]->setText(nome);
    // Copy failures are silent; the box keeps the chosen name.
    if (QFileInfo::exists(Allegati::percorso(nome))
        && !Messaggi::domanda(this, domandaSovrascrivi))
        return;
    Allegati::copia(scelto, nome);
}

void TfrmAllegaCartella::btnApriClick(int i)
{
    const QString percorso = Allegati::percorso(Testo::trim(m_file[i]->text()));
    if (!percorso.isEmpty())
        TMisc::Open(QLatin1Char('"') + percorso + QLatin1Char('"'));
}

// Only the name is cleared; the description stays, and the stored copy is not removed.
void TfrmAllegaCartella::imgCancellaClick(int i) { m_file[i]->clear(); }

void TfrmAllegaCartella::btnApplicaClick()
{
    // lblMemory holds the tag set by apri; with any other tag the dialog stays open and nothing is
    // written back.
    if (!tagNoto(Testo::trim(lblMemory->text())))
        return;
    for (int i = 0; i < 3; ++i) {
        // Labels 0 to 2 take the names and 3 to 5 the descriptions; a null label is skipped, and
        // all six stay null unless apri set them.
        if (m_chiamante[i])
            m_chiamante[i]->setText(Testo::trim(m_file[i]->text()));
        if (m_chiamante[3 + i])
            m_chiamante[3 + i]->setText(Testo::trim(m_desc[i]->text()));
    }
    accept();
}

void TfrmAllegaCartella::apri(QWidget *chiamante, const QString &tag, const std::array<QLabel *, 6> &allegati)
{
    Schermi::modale<TfrmAllegaCartella>(chiamante, [&](TfrmAllegaCartella *d) {
        d->lblMemory->setText(tag);
        d->m_chiamante = allegati;
        for (int i = 0; i < 3; ++i) {
            // Setting the names fires aggiornaApri, so each Apri button matches the name it is
            // given.
            d->m_file[i]->setText(Testo::trim(allegati[i]->text()));
            d->m_desc[i]->setText(Testo::trim(allegati[3 + i]->text()));
        }
    });
}
