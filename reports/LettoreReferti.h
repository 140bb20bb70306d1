#pragma once
// Reads a report archive in file order, fetching from each 27,299-byte
// record only the fields a list, a search or the export needs, at their
// offsets, instead of the whole record.
#include "storage/Archivio.h"
#include "storage/Schede.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

class LettoreReferti
{
public:
    explicit LettoreReferti(std::vector<TSchedaReferto::Campo> campi);

    // Opens the archive (a missing file is created empty, as by every
    // report action), calls f(index, record) for each record in file order
    // and closes it. Only the chosen fields of record hold this record's
    // bytes; the rest of the buffer is not significant. A failure throws
    // ErroreArchivio after the records already handed over.
    template <typename F>
    void scorri(const QString &percorso, F &&f)
    {
        scorri(percorso, [](int) {}, std::forward<F>(f));
    }
    // The same, telling conta(n) the number of records before the first.
    template <typename C, typename F>
    void scorri(const QString &percorso, C &&conta, F &&f)
    {
        m_archivio.Apri(percorso, TSchedaReferto::Dimensione);
        const int n = m_archivio.Conta();
        conta(n);
        for (int i = 0; i < n; ++i) {
            for (const Tratto &t : m_tratti)
                m_archivio.LeggiParte(i, t.da, t.quanti, m_record.data() + t.da);
            f(i, m_record.constData());
        }
        m_archivio.Chiudi();
    }

    // While scorri runs: the whole record i.
    const QByteArray &intero(int i);

    // The chosen line of a report list mapped back to its records: every
    // record whose list line, trimmed, equals the chosen line, trimmed, is
    // handed whole to consegna(record, 1-based position) in file order, so
    // that of several equal ones the last is handed over last. Throws
    // ErroreArchivio on a failure, after the records already handed over.
    static void scegli(const QString &percorso, const QString &riga,
                       const std::function<void(const QByteArray &, int)> &consegna);

private:
    struct Tratto {
        int da, quanti;
    };
    std::vector<Tratto> m_tratti;
    QByteArray m_record;
    TArchivio m_archivio;
};
