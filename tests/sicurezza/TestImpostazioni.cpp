// The settings screen opened from the main menu: the settings stored in
// their own section, a backup on demand, the restore of a copy with the
// password asked again, and the automatic backup when the program closes.
#include "Installazione.h"
#include "app/Avvio.h"
#include "sicurezza/ConfermaPassword.h"
#include "sicurezza/CopiaGuidata.h"
#include "sicurezza/CopiaSicurezza.h"
#include "sicurezza/Impostazioni.h"
#include "sicurezza/ImpostazioniSicurezza.h"
#include "sicurezza/Ripristino.h"
#include "sicurezza/Verifica.h"
#include "shell/DialogoFile.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "shell/Schermi.h"
#include "storage/Orologio.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <zip.h>

using Messaggi::Tipo;

namespace {
// Fixed time that init sets on the clock before every test, so each name or label built from the
// current time is predictable: a copy made now is named with 090000, and adding 3600 seconds gives
// the 10:00:00 rows expected in the restore test.
const QDateTime inizio(QDate(2026, 3, 14), QTime(9, 0, 0));

// Sample program data covering top-level files, files in two subfolders and an ini with a
// non-ASCII byte. Tests compare against it byte for byte after backups, restores and imports.
QMap<QString, QByteArray> datiOriginali()
{
    return {
        {QStringLiteral("Pazienti.pro"), QByteArray(4436 * 2, 'P')},
        {QStringLiteral("2026.ref"), QByteArray(27299, 'R')},
        {QStringLiteral("Analisi_Cliniche/Paziente_CF_RSSMRA80A01H501U.asl"), QByteArray(2498 * 3, 'A')},
        {QStringLiteral("Documenti_Allegati/ecografia.pdf"), QByteArray("%PDF-1.4 ecografia")},
        {QStringLiteral("Lindavel.ini"), QByteArray("[Intestazione]\r\nRiga1=Studio Dott. Bianchi \xe8\r\n")},
        {QStringLiteral("unins000.dll"), QByteArray("[Accesso]\r\nValore=6C6A7B87DE71C6F2F0801AC4D464\r\n")},
    };
}

void riempi(const QString &radice, const QMap<QString, QByteArray> &file)
{
    // Each key is a path relative to radice and each value holds that file's full bytes.
    for (auto it = file.cbegin(); it != file.cend(); ++it) {
        const QString p = QDir(radice).filePath(it.key());
        // Keys such as the Analisi_Cliniche entry sit in subfolders, so the parent folder must
        // exist before the file can be written.
        QDir().mkpath(QFileInfo(p).absolutePath());
        Supporto::scriviFile(p, it.value());
    }
}

// The data files of a folder with their bytes.
QMap<QString, QByteArray> dati(const QString &radice)
{
    QMap<QString, QByteArray> m;
    // Only the relative paths that CopiaSicurezza::fileDati reports are read, so comparisons with
    // this map ignore anything else in the folder, such as the Dati_sostituiti folders or the
    // backup folder's files.
    for (const QString &rel : CopiaSicurezza::fileDati(radice))
        m.insert(rel, Supporto::leggiFile(QDir(radice).filePath(rel)));
    return m;
}

QStringList copie(const QString &cartella)
{
    // Only .zip files are listed, sorted by name. Copy names carry their timestamp, so name order
    // is also time order, which the ordered comparisons below rely on. The verification report
    // (.txt) beside them is never counted.
    return QDir(cartella).entryList({QStringLiteral("*.zip")}, QDir::Files, QDir::Name);
}

void clicRiga(ListaFissa *l, int i)
{
    // Column 0 of row i in the list's model.
    const QModelIndex indice = l->model()->index(i, 0);
    // visualRect gives viewport coordinates for the row, and the click only lands on it when the
    // row has been scrolled into view first.
    l->scrollTo(indice);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(indice).center());
}

void scriviNumero(QSpinBox *s, const QString &testo)
{
    // Ctrl+A selects the current text so the typed digits replace it. Without it, typing "3" into
    // a box showing 10 would not give 3.
    s->setFocus();
    QTest::keyClick(s, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(s, testo);
}
} // namespace

// QtTest runs each private slot as a test. init and cleanup wrap every test, so each one starts
// with a fresh data folder, fresh screens and the clock set to the fixed start.
class TestImpostazioni : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before the first test.
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init();
    void cleanup();

    void impostazioniSalvateNellaLoroSezione();
    void cartellaFraIDatiRifiutata();
    void copiaOraConAvanzamento();
    void copiaNonRiuscita();
    void ripristinoDallaSchermata();
    void copiaConPercorsoEstraneoRifiutata_data();
    void copiaConPercorsoEstraneoRifiutata();
    void copiaAllaChiusura_data();
    void copiaAllaChiusura();
    void copiaAllaChiusuraNonRiuscita();
    void verificaDallaSchermata();
    void importazioneDallaSchermata();

private:
    // Opens the settings from the main menu's picture button and runs the
    // body on the screen.
    void apri(const std::function<void(TfrmImpostazioni *)> &corpo);
    // Default backup folder inside the test's data folder. The screen shows it whenever no other
    // folder has been stored.
    QString predefinita() const { return m_cartella->file(QStringLiteral("Copie_di_sicurezza")); }
    // Owned by the test object: created in init and deleted in cleanup for every test.
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
};

void TestImpostazioni::init()
{
    m_cartella = new Supporto::CartellaProva;
    m_schermi = new Supporto::SchermiProva;
    Orologio::fissa(inizio);
    // Shows the start screen and waits until it is the active window, so the mouse clicks on its
    // picture buttons reach it.
    Schermi::passa(Schermi::avvio(), nullptr);
    QApplication::setActiveWindow(Schermi::avvio());
    QVERIFY(QTest::qWaitForWindowActive(Schermi::avvio()));
}

void TestImpostazioni::cleanup()
{
    // Drops any file-dialog answers a test queued but did not use, so they cannot answer a dialog
    // in the next test.
    DialogoFile::annullaCoda();
    // Sets the value back to 800, since some tests set it to 0 before starting a copy or an
    // import.
    CopiaGuidata::attesaAvanzamento(800);
    // The screens are deleted before the folder they may still refer to.
    delete m_schermi;
    delete m_cartella;
}

void TestImpostazioni::apri(const std::function<void(TfrmImpostazioni *)> &corpo)
{
    bool eseguito = false;
    Modale::intercetta([&](QDialog *d) {
        auto *s = qobject_cast<TfrmImpostazioni *>(d);
        QVERIFY(s);
        QApplication::setActiveWindow(s);
        QVERIFY(QTest::qWaitForWindowActive(s));
        corpo(s);
        eseguito = true;
    });
    QCOMPARE(Schermi::avvio()->imgImpostazioni->toolTip(),
             QStringLiteral("Impostazioni: copie di sicurezza e blocco automatico."));
    QTest::mouseClick(Schermi::avvio()->imgImpostazioni, Qt::LeftButton);
    // Fails the test when the click opened no modal dialog or when the body stopped early.
    QVERIFY(eseguito);
}

void TestImpostazioni::impostazioniSalvateNellaLoroSezione()
{
    // Existing sections with CRLF line ends and a non-ASCII byte. Saving must leave these bytes
    // untouched.
    const QByteArray prima = "[Numerazione]\r\nInizio=15\r\n\r\n[Intestazione]\r\nRiga1=Studio \xe8\r\n";
    Supporto::scriviFile(m_cartella->file(QStringLiteral("Lindavel.ini")), prima);
    QTemporaryDir altroDisco;
    // Queues the folder that the next folder dialog, opened by btnCartella, will return.
    DialogoFile::prossimoFile(altroDisco.path());
    apri([&](TfrmImpostazioni *s) {
        // The defaults, and the note on a safer place.
        QCOMPARE(s->txtCartella->text(), QDir::toNativeSeparators(predefinita()));
        QCOMPARE(s->txtCopie->value(), 10);
        QCOMPARE(s->txtMinuti->value(), 10);
        QVERIFY(s->lblNota->isVisible());
        QVERIFY(s->lblNota->text().contains(QStringLiteral("altro disco")));
        QVERIFY(s->lblNota->text().contains(QStringLiteral("in rete")));
        // The default button is disabled while the default folder is already shown.
        QVERIFY(!s->btnPredefinita->isEnabled());
        // The hover help is updated from mouse events, so QTRY_VERIFY keeps polling until panInfo
        // shows the text for cmdCopia.
        QTest::mouseMove(s->windowHandle(), s->cmdCopia->mapTo(s, s->cmdCopia->rect().center()));
        QTRY_VERIFY(s->panInfo->text().startsWith(QStringLiteral("Crea subito una copia")));

        QTest::mouseClick(s->btnCartella, Qt::LeftButton);
        QCOMPARE(s->txtCartella->text(), QDir::toNativeSeparators(altroDisco.path()));
        scriviNumero(s->txtCopie, QStringLiteral("3"));
        scriviNumero(s->txtMinuti, QStringLiteral("0"));
        QTest::mouseClick(s->cmdChiudi, Qt::LeftButton);
    });
    QVERIFY(Messaggi::registro().isEmpty());
    const QByteArray dopo = Supporto::leggiFile(m_cartella->file(QStringLiteral("Lindavel.ini")));
    QVERIFY(dopo.startsWith(prima));
    // Closing appends exactly one [Sicurezza] section after the old bytes, with the chosen folder,
    // Copie=3 and MinutiBlocco=0.
    QCOMPARE(dopo.mid(prima.size()), "[Sicurezza]\r\nCartella=" + QFile::encodeName(altroDisco.path())
                                         + "\r\nCopie=3\r\nMinutiBlocco=0\r\n");

    // Shown again as stored; back to the default folder.
    apri([&](TfrmImpostazioni *s) {
        QCOMPARE(s->txtCopie->value(), 3);
        QCOMPARE(s->txtMinuti->value(), 0);
        QTest::mouseClick(s->btnPredefinita, Qt::LeftButton);
        QCOMPARE(s->txtCartella->text(), QDir::toNativeSeparators(predefinita()));
    });
    // After the default button, the effective folder is the default again, and the old bytes are
    // still at the start of the ini.
    QCOMPARE(ImpostazioniSicurezza::leggi().cartellaEffettiva(), predefinita());
    QVERIFY(Supporto::leggiFile(m_cartella->file(QStringLiteral("Lindavel.ini"))).startsWith(prima));
}

void TestImpostazioni::cartellaFraIDatiRifiutata()
{
    // Two queued answers for the two clicks below: a folder inside the program data, then an empty
    // path, which acts as a cancelled dialog.
    DialogoFile::prossimoFile(m_cartella->file(QStringLiteral("Documenti_Allegati/copie")));
    DialogoFile::prossimoFile(QString()); // the dialog cancelled
    apri([&](TfrmImpostazioni *s) {
        QTest::mouseClick(s->btnCartella, Qt::LeftButton);
        QTest::mouseClick(s->btnCartella, Qt::LeftButton);
        QCOMPARE(s->txtCartella->text(), QDir::toNativeSeparators(predefinita()));
    });
    // Only the folder inside the data gives a warning. The cancel is silent, and the field keeps
    // the default after both clicks.
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Avviso);
    QVERIFY(Messaggi::registro()[0].testo.contains(QStringLiteral("fra i dati del programma")));
    // The ini is still absent: neither the refused folder nor the cancel stored any settings.
    QVERIFY(!QFile::exists(m_cartella->file(QStringLiteral("Lindavel.ini"))));
}

void TestImpostazioni::copiaOraConAvanzamento()
{
    riempi(m_cartella->percorso(), datiOriginali());
    CopiaGuidata::attesaAvanzamento(0);
    QString barra;
    apri([&](TfrmImpostazioni *s) {
        QVERIFY(s->lblUltima->text().contains(QStringLiteral("nessuna copia")));
        // The zero-delay timer is queued before the click. It fires once the copy below lets the
        // event loop run, while the progress dialog is visible, and records that dialog's label.
        QTimer::singleShot(0, s, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *p = qobject_cast<QProgressDialog *>(w); p && p->isVisible())
                    barra = p->labelText();
        });
        QTest::mouseClick(s->cmdCopia, Qt::LeftButton);
        // After the copy, the label shows the copy's time and a count of 1.
        QCOMPARE(s->lblUltima->text(), QStringLiteral("Ultima copia: 14/03/2026 alle 09:00:00 (copie presenti: 1)."));
    });
    QCOMPARE(barra, QStringLiteral("Creazione della copia di sicurezza in corso..."));
    QCOMPARE(copie(predefinita()), QStringList{QStringLiteral("Morvanti_20260314_090000.zip")});
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Informazione);
    // The information message names the new archive after a blank line (CRLF CRLF).
    QVERIFY(Messaggi::registro()[0].testo.contains(QStringLiteral("creata e verificata:\r\n\r\nMorvanti_20260314_090000.zip")));
}

void TestImpostazioni::copiaNonRiuscita()
{
    riempi(m_cartella->percorso(), datiOriginali());
    // Two good copies kept, then a folder that cannot be written (a path
    // through a regular file): the failure is said and no copy goes.
    ImpostazioniSicurezza i;
    // Keep at most two copies. Two copies a minute apart then fill that limit.
    i.copie = 2;
    QVERIFY(i.scrivi());
    apri([&](TfrmImpostazioni *s) {
        QTest::mouseClick(s->cmdCopia, Qt::LeftButton);
        Orologio::fissa(inizio.addSecs(60));
        QTest::mouseClick(s->cmdCopia, Qt::LeftButton);
    });
    const QStringList buone = copie(predefinita());
    QCOMPARE(buone.size(), 2);
    Supporto::scriviFile(m_cartella->file(QStringLiteral("unfile")), "x");
    // A folder under a regular file cannot be created, so a copy into it must fail.
    DialogoFile::prossimoFile(m_cartella->file(QStringLiteral("unfile/copie")));
    // Clears the messages from the two good copies, so the indices below count only the last two
    // attempts.
    Messaggi::registro().clear();
    // The third good copy gets the 09:02:00 name.
    Orologio::fissa(inizio.addSecs(120));
    apri([&](TfrmImpostazioni *s) {
        QTest::mouseClick(s->btnCartella, Qt::LeftButton);
        QTest::mouseClick(s->cmdCopia, Qt::LeftButton);
        QTest::mouseClick(s->btnPredefinita, Qt::LeftButton);
        QTest::mouseClick(s->cmdCopia, Qt::LeftButton);
    });
    QCOMPARE(Messaggi::registro().size(), 2);
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Errore);
    QVERIFY(Messaggi::registro()[0].testo.startsWith(QStringLiteral("Attenzione: la copia di sicurezza non è stata creata.")));
    QVERIFY(Messaggi::registro()[0].testo.contains(QStringLiteral("Non è possibile scrivere nella cartella delle copie")));
    QCOMPARE(Messaggi::registro()[1].tipo, Tipo::Informazione);
    // The failed copy did not push a good one out.
    QCOMPARE(copie(predefinita()), QStringList({buone[1], QStringLiteral("Morvanti_20260314_090200.zip")}));
}

void TestImpostazioni::ripristinoDallaSchermata()
{
    m_cartella->passwordIniziale();
    const QMap<QString, QByteArray> originali = datiOriginali();
    riempi(m_cartella->percorso(), originali);
    apri([&](TfrmImpostazioni *s) { QTest::mouseClick(s->cmdCopia, Qt::LeftButton); });

    // The data change, and a later copy holds them.
    QFile::remove(m_cartella->file(QStringLiteral("2026.ref")));
    Supporto::scriviFile(m_cartella->file(QStringLiteral("Pazienti.pro")), QByteArray(4436 * 3, 'N'));
    Supporto::scriviFile(m_cartella->file(QStringLiteral("Documenti_Allegati/nuovo.txt")), "nuovo");
    // The safety settings changed since the first copy stay as they are now.
    ImpostazioniSicurezza i;
    i.copie = 4;
    QVERIFY(i.scrivi());
    const QMap<QString, QByteArray> cambiati = dati(m_cartella->percorso());
    // The second copy is an hour later, at 10:00:00. The restore below runs at 11:00:00, which
    // names the Dati_sostituiti folder.
    Orologio::fissa(inizio.addSecs(3600));
    apri([&](TfrmImpostazioni *s) { QTest::mouseClick(s->cmdCopia, Qt::LeftButton); });
    Messaggi::registro().clear();

    Orologio::fissa(inizio.addSecs(7200));
    QStringList righe;
    bool annullato = false;
    // First attempt: the password dialog cancelled, nothing happens.
    apri([&](TfrmImpostazioni *s) {
    // Nested handlers: the settings screen opens the restore list, and the list opens the password
    // dialog. Each handler is registered just before the click that opens its dialog.
    Modale::intercetta([&](QDialog *d) {
        auto *r = qobject_cast<TfrmRipristino *>(d);
        QVERIFY(r);
        // Rows are listed newest first: row 0 is the 10:00 copy and row 1 is the first copy.
        righe = r->lstCopie->righe();
        clicRiga(r->lstCopie, 1);
        Modale::intercetta([&](QDialog *p) {
            auto *c = qobject_cast<TfrmConfermaPassword *>(p);
            QVERIFY(c);
            QTest::mouseClick(c->cmdAnnulla, Qt::LeftButton);
            annullato = true;
        });
        // Cancelling the password after the confirmation question leaves every data file as it was
        // in the changed state.
        QTest::mouseClick(r->cmdRipristina, Qt::LeftButton);
        QVERIFY(annullato);
        QCOMPARE(dati(m_cartella->percorso()), cambiati);

        // Then a wrong password, refused with the login's message, and the right one.
        Modale::intercetta([&](QDialog *p) {
            auto *c = qobject_cast<TfrmConfermaPassword *>(p);
            QApplication::setActiveWindow(c);
            QVERIFY(QTest::qWaitForWindowActive(c));
            QCOMPARE(QApplication::focusWidget(), c->txtPassword);
            QVERIFY(c->lblRigo05->text().startsWith(QStringLiteral("Per ripristinare la copia")));
            QTest::keyClicks(c->txtPassword, QStringLiteral("sbagliata"));
            QTest::mouseClick(c->cmdOK, Qt::LeftButton);
            // A wrong password keeps the dialog open, empties the field and shows the login's
            // message, recorded as r[2].
            QVERIFY(c->isVisible());
            QVERIFY(c->txtPassword->text().isEmpty());
            QTest::keyClicks(c->txtPassword, QStringLiteral("parolainiziale"));
            QTest::keyClick(c->txtPassword, Qt::Key_Return);
        });
        // A double-click on the selected older row starts the restore in the same way as
        // cmdRipristina.
        QTest::mouseDClick(r->lstCopie->viewport(), Qt::LeftButton, {},
                           r->lstCopie->visualRect(r->lstCopie->model()->index(1, 0)).center());
    });
    QTest::mouseClick(s->cmdRipristina, Qt::LeftButton);
    });

    QCOMPARE(righe.size(), 2);
    QVERIFY(righe[0].startsWith(QStringLiteral("14/03/2026  10:00:00")));
    QVERIFY(righe[1].startsWith(QStringLiteral("14/03/2026  09:00:00")));
    QVERIFY(righe[1].endsWith(QStringLiteral("Morvanti_20260314_090000.zip")));
    // Each row shows date and time, a size in byte, kB or MB, and then the file name, separated by
    // runs of spaces.
    QVERIFY(righe[1].contains(QRegularExpression(QStringLiteral("  [0-9.,]+ (byte|kB|MB)   Morvanti_"))));

    // The first copy's data are back byte for byte; the replaced ones are kept.
    QMap<QString, QByteArray> attesi = originali;
    // The restored ini is the first copy's ini plus the current [Sicurezza] section: an empty
    // Cartella, since no folder was ever chosen, Copie=4 and the default MinutiBlocco=10.
    attesi[QStringLiteral("Lindavel.ini")] += "[Sicurezza]\r\nCartella=\r\nCopie=4\r\nMinutiBlocco=10\r\n";
    QCOMPARE(dati(m_cartella->percorso()), attesi);
    // The data present before the restore are moved, unchanged, into a folder named with the
    // restore time.
    QCOMPARE(dati(m_cartella->file(QStringLiteral("Dati_sostituiti_20260314_110000"))), cambiati);
    const auto &r = Messaggi::registro();
    // Four messages: the question on the cancelled attempt, the question on the second attempt,
    // the wrong password, and the final notice.
    QCOMPARE(r.size(), 4);
    QCOMPARE(r[0].tipo, Tipo::Domanda);
    QVERIFY(r[0].testo.startsWith(QStringLiteral("Si vuole ripristinare la copia di sicurezza del 14/03/2026 alle 09:00:00?")));
    QCOMPARE(r[1].tipo, Tipo::Domanda); // asked again on the second attempt
    QCOMPARE(r[2].testo, QStringLiteral("Attenzione: password errata."));
    QCOMPARE(r[2].tipo, Tipo::Messaggio);
    QCOMPARE(r[3].tipo, Tipo::Informazione);
    QVERIFY(r[3].testo.contains(QDir::toNativeSeparators(m_cartella->file(QStringLiteral("Dati_sostituiti_20260314_110000")))));
    QVERIFY(r[3].testo.endsWith(QStringLiteral("Il programma ora verrà chiuso: riaprirlo per lavorare sui dati ripristinati.")));
    // After a restore the program ends, and no top-level window stays visible.
    QVERIFY(Schermi::terminato());
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void TestImpostazioni::copiaConPercorsoEstraneoRifiutata_data()
{
    QTest::addColumn<QString>("voce");
    // Each row is an archive entry name that points outside the data folder.
    QTest::newRow("parent folder") << QStringLiteral("../x");
    QTest::newRow("inside, then out") << QStringLiteral("Documenti_Allegati/../../x");
    QTest::newRow("absolute path") << QStringLiteral("/tmp/morvanti_assoluto");
}

void TestImpostazioni::copiaConPercorsoEstraneoRifiutata()
{
    QFETCH(QString, voce);
    m_cartella->passwordIniziale();
    riempi(m_cartella->percorso(), datiOriginali());
    const QMap<QString, QByteArray> prima = dati(m_cartella->percorso());
    QDir().mkpath(predefinita());
    // The name follows the copy pattern, so the restore list shows this archive.
    const QString zipFile = predefinita() + QStringLiteral("/Morvanti_20260101_080000.zip");
    int err = 0;
    zip_t *za = zip_open(QFile::encodeName(zipFile).constData(), ZIP_CREATE, &err);
    const QByteArray a("dato buono"), b("fuori");
    zip_file_add(za, "Pazienti.pro", zip_source_buffer(za, a.constData(), a.size(), 0), ZIP_FL_ENC_UTF_8);
    zip_file_add(za, voce.toUtf8().constData(), zip_source_buffer(za, b.constData(), b.size(), 0), ZIP_FL_ENC_UTF_8);
    QCOMPARE(zip_close(za), 0);

    bool passwordChiesta = false;
    apri([&](TfrmImpostazioni *s) {
        Modale::intercetta([&](QDialog *d) {
            auto *r = qobject_cast<TfrmRipristino *>(d);
            QVERIFY(r);
            QCOMPARE(r->lstCopie->conta(), 1);
            // Catches any dialog the restore might open next. It is set only if the password is
            // asked.
            Modale::intercetta([&](QDialog *) { passwordChiesta = true; });
            QTest::mouseClick(r->cmdRipristina, Qt::LeftButton);
            // After the refusal the restore list stays open.
            QVERIFY(r->isVisible());
        });
        QTest::mouseClick(s->cmdRipristina, Qt::LeftButton);
    });
    Modale::annullaIntercettazioni();

    QVERIFY(!passwordChiesta);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Errore);
    // The error quotes the offending entry name.
    QVERIFY(Messaggi::registro()[0].testo.contains(QLatin1Char('"') + voce + QLatin1Char('"')));
    QVERIFY(Messaggi::registro()[0].testo.contains(QStringLiteral("nessun file è stato modificato")));
    QCOMPARE(dati(m_cartella->percorso()), prima);
    QVERIFY(QDir(m_cartella->percorso()).entryList({QStringLiteral("Dati_sostituiti_*")}, QDir::Dirs).isEmpty());
    // Only the absolute-path row can write that file. For the other rows the check holds at once.
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/morvanti_assoluto")) || voce != QStringLiteral("/tmp/morvanti_assoluto"));
    QVERIFY(!Schermi::terminato());
}

void TestImpostazioni::copiaAllaChiusura_data()
{
    // Age in hours of an existing copy at closing time. nuova tells whether closing must add a
    // copy.
    QTest::addColumn<int>("oreUltima"); // -1: no copy yet
    QTest::addColumn<bool>("chiudiFinestra");
    QTest::addColumn<bool>("nuova");
    QTest::newRow("no copy yet, Esci") << -1 << false << true;
    // The limit lies between 23 and 25 hours: 2 and 23 hours give no new copy, while 25 hours or
    // no copy at all give one.
    QTest::newRow("2 hours old") << 2 << false << false;
    QTest::newRow("23 hours old, window closed") << 23 << true << false;
    QTest::newRow("25 hours old") << 25 << false << true;
    QTest::newRow("25 hours old, window closed") << 25 << true << true;
}

void TestImpostazioni::copiaAllaChiusura()
{
    QFETCH(int, oreUltima);
    QFETCH(bool, chiudiFinestra);
    QFETCH(bool, nuova);
    riempi(m_cartella->percorso(), datiOriginali());
    QDir().mkpath(predefinita());
    QStringList attese;
    if (oreUltima >= 0) {
        // Name of a copy made oreUltima hours before the start time. For example, 2 gives the
        // 07:00:00 name. Only its name matters, since copie() lists files by name.
        attese << CopiaSicurezza::nomeCopia(inizio.addSecs(-3600 * oreUltima));
        Supporto::scriviFile(predefinita() + QLatin1Char('/') + attese.last(), "copia precedente");
    }
    if (nuova)
        attese << QStringLiteral("Morvanti_20260314_090000.zip");
    if (chiudiFinestra)
        Schermi::avvio()->close();
    else
        QTest::mouseClick(Schermi::avvio()->imgEsci, Qt::LeftButton);
    QVERIFY(Schermi::terminato());
    QCOMPARE(copie(predefinita()), attese);
    // A copy made at closing shows no message.
    QVERIFY(Messaggi::registro().isEmpty());
}

void TestImpostazioni::copiaAllaChiusuraNonRiuscita()
{
    riempi(m_cartella->percorso(), datiOriginali());
    Supporto::scriviFile(m_cartella->file(QStringLiteral("unfile")), "x");
    ImpostazioniSicurezza i;
    // The backup folder lies under a regular file, so the copy at closing cannot be written.
    i.cartella = m_cartella->file(QStringLiteral("unfile/copie"));
    QVERIFY(i.scrivi());
    QTest::mouseClick(Schermi::avvio()->imgEsci, Qt::LeftButton);
    // The program still ends after the failed copy, and it says so in its single error message.
    QVERIFY(Schermi::terminato());
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Errore);
    QVERIFY(Messaggi::registro()[0].testo.startsWith(QStringLiteral("Attenzione: la copia di sicurezza non è stata creata.")));
    QVERIFY(Messaggi::registro()[0].testo.contains(QStringLiteral("Il programma si chiude comunque")));
}

// The check of the program folder from its button: the progress bar, then
// the report, kept in a file beside the backups; the data are not touched.
void TestImpostazioni::verificaDallaSchermata()
{
    Installazione::crea(m_cartella->percorso());
    // Snapshot of the folder before the check. The check may only add the backup folder and its
    // report.
    const Installazione::Stato prima = Installazione::stato(m_cartella->percorso());
    bool visto = false;
    apri([&](TfrmImpostazioni *s) {
        Modale::intercetta([&](QDialog *d) {
            auto *v = qobject_cast<TfrmVerifica *>(d);
            QVERIFY(v);
            QVERIFY(v->barAvanzamento->isVisible());
            // The close button is disabled while the check runs. QTRY_VERIFY waits for it to be
            // enabled again.
            QVERIFY(!v->btnChiudi->isEnabled()); // not while the check runs
            QTRY_VERIFY(v->btnChiudi->isEnabled());
            // The bar ends at its full value of 1000.
            QCOMPARE(v->barAvanzamento->value(), 1000);
            QVERIFY(v->lblIstruzioni->text().endsWith(QStringLiteral("completata. Esito: 18 avvisi da controllare.")));
            const QString testo = v->txtRapporto->toPlainText();
            QVERIFY(testo.contains(QStringLiteral("\nAVVISO  PAZIENTI.PRO: il nome differisce per maiuscole e minuscole")));
            QVERIFY(testo.contains(QStringLiteral("\n        Pazienti.pro: 3 schede.\n")));
            QVERIFY(testo.endsWith(QStringLiteral("\nEsito: 18 avvisi da controllare.\n")));
            QCOMPARE(v->lblFile->text(), QStringLiteral("Il rapporto è stato salvato nel file ")
                                             + QDir::toNativeSeparators(predefinita() + QStringLiteral("/Verifica_archivi_20260314_090000.txt")));
            QTest::mouseClick(v->btnChiudi, Qt::LeftButton);
            QVERIFY(!v->isVisible());
            visto = true;
        });
        QTest::mouseClick(s->cmdVerifica, Qt::LeftButton);
    });
    QVERIFY(visto);
    Installazione::Stato dopo = Installazione::stato(m_cartella->percorso());
    QCOMPARE(dopo.cartelle.takeFirst(), QStringLiteral("Copie_di_sicurezza"));
    // The file copy of the report ends with CRLF, while the text box uses \n. The last 34 bytes
    // are the result line with its CRLF.
    QCOMPARE(dopo.byte.take(QStringLiteral("Copie_di_sicurezza/Verifica_archivi_20260314_090000.txt")).right(34),
             QByteArray("Esito: 18 avvisi da controllare.\r\n"));
    // Removes the report's timestamp, so the remaining state must equal the one before the check.
    dopo.tempi.remove(QStringLiteral("Copie_di_sicurezza/Verifica_archivi_20260314_090000.txt"));
    QCOMPARE(dopo, prima);
    QVERIFY(Messaggi::registro().isEmpty());
}

// The import from its button: the folder chosen, the question that says
// what is replaced and that the old password comes along (No changes
// nothing), the progress bar, the report of the imported data, and the
// program closing to start again on them.
void TestImpostazioni::importazioneDallaSchermata()
{
    m_cartella->passwordIniziale();
    riempi(m_cartella->percorso(), datiOriginali());
    const QMap<QString, QByteArray> prima = dati(m_cartella->percorso());
    QTemporaryDir vecchio;
    Installazione::crea(vecchio.path());
    // One queued folder for each of the two cmdImporta clicks below.
    DialogoFile::prossimoFile(vecchio.path());
    DialogoFile::prossimoFile(vecchio.path());
    Messaggi::prossimaRisposta(false);
    CopiaGuidata::attesaAvanzamento(0);
    QString barra, rapporto, istruzioni;
    apri([&](TfrmImpostazioni *s) {
        QTest::mouseClick(s->cmdImporta, Qt::LeftButton);
        QCOMPARE(dati(m_cartella->percorso()), prima);

        // Registered after the first click, so it catches only the report shown once the second
        // import finishes. By then its close button is already enabled.
        Modale::intercetta([&](QDialog *d) {
            auto *v = qobject_cast<TfrmVerifica *>(d);
            QVERIFY(v);
            QVERIFY(v->btnChiudi->isEnabled());
            istruzioni = v->lblIstruzioni->text();
            rapporto = v->txtRapporto->toPlainText();
            QTest::mouseClick(v->btnChiudi, Qt::LeftButton);
        });
        QTimer::singleShot(0, s, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *p = qobject_cast<QProgressDialog *>(w); p && p->isVisible())
                    barra = p->labelText();
        });
        QTest::mouseClick(s->cmdImporta, Qt::LeftButton);
    });
    QCOMPARE(barra, QStringLiteral("Importazione dei dati in corso..."));
    QCOMPARE(istruzioni, QStringLiteral("Importazione completata: verifica dei dati importati. Esito: 7 avvisi da controllare."));
    QVERIFY(rapporto.contains(QStringLiteral("\nAVVISO  2024.ref, scheda 2: il campo Data contiene \"31/02/2024\"")));

    // The imported data are the old installation's data in their normalised form.
    QMap<QString, QByteArray> attesi = Installazione::datiNormalizzati();
    attesi.remove(QStringLiteral("Pazienti.pro.giornale")); // not a file a backup or a restore looks at
    QCOMPARE(dati(m_cartella->percorso()), attesi);
    const QString sostituiti = m_cartella->file(QStringLiteral("Dati_sostituiti_20260314_090000"));
    QCOMPARE(dati(sostituiti), prima);
    // The import also leaves one backup archive named with the fixed time.
    QCOMPARE(copie(predefinita()), QStringList{QStringLiteral("Morvanti_20260314_090000.zip")});

    const auto &r = Messaggi::registro();
    QCOMPARE(r.size(), 3);
    // The question is asked the same way on both attempts: it mentions the old password, the
    // existing patient data and the final prompt.
    for (int i : {0, 1}) {
        QCOMPARE(r[i].tipo, Tipo::Domanda);
        QVERIFY(r[i].testo.contains(QStringLiteral("si entra nel programma con la password dell'altra installazione")));
        QVERIFY(r[i].testo.contains(QStringLiteral("contiene già dei dati dei pazienti")));
        QVERIFY(r[i].testo.endsWith(QStringLiteral("Si vogliono importare i dati adesso?")));
    }
    QCOMPARE(r[2].tipo, Tipo::Informazione);
    QVERIFY(r[2].testo.contains(QDir::toNativeSeparators(sostituiti)));
    QVERIFY(r[2].testo.endsWith(QStringLiteral("Il programma ora verrà chiuso: riaprirlo per lavorare sui dati importati.")));
    QVERIFY(Schermi::terminato());
}

// Generates main(): it creates the QApplication and runs every private slot of the class, each
// wrapped by init and cleanup.
QTEST_MAIN(TestImpostazioni)
#include "TestImpostazioni.moc"
