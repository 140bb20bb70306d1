#include "shell/DialogoFile.h"

#include <QFileDialog>
#include <QStringList>

namespace {
QStringList &coda()
{
    static QStringList c;
    return c;
}
} // namespace

namespace DialogoFile {

QString apri(QWidget *padre, const QString &titolo, const QString &filtro)
{
    if (!coda().isEmpty())
        return coda().takeFirst();
    return QFileDialog::getOpenFileName(padre, titolo, QString(), filtro);
}

QString cartella(QWidget *padre, const QString &titolo, const QString &iniziale)
{
    if (!coda().isEmpty())
        return coda().takeFirst();
    return QFileDialog::getExistingDirectory(padre, titolo, iniziale, QFileDialog::ShowDirsOnly);
}

void prossimoFile(const QString &percorso) { coda().append(percorso); }

void annullaCoda() { coda().clear(); }

} // namespace DialogoFile
