// The summary request and the summary list on the real windows: keys and
// labels, the checks through the button, the list with its total, the
// damaged date warning, find, and the print on the page model.
#include "../analyses/ArchivioAnalisiProva.h"
#include "app/Instradamento.h"
#include "printing/ServizioStampa.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "shell/Schermi.h"
#include "storage/Orologio.h"
#include "summary/MenuRiepLavoro.h"
#include "summary/RiepLavoro.h"
#include "support/ListeIntere.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace ArchivioAnalisiProva;

class TestRiepilogo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init();
    void cleanup();
    void campiEChiavi();
    void controlloPrimaDiAprire();
    void riepilogo();
    void esitoVisibileSulloSchermo();
    void esameDiSoliSpazi();
    void stampa();
    void archivioIllegibile();
    void cartellaNonCreata();

private:
    void richiesta(const QString &cf, const QString &esame, int gi, int mi, int gf, int mf);
    // The archive path of the one patient code every test uses, inside the test folder.
    QString archivio() const
    {
        return m_cartella->file(QStringLiteral("Analisi_Cliniche/Paziente_CF_RSSMRA80A01H501U.asl"));
    }
    // The three fields are rebuilt by init for each test.
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
    TfrmMenuRiepLavoro *m = nullptr;
};

// The clock is fixed to 1 June 2024 before the menu is made; campiEChiavi expects the year field
// and its labels to read 2024.
void TestRiepilogo::init()
{
    m_cartella = new Supporto::CartellaProva;
    Orologio::fissa(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    m_schermi = new Supporto::SchermiProva;
    m = Schermi::menuRiepLavoro();
    Schermi::passa(m, nullptr);
    QApplication::setActiveWindow(m);
    QVERIFY(QTest::qWaitForWindowActive(m));
}

// Clears the PDF target so that a later test does not print into a folder already deleted; the
// screens go before the folder they use.
void TestRiepilogo::cleanup()
{
    ServizioStampa::destinazionePdf(QString());
    delete m_schermi;
    delete m_cartella;
}

// Lists are picked by index (0-based): the item picked in the open list.
void TestRiepilogo::richiesta(const QString &cf, const QString &esame, int gi, int mi, int gf, int mf)
{
    m->txtCodFisc->setFocus();
    QTest::keyClicks(m->txtCodFisc, cf);
    m->txtEsame->setFocus();
    QTest::keyClicks(m->txtEsame, esame);
    m->txtGiornoInizio->setCurrentIndex(gi);
    m->txtMeseInizio->setCurrentIndex(mi);
    m->txtGiornoFine->setCurrentIndex(gf);
    m->txtMeseFine->setCurrentIndex(mf);
}

void TestRiepilogo::campiEChiavi()
{
    QCOMPARE(m->txtAnno->text(), QStringLiteral("2024"));
    QCOMPARE(m->lblAnnoInizio->text(), QStringLiteral("2024"));
    // The code field holds the focus as soon as the window opens.
    QCOMPARE(QApplication::focusWidget(), m->txtCodFisc);
    // Letters and digits only, upper case at once.
    QTest::keyClicks(m->txtCodFisc, QStringLiteral("rss mra-80"));
    QCOMPARE(m->txtCodFisc->text(), QStringLiteral("RSSMRA80"));
    // Pasted text follows the same rule: what breaks it is dropped, the
    // limit counts what is left.
    QGuiApplication::clipboard()->setText(QStringLiteral("a01-h501 u"));
    QTest::keyClick(m->txtCodFisc, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m->txtCodFisc->text(), QStringLiteral("RSSMRA80A01H501U"));
    // Put back to 8 characters so that the button press at the end is refused.
    m->txtCodFisc->setText(QStringLiteral("RSSMRA80"));
    // The year: digits only, the two labels follow every key.
    m->txtAnno->setFocus();
    // 2024 loses its last digit, and the end label already shows 202.
    QTest::keyClick(m->txtAnno, Qt::Key_Backspace);
    QCOMPARE(m->lblAnnoFine->text(), QStringLiteral("202"));
    // The x is dropped and the 3 is kept, giving 2023 in the field and in both labels.
    QTest::keyClicks(m->txtAnno, QStringLiteral("x3"));
    QCOMPARE(m->txtAnno->text(), QStringLiteral("2023"));
    QCOMPARE(m->lblAnnoInizio->text(), QStringLiteral("2023"));
    // Enter moves on through the fields and the lists.
    const char *ordine[] = {"txtCodFisc", "txtEsame", "txtGiornoInizio", "txtMeseInizio", "txtGiornoFine",
                            "txtMeseFine", "btnVisualizza"};
    for (const char *n : ordine) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(n));
    }
    // Lists cannot be typed in; Backspace empties them.
    m->txtMeseInizio->setCurrentIndex(3);
    m->txtMeseInizio->setFocus();
    QTest::keyClicks(m->txtMeseInizio, QStringLiteral("g"));
    QTest::keyClick(m->txtMeseInizio, Qt::Key_Down);
    // Index 3 still shows Aprile after "g" and Down, so neither key moved the list.
    QCOMPARE(m->txtMeseInizio->currentText(), QStringLiteral("Aprile"));
    QTest::keyClick(m->txtMeseInizio, Qt::Key_Backspace);
    QCOMPARE(m->txtMeseInizio->currentText(), QString());
    // The wait label: on mouse press only.
    QTest::keyClick(m->btnVisualizza, Qt::Key_Space);
    QVERIFY(!m->lblAttendere->isVisible());
    // Cleared so that the first entry is the refusal of this click.
    Messaggi::registro().clear();
    QTest::mousePress(m->btnVisualizza, Qt::LeftButton);
    QVERIFY(m->lblAttendere->isVisible());
    QTest::mouseRelease(m->btnVisualizza, Qt::LeftButton);
    QVERIFY(!m->lblAttendere->isVisible()); // refused: the code is 8 characters
    QCOMPARE(Messaggi::registro().value(0).tipo, Messaggi::Tipo::Avviso);
    QCOMPARE(QApplication::focusWidget(), m->txtCodFisc);
}

// A nonexistent date is refused before any dialog opens and before the Analisi_Cliniche folder is
// made.
void TestRiepilogo::controlloPrimaDiAprire()
{
    bool aperto = false;
    // Any dialog the button opens sets the flag instead of running.
    Modale::intercetta([&](QDialog *) { aperto = true; });
    richiesta(QStringLiteral("RSSMRA80A01H501U"), QString(), 30, 3, 0, 4); // 31 April
    QTest::mouseClick(m->btnVisualizza, Qt::LeftButton);
    QVERIFY(!aperto);
    QCOMPARE(Messaggi::registro().value(0).tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro().value(0).testo,
             QStringLiteral("Attenzione: la data 31/04/2024 di inizio intervallo non esiste.\n\r\n\rPer poter "
                            "visualizzare il riepilogo \u00E8 necessario indicare una data valida."));
    // The label shows the date as rebuilt from the lists, even though it does not exist.
    QCOMPARE(m->lblDataInizio->text(), QStringLiteral("31/04/2024"));
    QCOMPARE(QApplication::focusWidget(), m->txtGiornoInizio);
    QVERIFY(!QDir(m_cartella->file(QStringLiteral("Analisi_Cliniche"))).exists());
    Modale::annullaIntercettazioni();
}

// Between 10 and 20 March with "glu", three records qualify: 10/03 Azotemia glu, 10/03 GLUCOSIO
// and 20/03 Glucosio. Matching ignores case, and the code is typed in lower case and raised by the
// field.
void TestRiepilogo::riepilogo()
{
    QVERIFY(QDir().mkpath(m_cartella->file(QStringLiteral("Analisi_Cliniche"))));
    scriviArchivio(archivio(), {analisi("20/03/2024", "Glucosio"), analisi("10/03/2024", "GLUCOSIO"),
                                analisi("10/03/2024", "Azotemia glu"), analisi("15/03/2024", "Emoglobina glicata"),
                                analisi("1?/03/2024", "Glucosio"), analisi("21/03/2024", "Glucosio")});
    QStringList righe;
    Modale::intercetta([&](QDialog *d) {
        auto *r = static_cast<TfrmRiepLavoro *>(d);
        QCOMPARE(r->titTipologia->text(), QStringLiteral("RSSMRA80A01H501U"));
        QCOMPARE(r->lblIntervallo->text(), QStringLiteral("Dal   10/03/2024   al   20/03/2024"));
        righe = r->lstRecords->righe();
        // The total is the number of list lines, here 3.
        QCOMPARE(r->lblTotCosti->text(), QString::number(righe.size()));
        QCOMPARE(r->lblConta->text(), QStringLiteral("2"));
        // The damaged date is told once the list is on screen.
        QVERIFY(Messaggi::registro().isEmpty());
        QTRY_COMPARE(Messaggi::registro().size(), 1);
        QCOMPARE(r->focusWidget(), r->txtTrova);
        QTest::keyClicks(r->txtTrova, QStringLiteral("GLU"));
        QTest::mouseClick(r->btnTrova, Qt::LeftButton);
        QCOMPARE(r->lstRecords->corrente(), 0);
        QTest::mouseClick(r->btnEsci, Qt::LeftButton);
    });
    richiesta(QStringLiteral("rssmra80a01h501u"), QStringLiteral("glu"), 9, 2, 19, 2);
    QTest::mouseClick(m->btnVisualizza, Qt::LeftButton);
    // Both ends included; same day in exam order; the damaged date left out
    // and told; Emoglobina glicata and the day after left out.
    QStringList esami;
    for (const QString &r : righe)
        esami << r.mid(33, 28).trimmed();
    QCOMPARE(esami, (QStringList{"Azotemia glu", "GLUCOSIO", "Glucosio"}));
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Avviso);
    QVERIFY(Messaggi::registro()[0].testo.startsWith(QStringLiteral("Attenzione: una scheda del paziente non")));
    QCOMPARE(m->lblFile->text(), archivio());
    QVERIFY(!m->lblAttendere->isVisible());
    // Nothing reset on return; the find key is remembered for the run.
    QCOMPARE(m->txtEsame->text(), QStringLiteral("glu"));
    Modale::intercetta([&](QDialog *d) {
        auto *r = static_cast<TfrmRiepLavoro *>(d);
        QCOMPARE(r->lstRecords->righe(), righe);
        QTest::keyClicks(r->txtTrova, QStringLiteral("glu"));
        QTest::mouseClick(r->btnTrova, Qt::LeftButton);
        QCOMPARE(r->lstRecords->corrente(), 1); // the same key: the walk starts after the first line
        QTest::mouseClick(r->btnEsci, Qt::LeftButton);
    });
    QTest::mouseClick(m->btnVisualizza, Qt::LeftButton);
}

// On a 1366x768 screen the summary list shows the outcome column without
// scrolling sideways (ctest runs this on such a screen).
void TestRiepilogo::esitoVisibileSulloSchermo()
{
    if (!Supporto::schermoDaPortatile())
        QSKIP("needs a 1366 pixel wide screen (ctest runs it on one)");
    QVERIFY(QDir().mkpath(m_cartella->file(QStringLiteral("Analisi_Cliniche"))));
    scriviArchivio(archivio(), {analisi("10/03/2024", "Glucosio", "130", "FUORI NORMA", "S\xEC")});
    // Left non-empty so that a dialog that never opens fails the check.
    QString errore = QStringLiteral("non aperto");
    Modale::intercetta([&](QDialog *d) {
        QVERIFY(QTest::qWaitForWindowExposed(d));
        errore = Supporto::esitoVisibile(static_cast<TfrmRiepLavoro *>(d)->lstRecords);
        QTest::mouseClick(static_cast<TfrmRiepLavoro *>(d)->btnEsci, Qt::LeftButton);
    });
    // Indices 0 and 30 on month index 2: 1 to 31 March.
    richiesta(QStringLiteral("RSSMRA80A01H501U"), QString(), 0, 2, 30, 2);
    QTest::mouseClick(m->btnVisualizza, Qt::LeftButton);
    QVERIFY2(errore.isEmpty(), qPrintable(errore));
}

// An exam text of blanks only is no criterion: every exam of the patient,
// and never a record of someone else whose exam holds a blank.
void TestRiepilogo::esameDiSoliSpazi()
{
    QVERIFY(QDir().mkpath(m_cartella->file(QStringLiteral("Analisi_Cliniche"))));
    scriviArchivio(archivio(), {analisi("12/03/2024", "Glucosio"),
                                analisi("13/03/2024", "Emoglobina glicata", "6", "NELLA NORMA", "No", "BNCNNA70A41F205X"),
                                analisi("14/03/2024", "Colesterolo totale")});
    QStringList esami;
    QString conta;
    Modale::intercetta([&](QDialog *d) {
        auto *r = static_cast<TfrmRiepLavoro *>(d);
        for (const QString &riga : r->lstRecords->righe())
            esami << riga.mid(33, 28).trimmed();
        conta = r->lblConta->text();
        QTest::mouseClick(r->btnEsci, Qt::LeftButton);
    });
    richiesta(QStringLiteral("RSSMRA80A01H501U"), QStringLiteral("  "), 0, 2, 30, 2);
    QTest::mouseClick(m->btnVisualizza, Qt::LeftButton);
    QCOMPARE(esami, (QStringList{"Glucosio", "Colesterolo totale"}));
    QCOMPARE(conta, QStringLiteral("1"));
}

// The first print is declined, so no PDF is written. The second is accepted, and its txtRiepilogo
// lines must equal the list lines plus the three closing lines. Both questions stay in the log.
void TestRiepilogo::stampa()
{
    QVERIFY(QDir().mkpath(m_cartella->file(QStringLiteral("Analisi_Cliniche"))));
    scriviArchivio(archivio(), {analisi("10/03/2024", "Glucosio"), analisi("11/03/2024", "Azotemia")});
    ServizioStampa::destinazionePdf(m_cartella->file(QStringLiteral("r.pdf")));
    Modale::intercetta([&](QDialog *d) {
        auto *r = static_cast<TfrmRiepLavoro *>(d);
        QApplication::setActiveWindow(r);
        QVERIFY(QTest::qWaitForWindowActive(r));
        // Answers no to the next question only; the following print is answered yes.
        Messaggi::prossimaRisposta(false);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier); // as btnStampa
        QCOMPARE(Messaggi::registro().size(), 1);
        QVERIFY(!QFile::exists(m_cartella->file(QStringLiteral("r.pdf"))));
        Messaggi::prossimaRisposta(true);
        QTest::mouseClick(r->btnStampa, Qt::LeftButton);
        QStringList stampate;
        for (const PaginaStampata &p : ServizioStampa::ultimaStampa().pagine)
            for (const Elemento &e : p.elementi)
                if (e.nome == QLatin1String("txtRiepilogo"))
                    for (const RigaStampata &riga : e.righe)
                        stampate << riga.testo;
        const QStringList chiusura = {"- - - - - - - - - - - - - - - -",
                                      "INTERVALLO SELEZIONATO:    Dal   01/03/2024   al   31/03/2024",
                                      "TOTALE ANALISI CLINICHE:   2"};
        QCOMPARE(stampate, r->lstRecords->righe() + chiusura);
        const Elemento *t = ServizioStampa::ultimaStampa().pagine[0].trova(QStringLiteral("txtTitolo"));
        QCOMPARE(t->righe.value(0).testo,
                 QStringLiteral("Riepilogo analisi cliniche - Codice fiscale paziente: RSSMRA80A01H501U"));
        QTest::mouseClick(r->btnEsci, Qt::LeftButton);
    });
    richiesta(QStringLiteral("RSSMRA80A01H501U"), QString(), 0, 2, 30, 2);
    QTest::mouseClick(m->btnVisualizza, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 2);
    QCOMPARE(Messaggi::registro()[0].testo, QStringLiteral("Si vuole stampare il presente riepilogo?"));
    // An empty summary: refused before the question.
    Messaggi::registro().clear();
    Modale::intercetta([&](QDialog *d) {
        QTest::mouseClick(static_cast<TfrmRiepLavoro *>(d)->btnStampa, Qt::LeftButton);
        QTest::mouseClick(static_cast<TfrmRiepLavoro *>(d)->btnEsci, Qt::LeftButton);
    });
    // No exam holds this text, so the list is empty; the other fields keep the March request,
    // since nothing is reset on return.
    m->txtEsame->setText(QStringLiteral("nessuno"));
    QTest::mouseClick(m->btnVisualizza, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].testo,
             QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."));
}

// An archive that cannot be read is told, and the total still counts the
// lines shown.
void TestRiepilogo::archivioIllegibile()
{
    // Indices 0,0 to 30,11 span 1 January to 31 December; the dialog still opens with a total of 0
    // and the access message.
    QVERIFY(QDir().mkpath(archivio())); // a folder where the archive should be
    QString totale;
    Modale::intercetta([&](QDialog *d) {
        QTRY_COMPARE(Messaggi::registro().size(), 1);
        totale = static_cast<TfrmRiepLavoro *>(d)->lblTotCosti->text();
        QTest::mouseClick(static_cast<TfrmRiepLavoro *>(d)->btnEsci, Qt::LeftButton);
    });
    richiesta(QStringLiteral("RSSMRA80A01H501U"), QString(), 0, 0, 30, 11);
    QTest::mouseClick(m->btnVisualizza, Qt::LeftButton);
    QCOMPARE(totale, QStringLiteral("0"));
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[0].testo, QStringLiteral("Attenzione: il file di archivio non risulta accessibile."));
}

void TestRiepilogo::cartellaNonCreata()
{
    // With a file named as the folder, the folder cannot be made: no dialog opens, and the wait
    // label goes on release.
    Supporto::scriviFile(m_cartella->file(QStringLiteral("Analisi_Cliniche")), "un file, non una cartella");
    bool aperto = false;
    Modale::intercetta([&](QDialog *) { aperto = true; });
    richiesta(QStringLiteral("RSSMRA80A01H501U"), QString(), 0, 0, 30, 11);
    QTest::mousePress(m->btnVisualizza, Qt::LeftButton);
    QVERIFY(m->lblAttendere->isVisible());
    QTest::mouseRelease(m->btnVisualizza, Qt::LeftButton);
    QVERIFY(!aperto);
    QVERIFY(!m->lblAttendere->isVisible());
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[0].testo, QStringLiteral("Attenzione: il file di archivio non risulta accessibile."));
    Modale::annullaIntercettazioni();
}

// Needs a full QApplication, because the tests open real windows.
QTEST_MAIN(TestRiepilogo)
#include "TestRiepilogo.moc"
