#pragma once
// The frame every export screen shares: "Esporta archivio", "Guida" (F1)
// and "Esci" with their pictures and hints, the preview grid grdRecords and
// the status band panInfo. "Esci" closes the dialog; the screen connects
// the other two buttons and fills the grid.
#include "shell/GrigliaEsportazione.h"

class QDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;

struct SchermoEsportazione {
    QPushButton *cmdEsporta, *cmdGuida, *cmdEsci;
    GrigliaEsportazione *grdRecords;
    QLabel *panInfo;

    static SchermoEsportazione crea(QDialog *d, QVBoxLayout *corpo, const QList<GrigliaEsportazione::Colonna> &colonne,
                                    const QString &nomeGriglia, int larghezzaGriglia);
};
