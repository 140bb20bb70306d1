// The patient export on the real screen: the preview grid filled from the
// archive, the file compared byte for byte with the expected envelope, an
// edited cell, the hints and the help.
#include "FixturePazienti.h"
#include "patients/Clienti.h"
#include "patients/ExpClienti.h"
#include "shell/GrigliaEsportazione.h"
#include "shell/Guida.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "shell/OpenURL.h"
#include "app/Instradamento.h"
#include "shell/Schermi.h"
#include "support/FoglioAtteso.h"
#include "support/Supporto.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace FixturePazienti;

namespace {

const QList<QPair<QByteArray, int>> intestazioni = {
    {"Paziente", 250},          {"Data di nascita", 200},      {"Comune di nascita", 250},
    {"Tel. preferenziale", 250}, {"Indirizzo di residenza", 300}, {"Comune di residenza", 250},
    {"Professione", 250},       {"Tel. casa", 250},            {"Tel. ufficio", 250},
    {"Tel. cellulare", 250},    {"Fax", 250},                  {"E-mail", 250},
    {"Codice fiscale", 250},    {"Partita IVA", 250},          {"Tessera sanitaria n.", 400},
    {"ASL", 250},               {"Vaccinazioni", 400},         {"Patologie", 400},
    {"Allergie e intolleranze", 400}, {"Farmaci assunti", 400}, {"Interventi subiti", 400},
    {"Protesi", 400},           {"Handicap psicomotori", 400}, {"Questioni in sospeso", 400},
    {"Note", 400}};

QByteArray atteso(const QList<QList<QByteArray>> &righe)
{
    return FoglioAtteso::file("Archivio Pazienti", intestazioni, righe);
}

QList<QByteArray> vuota() { return QList<QByteArray>(25); }

// A double click on a grid cell, through the viewport.
void doppioClic(QAbstractItemView *g, int riga, int colonna)
{
    const QModelIndex i = g->model()->index(riga, colonna);
    g->scrollTo(i);
    const QPoint p = g->visualRect(i).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
}

} // namespace

class TestExpClienti : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init();
    void cleanup();

    void grigliaEFile();
    void archivioVuoto();
    void cellaModificata();
    void suggerimentiEGuida();

private:
    // Opens the export from the patient card and runs the body on it.
    void apri(const std::function<void(TfrmExpClienti *)> &corpo);
    QString file() const { return m_cartella->file(QStringLiteral("Pazienti.xls")); }
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
};

void TestExpClienti::init()
{
    m_cartella = new Supporto::CartellaProva;
    m_schermi = new Supporto::SchermiProva;
    Schermi::passa(Schermi::istanza<TfrmClienti>(), nullptr);
}

void TestExpClienti::cleanup()
{
    delete m_schermi;
    delete m_cartella;
}

void TestExpClienti::apri(const std::function<void(TfrmExpClienti *)> &corpo)
{
    bool eseguito = false;
    Modale::intercetta([&](QDialog *d) {
        auto *e = qobject_cast<TfrmExpClienti *>(d);
        QVERIFY(e);
        // Pointer moves reach the top window under the pointer: keep the
        // maximised card from lying under the dialog.
        Schermi::istanza<TfrmClienti>()->hide();
        QApplication::setActiveWindow(e);
        QVERIFY(QTest::qWaitForWindowActive(e));
        corpo(e);
        eseguito = true;
    });
    QTest::mouseClick(Schermi::istanza<TfrmClienti>()->cmdEsporta, Qt::LeftButton);
    QVERIFY(eseguito);
}

void TestExpClienti::grigliaEFile()
{
    scriviArchivio(m_cartella->file(QStringLiteral("Pazienti.pro")),
                   {record({{"Paziente", "  Rossi Mario "}, {"DataNasc", "01/02/1980"}, {"ComuneNasc", "Roma"},
                            {"ComuneRes", "Forl\xEC"}, {"ProvRes", "FC"}, {"Tessera", "T123"}, {"Gruppo", "0+"},
                            {"Note", "pressione < 140 & \"ok\""}, {"Ricontatta", "S\xEC"}}),
                    record({{"Paziente", "Bianchi Anna"}, {"CodFisc", "BNCNNA70A41H501X"}})});
    apri([&](TfrmExpClienti *e) {
        const ModelloGriglia *m = e->grdRecords->modello();
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->columnCount(), 26);
        QCOMPARE(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Comune / Stato estero di nascita"));
        QCOMPARE(e->grdRecords->columnWidth(25), 350);
        QCOMPARE(e->grdRecords->verticalHeader()->defaultSectionSize(), 21);
        QCOMPARE(m->testo(0, 0), QStringLiteral("1"));
        QCOMPARE(m->testo(1, 0), QStringLiteral("2"));
        QCOMPARE(m->testo(0, 1), QStringLiteral("Rossi Mario"));
        QCOMPARE(m->testo(0, 3), QStringLiteral("Roma "));
        QCOMPARE(m->testo(0, 6), QStringLiteral("Forlì FC"));
        QCOMPARE(m->testo(0, 15), QStringLiteral("T123 - Gruppo: 0+"));
        QCOMPARE(m->testo(1, 15), QStringLiteral(" - Gruppo: "));
        QCOMPARE(m->testo(1, 13), QStringLiteral("BNCNNA70A41H501X"));

        Messaggi::prossimaRisposta(true);
        Messaggi::prossimaRisposta(true);
        QTest::mouseClick(e->cmdEsporta, Qt::LeftButton);
    });
    QList<QByteArray> r1 = vuota(), r2 = vuota();
    r1[0] = "Rossi Mario";
    r1[1] = "01/02/1980";
    r1[2] = "Roma";
    r1[5] = "Forl\xEC FC";
    r1[14] = "T123 - Gruppo: 0+";
    r1[24] = "pressione &lt; 140 &amp; &quot;ok&quot;";
    r2[0] = "Bianchi Anna";
    r2[12] = "BNCNNA70A41H501X";
    r2[14] = "- Gruppo:";
    QCOMPARE(Supporto::leggiFile(file()), atteso({r1, r2}));
    QCOMPARE(TMisc::aperti(), QStringList{QLatin1Char('"') + file() + QLatin1Char('"')});
}

void TestExpClienti::archivioVuoto()
{
    apri([&](TfrmExpClienti *e) {
        QCOMPARE(e->grdRecords->modello()->rowCount(), 10);
        QCOMPARE(e->grdRecords->modello()->testo(0, 0), QString());
        Messaggi::prossimaRisposta(true);
        Messaggi::prossimaRisposta(false);
        QTest::mouseClick(e->cmdEsporta, Qt::LeftButton);
    });
    QCOMPARE(Supporto::leggiFile(file()), atteso(QList<QList<QByteArray>>(10, vuota())));
    QVERIFY(TMisc::aperti().isEmpty());
    // The missing archive was created empty.
    QVERIFY(QFile::exists(m_cartella->file(QStringLiteral("Pazienti.pro"))));
}

void TestExpClienti::cellaModificata()
{
    const QString archivio = m_cartella->file(QStringLiteral("Pazienti.pro"));
    scriviArchivio(archivio, {record({{"Paziente", "Rossi Mario"}, {"Note", "vecchia"}})});
    const QByteArray prima = Supporto::leggiFile(archivio);
    apri([&](TfrmExpClienti *e) {
        GrigliaEsportazione *g = e->grdRecords;
        // Note (editable): double click, type, Enter.
        doppioClic(g, 0, 25);
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit *>(editor));
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("  nuova <nota>  "));
        QTest::keyClick(editor, Qt::Key_Return);
        // Paziente (read-only): a double click opens no editor and keys change nothing.
        doppioClic(g, 0, 1);
        QVERIFY(!qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xyz"));
        QCOMPARE(g->modello()->testo(0, 1), QStringLiteral("Rossi Mario"));
        // Questioni (editable), typed without a double click.
        g->setCurrentIndex(g->model()->index(0, 24));
        QTest::keyClicks(g, QStringLiteral("r"));
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ichiamare"));
        // Exporting with the editor still open takes what it holds.
        Messaggi::prossimaRisposta(true);
        Messaggi::prossimaRisposta(false);
        QTest::mouseClick(e->cmdEsporta, Qt::LeftButton);
    });
    QList<QByteArray> r = vuota();
    r[0] = "Rossi Mario";
    r[14] = "- Gruppo:";
    r[23] = "richiamare";
    r[24] = "nuova &lt;nota&gt;";
    QCOMPARE(Supporto::leggiFile(file()), atteso({r}));
    QCOMPARE(Supporto::leggiFile(archivio), prima);
}

void TestExpClienti::suggerimentiEGuida()
{
    QString guida;
    apri([&](TfrmExpClienti *e) {
        QCOMPARE(e->panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
        const QList<QPair<QPushButton *, QString>> casi = {
            {e->cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel.")},
            {e->cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
            {e->cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro.")}};
        for (const auto &[b, testo] : casi) {
            QTest::mouseMove(b);
            QTRY_VERIFY(e->panInfo->text().startsWith(testo));
            QTest::mouseMove(e->grdRecords->viewport());
            QTRY_COMPARE(e->panInfo->text(), QString());
        }
        for (QWidget *w : e->findChildren<QWidget *>())
            if (qobject_cast<QPushButton *>(w) || w == e->grdRecords)
                QVERIFY2(!QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty(),
                         qPrintable(w->objectName()));
        Modale::intercetta([&](QDialog *d) {
            auto *g = qobject_cast<TfrmGuida *>(d);
            QVERIFY(g);
            guida = g->lblTitolo->text() + QLatin1Char('|') + g->txtGuida->toPlainText();
            d->close();
        });
        QTest::mouseClick(e->cmdGuida, Qt::LeftButton);
    });
    QVERIFY2(guida.startsWith(QStringLiteral("Esportazione archivio pazienti in Microsoft Excel.|Il pulsante Esporta "
                                            "archivio consente")), qPrintable(guida));
    QVERIFY(guida.contains(QStringLiteral("un file in formato XLS contenente")));
}

QTEST_MAIN(TestExpClienti)
#include "TestExpClienti.moc"
