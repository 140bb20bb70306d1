#include "shell/Applicazione.h"

#include "shell/DialogoFile.h"
#include "storage/Formati.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

// The program's own translations, embedded as a resource.
static void risorseTraduzioni() { Q_INIT_RESOURCE(traduzioni); }

namespace Applicazione {

void prepara(QApplication &app)
{
    app.setApplicationName(QStringLiteral("Morvanti"));
    app.setApplicationVersion(QStringLiteral("3.0"));
    app.setQuitOnLastWindowClosed(false);
    Formati::applica();
    // Qt's file dialogs too show Italian dates and sizes.
    DialogoFile::adattaTutti();

    // Qt's own dialogs and buttons in Italian.
    for (const char *nome : {"qtbase_it", "qt_it"}) {
        auto *t = new QTranslator(&app);
        if (t->load(QLatin1String(nome), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(t);
        else
            delete t;
    }
    // Ours come after Qt's, so they are searched first: they fill what Qt's
    // Italian leaves in English (parts of the print dialog).
    risorseTraduzioni();
    auto *nostra = new QTranslator(&app);
    if (nostra->load(QStringLiteral(":/traduzioni/morvanti_it.qm")))
        QCoreApplication::installTranslator(nostra);
    else
        delete nostra;

    // The fonts the designs name, resolved to metric-compatible free fonts.
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans")});
    QFont base(QStringLiteral("DejaVu Sans"));
    base.setPointSize(10);
    QApplication::setFont(base);
}

} // namespace Applicazione
