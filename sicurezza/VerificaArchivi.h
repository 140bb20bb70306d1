#pragma once
// The integrity check of a data folder. It only reads: no file of the
// folder is created, changed, locked or removed (an interrupted save is
// reported, not rolled back). It looks at the folder whatever the case of
// its file names, as the import would copy it, and reports one line per
// finding and a summary.
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace VerificaArchivi {

enum class Livello { Nota, Avviso };

struct Riga {
    Livello livello;
    QString testo;
};

struct Rapporto {
    QString cartella;
    QDateTime momento;
    bool illeggibile = false; // the folder itself cannot be read
    QList<Riga> righe;

    int avvisi() const;
    // 0: nothing wrong; 1: warnings; 2: the folder cannot be read.
    int codice() const;
    QString riepilogo() const;
    // The whole report: a heading, the lines and the summary, with CR LF
    // line ends.
    QString testo() const;
};

// Called with the bytes read so far and the total.
using Avanzamento = std::function<void(qint64 fatti, qint64 totale)>;

Rapporto verifica(const QString &cartella, const Avanzamento &avanzamento = {});

// The name of the report file of a check made at that moment.
QString nomeRapporto(const QDateTime &momento);
// Writes the report into the folder (created when missing) as a
// Windows-1252 text file; the file written, or an empty text on failure.
QString salva(const Rapporto &rapporto, const QString &cartella);

// More findings of one kind in one archive than this are counted, not listed.
constexpr int righePerTipo = 20;

} // namespace VerificaArchivi
