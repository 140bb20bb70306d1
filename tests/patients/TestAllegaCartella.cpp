// Attached files and the patient folder on the real dialogs: choosing and
// copying into the store with the overwrite question, the cross, opening,
// apply and cancel for the three callers, names that are not bare file
// names, and the patient folder created on first opening.
#include "patients/AllegaCartella.h"
#include "patients/Allegati.h"
#include "patients/Cartella.h"
#include "patients/Clienti.h"
#include "shell/DialogoFile.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "shell/OpenURL.h"
#include "app/Instradamento.h"
#include "shell/Schermi.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using Messaggi::Tipo;

// Each test gets a fresh program folder, a second temporary folder for files picked from outside
// it, and a parent widget holding six labels that stand for a card's attachment fields. The dialog
// reads these labels when it opens and writes them back on Apply, so the tests check the labels
// afterwards.
class TestAllegaCartella : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before any test function, so the application is set up before the first widget is
    // made.
    void initTestCase() { Supporto::preparaApplicazione(); }
    // Runs before every test function and builds its folders and labels.
    void init();
    // Runs after every test function, pass or fail, and undoes what init built.
    void cleanup();

    // Rows pairing a name with whether it must count as a bare file name.
    void nomiSicuri_data();
    void nomiSicuri();
    // One row per caller tag that the dialog accepts.
    void scegliApriApplica_data();
    void scegliApriApplica();
    // Two rows: the overwrite question answered yes and answered no.
    void sovrascrittura_data();
    void sovrascrittura();
    void annullaECroce();
    void nomiNonSempliciMaiAperti();
    void copiaNonRiuscita();
    void tagSconosciuto();
    void cartellaPaziente();

private:
    // Opens the dialog for the tag over the labels and runs the body on it.
    int apri(const QString &tag, const std::function<void(TfrmAllegaCartella *)> &corpo);
    // Writes the bytes to sub/<nome> in the outside folder and returns that path, so a chosen file
    // never already lies in the attachment store.
    QString esterno(const QString &nome, const QByteArray &byte);
    // Path of an attachment under Documenti_Allegati in the program folder; the tests read it as
    // the store where chosen files are copied.
    QString store(const QString &nome) const
    {
        return m_cartella->file(QStringLiteral("Documenti_Allegati/") + nome);
    }

    // Deleted in cleanup, which removes the program folder together with everything the dialog
    // copied into it.
    Supporto::CartellaProva *m_cartella = nullptr;
    // Source of the chosen files, kept apart from the program folder so a copy into the store is a
    // real copy.
    QTemporaryDir *m_altrove = nullptr;
    // Parent of the six labels, so deleting it in cleanup deletes them too.
    QWidget *m_scheda = nullptr;
    // Indices 0 to 2 are the file names of frames 1 to 3, and 3 to 5 their descriptions, as the
    // expected list in scegliApriApplica shows.
    std::array<QLabel *, 6> m_etichette{};
};

void TestAllegaCartella::init()
{
    m_cartella = new Supporto::CartellaProva;
    m_altrove = new QTemporaryDir;
    // Drops any file answer an earlier test queued and never used, so it cannot reach this test's
    // file dialog.
    DialogoFile::annullaCoda();
    m_scheda = new QWidget;
    for (auto &l : m_etichette)
        l = new QLabel(m_scheda);
}

void TestAllegaCartella::cleanup()
{
    // Clears answers this test queued but did not use, e.g. when a check failed before the file
    // dialog opened.
    DialogoFile::annullaCoda();
    delete m_scheda;
    delete m_altrove;
    delete m_cartella;
}

QString TestAllegaCartella::esterno(const QString &nome, const QByteArray &byte)
{
    // mkpath also succeeds when the folder already exists, so several calls in one test are
    // harmless.
    QDir().mkpath(m_altrove->path() + QStringLiteral("/sub"));
    const QString p = m_altrove->path() + QStringLiteral("/sub/") + nome;
    Supporto::scriviFile(p, byte);
    return p;
}

int TestAllegaCartella::apri(const QString &tag, const std::function<void(TfrmAllegaCartella *)> &corpo)
{
    // Stays -1 when the dialog is still open after the body has run; apri returns -2 instead when
    // no dialog was intercepted at all.
    int esito = -1;
    bool eseguito = false;
    // Registered before the call below, so the callback runs on the dialog that call opens.
    Modale::intercetta([&](QDialog *d) {
        // A failing QVERIFY returns from this lambda only; eseguito then stays false and apri
        // reports -2.
        auto *a = qobject_cast<TfrmAllegaCartella *>(d);
        QVERIFY(a);
        corpo(a);
        eseguito = true;
        // A dialog closed by Apply or Cancel yields its QDialog result; one still shown after the
        // body gives -1.
        esito = a->isVisible() ? -1 : a->result();
    });
    TfrmAllegaCartella::apri(m_scheda, tag, m_etichette);
    // E.g. a body that clicks Apply gives QDialog::Accepted, 1; a tag that opened no dialog gives
    // -2.
    return eseguito ? esito : -2;
}

// Only a bare file name is accepted: empty, a dot, two dots, relative or absolute paths and a
// backslash are all rejected.
void TestAllegaCartella::nomiSicuri_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("sicuro");
    QTest::newRow("plain") << "referto.pdf" << true;
    QTest::newRow("accents and blanks") << "Esame è ok.jpg" << true;
    QTest::newRow("no extension") << "LEGGIMI" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("up a folder") << "../Pazienti.pro" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("sub folder") << "sub/a.pdf" << false;
    QTest::newRow("backslash") << "..\\unins000.dll" << false;
}

void TestAllegaCartella::nomiSicuri()
{
    QFETCH(QString, nome);
    QFETCH(bool, sicuro);
    // percorso gives an empty path exactly for the names nomeSicuro rejects.
    QCOMPARE(Allegati::nomeSicuro(nome), sicuro);
    QCOMPARE(Allegati::percorso(nome).isEmpty(), !sicuro);
}

void TestAllegaCartella::scegliApriApplica_data()
{
    QTest::addColumn<QString>("tag");
    QTest::newRow("patient card") << "clienti";
    QTest::newRow("report card") << "referti";
    QTest::newRow("analysis card") << "analisicliniche";
}

void TestAllegaCartella::scegliApriApplica()
{
    QFETCH(QString, tag);
    // Blanks at either end of a card label are dropped when the dialog shows it, as the txtFile02
    // check below expects.
    m_etichette[1]->setText(QStringLiteral(" vecchio.doc "));
    m_etichette[4]->setText(QStringLiteral("Vecchia descrizione"));
    // The explicit size keeps the bytes after the embedded zero, so the byte-for-byte compare
    // below also covers a zero byte and 0xFF.
    const QByteArray contenuto("%PDF contenuto \x00\xFF binario", 24);
    // An accented letter and a blank in the name must survive both the copy and the open.
    const QString scelto = esterno(QStringLiteral("Referto è.pdf"), contenuto);
    // The next file dialog returns this path instead of asking.
    DialogoFile::prossimoFile(scelto);
    const int esito = apri(tag, [&](TfrmAllegaCartella *a) {
        // The dialog carries the caller's tag in lblMemory.
        QCOMPARE(a->lblMemory->text(), tag);
        QCOMPARE(a->txtFile02->text(), QStringLiteral("vecchio.doc"));
        // Open is enabled only for a frame that holds a name: frame 1 is empty, frame 2 has
        // vecchio.doc.
        QVERIFY(!a->btnApri01->isEnabled());
        QVERIFY(a->btnApri02->isEnabled());
        QVERIFY(a->txtFile01->isReadOnly());
        // Choosing copies the file into the store and shows only its bare name.
        QTest::mouseClick(a->btnSfoglia01, Qt::LeftButton);
        QCOMPARE(a->txtFile01->text(), QStringLiteral("Referto è.pdf"));
        QVERIFY(a->btnApri01->isEnabled());
        QTest::mouseClick(a->btnApri01, Qt::LeftButton);
        a->txtDesc01->setFocus();
        // Typed with blanks at both ends; the label receives it trimmed.
        QTest::keyClicks(a->txtDesc01, QStringLiteral("  Esame del sangue "));
        QTest::mouseClick(a->btnApplica, Qt::LeftButton);
    });
    // Apply closes the dialog as accepted.
    QCOMPARE(esito, int(QDialog::Accepted));
    QCOMPARE(Supporto::leggiFile(store(QStringLiteral("Referto è.pdf"))), contenuto);
    // Each open request is recorded as the full store path in double quotes.
    QCOMPARE(TMisc::aperti(), QStringList{QLatin1Char('"') + Allegati::cartella() + QStringLiteral("/Referto è.pdf\"")});
    QStringList etichette;
    for (QLabel *l : m_etichette)
        etichette << l->text();
    // Frame 1 gets the chosen name and typed description; frame 2's old name comes back trimmed
    // and its description unchanged; frame 3 stays empty.
    QCOMPARE(etichette, (QStringList{"Referto è.pdf", "vecchio.doc", "", "Esame del sangue", "Vecchia descrizione", ""}));
    // No message of any kind was shown along the way.
    QVERIFY(Messaggi::registro().isEmpty());
    // Only the copy is in the store: no temporary file is left beside it.
    QCOMPARE(QDir(Allegati::cartella()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Referto è.pdf")});
}

void TestAllegaCartella::sovrascrittura_data()
{
    QTest::addColumn<bool>("si");
    QTest::newRow("yes replaces the stored copy") << true;
    QTest::newRow("no keeps it") << false;
}

void TestAllegaCartella::sovrascrittura()
{
    QFETCH(bool, si);
    QVERIFY(QDir().mkpath(Allegati::cartella()));
    // A same-named file already in the store, e.g. one attached for another patient.
    Supporto::scriviFile(store(QStringLiteral("a.pdf")), "copia di un altro paziente");
    DialogoFile::prossimoFile(esterno(QStringLiteral("a.pdf"), "nuovo"));
    // The next question is answered with si without being shown.
    Messaggi::prossimaRisposta(si);
    apri(QStringLiteral("clienti"), [&](TfrmAllegaCartella *a) {
        QTest::mouseClick(a->btnSfoglia03, Qt::LeftButton);
        QCOMPARE(a->txtFile03->text(), QStringLiteral("a.pdf"));  // shown either way
        QTest::mouseClick(a->btnApplica, Qt::LeftButton);
    });
    // Exactly one message, the overwrite question.
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Domanda);
    QCOMPARE(Messaggi::registro()[0].testo,
             QStringLiteral("Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso "
                            "nome.\r\n\r\nSi vuole sovrascrivere il file esistente?"));
    QCOMPARE(Supporto::leggiFile(store(QStringLiteral("a.pdf"))),
             si ? QByteArray("nuovo") : QByteArray("copia di un altro paziente"));
    // The label takes the name whatever the answer, so with no the card points at the copy that
    // was already there.
    QCOMPARE(m_etichette[2]->text(), QStringLiteral("a.pdf"));
    // No temporary or second copy is left beside it.
    QCOMPARE(QDir(Allegati::cartella()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.pdf")});
}

void TestAllegaCartella::annullaECroce()
{
    m_etichette[0]->setText(QStringLiteral("a.pdf"));
    m_etichette[3]->setText(QStringLiteral("Prima"));
    // Cancel after choosing: the card keeps its attachments, the copy stays.
    DialogoFile::prossimoFile(esterno(QStringLiteral("b.pdf"), "b"));
    // Cancel does not undo the copy made when b.pdf was chosen.
    int esito = apri(QStringLiteral("clienti"), [&](TfrmAllegaCartella *a) {
        QTest::mouseClick(a->btnSfoglia01, Qt::LeftButton);
        QTest::mouseClick(a->btnAnnulla, Qt::LeftButton);
    });
    QCOMPARE(esito, int(QDialog::Rejected));
    QCOMPARE(m_etichette[0]->text(), QStringLiteral("a.pdf"));
    // The copied file stays in the store after Cancel.
    QVERIFY(QFile::exists(store(QStringLiteral("b.pdf"))));

    // A cancelled file dialog changes nothing.
    DialogoFile::prossimoFile(QString());
    // The cross empties the name, keeps the description, and apply clears it.
    esito = apri(QStringLiteral("clienti"), [&](TfrmAllegaCartella *a) {
        // The queued empty path acts as a cancelled file dialog: the frame keeps a.pdf.
        QTest::mouseClick(a->btnSfoglia01, Qt::LeftButton);
        QCOMPARE(a->txtFile01->text(), QStringLiteral("a.pdf"));
        // The cross clears only the name and disables Open.
        QTest::mouseClick(a->imgCancella01, Qt::LeftButton);
        QCOMPARE(a->txtFile01->text(), QString());
        QCOMPARE(a->txtDesc01->text(), QStringLiteral("Prima"));
        QVERIFY(!a->btnApri01->isEnabled());
        QTest::mouseClick(a->btnApplica, Qt::LeftButton);
    });
    QCOMPARE(esito, int(QDialog::Accepted));
    // Apply writes the emptied name back while the description stays, and the stored b.pdf is not
    // deleted.
    QCOMPARE(m_etichette[0]->text(), QString());
    QCOMPARE(m_etichette[3]->text(), QStringLiteral("Prima"));
    QVERIFY(QFile::exists(store(QStringLiteral("b.pdf"))));
}

void TestAllegaCartella::nomiNonSempliciMaiAperti()
{
    // Names read from a crafted archive: never opened.
    m_etichette[0]->setText(QStringLiteral("../unins000.dll"));
    m_etichette[1]->setText(QStringLiteral(".."));
    m_etichette[2]->setText(QStringLiteral("/etc/passwd"));
    apri(QStringLiteral("clienti"), [&](TfrmAllegaCartella *a) {
        // Each unsafe name leaves its Open button disabled, and clicking it anyway opens nothing.
        for (QPushButton *b : {a->btnApri01, a->btnApri02, a->btnApri03}) {
            QVERIFY(!b->isEnabled());
            QTest::mouseClick(b, Qt::LeftButton);
        }
        // Choosing a proper file in the same frame enables it again.
        DialogoFile::prossimoFile(esterno(QStringLiteral("ok.txt"), "ok"));
        QTest::mouseClick(a->btnSfoglia02, Qt::LeftButton);
        QVERIFY(a->btnApri02->isEnabled());
        QTest::mouseClick(a->btnAnnulla, Qt::LeftButton);
    });
    // Not even the proper file was opened, since the dialog was cancelled.
    QVERIFY(TMisc::aperti().isEmpty());
}

void TestAllegaCartella::copiaNonRiuscita()
{
    // A regular file where the store should be: the copy fails silently.
    Supporto::scriviFile(Allegati::cartella(), "non una cartella");
    DialogoFile::prossimoFile(esterno(QStringLiteral("c.pdf"), "c"));
    apri(QStringLiteral("referti"), [&](TfrmAllegaCartella *a) {
        // The store path is a regular file, so the copy cannot land in it.
        QTest::mouseClick(a->btnSfoglia01, Qt::LeftButton);
        QCOMPARE(a->txtFile01->text(), QStringLiteral("c.pdf"));
        QTest::mouseClick(a->btnApplica, Qt::LeftButton);
    });
    // The failed copy shows no message.
    QVERIFY(Messaggi::registro().isEmpty());
    // The file standing where the store should be is left as it was.
    QCOMPARE(Supporto::leggiFile(Allegati::cartella()), QByteArray("non una cartella"));
    // The name still reaches the card's label on Apply.
    QCOMPARE(m_etichette[0]->text(), QStringLiteral("c.pdf"));
}

void TestAllegaCartella::tagSconosciuto()
{
    m_etichette[0]->setText(QStringLiteral("a.pdf"));
    // A tag the dialog does not know.
    const int esito = apri(QStringLiteral("altro"), [&](TfrmAllegaCartella *a) {
        QTest::mouseClick(a->imgCancella01, Qt::LeftButton);
        QTest::mouseClick(a->btnApplica, Qt::LeftButton);
        // For an unknown tag Apply leaves the dialog open.
        QVERIFY(a->isVisible());
        QTest::mouseClick(a->btnAnnulla, Qt::LeftButton);
    });
    QCOMPARE(esito, int(QDialog::Rejected));
    // Nothing reached the card: the cleared name was dropped with the cancel.
    QCOMPARE(m_etichette[0]->text(), QStringLiteral("a.pdf"));
}

void TestAllegaCartella::cartellaPaziente()
{
    // Test screens for the card, destroyed when this function returns.
    Supporto::SchermiProva schermi;
    TfrmClienti *c = Schermi::clienti();
    Schermi::passa(c, nullptr);
    // The folder name comes from the position: 12 gives Paziente_12 in the program folder.
    c->lblPosizione->setText(QStringLiteral("12"));
    const QString cartella = m_cartella->file(QStringLiteral("Paziente_12"));
    QVERIFY(!QFileInfo::exists(cartella));

    // Closing without opening creates nothing.
    Modale::intercetta([](QDialog *d) { QTest::mouseClick(static_cast<TfrmCartella *>(d)->btnChiudi, Qt::LeftButton); });
    QTest::mouseClick(c->cmdCartella, Qt::LeftButton);
    // Closing with btnChiudi leaves no folder and opens nothing.
    QVERIFY(!QFileInfo::exists(cartella));
    QVERIFY(TMisc::aperti().isEmpty());

    // The first pass creates the folder and the second finds it existing; both must open it and
    // close the dialog.
    for (int volta = 0; volta < 2; ++volta) {
        bool chiuso = false;
        Modale::intercetta([&](QDialog *d) {
            auto *f = static_cast<TfrmCartella *>(d);
            QCOMPARE(f->lblMemory->text(), QStringLiteral("12"));
            QTest::mouseClick(f->btnApriCartella, Qt::LeftButton);
            // The open button also closes the dialog, which chiuso records.
            chiuso = !f->isVisible();
        });
        QTest::mouseClick(c->cmdCartella, Qt::LeftButton);
        QVERIFY(chiuso);
        QVERIFY(QFileInfo(cartella).isDir());
    }
    const QString atteso = QLatin1Char('"') + cartella + QLatin1Char('"');
    // Each pass recorded one request for the folder path in double quotes.
    QCOMPARE(TMisc::aperti(), (QStringList{atteso, atteso}));
}

// Generates main for this test class.
QTEST_MAIN(TestAllegaCartella)
#include "TestAllegaCartella.moc"
