/*
 * A dialog that previews the whole patient archive in a grid and writes it to a spreadsheet on
 * request. The constructor builds the screen through SchermoEsportazione, taking the grid columns
 * from EsportaPazienti::colonneGriglia, and keeps the widgets it returns in public members. The
 * grid is reloaded from Pazienti.pro each time the program shows the dialog. The export button
 * passes the filled grid, the file name, the sheet name and the header list to
 * EsportaFoglio::esegui. The help button opens TfrmGuida with testoGuida.
 */
#include "patients/ExpClienti.h"

#include "patients/EsportaPazienti.h"
#include "shell/EsportaFoglio.h"
#include "shell/GrigliaEsportazione.h"
#include "shell/Guida.h"
#include "shell/SchermoEsportazione.h"
#include "storage/Archivio.h"
#include "storage/CartellaProgramma.h"
#include "storage/Schede.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

using P = TSchedaPaziente;

namespace {
// Copies the shared column table into the grid's own column type, field by field and in the same
// order.
QList<GrigliaEsportazione::Colonna> colonne()
{
    QList<GrigliaEsportazione::Colonna> c;
    for (const auto &g : EsportaPazienti::colonneGriglia())
        c.append({g.titolo, g.larghezza, g.modificabile});
    return c;
}
} // namespace

TfrmExpClienti::TfrmExpClienti(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmExpClienti"), QStringLiteral(" Esporta archivio pazienti in Microsoft Excel"),
                  false, false)
{
    // The returned struct holds the widgets it created. They are copied into the members so that
    // the handlers below can reach them.
    const SchermoEsportazione s = SchermoEsportazione::crea(this, corpo, colonne(), QStringLiteral("Anteprima dell'archivio pazienti"), 1000);
    cmdEsporta = s.cmdEsporta;
    cmdGuida = s.cmdGuida;
    cmdEsci = s.cmdEsci;
    grdRecords = s.grdRecords;
    panInfo = s.panInfo;
    connect(cmdEsporta, &QPushButton::clicked, this, &TfrmExpClienti::cmdEsportaClick);
    connect(cmdGuida, &QPushButton::clicked, this, &TfrmExpClienti::cmdGuidaClick);
    // Fixed only after every widget is laid out, so the dialog keeps its natural size and cannot
    // be resized.
    setFixedSize(sizeHint());
}

void TfrmExpClienti::showEvent(QShowEvent *e)
{
    DialogoBase::showEvent(e);
    // Spontaneous shows come from the window system, for example when a minimized window is
    // restored. Only a show requested by the program rereads the archive.
    if (!e->spontaneous())
        riempiGriglia();
}

void TfrmExpClienti::riempiGriglia()
{
    // On a failure the rows filled so far stay, and the grid says it may be
    // incomplete.
    try {
        TArchivio a;
        a.Apri(CartellaProgramma::file(QStringLiteral("Pazienti.pro")), P::Dimensione);
        // Rows are sized once before reading. An empty archive leaves the grid untouched.
        const int n = a.Conta();
        if (n > 0) {
            grdRecords->modello()->impostaRighe(n);
            a.LeggiTutti([this](int i, const char *record) {
                // The callback's index is the record's position in the file, so grid row i shows
                // record i and numbers it i + 1.
                grdRecords->modello()->impostaRiga(i, EsportaPazienti::celle(record, i));
            });
        }
        a.Chiudi();
    } catch (const std::exception &) {
        grdRecords->letturaInterrotta();
    }
}

void TfrmExpClienti::cmdEsportaClick()
{
    EsportaFoglio::esegui(this, EsportaPazienti::nomeFile, EsportaPazienti::foglio, EsportaPazienti::intestazioni(),
                          grdRecords);
}

QString TfrmExpClienti::testoGuida()
{
    return QStringLiteral(
               "Il pulsante Esporta archivio consente di esportare i dati anagrafici di tutti i pazienti in un foglio "
               "di lavoro di Microsoft Excel, che potr\u00E0 essere aperto con qualsiasi software in grado di gestire "
               "i file in formato XLS (ad esempio, Open con Office, Libre Office o Microsoft Office).")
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

void TfrmExpClienti::cmdGuidaClick()
{
    TfrmGuida::mostra(this, QStringLiteral("Esportazione archivio pazienti in Microsoft Excel."), testoGuida());
}
