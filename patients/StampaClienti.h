#pragma once
// The patient card on paper and as PDF: the sheet filled from the card's
// controls as they stand (saved or not), printed through the print dialog
// or written to Paziente.pdf in the program folder without a question, then
// offered for opening.
class TfrmClienti;

namespace StampaClienti {
void stampa(TfrmClienti *scheda);
void pdf(TfrmClienti *scheda);

inline constexpr const char *domandaApri =
    "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?";
// A PDF that cannot be written is reported, and nothing is offered for opening.
inline constexpr const char *erroreScrittura =
    "Attenzione: il sistema non permette di creare il file PDF della scheda.\n\r\n\rAccertarsi che il file "
    "Paziente.pdf non sia già aperto e di possedere i privilegi di scrittura nella cartella di installazione del "
    "programma.";
}
