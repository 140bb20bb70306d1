// The clinical history screen driven as a user drives it: opened from the
// patient card by its button and its shortcut, the two lists, a report
// handed to the report card (right year, right record) and back, an exam
// handed to its trend and back, print, the accessible names, the width
// of the lines at 1366x768, and closing while the archives are read.
#include "analyses/Andamento.h"
#include "app/Avvio.h"
#include "patients/Clienti.h"
#include "patients/FixtureStoria.h"
#include "patients/Storia.h"
#include "printing/ServizioStampa.h"
#include "reports/NumerazioneReferti.h"
#include "reports/Referti.h"
#include "reports/SupportoListe.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "shell/Schermi.h"
#include "storage/Orologio.h"
#include "support/Supporto.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

class TestStoria : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init();
    void cleanup();
    void dallaSchedaAlReferto();
    void esameAllAndamento();
    void stampaConIntestazione();
    void nomiAccessibiliELarghezza();
    void chiusaDuranteLaLettura();
    void schedaVuotaAvvisa();
    void refertoNonPiuLeggibile();

private:
    // Opens the history from the card with a click on its button and waits
    // for the lists.
    TfrmStoria *apriConClic();
    static TfrmStoria *storiaAperta();
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
    TfrmClienti *c = nullptr;
};

void TestStoria::init()
{
    m_cartella = new Supporto::CartellaProva;
    FixtureStoria::scrivi(m_cartella->percorso());
    Orologio::fissa(QDateTime(QDate(2025, 6, 10), QTime(10, 0)));
    m_schermi = new Supporto::SchermiProva;
    c = Schermi::clienti();
    Schermi::passa(c, nullptr);
    QApplication::setActiveWindow(c);
    QVERIFY(QTest::qWaitForWindowActive(c));
    QTest::keyClicks(c->txtPaziente, QStringLiteral("Rossi Mario"));
    QTest::keyClicks(c->txtCodFisc, QStringLiteral("rssmra80a01h501u"));
    Messaggi::registro().clear();
}

void TestStoria::cleanup()
{
    ServizioStampa::destinazionePdf(QString());
    delete storiaAperta();
    delete m_schermi;
    delete m_cartella;
}

TfrmStoria *TestStoria::storiaAperta()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *s = qobject_cast<TfrmStoria *>(w))
            return s;
    return nullptr;
}

TfrmStoria *TestStoria::apriConClic()
{
    QPushButton *b = c->cmdStoria;
    QTest::mouseMove(b, b->rect().center());
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    TfrmStoria *s = storiaAperta();
    if (s)
        (void)QTest::qWaitFor([s] { return !s->inLettura(); }, 10000);
    return s;
}

void TestStoria::dallaSchedaAlReferto()
{
    // The button's hint names the shortcut.
    QTest::mouseMove(c->cmdStoria, c->cmdStoria->rect().center());
    QTRY_COMPARE(c->panInfo->text(), QStringLiteral("Visualizza la storia clinica del paziente: i referti di ogni "
                                                     "anno e le analisi (Ctrl+H)."));
    TfrmStoria *s = apriConClic();
    QVERIFY(s);
    QVERIFY(s->isVisible());
    QVERIFY(!c->isVisible());
    QCOMPARE(s->objectName(), QStringLiteral("TfrmStoria"));
    QCOMPARE(s->lblPaziente->text(), QStringLiteral("Rossi Mario  -  Codice fiscale: RSSMRA80A01H501U"));
    QCOMPARE(s->lblConta->text(), QStringLiteral("5 referti in 3 anni, 6 analisi di 3 esami"));
    QVERIFY(s->lblAvanzamento->isHidden());
    QVERIFY(s->lblNonLeggibili->isVisible());
    QVERIFY(s->lblNonLeggibili->text().contains(QLatin1String("2024.ref")));
    const QStringList righe = s->lstReferti->righe();
    QCOMPARE(righe.size(), 5);
    QVERIFY(righe[0].startsWith(QLatin1String("03/01/2025  2025  1/2025 ")));
    QVERIFY(righe[3].startsWith(QLatin1String("01/12/2022  2022  9/2022 ")));
    QCOMPARE(s->lstAnalisi->conta(), 3);

    // Double click on the report without a codice fiscale: the report card
    // opens on the 2022 archive, third record.
    SupportoListe::doppioClic(s->lstReferti, 3);
    TfrmReferti *r = Schermi::referti();
    QVERIFY(r->isVisible());
    QVERIFY(!s->isVisible());
    QCOMPARE(r->lblFile->text(), m_cartella->file(QStringLiteral("2022.ref")));
    QCOMPARE(r->windowTitle(), QStringLiteral(" Morvanti 3.0 - Emissione referti anno 2022"));
    QCOMPARE(r->lblPosizione->text(), QStringLiteral("3"));
    QCOMPARE(r->txtNumFatt->text(), QStringLiteral("9/2022"));
    QCOMPARE(r->txtPaziente->text(), QStringLiteral(" ROSSI MARIO "));
    QVERIFY(r->chkEmergenza->isChecked());

    // Closing the report card comes back to the history, not to the menu;
    // the history is read again and stays on the same line.
    QTest::mouseClick(r->cmdEsci, Qt::LeftButton);
    QVERIFY(!r->isVisible());
    QVERIFY(s->isVisible());
    QVERIFY(!Schermi::avvio()->isVisible());
    QTRY_VERIFY(!s->inLettura());
    QCOMPARE(s->lstReferti->conta(), 5);
    QCOMPARE(s->lstReferti->corrente(), 3);

    // Enter on another report: the 2023 archive, second record (the code
    // written in lower case).
    QApplication::setActiveWindow(s);
    s->lstReferti->setFocus();
    s->lstReferti->seleziona(1);
    QTest::keyClick(s->lstReferti, Qt::Key_Down);
    QTest::keyClick(s->lstReferti, Qt::Key_Return);
    QVERIFY(r->isVisible());
    QCOMPARE(r->lblFile->text(), m_cartella->file(QStringLiteral("2023.ref")));
    QCOMPARE(r->lblPosizione->text(), QStringLiteral("2"));
    QCOMPARE(r->txtNumFatt->text(), QStringLiteral("1/2023"));

    // A change saved there is in the history once back.
    r->txtTipologia->setText(QStringLiteral("ECG da sforzo"));
    Messaggi::registro().clear();
    QTest::mouseClick(r->cmdSalva, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro().first().tipo, Messaggi::Tipo::Informazione);
    r->close();
    QVERIFY(s->isVisible());
    QTRY_VERIFY(!s->inLettura());
    QCOMPARE(s->lstReferti->corrente(), 2);
    QVERIFY(s->lstReferti->riga(2).contains(QLatin1String("  1/2023           ECG da sforzo  ")));

    // Esc leaves the history: the card comes back as it was left, and the
    // history is gone.
    QPointer<TfrmStoria> vecchia(s);
    QApplication::setActiveWindow(s);
    QTest::keyClick(s->lstReferti, Qt::Key_Escape);
    QVERIFY(c->isVisible());
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Rossi Mario"));
    QCOMPARE(c->txtCodFisc->text(), QStringLiteral("RSSMRA80A01H501U"));
    QTRY_VERIFY(vecchia.isNull());

    // The report card opened afterwards from the main menu closes to the
    // main menu again.
    Schermi::passa(r, c);
    r->close();
    QVERIFY(Schermi::avvio()->isVisible());
}

void TestStoria::esameAllAndamento()
{
    // Ctrl+H from a field of the card opens the history.
    c->txtNote->setFocus();
    QTest::keyClick(c->txtNote, Qt::Key_H, Qt::ControlModifier);
    TfrmStoria *s = storiaAperta();
    QVERIFY(s);
    QTRY_VERIFY_WITH_TIMEOUT(!s->inLettura(), 10000);
    QApplication::setActiveWindow(s);

    QString esame, titolo;
    int punti = -1;
    auto guarda = [&](QDialog *d) {
        auto *t = qobject_cast<TfrmAndamento *>(d);
        QVERIFY(t);
        esame = t->lstEsami->currentText();
        punti = int(t->andamento().punti.size());
        titolo = t->titoloStampa();
        QTest::mouseClick(t->btnChiudi, Qt::LeftButton);
    };
    // Enter on the second exam, reached with the keys.
    Modale::intercetta(guarda);
    s->lstAnalisi->setFocus();
    QTest::keyClick(s->lstAnalisi, Qt::Key_Down);
    QTest::keyClick(s->lstAnalisi, Qt::Key_Return);
    QCOMPARE(esame, QStringLiteral("glicemia"));
    QCOMPARE(punti, 3);
    QCOMPARE(titolo, QStringLiteral("Andamento di glicemia - Rossi Mario"));
    QVERIFY(s->isVisible());
    // A double click on the first.
    Modale::intercetta(guarda);
    SupportoListe::doppioClic(s->lstAnalisi, 0);
    QCOMPARE(esame, QStringLiteral("Colesterolo totale"));
    QCOMPARE(punti, 2);
    QVERIFY(s->isVisible());
    // A double click below the lines chooses nothing.
    Modale::annullaIntercettazioni();
    QTest::mouseDClick(s->lstAnalisi->viewport(), Qt::LeftButton, {},
                       QPoint(20, s->lstAnalisi->viewport()->height() - 5));
    QVERIFY(s->isVisible());
}

void TestStoria::stampaConIntestazione()
{
    NumerazioneReferti::scriviIntestazione({QStringLiteral("Studio Medico Associato"),
                                            QStringLiteral("Via Roma 1 - Roma"), QString(), QString(),
                                            QStringLiteral("Roma")});
    TfrmStoria *s = apriConClic();
    QVERIFY(s);
    ServizioStampa::destinazionePdf(m_cartella->file(QStringLiteral("stampa.pdf")));
    QApplication::setActiveWindow(s);
    QTest::keyClick(s->lstReferti, Qt::Key_P, Qt::ControlModifier);
    QString titolo;
    const QStringList righe = SupportoListe::stampato(titolo);
    QCOMPARE(titolo, QStringLiteral("Storia clinica di Rossi Mario"));
    QCOMPARE(righe.mid(0, 6),
             (QStringList{"Studio Medico Associato", "Via Roma 1 - Roma", "",
                          "Paziente: Rossi Mario   Codice fiscale: RSSMRA80A01H501U",
                          "Storia clinica al 10/06/2025: 5 referti in 3 anni, 6 analisi di 3 esami",
                          "Attenzione: l'archivio 2024.ref non risulta leggibile per intero; la storia mostra quanto "
                          "\u00E8 stato possibile leggere."}));
    const qsizetype referti = righe.indexOf(QStringLiteral("REFERTI"));
    const qsizetype analisi = righe.indexOf(QStringLiteral("ANALISI CLINICHE"));
    QVERIFY(referti > 0 && analisi > referti);
    QCOMPARE(righe.mid(referti + 2, 5), s->lstReferti->righe());
    QCOMPARE(righe.mid(analisi + 2), s->lstAnalisi->righe());

    // The PDF: written in the program folder, then offered to be opened.
    Messaggi::prossimaRisposta(false);
    QTest::mouseClick(s->cmdPDF, Qt::LeftButton);
    QVERIFY(QFileInfo(m_cartella->file(QStringLiteral("Storia_clinica.pdf"))).size() > 0);
    QCOMPARE(Messaggi::registro().last().tipo, Messaggi::Tipo::Domanda);
}

void TestStoria::nomiAccessibiliELarghezza()
{
    TfrmStoria *s = apriConClic();
    QVERIFY(s);
    // Every button and list is spoken by what the eye reads on it (a list
    // by its caption).
    for (QWidget *w : s->findChildren<QWidget *>()) {
        QString visto;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            visto = b->text();
        else if (qobject_cast<ListaFissa *>(w))
            for (QLabel *l : s->findChildren<QLabel *>())
                if (l->buddy() == w)
                    visto = l->text();
        if (visto.isEmpty())
            continue;
        visto.remove(QLatin1Char('&'));
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(a && a->text(QAccessible::Name).contains(visto), qPrintable(w->objectName()));
    }
    // Alt+A reaches the exams.
    QApplication::setActiveWindow(s);
    s->lstReferti->setFocus();
    QTest::keyClick(s, Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(s->lstAnalisi));

    // At 1366x768 every column, the marks included, is on view.
    s->setGeometry(0, 0, 1366, 738);
    QTest::qWait(50);
    for (ListaFissa *l : {s->lstReferti, s->lstAnalisi}) {
        const QFontMetrics fm(l->font());
        for (const QString &riga : l->righe())
            QVERIFY2(fm.horizontalAdvance(riga) <= l->viewport()->width(), qPrintable(riga));
    }
}

void TestStoria::chiusaDuranteLaLettura()
{
    // Closing at once, while the archives may still be read: the card
    // comes back and nothing of the reading arrives afterwards.
    QTest::mouseClick(c->cmdStoria, Qt::LeftButton);
    QPointer<TfrmStoria> s = storiaAperta();
    QVERIFY(s);
    QVERIFY(!s->lblAvanzamento->text().isEmpty());
    QTest::mouseClick(s->cmdEsci, Qt::LeftButton);
    QVERIFY(c->isVisible());
    QTRY_VERIFY(s.isNull());
    QTest::qWait(50);
    QVERIFY(c->isVisible());
}

void TestStoria::schedaVuotaAvvisa()
{
    c->txtPaziente->clear();
    c->txtCodFisc->clear();
    QTest::mouseClick(c->cmdStoria, Qt::LeftButton);
    QVERIFY(!storiaAperta());
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro().first().tipo, Messaggi::Tipo::Avviso);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(c->txtPaziente));
}

void TestStoria::refertoNonPiuLeggibile()
{
    TfrmStoria *s = apriConClic();
    QVERIFY(s);
    // The 2025 archive goes away after the history was read.
    QVERIFY(QFile::remove(m_cartella->file(QStringLiteral("2025.ref"))));
    Messaggi::registro().clear();
    SupportoListe::doppioClic(s->lstReferti, 0);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro().first().tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro().first().testo, QStringLiteral("Attenzione: il file di archivio non risulta accessibile."));
    QVERIFY(s->isVisible());
    QVERIFY(!Schermi::referti()->isVisible());
    QVERIFY(!QFile::exists(m_cartella->file(QStringLiteral("2025.ref"))));
}

QTEST_MAIN(TestStoria)
#include "TestStoria.moc"
