// Every control of every screen can be reached and spoken: inputs and
// buttons have an accessible name, enabled buttons take the focus from Tab.
#include "analyses/TrovaAnalisi.h"
#include "patients/TrovaClienti.h"
#include "reports/TrovaReferti.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "app/Instradamento.h"
#include "shell/Schermi.h"
#include "shell/Splash.h"
#include "sicurezza/Blocco.h"
#include "sicurezza/ConfermaPassword.h"
#include "sicurezza/Impostazioni.h"
#include "sicurezza/Ripristino.h"
#include "support/Supporto.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <utility>
#include <QTest>

class TestAccessibilita : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void schermi();
    void etichetteDiStatoMute();
    void nessunaTrappolaDiTastiera();
};

static QStringList muti(QWidget *schermo)
{
    QStringList r;
    const auto figli = schermo->findChildren<QWidget *>();
    for (QWidget *w : figli) {
        const bool controllo = qobject_cast<QAbstractButton *>(w) || qobject_cast<QPlainTextEdit *>(w)
                               || qobject_cast<QComboBox *>(w)
                               || qobject_cast<QLineEdit *>(w); // the edit inside a list included
        if (!controllo || w->isHidden())
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            r << schermo->objectName() + QLatin1Char('.') + w->objectName();
        auto *b = qobject_cast<QAbstractButton *>(w);
        if (b && !(b->focusPolicy() & Qt::TabFocus))
            r << schermo->objectName() + QLatin1Char('.') + w->objectName() + QStringLiteral(" (no Tab)");
    }
    return r;
}

void TestAccessibilita::schermi()
{
    Supporto::CartellaProva cartella;
    Supporto::SchermiProva schermi;
    QStringList mancanti;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QLatin1String("Tfrm")))
            mancanti << muti(w);
    TfrmGuida guida;
    TfrmInfo info;
    TfrmSplash splash;
    mancanti << muti(&guida) << muti(&info) << muti(&splash);
    TfrmImpostazioni impostazioni;
    TfrmRipristino ripristino;
    TfrmConfermaPassword conferma;
    TfrmBlocco blocco(10);
    mancanti << muti(&impostazioni) << muti(&ripristino) << muti(&conferma) << muti(&blocco);
    QVERIFY2(mancanti.isEmpty(), qPrintable(mancanti.join(QLatin1Char('\n'))));

    // The sweep does see a field nobody names.
    QWidget prova;
    prova.setObjectName(QStringLiteral("prova"));
    (new QLineEdit(&prova))->setObjectName(QStringLiteral("txtSenzaNome"));
    QCOMPARE(muti(&prova), QStringList{QStringLiteral("prova.txtSenzaNome")});
}

// Hidden labels that carry program state (caller tags, counts, attachment
// names) show accessibility clients an invisible node without text.
void TestAccessibilita::etichetteDiStatoMute()
{
    Supporto::CartellaProva cartella;
    Supporto::SchermiProva schermi;
    QList<QWidget *> finestre = QApplication::topLevelWidgets();
    TfrmTrovaClienti trovaClienti;
    TfrmTrovaAnalisi trovaAnalisi;
    TfrmTrovaReferti trovaReferti;
    finestre << &trovaClienti << &trovaAnalisi << &trovaReferti;
    int viste = 0;
    for (QWidget *f : finestre) {
        for (QLabel *l : f->findChildren<QLabel *>()) {
            const QString n = l->objectName();
            if (n != QLatin1String("lblMemory") && n != QLatin1String("lblConta") && !n.startsWith(QLatin1String("lblFile"))
                && !n.startsWith(QLatin1String("lblDesc")))
                continue;
            l->setText(QStringLiteral("segreto"));
            ++viste;
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(l);
            QVERIFY(a);
            const QString chi = f->objectName() + QLatin1Char('.') + n;
            QVERIFY2(a->text(QAccessible::Name).isEmpty() && a->text(QAccessible::Value).isEmpty(), qPrintable(chi));
            QVERIFY2(a->state().invisible, qPrintable(chi));
        }
    }
    QVERIFY(viste >= 3);
    QVERIFY(trovaClienti.findChild<QLabel *>(QStringLiteral("lblConta")));
}

// No field keeps the keyboard: on every screen, Tab and Shift+Tab sent to
// the focused input move the focus away from it.
void TestAccessibilita::nessunaTrappolaDiTastiera()
{
    Supporto::CartellaProva cartella;
    Supporto::SchermiProva schermi;
    QList<QWidget *> finestre;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QLatin1String("Tfrm")))
            finestre << w;
    TfrmTrovaClienti trovaClienti;
    TfrmTrovaAnalisi trovaAnalisi;
    TfrmTrovaReferti trovaReferti;
    TfrmGuida guida;
    finestre << &trovaClienti << &trovaAnalisi << &trovaReferti << &guida;
    QStringList trappole;
    int provati = 0;
    for (QWidget *f : finestre) {
        f->show();
        QApplication::setActiveWindow(f);
        QVERIFY2(QTest::qWaitForWindowActive(f), qPrintable(f->objectName()));
        for (QWidget *w : f->findChildren<QWidget *>()) {
            const bool campo = (qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget()))
                               || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QComboBox *>(w);
            if (!campo || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
                continue;
            for (auto [tasto, mod] : {std::pair{Qt::Key_Tab, Qt::NoModifier}, std::pair{Qt::Key_Backtab, Qt::ShiftModifier}}) {
                w->setFocus(Qt::OtherFocusReason);
                QWidget *dentro = QApplication::focusWidget();
                if (!dentro)
                    continue;
                ++provati;
                QTest::keyClick(dentro, tasto, mod);
                if (QApplication::focusWidget() == dentro)
                    trappole << f->objectName() + QLatin1Char('.') + w->objectName()
                                    + (tasto == Qt::Key_Tab ? QStringLiteral(" Tab") : QStringLiteral(" Shift+Tab"));
            }
        }
        f->hide();
    }
    QVERIFY2(trappole.isEmpty(), qPrintable(trappole.join(QLatin1Char('\n'))));
    QVERIFY(provati > 100); // every screen's fields were tried
}

QTEST_MAIN(TestAccessibilita)
#include "TestAccessibilita.moc"
