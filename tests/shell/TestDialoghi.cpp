// Dialogs are left only through their own buttons: Esc from the focused
// control, and a close asked by the window manager, press the dialog's own
// cancel or close button; a dialog without one stays open. Every dialog is
// a fixed-size window.
#include "shell/CambiaPassword.h"
#include "shell/DialogoBase.h"
#include "shell/Finestre.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/DialogoFile.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "shell/Password.h"
#include "shell/Schermi.h"
#include "shell/Splash.h"
#include "support/Dialoghi.h"
#include "support/Supporto.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QAbstractItemView>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <functional>
#include <memory>

namespace {
using Fabbrica = std::function<QDialog *(QWidget *)>;

// The close the window manager asks for (Alt+F4, a title bar button)
// reaches the window as a spontaneous close event; true if it was accepted.
bool chiusoDalGestore(QWidget *w)
{
    QCloseEvent e;
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(w, &e); // (sendEvent would mark it as the program's own)
    return e.isAccepted();
}

void attiva(QWidget *d)
{
    d->show();
    QApplication::setActiveWindow(d);
    QVERIFY(QTest::qWaitForWindowActive(d));
}
} // namespace
Q_DECLARE_METATYPE(Fabbrica)

class TestDialoghi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init()
    {
        m_cartella = std::make_unique<Supporto::CartellaProva>();
        m_schermi = std::make_unique<Supporto::SchermiProva>();
        Messaggi::registro().clear();
    }
    void cleanup()
    {
        m_schermi.reset();
        m_cartella.reset();
    }
    void escPremeIlPulsanteDiUscita_data();
    void escPremeIlPulsanteDiUscita();
    void senzaPulsanteDiUscitaRestaAperto();
    void schermiPasswordHannoUscita();
    void calendarioConEtichettaIgnota();
    void passwordDimensioneFissa();
    void bannerInteri();
    void dialogoFileInItaliano();

private:
    std::unique_ptr<Supporto::CartellaProva> m_cartella;
    std::unique_ptr<Supporto::SchermiProva> m_schermi;
};

void TestDialoghi::escPremeIlPulsanteDiUscita_data()
{
    QTest::addColumn<Fabbrica>("crea");
    QTest::addColumn<QString>("pulsante");
    for (const Supporto::Dialogo &d : Supporto::dialoghi())
        QTest::newRow(qPrintable(d.classe)) << Fabbrica(d.crea) << d.uscita;
}

// Esc sent to whatever control has the focus presses the dialog's own
// button once; so does the window manager's close, after which the dialog
// is as that button leaves it.
void TestDialoghi::escPremeIlPulsanteDiUscita()
{
    QFETCH(Fabbrica, crea);
    QFETCH(QString, pulsante);
    QWidget proprietario;
    QPointer<QDialog> d = crea(&proprietario);
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    attiva(d);
    QAbstractButton *b = nullptr;
    for (QAbstractButton *x : d->findChildren<QAbstractButton *>(pulsante))
        if (x->isVisible())
            b = x;
    QVERIFY(b);
    QSignalSpy premuto(b, &QAbstractButton::clicked);
    QWidget *fuoco = QApplication::focusWidget();
    QVERIFY(fuoco && fuoco->window() == d);
    QTest::keyClick(fuoco, Qt::Key_Escape);
    QCOMPARE(premuto.size(), 1);
    QTRY_VERIFY(!d->isVisible());

    attiva(d);
    QVERIFY(!chiusoDalGestore(d));
    QTRY_COMPARE(premuto.size(), 2);
    QTRY_VERIFY(!d->isVisible());

    // Esc from every input of the dialog reaches it the same way.
    attiva(d);
    qsizetype attese = premuto.size();
    for (QWidget *w : d->findChildren<QWidget *>()) {
        const bool campo = qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)
                           || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractItemView *>(w);
        if (!campo || !w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
            continue;
        w->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY2(premuto.size() == ++attese, qPrintable(w->objectName()));
        if (!d->isVisible())
            attiva(d);
    }
    delete d;
}

// The login's Esci and the password change's Chiudi are their way out.
void TestDialoghi::schermiPasswordHannoUscita()
{
    QCOMPARE(Finestre::pulsanteUscita(Schermi::password()), Schermi::password()->cmdEsci);
    QCOMPARE(Finestre::pulsanteUscita(Schermi::cambiaPassword()), Schermi::cambiaPassword()->cmdEsci);
}

// A dialog that marks no closing button is not left by Esc nor by the
// window manager's close.
void TestDialoghi::senzaPulsanteDiUscitaRestaAperto()
{
    DialogoBase d(nullptr, QStringLiteral("TfrmProva"), QStringLiteral(" Prova"), false, false);
    auto *campo = new QLineEdit(&d);
    d.findChild<QLayout *>()->addWidget(campo);
    attiva(&d);
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_Escape);
    QVERIFY(d.isVisible());
    QVERIFY(!chiusoDalGestore(&d));
    QTest::qWait(20);
    QVERIFY(d.isVisible());
    // A button is not a way out for its name: only when the dialog marks it.
    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"), &d);
    chiudi->setObjectName(QStringLiteral("btnChiudi"));
    d.findChild<QLayout *>()->addWidget(chiudi);
    chiudi->show();
    QTest::keyClick(campo, Qt::Key_Escape);
    QVERIFY(d.isVisible());
    // A disabled one is not pressed either.
    Finestre::segnaUscita(chiudi);
    chiudi->setEnabled(false);
    QTest::keyClick(campo, Qt::Key_Escape);
    QVERIFY(d.isVisible());
    // Nor the way out of a dialog it owns.
    DialogoBase figlio(&d, QStringLiteral("TfrmFiglio"), QStringLiteral(" Figlio"), false, false);
    auto *altro = Finestre::uscita(new QPushButton(QStringLiteral("Chiudi"), &figlio));
    figlio.findChild<QLayout *>()->addWidget(altro);
    QVERIFY(!Finestre::pulsanteUscita(&d));
    chiudi->setEnabled(true);
    QCOMPARE(Finestre::pulsanteUscita(&d), chiudi);
}

// The date picker's Annulla closes it whatever its caller tag; Esc does the
// same through that button, and Importa with an unknown tag still keeps it.
void TestDialoghi::calendarioConEtichettaIgnota()
{
    QWidget proprietario;
    TfrmCalendario d(&proprietario);
    d.lblMemory->setText(QStringLiteral("sconosciuta"));
    attiva(&d);
    QTest::mouseClick(d.findChild<QAbstractButton *>(QStringLiteral("btnImportaData")), Qt::LeftButton);
    QVERIFY(d.isVisible());
    QSignalSpy annulla(d.findChild<QAbstractButton *>(QStringLiteral("btnAnnulla")), &QAbstractButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(annulla.size(), 1);
    QVERIFY(!d.isVisible());
}

// The two password dialogs are fixed-size like every other dialog.
void TestDialoghi::passwordDimensioneFissa()
{
    for (QDialog *d : {static_cast<QDialog *>(Schermi::password()), static_cast<QDialog *>(Schermi::cambiaPassword())}) {
        attiva(d);
        QVERIFY2(d->minimumSize() == d->maximumSize(), qPrintable(d->objectName()));
        QVERIFY(d->size() == d->minimumSize());
        QVERIFY(!d->isSizeGripEnabled());
        d->hide();
    }
}

// The banners' texts are shrunk to fit: nothing white (the text) reaches
// the right end of the text area (8 pixels from the edge), where a text
// too long would be cut.
void TestDialoghi::bannerInteri()
{
    TfrmInfo info;
    TfrmCodFisc codFisc;
    TfrmPartitaIva partitaIva;
    for (QWidget *d : {static_cast<QWidget *>(&info), static_cast<QWidget *>(&codFisc),
                       static_cast<QWidget *>(&partitaIva)}) {
        auto *logo = d->findChild<QLabel *>(QStringLiteral("imgLogo"));
        QVERIFY(logo);
        const QImage img = logo->pixmap().toImage();
        QVERIFY(!img.isNull());
        int bianchi = 0;
        for (int x = img.width() - 12; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (qGray(img.pixel(x, y)) > 225)
                    ++bianchi;
        QVERIFY2(bianchi == 0, qPrintable(d->objectName()));
    }
}

// The file dialog shows sizes and dates in Italian whatever the system's
// locale (the suite runs under C), and its column headers whole.
void TestDialoghi::dialogoFileInItaliano()
{
    QVERIFY(QLocale::system().language() != QLocale::Italian); // the case that went wrong
    const QString cartella = m_cartella->percorso();
    Supporto::scriviFile(cartella + QStringLiteral("Esame.pdf"), QByteArray(8380, 'x'));
    const QDateTime quando(QDate(2026, 12, 13), QTime(9, 30));
    {
        QFile f(cartella + QStringLiteral("Esame.pdf"));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(quando, QFileDevice::FileModificationTime));
    }
    const QString prima = QDir::currentPath();
    QDir::setCurrent(cartella);
    bool visto = false;
    Modale::intercetta([&](QDialog *d) {
        auto *vista = d->findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(vista);
        QAbstractItemModel *m = vista->model();
        QModelIndex riga;
        QTRY_VERIFY((riga = [&] {
                         const QModelIndex radice = vista->rootIndex();
                         for (int r = 0; r < m->rowCount(radice); ++r)
                             if (m->index(r, 0, radice).data().toString() == QLatin1String("Esame.pdf"))
                                 return m->index(r, 0, radice);
                         return QModelIndex();
                     }()).isValid());
        QCOMPARE(m->index(riga.row(), 1, riga.parent()).data().toString(), QStringLiteral("8,18 KiB"));
        QCOMPARE(m->index(riga.row(), 3, riga.parent()).data().toString(),
                 QLocale(QLocale::Italian, QLocale::Italy).toString(quando, QLocale::ShortFormat));
        QVERIFY(m->index(riga.row(), 3, riga.parent()).data().toString().startsWith(QLatin1String("13/12/")));
        QHeaderView *h = vista->header();
        for (int i = 0; i < h->count(); ++i) {
            const QString t = m->headerData(i, Qt::Horizontal).toString();
            QVERIFY2(h->sectionSize(i) >= h->fontMetrics().horizontalAdvance(t) + 20, qPrintable(t));
        }
        visto = true;
        d->reject();
    });
    QWidget proprietario;
    QCOMPARE(DialogoFile::apri(&proprietario, QStringLiteral("Allega un file"), QStringLiteral("Tutti i file (*.*)")),
             QString());
    QDir::setCurrent(prima);
    QVERIFY(visto);
}

QTEST_MAIN(TestDialoghi)
#include "TestDialoghi.moc"
