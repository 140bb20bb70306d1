#include "reports/ExpReferti.h"

#include "reports/ExpRefertiColonne.h"
#include "reports/LettoreReferti.h"
#include "reports/Referti.h"
#include "shell/EsportaFoglio.h"
#include "shell/FigureScheda.h"
#include "shell/Finestre.h"
#include "shell/GrigliaEsportazione.h"
#include "shell/Guida.h"
#include "shell/PannelloInfo.h"
#include "shell/SchedaCard.h"
#include "shell/Schermi.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

using namespace ExpRefertiColonne;

namespace {
QString archivio()
{
    const TfrmReferti *r = Schermi::istanza<TfrmReferti>();
    return r ? r->lblFile->text() : QString();
}

// Everything of this dialog that is not one of its buttons is background
// for the status band: the pointer leaving a button empties the band, and
// the next button entered writes its own text.
class SvuotaInUscita : public QObject
{
public:
    SvuotaInUscita(QObject *padre, QLabel *pan) : QObject(padre), m_pan(pan) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Leave)
            m_pan->clear();
        return false;
    }

private:
    QLabel *m_pan;
};

QList<GrigliaEsportazione::Colonna> colonneGriglia()
{
    QList<GrigliaEsportazione::Colonna> r;
    for (const Colonna &c : colonne)
        r.append({QString::fromUtf16(c.titolo), c.larghezzaSchermo, c.modificabile});
    return r;
}
} // namespace

TfrmExpReferti::TfrmExpReferti(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmExpReferti"), QStringLiteral(" Esporta archivio referti in Microsoft Excel"), false, false)
{
    cmdEsporta = Finestre::pulsante(this, QStringLiteral("cmdEsporta"), QStringLiteral("Esporta archivio"));
    cmdEsporta->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Esporta, 32)));
    cmdEsporta->setIconSize(QSize(32, 32));
    cmdGuida = Finestre::pulsante(this, QStringLiteral("cmdGuida"), QStringLiteral("Guida"));
    cmdGuida->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Guida, 32)));
    cmdGuida->setIconSize(QSize(32, 32));
    cmdEsci = Finestre::pulsante(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"));
    cmdEsci->setIcon(QIcon(FigureScheda::figura(FigureScheda::Figura::Esci, 32)));
    cmdEsci->setIconSize(QSize(32, 32));
    grdRecords = new GrigliaEsportazione(this, colonneGriglia());
    grdRecords->setMinimumSize(1100, 520);
    panInfo = PannelloInfo::crea(this, QStringLiteral("Esportazione archivio in Microsoft Excel."));

    auto *tasti = new QHBoxLayout;
    tasti->addWidget(cmdEsporta);
    tasti->addWidget(cmdGuida);
    tasti->addStretch();
    tasti->addWidget(cmdEsci);
    corpo->addLayout(tasti);
    corpo->addWidget(grdRecords, 1);
    corpo->addWidget(panInfo);

    PannelloInfo::suggerimento(cmdEsporta, panInfo, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    PannelloInfo::suggerimento(cmdGuida, panInfo,
                               QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    PannelloInfo::suggerimento(cmdEsci, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    PannelloInfo::sfondo(this, panInfo);
    for (QPushButton *b : {cmdEsporta, cmdGuida, cmdEsci})
        b->installEventFilter(new SvuotaInUscita(b, panInfo));
    SchedaCard::scorciatoia(cmdGuida, QKeySequence(Qt::Key_F1));

    connect(cmdEsporta, &QPushButton::clicked, this, &TfrmExpReferti::cmdEsportaClick);
    connect(cmdGuida, &QPushButton::clicked, this, &TfrmExpReferti::cmdGuidaClick);
    connect(cmdEsci, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmExpReferti::showEvent(QShowEvent *e)
{
    DialogoBase::showEvent(e);
    if (!e->spontaneous())
        riempi();
}

void TfrmExpReferti::riempi()
{
    // An empty archive keeps the 10 empty rows; a failure while reading is
    // not reported and leaves the rows not yet read empty.
    ModelloGriglia *m = grdRecords->modello();
    try {
        LettoreReferti(campi()).scorri(
            archivio(),
            [m](int n) {
                if (n > 0)
                    m->impostaRighe(n);
            },
            [m](int i, const char *record) { m->impostaRiga(i, riga(record, i)); });
    } catch (const std::exception &) {
    }
}

void TfrmExpReferti::cmdEsportaClick()
{
    EsportaFoglio::esegui(this, nomeFile, nomeFoglio, intestazioni(), grdRecords);
}

QString TfrmExpReferti::testoGuida()
{
    return QStringLiteral(
               "Il pulsante Esporta archivio consente di esportare l'archivio dei referti in un foglio di lavoro "
               "di Microsoft Excel, che potr\u00E0 essere aperto con qualsiasi software in grado di gestire i file "
               "in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office).")
        + QStringLiteral("\r\n\r\n")
        + QStringLiteral(
               "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di Excel. "
               "Questa operazione crea in tempo reale un file in")
        + QStringLiteral(
               " formato XLS contenente le schede in archivio, che potr\u00E0 essere aperto immediatamente "
               "rispondendo affermativamente al messaggio di domanda che appare.")
        + QStringLiteral("\r\n\r\n")
        + QStringLiteral("A questo punto \u00E8 sufficiente salvare il file sul proprio disco fisso assegnandogli "
                         "un nome qualsiasi.");
}

void TfrmExpReferti::cmdGuidaClick()
{
    TfrmGuida::mostra(this, QStringLiteral("Esportazione archivio referti in Microsoft Excel."), testoGuida());
}
