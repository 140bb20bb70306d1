// Every control of every screen can be reached and spoken: inputs and
// buttons have an accessible name, enabled buttons take the focus from Tab.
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
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

class TestAccessibilita : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void schermi();
};

static QStringList muti(QWidget *schermo)
{
    QStringList r;
    const auto figli = schermo->findChildren<QWidget *>();
    for (QWidget *w : figli) {
        const bool controllo = qobject_cast<QAbstractButton *>(w) || qobject_cast<QPlainTextEdit *>(w)
                               || qobject_cast<QComboBox *>(w)
                               || (qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget()));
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

QTEST_MAIN(TestAccessibilita)
#include "TestAccessibilita.moc"
