#pragma once
// TArchivio: a file of fixed-size records, without header, opened for one
// user action and closed before the action returns.
//
// Saving over an existing record is safe against a crash: the old record is
// first copied to a journal beside the archive (the archive's name plus
// ".giornale") and flushed to disk, then the record is written and flushed,
// then the journal is removed. The next Apri finds a journal left by a crash
// and puts the old record back, so a record always holds exactly its old or
// its new bytes. The archive's own bytes never change form.
//
// Copies of the program on other computers may share the archive through a
// network share. Every write holds the exclusive lock (storage/Blocco), and
// every read of records holds the shared lock for the length of that read
// (one block, one record, or a few milliseconds of LeggiParte calls), so a
// reader sees a save over a record whole or not at all and never waits long.
// A journal found under the lock belongs to a save that died halfway: it is
// put back before the records are read. A lock not granted within a few
// seconds is ErroreBlocco, never a hang.
#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>

class ErroreArchivio : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The archive's lock was not granted in time: another copy of the program,
// probably on another workstation, holds it (or the share went away).
class ErroreBlocco : public ErroreArchivio
{
public:
    using ErroreArchivio::ErroreArchivio;
};

class TArchivio
{
public:
    TArchivio() = default;
    ~TArchivio();
    TArchivio(const TArchivio &) = delete;
    TArchivio &operator=(const TArchivio &) = delete;

    // Opens for reading and writing; a missing file is created empty. An
    // existing file that cannot be opened is never replaced. A file that
    // may not be written (read-only, held by another program) is opened for
    // reading: it can be read, and only Scrivi reports the access error.
    void Apri(const QString &percorso, int dimensione);
    // Whole records in the file; a trailing partial record is not counted.
    int Conta() const;
    // Record i (0 <= i < Conta) into the buffer.
    void Leggi(int i);
    // The buffer into record i (0 <= i <= Conta); i == Conta appends.
    // An index equal to the count this archive last reported is an append
    // too, even if another program has appended since: the append goes to
    // the count read under the lock, so two programs appending at once
    // never share a record. Returns the index written.
    int Scrivi(int i);
    // Appends the buffer under an exclusive lock held from the count to the
    // end of the write, then flushes it to disk. Returns the new index.
    int Accoda();
    void Chiudi();

    bool aperto() const { return m_fd >= 0; }
    bool soloLettura() const { return m_soloLettura; }
    int dimensione() const { return m_dimensione; }
    QByteArray &buffer() { return m_buffer; }
    const QByteArray &buffer() const { return m_buffer; }

    // Bytes [da, da + quanti) of record i (0 <= i < Conta) into dest, for
    // readers that need only some fields at their offsets.
    void LeggiParte(int i, int da, int quanti, char *dest);

    // Reads every record in file order in large blocks and calls
    // f(index, pointer to the record's bytes) for each. A large archive is
    // read ahead on a second thread, up to four blocks ahead of f, so that
    // reading the file and using the records overlap; f always runs on the
    // caller's thread, in file order.
    template <typename F>
    void LeggiTutti(F &&f)
    {
        LetturaAvanti lettura(*this, Conta());
        while (const Blocco *b = lettura.prossimo()) {
            for (int j = 0; j < b->quanti; ++j)
                f(b->primo + j, b->dati.constData() + qsizetype(j) * m_dimensione);
            lettura.rilascia();
        }
    }

    // The journal of an archive path.
    static QString giornale(const QString &percorso);

    // Test seams. A simulated crash stops a save over an existing record at
    // the given step and leaves everything as a killed program would
    // (SimulazioneCrash is thrown); the next Apri must repair it.
    enum class Passo {
        Nessuno,
        GiornaleParziale,  // half the journal written
        GiornaleScritto,   // journal complete and flushed
        RecordParziale,    // half the new record written over the old one
        RecordScritto,     // new record written and flushed, journal still there
    };
    struct SimulazioneCrash {};
    static void simulaCrash(Passo passo);
    // The next save over an existing record stops at the given step (with
    // RecordParziale, after half the new record is written), still holding
    // the lock, calls f, and then goes on to the end.
    static void sospendiA(Passo passo, std::function<void()> f);
    // Opening for writing is refused as for a read-only file.
    static void simulaSolaLettura(bool attivo);
    // Every read that reaches record da or beyond fails with an
    // input/output error, as on a damaged disk; -1 turns the fault off.
    static void simulaGuastoLettura(int da);

private:
    struct Blocco {
        QByteArray dati;
        int primo = 0, quanti = 0;
    };
    // The blocks of the first n records, read up to four blocks ahead of the
    // reader (on a second thread when there is more than one block). A
    // failed read is thrown by prossimo at the block that failed.
    class LetturaAvanti
    {
    public:
        LetturaAvanti(TArchivio &archivio, int n);
        ~LetturaAvanti();
        LetturaAvanti(const LetturaAvanti &) = delete;
        LetturaAvanti &operator=(const LetturaAvanti &) = delete;
        const Blocco *prossimo(); // null after the last block
        void rilascia();          // the block from prossimo is done with

    private:
        struct Stato;
        std::unique_ptr<Stato> d;
    };
    void leggiBlocco(int primo, int quanti, char *dest);
    void leggiA(qint64 posizione, qint64 quanti, char *dest);
    void scriviA(qint64 posizione, const char *dati, qint64 quanti);
    int sovrascrivi(int i);
    void ripristina();
    void ripristinaSottoBlocco();
    void blocca();
    void sblocca();
    void prendiCondiviso();
    // The shared lock around one read; false when this archive already
    // holds the exclusive one (a write reading the old record).
    bool entraLettura();
    void esciLettura(bool contata);
    void lasciaAffitto();
    [[noreturn]] void errore(const char *cosa) const;
    [[noreturn]] void bloccoScaduto() const;

    QString m_percorso;
    int m_fd = -1;
    int m_dimensione = 0;
    bool m_soloLettura = false;
    mutable int m_contaVista = -1; // the count last reported by Conta
    QByteArray m_buffer;
    // A read-only archive with a journal left by a crash: the old record
    // that reads stand in for, since it cannot be put back in the file.
    int m_indiceRipristino = -1;
    QByteArray m_recordRipristino;
    // The locks this archive holds: reads in progress under the shared
    // lock (the reading ahead runs on a second thread), or the exclusive
    // lock of a write.
    std::mutex m_mutexBlocco;
    int m_letture = 0;
    bool m_esclusivo = false;
    // LeggiParte keeps the shared lock across its calls for a few
    // milliseconds, releasing it only between two records.
    bool m_affitto = false;
    int m_affittoIndice = -1;
    std::chrono::steady_clock::time_point m_affittoInizio;
};
