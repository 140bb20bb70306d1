// Appends <n> records of <size> bytes to <file>, each filled with the byte
// <marker>: two of these running at once must never share a record.
#include "storage/Archivio.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 5)
        return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    const int dimensione = atoi(argv[2]);
    const int n = atoi(argv[3]);
    const char marcatore = argv[4][0];
    try {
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
