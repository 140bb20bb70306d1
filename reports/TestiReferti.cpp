/*
 * Holds the fixed Italian texts of the report screen: the help window's title and body, and a
 * lookup from a control's object name to the description shown in its status band. The help body
 * is assembled from six paragraphs on every call. The descriptions sit in a hash that is built
 * once, on first use. A name not in the table gives an empty string, which callers can treat as no
 * description.
 */
#include "reports/TestiReferti.h"

#include <QHash>
#include <QStringList>

namespace TestiReferti {

// The title comes back as the same literal on every call, full stop included.
QString titoloGuida() { return QStringLiteral("Applicazione Emissione Referti."); }

QString testoGuida()
{
    // UTF-16 literals keep the accented letters intact regardless of the source file's narrow
    // encoding. Because the array is static, the pointers refer to storage that lasts for the
    // whole program. The paragraphs appear in the help in the order they are listed here.
    static const char16_t *const paragrafi[] = {
        u"L'applicazione Emissione Referti è studiata per la stesura del referto medico da rilasciare al paziente "
        u"al termine di una prestazione. I referti sono organizzati in archivi annuali e sono contraddistinti da una "
        u"numerazione sequenziale modificabile dall'utente del software tramite il pulsante con la lettera N, con cui "
        u"è possibile stabilire da che numero si vuole far partire la numerazione. Per inserire un nuovo referto in "
        u"archivio, bisogna fare clic sul pulsante Nuovo, compilare i campi che interessano e premere Salva.",
        u"Nel referto vanno inseriti i dati anagrafici del paziente, il numero della sua tessera sanitaria, la sua "
        u"ASL di provenienza, gli estremi della richiesta, il nome del medico richiedente, il tipo di prestazione "
        u"medica, la data, l'ora di inizio e l'ora in cui è terminato l'intervento o la visita, il numero della "
        u"richiesta, il nome del medico refertatore, i sintomi riscontrati nel paziente, il testo del referto "
        u"medico, gli eventuali esami richiesti, gli interventi consigliati, i farmaci prescritti e le conclusioni "
        u"diagnostiche.",
        u"Le informazioni anagrafiche relative all'assistito possono essere attinte dall'archivio dei pazienti "
        u"servendosi del pulsante posizionato a destra del campo del cognome e nome. Un apposito pulsante consente "
        u"di verificare la validità del codice fiscale del paziente.",
        u"E' possibile indicare le informazioni relative al proprio Studio Medico che appariranno in cima al referto "
        u"dopo averlo esportato in formato RTF. Tali informazioni resteranno memorizzate nei campi di testo alla "
        u"chiusura della schermata di lavoro, in maniera da non doverle reinserire quando si dovrà emettere un nuovo "
        u"referto. L'esportazione del referto in RTF consente di apportare eventuali personalizzazioni con il "
        u"proprio programma di videoscrittura prima di effettuare la stampa su carta.",
        u"Alla scheda di ciascun referto è possibile allegare file esterni che potrebbero contenere, ad esempio, "
        u"immagini di ecografie, radiografie, o altri documenti collegati al referto.",
        u"Se un referto dovesse riguardare un caso di emergenza, è possibile contrassegnare la scheda mettendo un "
        u"segno di spunta sulla casella Emergenza. Così facendo, il referto entrerà a far parte di un apposito "
        u"elenco visualizzabile facendo clic sul pulsante caratterizzato dall'icona di un'ambulanza. L'intero "
        u"archivio dei referti può essere esportato in un file di Microsoft Excel.",
    };
    // The list is rebuilt on every call and nothing is cached between calls, so the help text
    // costs one conversion per paragraph each time it is asked for.
    QStringList p;
    // fromUtf16 reads each literal up to its terminating zero, so no length has to be kept beside
    // the pointers.
    for (const char16_t *t : paragrafi)
        p << QString::fromUtf16(t);
    // Two CR LF pairs leave an empty line between paragraphs; six paragraphs give five separators,
    // with none after the last.
    return p.join(QStringLiteral("\r\n\r\n"));
}

// The object name is matched exactly, letter case included, so a control whose name changes loses
// its text with no error.
QString suggerimento(const QString &controllo)
{
    // The static hash is built on the first call only and shared afterwards. Keys are object
    // names. impOraInizio and impOraFine share one text, and the cmdDuplica entry carries the
    // description of the emergency summary.
    static const QHash<QString, QString> testi = {
        {QStringLiteral("cmdNuovo"), QStringLiteral("Predispone la schermata per l'emissione di un nuovo referto.")},
        {QStringLiteral("cmdSalva"), QStringLiteral("Salva il referto corrente in archivio.")},
        {QStringLiteral("cmdPrimo"), QStringLiteral("Visualizza il primo referto in archivio.")},
        {QStringLiteral("cmdIndietro"), QStringLiteral("Visualizza il referto precedente in archivio.")},
        {QStringLiteral("cmdAvanti"), QStringLiteral("Visualizza il referto successivo in archivio.")},
        {QStringLiteral("cmdUltimo"), QStringLiteral("Visualizza l'ultimo referto in archivio.")},
        {QStringLiteral("cmdTrova"), QStringLiteral("Trova un referto in archivio.")},
        {QStringLiteral("cmdDuplica"),
         QStringLiteral("Visualizza il riepilogo dei referti riferiti a casi di emergenza.")},
        {QStringLiteral("cmdFile"), QStringLiteral("Allega file al referto corrente.")},
        {QStringLiteral("cmdStampa"), QStringLiteral("Esporta e stampa il referto corrente.")},
        {QStringLiteral("cmdEsporta"), QStringLiteral("Esporta i referti in archivio in un file di Microsoft Excel.")},
        {QStringLiteral("cmdNumerazione"),
         QStringLiteral("Imposta il numero iniziale per la numerazione dei referti.")},
        {QStringLiteral("cmdGuida"), QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {QStringLiteral("cmdEsci"), QStringLiteral("Esci da questa schermata di lavoro.")},
        {QStringLiteral("impData"), QStringLiteral("Inserisci la data corrente.")},
        {QStringLiteral("impOraInizio"), QStringLiteral("Inserisci l'ora corrente.")},
        {QStringLiteral("impOraFine"), QStringLiteral("Inserisci l'ora corrente.")},
        {QStringLiteral("impPaziente"), QStringLiteral("Importa i dati dall'Archivio Pazienti.")},
        {QStringLiteral("btnCodFisc"), QStringLiteral("Controlla il codice fiscale.")},
        {QStringLiteral("cmdSintomi"), QStringLiteral("Visualizza la sezione relativa ai sintomi riscontrati.")},
        {QStringLiteral("cmdReferto"), QStringLiteral("Visualizza la sezione relativa al referto medico.")},
        {QStringLiteral("cmdEsami"), QStringLiteral("Visualizza la sezione relativa agli esami richiesti.")},
        {QStringLiteral("cmdInterventi"),
         QStringLiteral("Visualizza la sezione relativa agli interventi consigliati.")},
        {QStringLiteral("cmdFarmaci"), QStringLiteral("Visualizza la sezione relativa ai farmaci prescritti.")},
        {QStringLiteral("cmdDiagnosi"),
         QStringLiteral("Visualizza la sezione relativa alle conclusioni diagnostiche.")},
        {QStringLiteral("chkEmergenza"),
         QStringLiteral("Contrassegna come referto riferito a caso di emergenza.")},
    };
    // QHash::value returns a default-constructed, empty QString for a name that is not in the
    // table, e.g. lstRecords.
    return testi.value(controllo);
}

} // namespace TestiReferti
