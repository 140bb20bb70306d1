#include "shell/Applicazione.h"

#include "storage/Formati.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

// The program's own translations, embedded as a resource.
static void risorseTraduzioni() { Q_INIT_RESOURCE(traduzioni); }

namespace Applicazione {

void prepara(QApplication &app)
{
    app.setApplicationName(QStringLiteral("Morvanti"));
    app.setApplicationVersion(QStringLiteral("3.0"));
    app.setQuitOnLastWindowClosed(false);
    Formati::applica();

    // The fonts the designs name, resolved to metric-compatible free fonts.
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans")});
    QFont base(QStringLiteral("DejaVu Sans"));
    base.setPointSize(10);
    QApplication::setFont(base);
}

void completa(QApplication &app)
{
    static bool fatto = false;
    if (fatto)
        return;
    fatto = true;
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
}

void dopoIlPrimoDisegno(QWidget *finestra, std::function<void()> passo)
{
    // Watches the window until its first paint; the step runs once that
    // paint has reached the screen.
    class Osservatore : public QObject
    {
    public:
        Osservatore(QWidget *w, std::function<void()> p) : QObject(w), m_passo(std::move(p))
        {
            w->installEventFilter(this);
        }
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint) {
                o->removeEventFilter(this);
                QTimer::singleShot(0, o, std::move(m_passo));
                deleteLater();
            }
            return false;
        }

    private:
        std::function<void()> m_passo;
    };
    new Osservatore(finestra, std::move(passo));
}

} // namespace Applicazione
