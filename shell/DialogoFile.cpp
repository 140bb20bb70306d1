/*
 * Routes file and folder choices through apri and cartella. A queue of paths filled by
 * prossimoFile is consumed first, one entry per call and in order, and no dialog appears while it
 * holds anything. Otherwise a non-native QFileDialog is built, run through Modale::esegui, read
 * and deleted. adatta gives a dialog Italian-locale sizes and dates and wide enough columns, once
 * per dialog; adattaTutti applies it to every file dialog through an application-wide event
 * filter.
 */
#include "shell/DialogoFile.h"

#include "shell/Modale.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QStringList>
#include <QTreeView>

namespace {
QStringList &coda()
{
    // A function-local static, created on first use and shared by both dialogs.
    static QStringList c;
    return c;
}

// Sizes and dates in the default locale (the program's Italian), not the
// system's: "8,2 KiB", "13/12/26 09:30".
class InItaliano : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &indice, int ruolo) const override
    {
        auto *fs = qobject_cast<QFileSystemModel *>(sourceModel());
        // Only the display text of column 1 (size) and column 3 (date modified) of
        // QFileSystemModel is replaced; folders keep the source's size text.
        if (ruolo == Qt::DisplayRole && fs && (indice.column() == 1 || indice.column() == 3)) {
            const QModelIndex s = mapToSource(indice);
            if (indice.column() == 3)
                return QLocale().toString(fs->lastModified(s), QLocale::ShortFormat);
            if (!fs->isDir(s))
                return QLocale().formattedDataSize(fs->size(s));
        }
        return QIdentityProxyModel::data(indice, ruolo);
    }
};

class Adattatore : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Every Show event in the application passes here, and only file dialogs are adapted.
        // Returning false lets the event go on as usual.
        if (e->type() == QEvent::Show)
            if (auto *d = qobject_cast<QFileDialog *>(o))
                DialogoFile::adatta(d);
        return false;
    }
};

QFileDialog *nuovo(QWidget *padre, const QString &titolo, const QString &iniziale, const QString &filtro)
{
    auto *d = new QFileDialog(padre, titolo, iniziale, filtro);
    d->setOption(QFileDialog::DontUseNativeDialog);
    // The dialog must not delete itself on close, because scelta reads selectedFiles after it
    // finishes and then deletes it.
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    DialogoFile::adatta(d);
    return d;
}

QString scelta(QFileDialog *d)
{
    Modale::esegui(d);
    // A cancel or close gives an empty list and so an empty string. Only the first selected path
    // is returned.
    const QStringList file = d->result() == QDialog::Accepted ? d->selectedFiles() : QStringList();
    delete d;
    return file.isEmpty() ? QString() : file.first();
}
} // namespace

namespace DialogoFile {

QString apri(QWidget *padre, const QString &titolo, const QString &filtro)
{
    // A queued entry is returned without any dialog; an empty entry stands for a cancel.
    if (!coda().isEmpty())
        return coda().takeFirst();
    QFileDialog *d = nuovo(padre, titolo, QString(), filtro);
    d->setFileMode(QFileDialog::ExistingFile);
    d->setAcceptMode(QFileDialog::AcceptOpen);
    return scelta(d);
}

QString cartella(QWidget *padre, const QString &titolo, const QString &iniziale)
{
    if (!coda().isEmpty())
        return coda().takeFirst();
    QFileDialog *d = nuovo(padre, titolo, iniziale, QString());
    d->setFileMode(QFileDialog::Directory);
    d->setOption(QFileDialog::ShowDirsOnly);
    return scelta(d);
}

void prossimoFile(const QString &percorso) { coda().append(percorso); }

void annullaCoda() { coda().clear(); }

void adatta(QFileDialog *d)
{
    // The property guard stops a dialog adapted in nuovo from being adapted again when the filter
    // sees its Show.
    if (d->property("adattato").toBool())
        return;
    d->setProperty("adattato", true);
    d->setOption(QFileDialog::DontUseNativeDialog);
    d->setProxyModel(new InItaliano(d));
    // The dialog only grows, to at least 860 × 500; it never shrinks.
    d->resize(d->size().expandedTo(QSize(860, 500)));
    // Each column at least as wide as its header.
    if (auto *vista = d->findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *h = vista->header();
        const QFontMetrics m(h->font());
        for (int i = 0; i < h->count(); ++i) {
            const QString t = h->model()->headerData(i, Qt::Horizontal).toString();
            // For example, a header whose text is 64 pixels wide gets a column of at least 100.
            const int minimo = m.horizontalAdvance(t) + 36; // the sort arrow and the margins
            if (h->sectionSize(i) < minimo)
                h->resizeSection(i, minimo);
        }
        h->setMinimumSectionSize(60);
    }
}

void adattaTutti()
{
    // The lambda runs once, so the filter is parented to qApp and installed only once however many
    // times this is called.
    static Adattatore *a = [] {
        auto *x = new Adattatore(qApp);
        qApp->installEventFilter(x);
        return x;
    }();
    (void)a;
}

} // namespace DialogoFile
