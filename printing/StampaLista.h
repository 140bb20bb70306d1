#pragma once
// The list print shared by every list screen: the lines of the on-screen
// list, as displayed, in the list design "Riepilogo dati" (a title band,
// the lines in one box split over as many pages as needed, and a closing
// band with the date of printing), sent to the print dialog.
#include <QString>
#include <QStringList>

class QWidget;
class Report;

namespace StampaLista {

// Prints the lines under the title, followed by the closing lines (the
// results summary adds its totals there). An empty list prints a page with
// the title and the closing band only.
void stampa(QWidget *padre, const QString &titolo, const QStringList &righe,
            const QStringList &righeFinali = {});

// Fills the list design as stampa() does and prepares it, without printing.
void prepara(Report &report, const QString &titolo, const QStringList &righe,
             const QStringList &righeFinali = {});

} // namespace StampaLista
