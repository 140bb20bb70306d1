// Every control of every screen can be reached and spoken: inputs and
// buttons have an accessible name that holds what the eye reads on them,
// enabled buttons take the focus from Tab, one stop per control.
#include "analyses/AnalisiCliniche.h"
#include "analyses/TrovaAnalisi.h"
#include "app/Avvio.h"
#include "patients/Clienti.h"
#include "reports/Referti.h"
#include "patients/TrovaClienti.h"
#include "reports/TrovaReferti.h"
#include "printing/Report.h"
#include "printing/ServizioStampa.h"
#include "shell/Guida.h"
#include "shell/Modale.h"
#include "shell/Info.h"
#include "app/Instradamento.h"
#include "shell/Schermi.h"
#include "shell/Splash.h"
#include "sicurezza/Blocco.h"
#include "sicurezza/ConfermaPassword.h"
#include "sicurezza/Impostazioni.h"
#include "sicurezza/Ripristino.h"
#include "support/Dialoghi.h"
#include "support/Supporto.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QSet>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QHash>
#include <QImage>
#include <cmath>
#include <memory>
#include <QPlainTextEdit>
#include <utility>
#include <QTest>

class TestAccessibilita : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void schermi();
    void nomiDalleDidascalie();
    void contrastoDeiTesti();
    void posizioneLettaComeValore();
    void dialogoDiStampa();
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
        if (!controllo || !w->isVisibleTo(schermo))
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            r << schermo->objectName() + QLatin1Char('.') + w->objectName();
        auto *b = qobject_cast<QAbstractButton *>(w);
        // Qt's own helper buttons (a grid's corner, the calendar's arrows)
        // are reached by other keys.
        const bool diQt = w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"));
        if (b && !diQt && !(b->focusPolicy() & Qt::TabFocus))
            r << schermo->objectName() + QLatin1Char('.') + w->objectName() + QStringLiteral(" (no Tab)");
    }
    return r;
}

namespace {
// What the eye reads on a control: its caption without the mnemonic's
// ampersand, the trailing dots or colon.
QString didascalia(QString t)
{
    t.remove(QLatin1Char('&'));
    t = t.simplified();
    while (t.endsWith(QLatin1Char('.')) || t.endsWith(QChar(0x2026)) || t.endsWith(QLatin1Char(':')))
        t.chop(1);
    return t.trimmed();
}

bool azionabile(QAccessible::Role r)
{
    switch (r) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// Walks a screen's accessibility tree: an actionable node without a name,
// a button or label whose name does not hold what it shows, and two Tab
// stops that speak the same name.
void percorri(QAccessibleInterface *a, const QString &schermo, QStringList &errori, QHash<QString, QString> &fermate,
              QSet<QAccessible::Id> &visti)
{
    if (!a || !a->isValid() || visti.contains(QAccessible::uniqueId(a)))
        return;
    visti.insert(QAccessible::uniqueId(a));
    auto *w = qobject_cast<QWidget *>(a->object());
    if (w && w->isHidden() && !w->isWindow())
        return;
    // A combo box's drop-down list is spoken as the combo box itself.
    if (w && qobject_cast<QAbstractItemView *>(w))
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<QComboBox *>(p))
                return;
    const QString nome = a->text(QAccessible::Name);
    const QString chi = schermo + QLatin1Char('.')
                        + (w ? (w->objectName().isEmpty() && w->parentWidget()
                                    ? w->parentWidget()->objectName() + QLatin1Char('/')
                                          + QLatin1String(w->metaObject()->className())
                                    : w->objectName())
                             : QStringLiteral("?"))
                        + QStringLiteral(" (") + nome + QLatin1Char(')');
    if (w && azionabile(a->role()) && nome.trimmed().isEmpty())
        errori << chi + QStringLiteral(": senza nome");
    QString visibile;
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        visibile = didascalia(b->text());
    else if (auto *l = qobject_cast<QLabel *>(w); l && !a->state().invisible && l->textFormat() != Qt::RichText)
        visibile = didascalia(l->text());
    if (!visibile.isEmpty() && !nome.contains(visibile, Qt::CaseInsensitive))
        errori << chi + QStringLiteral(": non contiene \"") + visibile + QLatin1Char('"');
    // A Tab stop: not the edit inside a combo box, nor a control whose focus
    // goes to another (the main menu's tile pictures).
    if (w && azionabile(a->role()) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !nome.isEmpty()
        && !w->focusProxy() && !qobject_cast<QComboBox *>(w->parentWidget())
        && !qobject_cast<QAbstractItemView *>(w->parentWidget())) {
        const QString chiave =
            w->window()->objectName() + QLatin1Char('/') + QString::number(a->role()) + QLatin1Char('/') + nome;
        if (fermate.contains(chiave) && fermate[chiave] != w->objectName())
            errori << chi + QStringLiteral(": stesso nome di ") + fermate[chiave];
        fermate.insert(chiave, w->objectName());
    }
    for (int i = 0; i < a->childCount(); ++i)
        percorri(a->child(i), schermo, errori, fermate, visti);
}

QStringList percorriSchermo(QWidget *schermo)
{
    QStringList errori;
    QHash<QString, QString> fermate;
    QSet<QAccessible::Id> visti;
    percorri(QAccessible::queryAccessibleInterface(schermo), schermo->objectName(), errori, fermate, visti);
    return errori;
}
} // namespace

// The sweep over every screen and every dialog, through their
// accessibility trees.
void TestAccessibilita::nomiDalleDidascalie()
{
    Supporto::CartellaProva cartella;
    Supporto::SchermiProva schermi;
    QStringList errori;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QLatin1String("Tfrm")))
            errori << percorriSchermo(w);
    QWidget proprietario;
    for (const Supporto::Dialogo &d : Supporto::dialoghi()) {
        std::unique_ptr<QDialog> dialogo(d.crea(&proprietario));
        errori << percorriSchermo(dialogo.get());
    }
    TfrmBlocco blocco(10);
    errori << percorriSchermo(&blocco);
    QVERIFY2(errori.isEmpty(), qPrintable(errori.join(QLatin1Char('\n'))));

    // The sweep does see each fault.
    QWidget prova;
    prova.setObjectName(QStringLiteral("prova"));
    auto *senzaNome = new QLineEdit(&prova);
    senzaNome->setObjectName(QStringLiteral("txtSenzaNome"));
    auto *altroNome = new QPushButton(QStringLiteral("Stampa"), &prova);
    altroNome->setObjectName(QStringLiteral("cmdStampa"));
    altroNome->setAccessibleName(QStringLiteral("Esporta il referto"));
    auto *doppio = new QPushButton(QStringLiteral("Apri"), &prova);
    doppio->setObjectName(QStringLiteral("cmdApri"));
    auto *doppio2 = new QToolButton(&prova);
    doppio2->setObjectName(QStringLiteral("imgApri"));
    doppio2->setFocusPolicy(Qt::StrongFocus);
    doppio2->setAccessibleName(QStringLiteral("Apri"));
    const QStringList visti = percorriSchermo(&prova);
    QCOMPARE(visti.size(), 3);
    QVERIFY(visti[0].contains(QLatin1String("txtSenzaNome")));
    QVERIFY(visti[1].contains(QLatin1String("cmdStampa")));
    QVERIFY(visti[2].contains(QLatin1String("stesso nome")));
}

namespace {
double luminanza(QRgb c)
{
    auto canale = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canale(qRed(c)) + 0.7152 * canale(qGreen(c)) + 0.0722 * canale(qBlue(c));
}

double rapporto(QRgb a, QRgb b)
{
    const double la = luminanza(a), lb = luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text as drawn on screen: the window is rendered, the
// control's area (or `parte` of it) cropped; its commonest colour is the
// background, and the colour farthest from it the text's.
double contrasto(QWidget *w, QRect parte = {})
{
    if (parte.isNull())
        parte = w->rect();
    QWidget *f = w->window();
    const QImage img = f->grab(QRect(w->mapTo(f, parte.topLeft()), parte.size())).toImage();
    QHash<QRgb, int> conta;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ++conta[img.pixel(x, y)];
    QRgb fondo = 0;
    int massimo = -1;
    for (auto i = conta.cbegin(); i != conta.cend(); ++i)
        if (i.value() > massimo) {
            massimo = i.value();
            fondo = i.key();
        }
    double migliore = 1;
    for (auto i = conta.cbegin(); i != conta.cend(); ++i)
        migliore = std::max(migliore, rapporto(i.key(), fondo));
    return migliore;
}
} // namespace

// Texts read at least 4.5:1 against what lies beneath them: the main
// menu's site link and the red hints of the lists.
void TestAccessibilita::contrastoDeiTesti()
{
    Supporto::CartellaProva cartella;
    Supporto::SchermiProva schermi;
    QWidget *menu = Schermi::avvio();
    menu->resize(1366, 740);
    menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    auto *sito = menu->findChild<QToolButton *>(QStringLiteral("icoSito"));
    QVERIFY(sito);
    // The text only, right of the globe.
    const QRect testo(sito->iconSize().width() + 12, 0, sito->width() - sito->iconSize().width() - 20, sito->height());
    QVERIFY2(contrasto(sito, testo) >= 4.5, qPrintable(QString::number(contrasto(sito, testo))));
    menu->hide();

    QWidget proprietario;
    QStringList deboli;
    int visti = 0;
    for (const Supporto::Dialogo &d : Supporto::dialoghi()) {
        std::unique_ptr<QDialog> dialogo(d.crea(&proprietario));
        dialogo->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialogo.get()));
        for (QLabel *l : dialogo->findChildren<QLabel *>()) {
            const QString n = l->objectName();
            if (!l->isVisible() || l->text().isEmpty()
                || (n != QLatin1String("lblSuggerimento") && n != QLatin1String("lblRigo03") && n != QLatin1String("lblNota")))
                continue;
            ++visti;
            const double c = contrasto(l);
            if (c < 4.5)
                deboli << d.classe + QLatin1Char('.') + n + QStringLiteral(" %1:1").arg(c, 0, 'f', 2);
        }
    }
    QVERIFY2(deboli.isEmpty(), qPrintable(deboli.join(QLatin1Char('\n'))));
    QVERIFY(visti >= 6);

    // The measure does see a pale text.
    QWidget prova;
    auto *pallido = new QLabel(QStringLiteral("Testo chiaro di prova"), &prova);
    pallido->setStyleSheet(QStringLiteral("color: #dc143c; background: #efefef; font-weight: bold;"));
    pallido->adjustSize();
    prova.show();
    QVERIFY(QTest::qWaitForWindowExposed(&prova));
    QVERIFY(contrasto(pallido) < 4.5);
}

// The position label of the three cards is read as the position it shows,
// and follows it.
void TestAccessibilita::posizioneLettaComeValore()
{
    Supporto::CartellaProva cartella;
    Supporto::SchermiProva schermi;
    const QList<std::pair<QWidget *, QString>> schede = {{Schermi::clienti(), QStringLiteral("Scheda")},
                                                          {Schermi::analisiCliniche(), QStringLiteral("Scheda")},
                                                          {Schermi::referti(), QStringLiteral("Referto")}};
    for (const auto &[scheda, cosa] : schede) {
        auto *l = scheda->findChild<QLabel *>(QStringLiteral("lblPosizione"));
        QVERIFY(l);
        l->setText(QStringLiteral("8"));
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(l);
        QCOMPARE(a->text(QAccessible::Name), cosa + QStringLiteral(" 8"));
        l->setText(QStringLiteral("12"));
        QCOMPARE(a->text(QAccessible::Name), cosa + QStringLiteral(" 12"));
        l->clear();
        QCOMPARE(a->text(QAccessible::Name), cosa + QStringLiteral(" nuova, non ancora in archivio"));
    }
}

// Qt's print dialog: its "..." button, which picks the file to print
// into, has a name.
void TestAccessibilita::dialogoDiStampa()
{
    Supporto::CartellaProva cartella;
    Disegno d;
    d.nome = QStringLiteral("Prova");
    Report report(d);
    report.prepara();
    QString nome = QStringLiteral("non aperto");
    Modale::intercetta([&](QDialog *dialogo) {
        auto *sfoglia = dialogo->findChild<QAbstractButton *>(QStringLiteral("fileBrowser"));
        QVERIFY(sfoglia);
        QCOMPARE(sfoglia->text(), QStringLiteral("..."));
        nome = QAccessible::queryAccessibleInterface(sfoglia)->text(QAccessible::Name);
        dialogo->reject();
    });
    QWidget proprietario;
    ServizioStampa::stampa(&proprietario, report);
    QCOMPARE(nome, QStringLiteral("Scegli il file in cui stampare"));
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
    TfrmBlocco blocco(10);
    mancanti << muti(&blocco);
    // Every dialog, the Qt parts inside them included (the export grids'
    // corner button).
    QWidget proprietario;
    for (const Supporto::Dialogo &d : Supporto::dialoghi()) {
        std::unique_ptr<QDialog> dialogo(d.crea(&proprietario));
        mancanti << muti(dialogo.get());
    }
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
