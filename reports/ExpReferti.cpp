/*
 * A dialog that previews the open year's archive in the export grid and, on request, writes the
 * grid to a spreadsheet file. The widgets come from SchermoEsportazione. Each non-spontaneous show
 * refills the grid through LettoreReferti, reading only the fields the columns need. The export
 * button hands the grid, with the file name, sheet name and headers, to EsportaFoglio.
 */
#include "reports/ExpReferti.h"

#include "reports/ExpRefertiColonne.h"
#include "reports/LettoreReferti.h"
#include "reports/Referti.h"
#include "shell/EsportaFoglio.h"
#include "shell/GrigliaEsportazione.h"
#include "shell/Guida.h"
#include "shell/SchermoEsportazione.h"
#include "shell/Schermi.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

using namespace ExpRefertiColonne;

namespace {
// The archive path is the file label of the open report card; with no card the path is empty.
QString archivio()
{
    const TfrmReferti *r = Schermi::istanza<TfrmReferti>();
    return r ? r->lblFile->text() : QString();
}

// Column 0 is included here, as the grid shows the running number.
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
    // The shared layout builds the buttons and the grid; the pointers are kept in the public
    // fields that the handlers use.
    const SchermoEsportazione s =
        SchermoEsportazione::crea(this, corpo, colonneGriglia(), QStringLiteral("Anteprima dell'archivio referti"), 1100);
    cmdEsporta = s.cmdEsporta;
    cmdGuida = s.cmdGuida;
    cmdEsci = s.cmdEsci;
    grdRecords = s.grdRecords;
    panInfo = s.panInfo;
    connect(cmdEsporta, &QPushButton::clicked, this, &TfrmExpReferti::cmdEsportaClick);
    connect(cmdGuida, &QPushButton::clicked, this, &TfrmExpReferti::cmdGuidaClick);
}

void TfrmExpReferti::showEvent(QShowEvent *e)
{
    DialogoBase::showEvent(e);
    // Refilled on every real opening, so the grid shows the archive as it is now; a restore from
    // the task bar keeps the grid as it was.
    if (!e->spontaneous())
        riempi();
}

void TfrmExpReferti::riempi()
{
    // An empty archive keeps the 10 empty rows; a failure while reading
    // leaves the rows not yet read empty, and the grid says it may be
    // incomplete.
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
        grdRecords->letturaInterrotta();
    }
}

void TfrmExpReferti::cmdEsportaClick()
{
    // The grid, not the archive, is handed over.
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
