#pragma once
// TArchivio: a file of fixed-size records, without header, opened for one
// user action and closed before the action returns.
#include <QByteArray>
#include <QString>
#include <stdexcept>

class ErroreArchivio : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TArchivio
{
public:
    TArchivio() = default;
    ~TArchivio();
    TArchivio(const TArchivio &) = delete;
    TArchivio &operator=(const TArchivio &) = delete;

    // Opens for reading and writing; a missing file is created empty. An
    // existing file that cannot be opened is never replaced.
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
    int dimensione() const { return m_dimensione; }
    QByteArray &buffer() { return m_buffer; }
    const QByteArray &buffer() const { return m_buffer; }

    // Bytes [da, da + quanti) of record i (0 <= i < Conta) into dest, for
    // readers that need only some fields at their offsets.
    void LeggiParte(int i, int da, int quanti, char *dest);

    // Reads every record in file order in large blocks and calls
    // f(index, pointer to the record's bytes) for each.
    template <typename F>
    void LeggiTutti(F &&f)
    {
        const int n = Conta();
        const int perBlocco = std::max(1, (1 << 20) / m_dimensione);
        QByteArray blocco(qsizetype(perBlocco) * m_dimensione, Qt::Uninitialized);
        for (int i = 0; i < n; i += perBlocco) {
            const int k = std::min(perBlocco, n - i);
            leggiBlocco(i, k, blocco.data());
            for (int j = 0; j < k; ++j)
                f(i + j, blocco.constData() + qsizetype(j) * m_dimensione);
        }
    }

private:
    void leggiBlocco(int primo, int quanti, char *dest);
    void leggiA(qint64 posizione, qint64 quanti, char *dest);
    void scriviA(qint64 posizione);
    [[noreturn]] void errore(const char *cosa) const;

    QString m_percorso;
    int m_fd = -1;
    int m_dimensione = 0;
    mutable int m_contaVista = -1; // the count last reported by Conta
    QByteArray m_buffer;
};
