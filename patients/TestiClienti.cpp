/*
 * Holds the fixed Italian texts of the patient card: the help title, the help body and the hint
 * for each control. The help body is rebuilt on every call from a static array of paragraphs and
 * joined into one string. The hints sit in a static hash keyed by the control's object name and
 * built on first use. Nothing changes after initialisation, so the functions can be called in any
 * order.
 */
#include "patients/TestiClienti.h"

#include <QHash>
#include <QStringList>

namespace TestiClienti {

// Returns a fixed literal, with no lookup.
QString titoloGuida() { return QStringLiteral("Applicazione Anagrafica Pazienti."); }

// Builds a new QString on each call from the paragraph table, so a caller that shows it again pays
// the conversion and the join again.
QString testoGuida()
{
    // The paragraphs are UTF-16 literals, so accented letters such as è and à are stored as UTF-16
    // code units by the compiler and need no conversion at run time. The array is static and
    // const, so it is set up only once.
    static const char16_t *const paragrafi[] = {
        u"L'applicazione Anagrafica Pazienti permette di memorizzare non solo i dati anagrafici e i "
        u"recapiti di ciascun assistito ma anche la professione, l'ASL di provenienza, il gruppo "
        u"sanguigno, il numero della tessera sanitaria, la situazione clinica riguardante "
        u"vaccinazioni, patologie, interventi chirurgici, farmaci assunti, allergie e intolleranze, "
        u"protesi e handicap psicomotori. I dati del paziente potranno essere importati negli ambienti "
        u"per registrare le analisi cliniche e per visualizzare la reportistica relativa ai risultati "
        u"degli esami.",
        u"Per inserire la scheda di un paziente in archivio, bisogna fare clic sul pulsante Nuovo, "
        u"compilare i campi di testo che interessano e premere il pulsante Salva. Si tenga presente "
        u"che i campi riguardanti il nome del paziente, il suo recapito telefonico preferenziale e il "
        u"suo codice fiscale sono a compilazione obbligatoria. Per modificare una scheda esistente, "
        u"bisogna visualizzarla nella schermata di lavoro usando le frecce di scorrimento dei record o "
        u"la funzione di ricerca, apportare le modifiche desiderate e premere Salva.",
        u"Se esistono importanti questioni in sospeso con il paziente, è possibile prenderne nota nel "
        u"relativo campo di testo. Mettendo il segno di spunta sulla casella Da ricontattare, si "
        u"inserisce la scheda in un elenco contenente tutti i pazienti con questioni in sospeso che "
        u"vogliono essere richiamati, ad esempio, nel momento in cui il problema è stato risolto o "
        u"quando ci sono novità relative alla terapia seguita o a una visita medica da effettuare. Per "
        u"visualizzare tale elenco, basta fare clic sul pulsante Da ricontattare.",
        u"Il pulsante Duplica è utile se si ha bisogno di registrare due o più schede con dati molto "
        u"simili perché riferite, ad esempio, ai familiari del paziente che risiedono allo stesso "
        u"indirizzo. Per duplicare la scheda di un paziente, basta visualizzare quella già registrata "
        u"in archivio, fare clic sul pulsante Duplica, inserire i nuovi dati e premere Salva.",
        u"Per trovare le schede dei pazienti in archivio è possibile utilizzare uno o più filtri di "
        u"ricerca contemporaneamente. Ad esempio, si può ottenere l'elenco di tutti i pazienti che "
        u"assumono determinati farmaci, che soffrono di specifiche patologie o per i quali è stata "
        u"registrata una certa parola o espressione distintiva nel campo \"Note\".",
        u"A ciascuna scheda personale è possibile allegare file esterni di qualsiasi genere che "
        u"potrebbero contenere, ad esempio, la copia acquisita allo scanner del documento di identità "
        u"del paziente o della sua tessera sanitaria. L'utente del software ha anche la possibilità di "
        u"associare una cartella alla scheda di ogni paziente la quale può contenere un numero "
        u"illimitato di file. Tale funzione permette al medico di gestire una cartella clinica "
        u"abbinata alla scheda corrente in cui conservare, ad esempio, le foto delle radiografie, "
        u"ecografie o qualsiasi altro documento digitale riferito al paziente selezionato. Una volta "
        u"aperta la cartella tramite l'apposito pulsante, si può provvedere a posizionare i file al "
        u"suo interno copiandoli o trascinandoli dalla cartella di origine.",
        u"L'app permette, inoltre, di inviare un messaggio e-mail al paziente selezionato lanciando "
        u"automaticamente il software predefinito per la gestione della posta elettronica con la "
        u"comodità di trovare già trascritto l'indirizzo e-mail nella relativa casella.",
        u"I campi relativi al codice fiscale e alla partita IVA sono affiancati da pulsanti che "
        u"consentono di controllare la validità dei dati inseriti. Una finestra di messaggio ci "
        u"informerà sull'esito della verifica.",
        u"La scheda di ogni singolo paziente può essere stampata su carta o salvata in un file PDF. "
        u"L'archivio anagrafico può essere esportato in un file di Microsoft Excel."
    };
    // Converting each literal to a QString first lets QStringList::join put the separator only
    // between paragraphs.
    QStringList t;
    for (const char16_t *p : paragrafi)
        t << QString::fromUtf16(p);
    // Two CR LF pairs leave one empty line between paragraphs and none after the last: paragraphs
    // "A" and "B" give "A\r\n\r\nB", and the nine entries give eight separators.
    return t.join(QStringLiteral("\r\n\r\n"));
}

// Looks up the hint by exact, case-sensitive object name; the caller passes the control's name,
// not its visible text.
QString suggerimento(const QString &controllo)
{
    // Static local hash, built on the first call with thread-safe initialisation under C++11 rules
    // and reused afterwards. Each key appears once; a repeated key would keep only one of its
    // values. Some texts state a shortcut such as Ctrl+H or Ctrl+K, but the text only names the
    // key and binds nothing.
    static const QHash<QString, QString> testi = {
        {QStringLiteral("cmdNuovo"), QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.")},
        {QStringLiteral("cmdDuplica"),
         QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.")},
        {QStringLiteral("cmdSalva"), QStringLiteral("Salva la scheda corrente in archivio.")},
        {QStringLiteral("cmdFile"), QStringLiteral("Allega file alla scheda corrente.")},
        {QStringLiteral("cmdCartella"), QStringLiteral("Gestisci la cartella associata al paziente.")},
        {QStringLiteral("cmdTrova"), QStringLiteral("Trova una scheda in archivio.")},
        {QStringLiteral("cmdStampa"), QStringLiteral("Stampa la scheda corrente.")},
        {QStringLiteral("cmdPDF"), QStringLiteral("Esporta la scheda in formato PDF.")},
        {QStringLiteral("cmdRicontatta"), QStringLiteral("Visualizza il riepilogo dei pazienti da ricontattare.")},
        {QStringLiteral("cmdStoria"),
         QStringLiteral("Visualizza la storia clinica del paziente: i referti di ogni anno e le analisi (Ctrl+H).")},
        {QStringLiteral("cmdEsporta"), QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel.")},
        {QStringLiteral("cmdGuida"), QStringLiteral("Visualizza la guida in linea.")},
        {QStringLiteral("cmdEsci"), QStringLiteral("Esci dalla schermata di lavoro corrente.")},
        {QStringLiteral("cmdPrimo"), QStringLiteral("Visualizza la prima scheda in archivio.")},
        {QStringLiteral("cmdIndietro"), QStringLiteral("Visualizza la scheda precedente in archivio.")},
        {QStringLiteral("cmdAvanti"), QStringLiteral("Visualizza la scheda successiva in archivio.")},
        {QStringLiteral("cmdUltimo"), QStringLiteral("Visualizza l'ultima scheda in archivio.")},
        {QStringLiteral("btnEmail"), QStringLiteral("Invia una e-mail all'indirizzo indicato.")},
        {QStringLiteral("btnCodFisc"), QStringLiteral("Controlla il codice fiscale.")},
        {QStringLiteral("btnPartitaIva"), QStringLiteral("Controlla il numero di partita IVA.")},
        {QStringLiteral("btnCalcolaCodFisc"),
         QStringLiteral("Calcola il codice fiscale dai dati anagrafici del paziente (Ctrl+K).")},
        {QStringLiteral("chkRicontatta"),
         QStringLiteral("Annota che il paziente \u00E8 da ricontattare per questioni in sospeso.")},
    };
    // QHash::value returns a default-constructed, empty QString for a missing key, so an unknown
    // or misspelled name yields no hint rather than an error.
    return testi.value(controllo);
}

} // namespace TestiClienti
