#pragma once
// An archive that stops reading midway, through the read fault of
// TArchivio, and the texts a screen shows over what it read before.
#include "storage/Archivio.h"

#include <QString>

namespace ArchivioGuasto {

// Reads reaching record da (from 0) or beyond fail while this lives.
struct DaRecord {
    explicit DaRecord(int da) { TArchivio::simulaGuastoLettura(da); }
    ~DaRecord() { TArchivio::simulaGuastoLettura(-1); }
    DaRecord(const DaRecord &) = delete;
    DaRecord &operator=(const DaRecord &) = delete;
};

inline const QString testo = QStringLiteral("Attenzione: il file di archivio non risulta accessibile.");
inline const QString testoElenco =
    testo + QStringLiteral("\n\r\n\rL'elenco contiene solo le schede lette prima dell'errore e potrebbe essere "
                           "incompleto.");
inline const QString testoGriglia =
    testo + QStringLiteral("\n\r\n\rLa griglia contiene solo le schede lette prima dell'errore e potrebbe essere "
                           "incompleta, come il file che se ne esporta.");

} // namespace ArchivioGuasto
