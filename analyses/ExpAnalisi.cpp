/*
 * Shows the analysis archive in a preview grid and exports it to a spreadsheet on request. When
 * the program shows the dialog, riempiGriglia opens the archive, sizes the grid to the record
 * count and fills each row through celle. celle numbers the row and reads the fields listed in
 * campi. The export button hands the grid, the file name, the sheet name and the twelve headers of
 * intestazioni to EsportaFoglio, and the guide button shows testoGuida. The leading "N." column
 * exists only in the grid, not in the file's headers.
 */
#include "analyses/ExpAnalisi.h"

#include "analyses/SchedaAnalisi.h"
#include "analyses/TrovaAnalisiPannello.h"
#include "shell/EsportaFoglio.h"
#include "shell/GrigliaEsportazione.h"
#include "shell/Guida.h"
#include "shell/SchermoEsportazione.h"
#include "storage/Archivio.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

using A = TSchedaAnalisi;

namespace {
// Grid column i + 1 shows field campi[i].
const A::Campo campi[] = {A::NumRef, A::DataRef,  A::Data,       A::Esame, A::Risultato, A::UM,
                          A::Rife,   A::Esito,    A::Commento,   A::Firmatario, A::Note, A::Allarme};

QList<GrigliaEsportazione::Colonna> colonne()
{
    // Thirteen columns: the row number first, then one for each field of campi, with their widths.
    return {{QStringLiteral("N."), 60, false},
            {QStringLiteral("Referto n."), 160, true},
            {QStringLiteral("Data referto"), 150, true},
            {QStringLiteral("Data prelievo"), 150, false},
            {QStringLiteral("Esame"), 250, false},
            {QStringLiteral("Risultato"), 200, false},
            {QStringLiteral("U.M."), 200, false},
            {QStringLiteral("Valori di riferimento"), 250, true},
            {QStringLiteral("Esito"), 200, true},
            {QStringLiteral("Commento"), 300, true},
            {QStringLiteral("Firmatario referto"), 200, true},
            {QStringLiteral("Note"), 350, true},
            {QStringLiteral("Risultato allarmante"), 150, true}};
}
} // namespace

QList<FoglioCalcolo::Colonna> TfrmExpAnalisi::intestazioni()
{
    // The two dates are values to compute with; every other cell (the
    // result, the reference range, the report number, the texts) is kept as
    // typed.
    using FoglioCalcolo::Tipo;
    // Twelve headers in the order of campi, without the grid's row number column.
    return {{QStringLiteral("Referto n."), 250},   {QStringLiteral("Data referto"), 200, Tipo::Valore},
            {QStringLiteral("Data prelievo"), 200, Tipo::Valore}, {QStringLiteral("Esame"), 280},
            {QStringLiteral("Risultato"), 250},    {QStringLiteral("U.M."), 250},
            {QStringLiteral("Valori di riferimento"), 280}, {QStringLiteral("Esito"), 250},
            {QStringLiteral("Commento"), 400},     {QStringLiteral("Firmatario referto"), 250},
            {QStringLiteral("Note"), 400},         {QStringLiteral("Risultato allarmante"), 200}};
}

QStringList TfrmExpAnalisi::celle(const char *record, int r)
{
    // fromRawData wraps the record without copying, so record must hold A::Dimensione bytes for as
    // long as b is read here.
    const QByteArray b = QByteArray::fromRawData(record, A::Dimensione);
    // r counts from zero, so the first record is numbered 1.
    QStringList c{QString::number(r + 1)};
    for (A::Campo campo : campi)
        c << SchedaAnalisi::leggi(b, campo);
    return c;
}

TfrmExpAnalisi::TfrmExpAnalisi(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmExpAnalisi"),
                  QStringLiteral(" Esporta archivio analisi cliniche in Microsoft Excel"), false, false)
{
    // The screen helper builds the buttons, grid and info label inside corpo; the members only
    // keep the pointers it returns.
    const SchermoEsportazione s = SchermoEsportazione::crea(this, corpo, colonne(), QStringLiteral("Anteprima dell'archivio analisi cliniche"), 1000);
    cmdEsporta = s.cmdEsporta;
    cmdGuida = s.cmdGuida;
    cmdEsci = s.cmdEsci;
    grdRecords = s.grdRecords;
    panInfo = s.panInfo;
    connect(cmdEsporta, &QPushButton::clicked, this, &TfrmExpAnalisi::cmdEsportaClick);
    connect(cmdGuida, &QPushButton::clicked, this, &TfrmExpAnalisi::cmdGuidaClick);
    // The size is fixed after every widget is in place, so the size hint includes them all.
    setFixedSize(sizeHint());
}

void TfrmExpAnalisi::showEvent(QShowEvent *e)
{
    DialogoBase::showEvent(e);
    // Spontaneous shows come from the window system, as when a minimized window is restored. Only
    // a show requested by the program rereads the archive.
    if (!e->spontaneous())
        riempiGriglia();
}

void TfrmExpAnalisi::riempiGriglia()
{
    // On a failure the rows filled so far stay, and the grid says it may be
    // incomplete.
    try {
        TArchivio a;
        a.Apri(TrovaAnalisiPannello::archivio(), A::Dimensione);
        const int n = a.Conta();
        if (n > 0) {
            // The rows are created before reading, so the callback can write row i directly. An
            // empty archive leaves the grid untouched.
            grdRecords->modello()->impostaRighe(n);
            a.LeggiTutti([this](int i, const char *record) { grdRecords->modello()->impostaRiga(i, celle(record, i)); });
        }
        a.Chiudi();
    } catch (const std::exception &) {
        // Any std::exception thrown while opening, counting or reading ends up here.
        grdRecords->letturaInterrotta();
    }
}

void TfrmExpAnalisi::cmdEsportaClick()
{
    EsportaFoglio::esegui(this, QStringLiteral("Analisi_Cliniche.xls"), QStringLiteral("Analisi Cliniche"),
                          intestazioni(), grdRecords);
}

QString TfrmExpAnalisi::testoGuida()
{
    // Three paragraphs, each pair separated by a blank line written as CR LF CR LF.
    return QStringLiteral(
               "Il pulsante Esporta archivio consente di esportare l'archivio delle analisi cliniche del paziente in "
               "un foglio di lavoro di Microsoft Excel, che potr\u00E0 essere aperto con qualsiasi software in grado "
               "di gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office).")
           + QStringLiteral("\r\n\r\n")
           + QStringLiteral(
               "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di Excel. "
               "Questa operazione crea in tempo reale un file in formato XLS contenente le schede in archivio, che "
               "potr\u00E0 essere aperto immediatamente rispondendo affermativamente al messaggio di domanda che "
               "appare.")
           + QStringLiteral("\r\n\r\n")
           + QStringLiteral("A questo punto \u00E8 sufficiente salvare il file sul proprio disco fisso assegnandogli "
                            "un nome qualsiasi.");
}

void TfrmExpAnalisi::cmdGuidaClick()
{
    TfrmGuida::mostra(this, QStringLiteral("Esportazione archivio analisi cliniche in Microsoft Excel."), testoGuida());
}
