// A second program on the same archive, for the tests of two writers:
//   accodatore <file> <size> <n> <marker>
//     appends <n> records of <size> bytes, each filled with the byte
//     <marker>: two of these running at once must never share a record;
//   accodatore salva <file> <size> <index> <marker> <ms>
//     saves a record of <marker> over record <index>, and halfway through
//     the record (the lock held, the journal written) prints "a metà" and
//     waits <ms> milliseconds before it goes on to the end.
#include "storage/Archivio.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    try {
        if (argc == 7 && QByteArray(argv[1]) == "salva") {
            const int ms = atoi(argv[6]);
            TArchivio a;
            a.Apri(QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
            a.buffer().fill(argv[5][0]);
            TArchivio::sospendiA(TArchivio::Passo::RecordParziale, [ms] {
                std::printf("a metà\n");
                std::fflush(stdout);
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            });
            a.Scrivi(atoi(argv[4]));
            a.Chiudi();
            return 0;
        }
        if (argc != 5)
            return 2;
        const QString file = QString::fromLocal8Bit(argv[1]);
        const int dimensione = atoi(argv[2]);
        const int n = atoi(argv[3]);
        const char marcatore = argv[4][0];
        for (int i = 0; i < n; ++i) {
            TArchivio a;
            a.Apri(file, dimensione);
            a.buffer().fill(marcatore);
            a.Scrivi(a.Conta());
            a.Chiudi();
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
