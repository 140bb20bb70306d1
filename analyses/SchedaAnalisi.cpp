/*
 * Reads and writes the fields of an analysis record through the layout of TSchedaAnalisi, with
 * blanks trimmed both ways, and checks a codice fiscale before it becomes part of a file name.
 * percorsoArchivio relies on codiceFiscaleValido, so an invalid code gives an empty path instead
 * of a name, and callers must test for empty before opening anything. The rest holds the fixed
 * texts of the patient selection and the card: two messages, the help title and paragraphs, the
 * status band text when the card opens, and the per-control descriptions. Those descriptions are
 * built into a table on the first call and looked up by control name afterwards.
 */
#include "analyses/SchedaAnalisi.h"

#include "storage/CartellaProgramma.h"
#include "storage/Testo.h"

#include <QHash>
#include <QStringList>

namespace SchedaAnalisi {

namespace {
// Both leggi and scrivi take their offsets and widths from this one layout, so a field is read
// back from the same bytes it was written to.
const Tracciato &t() { return TSchedaAnalisi::tracciato(); }
}

// Trimming after the read drops the blank padding of the fixed-width field, so a short value comes
// back without trailing blanks.
QString leggi(const QByteArray &record, CampoA c) { return Testo::trim(Campo::leggi(t(), record, c)); }

// Trimming happens before the write, so "  abc " is stored as "abc" and padded by Campo::scrivi,
// and leggi returns exactly "abc" again.
void scrivi(QByteArray &record, CampoA c, QStringView testo) { Campo::scrivi(t(), record, c, Testo::trim(testo)); }

bool codiceFiscaleValido(QStringView codFisc)
{
    // Blanks around the code are accepted here, and percorsoArchivio trims the same way, so the
    // name it builds always contains the 16 checked characters.
    const QString cf = Testo::trim(codFisc);
    // The size is counted in UTF-16 units. An accented letter counts as one unit, but it then
    // fails the ASCII range test below.
    if (cf.size() != 16)
        return false;
    for (QChar ch : cf) {
        const char16_t u = ch.unicode();
        // Explicit ASCII ranges are used instead of a Unicode letter-or-digit test, which would
        // also let non-ASCII letters and digits into the file name.
        const bool ok = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9');
        if (!ok)
            return false;
    }
    return true;
}

// All archives of all patients live in this one folder.
QString cartellaArchivi() { return CartellaProgramma::file(QStringLiteral("Analisi_Cliniche")); }

QString percorsoArchivio(QStringView codFisc)
{
    // The empty string is the only signal of an invalid code, so no path is ever built from
    // unchecked text.
    if (!codiceFiscaleValido(codFisc))
        return {};
    // For example, " ABCDEF12G34H567I " gives <folder>/Paziente_CF_ABCDEF12G34H567I.asl. Qt
    // accepts '/' as the separator on every platform.
    return cartellaArchivi() + QLatin1Char('/') + QStringLiteral("Paziente_CF_") + Testo::trim(codFisc)
         + QStringLiteral(".asl");
}

// The rule stated in this message, 16 alphanumeric characters, is the same one codiceFiscaleValido
// checks.
const QString testoCodFiscNonValido = QStringLiteral(
    "Attenzione: il codice fiscale del paziente selezionato non \u00E8 valido, per cui non \u00E8 possibile "
    "aprire il suo archivio delle analisi cliniche.\n\r\n\rIl codice fiscale deve essere composto da 16 "
    "caratteri alfanumerici: correggerlo nella scheda del paziente e selezionarlo di nuovo.");

const QString testoCartellaNonCreata = QStringLiteral(
    "Attenzione: il sistema non permette di creare la cartella Analisi_Cliniche.\n\r\n\rAccertarsi di "
    "possedere i privilegi di scrittura nella cartella di installazione del programma.");

// The same title heads the help of both the patient selection and the card.
QString titoloGuida() { return QStringLiteral("Applicazione Analisi Cliniche."); }

QString testoGuida()
{
    // The paragraphs are UTF-16 literals, so fromUtf16 turns them into QString without any codec.
    static const char16_t *const paragrafi[] = {
        u"L'applicazione Analisi Cliniche permette la registrazione degli esami medici al fine di monitorare i "
        u"valori ottenuti nei test di laboratorio per valutare lo stato di salute dei pazienti. Il software "
        u"organizza le analisi cliniche in archivi distinti per ciascun paziente, per cui la prima operazione da "
        u"effettuare quando si vuole schedare un nuovo esame medico è quella di selezionare il paziente "
        u"dall'archivio anagrafico e premere il pulsante che dà accesso all'ambiente per registrare i risultati "
        u"dei test.",
        u"Il pulsante Esami frequenti apre una finestra che consente di gestire un elenco degli esami medici a "
        u"cui il paziente si sottopone più spesso allo scopo di velocizzare la compilazione delle schede delle "
        u"analisi. Infatti, le voci registrate in questo elenco potranno essere importate in fase di "
        u"registrazione delle analisi cliniche permettendo di compilare con pochi clic i campi relativi al tipo "
        u"di esame, all'unità di misura e ai valori di riferimento.",
        u"La scheda di ogni esame medico consente di registrare la data e il numero del referto, la data del "
        u"prelievo, il tipo di esame effettuato, l'unità di misura, i valori di riferimento, l'esito (nella "
        u"norma o fuori norma), l'eventuale commento ai risultati dell'esame, il nome del firmatario del "
        u"referto medico e ogni ulteriore annotazione. Si tenga presente che i campi riguardanti il nome e il "
        u"codice fiscale del paziente si compilano in automatico nel momento in cui si seleziona lo stesso "
        u"paziente.",
        u"Una volta entrati nella schermata per la gestione delle analisi cliniche, si può provvedere a "
        u"compilare una nuova scheda facendo clic sull'icona Nuovo. Per salvare una scheda, è necessario "
        u"indicare almeno il numero e la data del referto, la data del prelievo, la descrizione dell'esame "
        u"medico effettuato e l'esito delle analisi. Dopo aver compilato i campi di testo, bisogna premere il "
        u"pulsante Salva per registrare la scheda in archivio.",
        u"Quando si registra la scheda successiva premendo ancora il pulsante Nuovo, i campi relativi alla data "
        u"e numero del referto, alla data del prelievo e al firmatario del documento non vengono vuotati perché "
        u"normalmente lo stesso referto contiene più analisi e i suddetti dati non cambiano. Se si desidera "
        u"vuotare tutti i campi, al posto del pulsante Nuovo bisogna premere quello con l'icona della gomma "
        u"posizionato a destra del campo riservato al numero del referto.",
        u"Se si ha la necessità di inserire in archivio analisi cliniche molto simili ad altre già presenti in "
        u"archivio, dopo aver visualizzato la vecchia scheda si può sfruttare la funzione Duplica per "
        u"trasportare tutti i dati (ad eccezione dei file allegati) in un nuovo record. A questo punto bisognerà "
        u"soltanto apportare le modifiche desiderate e salvare la nuova scheda.",
        u"La casella Risultato allarmante va spuntata per indicare che l'esito rilevato in quel particolare "
        u"esame clinico è preoccupante e va quindi monitorato nel tempo. Per visualizzare il riepilogo degli "
        u"esami clinici che hanno restituito risultati allarmanti, basta premere il pulsante contraddistinto "
        u"dall'icona di un segnale di pericolo triangolare. Il riepilogo visualizzato può essere stampato su "
        u"carta.",
        u"L'app dispone di un'avanzata funzione di ricerca che rende possibile riepilogare, ad esempio, soltanto "
        u"i valori di un certo tipo di esame ottenuti in test successivi oppure solo le analisi che hanno avuto "
        u"esito nella norma o fuori norma. Per elencare tutte le analisi a cui il paziente si è sottoposto nello "
        u"stesso giorno è sufficiente usare esclusivamente la data del prelievo come filtro di ricerca.",
        u"Il pulsante Allega file permette di abbinare a ciascuna analisi fino a tre file esterni che "
        u"potrebbero contenere, ad esempio, la copia acquisita allo scanner dell'impegnativa del medico o del "
        u"referto.",
        u"La scheda di ogni analisi clinica può essere stampata su carta mentre l'intero archivio storico degli "
        u"esami sostenuti dal paziente può essere esportato in un file di Microsoft Excel.",
    };
    QStringList p;
    for (const char16_t *s : paragrafi)
        p << QString::fromUtf16(s);
    // Paragraphs are separated by one blank line with CRLF endings, and no separator follows the
    // last one.
    return p.join(QStringLiteral("\r\n\r\n"));
}

const QString testoPronto = QStringLiteral("Pronto per archiviare una nuova scheda...");

QString suggerimento(const QString &controllo)
{
    // The table is a function-local static, so it is built once on the first call; the language
    // guarantees that initialization runs only once even across threads.
    static const QHash<QString, QString> testi = [] {
        QHash<QString, QString> h;
        // One text is shared by both date fields and inserted for each of them after the table.
        const QString data = QStringLiteral(
            "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.");
        const char16_t *const coppie[][2] = {
            {u"cmdNuovo", u"Prepara la schermata per la registrazione di una nuova scheda."},
            {u"cmdDuplica", u"Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
            {u"cmdSalva", u"Salva la scheda corrente in archivio."},
            {u"cmdTrova", u"Trova una scheda in archivio."},
            {u"cmdFile", u"Allega file alla scheda corrente."},
            {u"cmdStampa", u"Stampa la scheda corrente."},
            {u"cmdPrimo", u"Visualizza la prima scheda in archivio."},
            {u"cmdIndietro", u"Visualizza la scheda precedente in archivio."},
            {u"cmdAvanti", u"Visualizza la scheda successiva in archivio."},
            {u"cmdUltimo", u"Visualizza l'ultima scheda in archivio."},
            {u"cmdEsporta", u"Esporta le schede in archivio in un file di Microsoft Excel."},
            {u"cmdListino", u"Visualizza il riepilogo degli esami clinici che hanno restituito risultati allarmanti."},
            {u"cmdAndamento", u"Visualizza l'andamento nel tempo dell'esame corrente."},
            {u"cmdGuida", u"Visualizza la guida in linea."},
            {u"cmdEsci", u"Esci dalla schermata di lavoro corrente."},
            {u"btnCancella", u"Cancella tutti i dati presenti nei campi della scheda corrente."},
            {u"btnImpEsame", u"Importa i dati dall'elenco personalizzato di esami frequenti."},
            {u"chkAllarme", u"Spunta questa casella per indicare che  l'esame clinico ha restituito un risultato allarmante."},
        };
        for (const auto &c : coppie)
            h.insert(QString::fromUtf16(c[0]), QString::fromUtf16(c[1]));
        h.insert(QStringLiteral("txtDataRef"), data);
        h.insert(QStringLiteral("txtData"), data);
        return h;
    }();
    // The lookup is exact and case-sensitive. An unknown name gets an empty QString, so a control
    // without an entry leaves the status band blank.
    return testi.value(controllo);
}

} // namespace SchedaAnalisi
