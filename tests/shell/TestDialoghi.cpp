// Dialogs are left only through their own buttons: Esc from the focused
// control, and a close asked by the window manager, press the dialog's own
// cancel or close button; a dialog without one stays open. Every dialog is
// a fixed-size window.
#include "analyses/Allarmanti.h"
#include "analyses/Andamento.h"
#include "analyses/Calendario.h"
#include "analyses/ExpAnalisi.h"
#include "analyses/ImportaPresc.h"
#include "analyses/ListaPresc.h"
#include "analyses/StampaAnalisi.h"
#include "analyses/TrovaAnalisi.h"
#include "checks/CodFisc.h"
#include "checks/PartitaIVA.h"
#include "patients/AllegaCartella.h"
#include "patients/Cartella.h"
#include "patients/ExpClienti.h"
#include "patients/Ricontatta.h"
#include "patients/TrovaClienti.h"
#include "reports/ExpReferti.h"
#include "reports/Numerazione.h"
#include "reports/RefertiEmergenze.h"
#include "reports/TrovaReferti.h"
#include "shell/CambiaPassword.h"
#include "shell/DialogoBase.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/Messaggi.h"
#include "shell/Password.h"
#include "shell/Schermi.h"
#include "shell/Splash.h"
#include "support/Supporto.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QApplication>
#include <QCloseEvent>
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

template <typename T>
Fabbrica fabbrica()
{
    return [](QWidget *p) -> QDialog * { return new T(p); };
}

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
    void calendarioConEtichettaIgnota();
    void passwordDimensioneFissa();
    void bannerInteri();

private:
    std::unique_ptr<Supporto::CartellaProva> m_cartella;
    std::unique_ptr<Supporto::SchermiProva> m_schermi;
};

void TestDialoghi::escPremeIlPulsanteDiUscita_data()
{
    QTest::addColumn<Fabbrica>("crea");
    QTest::addColumn<QString>("pulsante");
    QTest::newRow("TfrmGuida") << fabbrica<TfrmGuida>() << "btnChiudi";
    QTest::newRow("TfrmInfo") << fabbrica<TfrmInfo>() << "btnChiudi";
    QTest::newRow("TfrmSplash") << fabbrica<TfrmSplash>() << "btnChiudi";
    QTest::newRow("TfrmCodFisc") << fabbrica<TfrmCodFisc>() << "btnChiudi";
    QTest::newRow("TfrmPartitaIva") << fabbrica<TfrmPartitaIva>() << "btnChiudi";
    QTest::newRow("TfrmAllegaCartella") << fabbrica<TfrmAllegaCartella>() << "btnAnnulla";
    QTest::newRow("TfrmCartella") << fabbrica<TfrmCartella>() << "btnChiudi";
    QTest::newRow("TfrmRicontatta") << fabbrica<TfrmRicontatta>() << "btnChiudi";
    QTest::newRow("TfrmExpClienti") << fabbrica<TfrmExpClienti>() << "cmdEsci";
    QTest::newRow("TfrmTrovaClienti") << fabbrica<TfrmTrovaClienti>() << "btnAnnulla";
    QTest::newRow("TfrmAllarmanti") << fabbrica<TfrmAllarmanti>() << "btnChiudi";
    QTest::newRow("TfrmImportaPresc") << fabbrica<TfrmImportaPresc>() << "btnChiudi";
    QTest::newRow("TfrmStampaAnalisi") << fabbrica<TfrmStampaAnalisi>() << "btnAnnulla";
    QTest::newRow("TfrmListaPresc") << fabbrica<TfrmListaPresc>() << "btnAnnulla";
    QTest::newRow("TfrmAndamento") << fabbrica<TfrmAndamento>() << "btnChiudi";
    QTest::newRow("TfrmExpAnalisi") << fabbrica<TfrmExpAnalisi>() << "cmdEsci";
    QTest::newRow("TfrmCalendario") << fabbrica<TfrmCalendario>() << "btnAnnulla";
    QTest::newRow("TfrmTrovaAnalisi") << fabbrica<TfrmTrovaAnalisi>() << "btnAnnulla";
    QTest::newRow("TfrmTrovaReferti") << fabbrica<TfrmTrovaReferti>() << "btnAnnulla";
    QTest::newRow("TfrmExpReferti") << fabbrica<TfrmExpReferti>() << "cmdEsci";
    QTest::newRow("TfrmNumerazione") << fabbrica<TfrmNumerazione>() << "btnAnnulla";
    QTest::newRow("TfrmRefertiEmergenze") << fabbrica<TfrmRefertiEmergenze>() << "btnChiudi";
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

// A dialog that names no closing button is not left by Esc nor by the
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
    // A disabled button is not pressed either.
    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"), &d);
    chiudi->setObjectName(QStringLiteral("btnChiudi"));
    chiudi->setEnabled(false);
    d.findChild<QLayout *>()->addWidget(chiudi);
    QTest::keyClick(campo, Qt::Key_Escape);
    QVERIFY(d.isVisible());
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

QTEST_MAIN(TestDialoghi)
#include "TestDialoghi.moc"
