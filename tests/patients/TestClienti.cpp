// The patient card on the real screen: save checks, save as new and over
// the shown record (bytes at the table offsets), navigation, duplicate,
// the archive edge cases, the input rules and the doors to other dialogs.
#include "FixturePazienti.h"
#include "checks/CodFisc.h"
#include "checks/PartitaIVA.h"
#include "patients/AllegaCartella.h"
#include "patients/Cartella.h"
#include "patients/Clienti.h"
#include "app/Avvio.h"
#include "shell/Guida.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "shell/OpenURL.h"
#include "app/Instradamento.h"
#include "shell/Schermi.h"
#include "storage/Blocco.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <fcntl.h>
#include <unistd.h>

using namespace FixturePazienti;
using Messaggi::Tipo;

namespace {
// Compared character for character with the message log, so the "\n\r" pairs must match the
// program's text exactly.
const QString erroreArchivio = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.");
// Shown after a save that adds a record.
const QString inserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
// Shown after a save over the record whose number is in lblPosizione.
const QString modificata = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Shown when a navigation finds no record in the archive.
const QString vuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");

// Types text key by key, accented letters included.
void digita(QWidget *w, const QString &testo)
{
    // Sends each character in turn, so the field's filter sees them one by one.
    for (QChar ch : testo) {
        // QTest::keyClicks is enough for ASCII characters.
        if (ch.unicode() < 128) {
            QTest::keyClicks(w, QString(ch));
        } else {
            // An accented letter goes as a press and release with Key_unknown and the letter as
            // the event text, so the editor receives the letter itself.
            QKeyEvent giu(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent su(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &giu);
            QApplication::sendEvent(w, &su);
        }
    }
}
} // namespace

// Each test starts with a fresh program folder, fresh test screens and the patient card shown and
// active with an empty message log. Archives are written by hand with the FixturePazienti helpers
// and read back as raw bytes at the field offsets given by posti().
class TestClienti : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs initTestCase first anyway; declared here, this is the first test function to
    // run.
    void suggerimentiColPuntatore();
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init();
    void cleanup();

    void controlliDiSalvataggio_data();
    void controlliDiSalvataggio();
    void nuovaPoiSovrascritta();
    void soloCampiObbligatori();
    void navigazione();
    void navigazioneArchivioVuoto();
    void codaDopoUnFrammento();
    void ottavoRecord();
    void duplica();
    void erroreDiAccesso();
    void archivioOccupatoAltrove();
    void regoleDiInput();
    void testoInseritoFiltrato_data();
    void testoInseritoFiltrato();
    void codFiscIncollatoSalvato();
    void nessunaTrappolaDiTastiera();
    void righeAllineate();
    void intestazioneAllaLarghezza();
    void suggerimenti_data();
    void suggerimenti();
    void invioSpostaIlFuoco();
    void evidenziaEPannello();
    void flagSconosciutoLasciaLaCasella();
    void riaperturaSuSchedaVuota();
    void pulsantiControllo_data();
    void pulsantiControllo();
    void allegatiECartella();
    void porte_data();
    void porte();
    void guidaEMail();
    void impaginazione();

private:
    // Set in init to the card returned by Schermi::clienti().
    TfrmClienti *c = nullptr;
    // The patient archive lives in the program folder.
    QString archivio() const { return m_cartella->file(QStringLiteral("Pazienti.pro")); }
    // Record i counted from 0: e.g. letto(1) is the second Dimensione bytes of the file; a record
    // past the end comes back short or empty.
    QByteArray letto(int i) const { return Supporto::leggiFile(archivio()).mid(i * Dimensione, Dimensione); }
    // setText skips the key filters that typed text goes through.
    void compila(const QString &paziente, const QString &recapito, const QString &codFisc);
    // Message texts in the order they were shown.
    QStringList testi() const;
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
};

void TestClienti::init()
{
    m_cartella = new Supporto::CartellaProva;
    m_schermi = new Supporto::SchermiProva;
    c = Schermi::clienti();
    Schermi::passa(c, nullptr);
    // Key and focus checks need the card to be the active window.
    QApplication::setActiveWindow(c);
    QVERIFY(QTest::qWaitForWindowActive(c));
    // Anything shown while opening the card must not count against a test's message checks.
    Messaggi::registro().clear();
}

void TestClienti::cleanup()
{
    // The screens go before the folder that holds their files.
    delete m_schermi;
    delete m_cartella;
}

void TestClienti::suggerimentiColPuntatore()
{
    // Real pointer moves: onto a button, then onto the bare part of the
    // button column, then onto another button.
    QWidget *colonna = c->cmdSalva->parentWidget();
    // (-1, -1) means no bare point has been found yet.
    QPoint vuoto(-1, -1);
    // Scans every other point row by row; the break leaves only the inner loop, and the check on
    // vuoto.x() then ends the outer one.
    for (int y = 1; y < colonna->height() && vuoto.x() < 0; y += 2)
        for (int x = 1; x < colonna->width(); x += 2)
            if (!colonna->childAt(x, y)) {
                vuoto = QPoint(x, y);
                break;
            }
    // The column must have some bare area to move onto.
    QVERIFY(vuoto.x() >= 0);
    QTest::mouseMove(c->cmdSalva, c->cmdSalva->rect().center());
    // QTRY_COMPARE waits, since the band updates through event processing.
    QTRY_COMPARE(c->panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    QTest::mouseMove(colonna, vuoto);
    // The bare background of the column empties the band.
    QTRY_COMPARE(c->panInfo->text(), QString());
    QTest::mouseMove(c->cmdTrova, c->cmdTrova->rect().center());
    // Another button shows a hint of its own.
    QTRY_VERIFY(!c->panInfo->text().isEmpty());
    QTest::mouseMove(c->cmdSalva, c->cmdSalva->rect().center());
    // Back on Salva, Salva's hint shows again rather than the one left from Trova.
    QTRY_COMPARE(c->panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
}

void TestClienti::compila(const QString &paziente, const QString &recapito, const QString &codFisc)
{
    c->txtPaziente->setText(paziente);
    c->txtRecapito->setText(recapito);
    c->txtCodFisc->setText(codFisc);
}

QStringList TestClienti::testi() const
{
    QStringList t;
    for (const auto &v : Messaggi::registro())
        t << v.testo;
    return t;
}

void TestClienti::controlliDiSalvataggio_data()
{
    QTest::addColumn<QString>("paziente");
    QTest::addColumn<QString>("recapito");
    QTest::addColumn<QString>("codFisc");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<QString>("fuoco");
    // Checks stop at the first failure, so all-empty fields give only the name warning.
    QTest::newRow("everything empty: only the first warning")
        << "" << "" << "" << "Attenzione: per salvare la scheda è necessario indicare il nome del paziente." << "txtPaziente";
    // A name made only of blanks counts as empty.
    QTest::newRow("blank name") << "   " << "06 1" << "RSSMRA80A01H501U"
                                << "Attenzione: per salvare la scheda è necessario indicare il nome del paziente."
                                << "txtPaziente";
    QTest::newRow("no phone") << "Rossi" << " " << "RSSMRA80A01H501U"
                              << "Attenzione: per salvare la scheda è necessario indicare il recapito telefonico "
                                 "preferenziale del paziente."
                              << "txtRecapito";
    QTest::newRow("no tax code") << "Rossi" << "06 1" << ""
                                 << "Attenzione: per salvare la scheda è necessario indicare il codice fiscale del paziente."
                                 << "txtCodFisc";
    // Length is checked after presence: 15 characters fail with the 16-character message.
    QTest::newRow("15 characters") << "Rossi" << "06 1" << "RSSMRA80A01H501"
                                   << "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."
                                   << "txtCodFisc";
}

void TestClienti::controlliDiSalvataggio()
{
    QFETCH(QString, paziente);
    QFETCH(QString, recapito);
    QFETCH(QString, codFisc);
    QFETCH(QString, messaggio);
    QFETCH(QString, fuoco);
    compila(paziente, recapito, codFisc);
    // Focus starts in the notes, so the focus check proves the warning moved it to the failing
    // field.
    c->txtNote->setFocus();
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Avviso);
    QCOMPARE(Messaggi::registro()[0].testo, messaggio);
    // Each warning offers OK and Cancel.
    QCOMPARE(Messaggi::registro()[0].pulsanti, (QStringList{"OK", "Cancel"}));
    QCOMPARE(QApplication::focusWidget()->objectName(), fuoco);
    QVERIFY(!QFile::exists(archivio())); // checks run before the archive is opened
    // No record position appears after a refused save.
    QCOMPARE(c->lblPosizione->text(), QString());
}

void TestClienti::nuovaPoiSovrascritta()
{
    // Blanks around the name and the lower-case tax code must be stored trimmed and upper-cased.
    compila(QStringLiteral("  Rossi Mario "), QStringLiteral("06 5550123"), QStringLiteral("rssmra80a01h501u"));
    c->txtDataNasc->setText(QStringLiteral("01/01/1980"));
    // Province rm is stored as RM and sex m as M.
    c->txtProvNasc->setEditText(QStringLiteral("rm"));
    c->txtSesso->setText(QStringLiteral("m"));
    c->txtComuneRes->setText(QStringLiteral("Città di Castello"));
    c->txtEmail->setText(QStringLiteral("mario@esempio.it"));
    c->txtPartitaIva->setText(QStringLiteral("01234567890"));
    c->txtInterventi->setText(QStringLiteral("Menisco"));
    // 250 characters, the note's maximum length.
    c->txtNote->setText(QString(250, QLatin1Char('n')));
    c->chkRicontatta->setChecked(true);
    c->lblFile01->setText(QStringLiteral("carta.pdf"));
    c->lblDesc03->setText(QStringLiteral("Descrizione"));
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{inserita});
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Informazione);
    // First record of a new archive.
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("1"));

    const QByteArray atteso = record({{"Paziente", "Rossi Mario"},
                                      {"DataNasc", "01/01/1980"},
                                      {"ProvNasc", "RM"},
                                      {"Sesso", "M"},
                                      {"Recapito", "06 5550123"},
                                      {"ComuneRes", "Citt\xE0 di Castello"},
                                      {"Email", "mario@esempio.it"},
                                      {"CodFisc", "RSSMRA80A01H501U"},
                                      {"PartitaIva", "01234567890"},
                                      {"Interventi", "Menisco"},
                                      {"Note", QByteArray(250, 'n')},
                                      {"Ricontatta", "S\xEC"},
                                      {"File01", "carta.pdf"},
                                      {"Desc03", "Descrizione"}});
    QByteArray file = Supporto::leggiFile(archivio());
    // Exactly one record was written.
    QCOMPARE(file.size(), Dimensione);
    // Significant bytes only: what follows a field's text is not significant.
    for (const auto &[nome, p] : posti()) {
        // Each field begins with a length byte: e.g. "Rossi Mario" has 11, so 12 bytes are
        // compared and the rest of the field's width is ignored.
        const int l = quint8(atteso[p.offset]);
        QVERIFY2(file.mid(p.offset, l + 1) == atteso.mid(p.offset, l + 1), qPrintable(nome));
    }
    // The flag at offset 2927: length 2, then "Sì" in Latin-1.
    QCOMPARE(file.mid(2927, 3), QByteArray("\x02S\xEC"));
    // The note's length byte holds 250, the full text.
    QCOMPARE(quint8(file[2676]), quint8(250));

    // A second save overwrites the same record.
    Messaggi::registro().clear();
    // A second save while position 1 is shown.
    c->txtPaziente->setText(QStringLiteral("Rossi Maria"));
    c->chkRicontatta->setChecked(false);
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{modificata});
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("1"));
    file = Supporto::leggiFile(archivio());
    QCOMPARE(file.size(), Dimensione);
    // New length byte 11 for "Rossi Maria", written over the old record.
    QCOMPARE(file.mid(0, 12), QByteArray("\x0bRossi Maria"));
    // An unchecked box is stored as "No".
    QCOMPARE(file.mid(2927, 3), QByteArray("\x02No"));
}

void TestClienti::soloCampiObbligatori()
{
    compila(QStringLiteral("Bianchi Anna"), QStringLiteral("333"), QStringLiteral("BNCNNA70A41F205X"));
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    const QByteArray file = Supporto::leggiFile(archivio());
    QCOMPARE(file.size(), Dimensione);
    for (const auto &[nome, p] : posti()) {
        // The three required fields and the flag are the only ones with text.
        if (nome == "Paziente" || nome == "Recapito" || nome == "CodFisc" || nome == "Ricontatta")
            continue;
        // A zero length byte means an empty field.
        QVERIFY2(file[p.offset] == 0, qPrintable(nome));
    }
    QCOMPARE(file.mid(2927, 3), QByteArray("\x02No"));
    // Recapito at offset 138; the literal is split so the hex escape ends at \x03 instead of
    // taking in the digits.
    QCOMPARE(file.mid(138, 4), QByteArray("\x03" "333"));
}

void TestClienti::navigazione()
{
    // Three records, the second with the flag set and a second attachment.
    scriviArchivio(archivio(), {record({{"Paziente", "Uno"}, {"Recapito", "1"}}),
                                record({{"Paziente", "Due"}, {"Recapito", "2"}, {"Ricontatta", "S\xEC"},
                                        {"File02", "due.doc"}}),
                                record({{"Paziente", "Tre"}, {"ProvRes", "TO"}})});
    auto clic = [](QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); };
    // From a new card both arrows show record 1.
    clic(c->cmdAvanti);
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Uno"));
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("1"));
    clic(c->cmdNuovo);
    // Nuovo clears the card and its position.
    QCOMPARE(c->lblPosizione->text(), QString());
    QCOMPARE(c->txtPaziente->text(), QString());
    // Indietro from a new card also shows record 1.
    clic(c->cmdIndietro);
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("1"));
    // On record 1 the back arrow does nothing; edits stay until another
    // record is shown.
    c->txtPaziente->setText(QStringLiteral("modificato"));
    clic(c->cmdIndietro);
    // On record 1 Indietro changes nothing, so the unsaved edit stays.
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("modificato"));
    clic(c->cmdAvanti);
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Due"));
    QVERIFY(c->chkRicontatta->isChecked());
    QCOMPARE(c->lblFile02->text(), QStringLiteral("due.doc"));
    clic(c->cmdUltimo);
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("3"));
    QCOMPARE(c->txtProvRes->currentText(), QStringLiteral("TO"));
    // Showing record 3 replaces the flag and attachment left over from record 2.
    QVERIFY(!c->chkRicontatta->isChecked());
    QCOMPARE(c->lblFile02->text(), QString());
    clic(c->cmdAvanti); // last: no wrap, no message
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("3"));
    clic(c->cmdIndietro);
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Due"));
    clic(c->cmdPrimo);
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Uno"));
    QVERIFY(Messaggi::registro().isEmpty());
    // The keyboard shortcuts reach the same buttons.
    QTest::keyClick(c, Qt::Key_End, Qt::AltModifier);
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("3"));
    QTest::keyClick(c, Qt::Key_PageUp, Qt::AltModifier);
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("2"));
    // From inside a field too, where an editor could claim the keys.
    c->txtNote->setFocus();
    // Ctrl+D from inside the notes duplicates: the position is cleared and the name kept.
    QTest::keyClick(c->txtNote, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(c->lblPosizione->text(), QString());
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Due"));
    // Ctrl+N from inside the name field clears the card.
    QTest::keyClick(c->txtPaziente, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(c->txtPaziente->text(), QString());
}

void TestClienti::navigazioneArchivioVuoto()
{
    // A missing archive is created empty by the first action.
    QVERIFY(!QFile::exists(archivio()));
    // The first action on a missing archive.
    QTest::mouseClick(c->cmdPrimo, Qt::LeftButton);
    QVERIFY(QFile::exists(archivio()));
    // The archive is created with size 0 and the empty-archive message is shown.
    QCOMPARE(QFileInfo(archivio()).size(), 0);
    QCOMPARE(testi(), QStringList{vuoto});
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Informazione);
    // A piece shorter than a record is not a record.
    Supporto::scriviFile(archivio(), QByteArray(100, 'x'));
    c->lblPosizione->setText(QStringLiteral("2"));
    // Ultimo finds no record and leaves position 2 as it was.
    QTest::mouseClick(c->cmdUltimo, Qt::LeftButton);
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("2"));
    QTest::mouseClick(c->cmdAvanti, Qt::LeftButton);
    // Avanti clears the position.
    QCOMPARE(c->lblPosizione->text(), QString());
    c->lblPosizione->setText(QStringLiteral("1"));
    QTest::mouseClick(c->cmdIndietro, Qt::LeftButton);
    // Four actions on an empty archive left three empty-archive messages in all.
    QCOMPARE(testi(), (QStringList{vuoto, vuoto, vuoto}));
}

void TestClienti::codaDopoUnFrammento()
{
    const QByteArray a = record({{"Paziente", "A"}}), b = record({{"Paziente", "B"}});
    // Two records followed by a 100-byte piece.
    scriviArchivio(archivio(), {a, b}, QByteArray(100, 'z'));
    QTest::mouseClick(c->cmdUltimo, Qt::LeftButton);
    // The piece is not counted, so the last record is 2.
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("2"));
    QTest::mouseClick(c->cmdNuovo, Qt::LeftButton);
    compila(QStringLiteral("Terzo"), QStringLiteral("3"), QStringLiteral("TRZTRZ00A01H501A"));
    // The new record goes to position 3.
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("3"));
    const QByteArray file = Supporto::leggiFile(archivio());
    // With the offset below, 13308 = 3 × 4436 and 8872 = 2 × 4436: the third record starts right
    // after record 2, over the piece, and the file ends with it.
    QCOMPARE(file.size(), 13308);
    QCOMPARE(file.left(2 * Dimensione), a + b);
    // Length 5, then "Terzo".
    QCOMPARE(file.mid(8872, 6), QByteArray("\x05Terzo"));
}

void TestClienti::ottavoRecord()
{
    QList<QByteArray> sette;
    // Records named "1" to "7".
    for (int i = 1; i <= 7; ++i)
        sette << record({{"Paziente", QByteArray::number(i)}});
    scriviArchivio(archivio(), sette);
    compila(QStringLiteral("Ottavo"), QStringLiteral("8"), QStringLiteral("TTVTTV00A01H501A"));
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    // Appended as record 8.
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("8"));
    QCOMPARE(letto(7).mid(0, 7), QByteArray("\x06Ottavo"));
    c->txtRecapito->setText(QStringLiteral("88"));
    // The second save overwrites record 8 and adds nothing.
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    QCOMPARE(testi(), (QStringList{inserita, modificata}));
    // Still eight records.
    QCOMPARE(QFileInfo(archivio()).size(), 8 * Dimensione);
    // Record 8's Recapito is now "88".
    QCOMPARE(letto(7).mid(138, 3), QByteArray("\x02" "88"));
    // Record 7 is untouched.
    QCOMPARE(letto(6).mid(0, 2), QByteArray("\x01" "7"));
}

void TestClienti::duplica()
{
    // No saved record is shown yet.
    QTest::mouseClick(c->cmdDuplica, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                                                 "che questa è stata inserita in archivio.")});
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Avviso);
    // The archive is not even created.
    QVERIFY(!QFile::exists(archivio()));

    const QByteArray originale = record({{"Paziente", "Verdi Lia"}, {"Recapito", "1"}, {"CodFisc", "VRDLIA80A41H501Z"},
                                         {"ComuneRes", "Roma"}, {"File01", "a.pdf"}, {"Desc01", "A"}});
    scriviArchivio(archivio(), {originale});
    QTest::mouseClick(c->cmdPrimo, Qt::LeftButton);
    QCOMPARE(c->lblFile01->text(), QStringLiteral("a.pdf"));
    Messaggi::registro().clear();
    c->txtNote->setFocus();
    // Duplicate pressed while the notes hold focus.
    QTest::mouseClick(c->cmdDuplica, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente."
                                                 "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio.")});
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Informazione);
    // The copy becomes a new card: no position, no attachments, other fields kept and focus on the
    // name.
    QCOMPARE(c->lblPosizione->text(), QString());
    QCOMPARE(c->lblFile01->text(), QString());
    QCOMPARE(c->lblDesc01->text(), QString());
    QCOMPARE(c->txtComuneRes->text(), QStringLiteral("Roma"));
    QCOMPARE(QApplication::focusWidget(), c->txtPaziente);
    c->txtPaziente->setText(QStringLiteral("Verdi Ugo"));
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    // Saved as record 2.
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("2"));
    // The original stays byte for byte as written.
    QCOMPARE(letto(0), originale);
    // ComuneRes at offset 243 with length 4.
    QCOMPARE(letto(1).mid(243, 5), QByteArray("\x04Roma"));
    QCOMPARE(letto(1)[2930], '\0'); // no attachment on the copy
}

void TestClienti::erroreDiAccesso()
{
    // A folder where the archive should be: every action fails.
    QVERIFY(QDir().mkpath(archivio()));
    // Primo, Avanti and Ultimo each fail on the folder.
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{c->cmdPrimo, c->cmdAvanti, c->cmdUltimo})
        QTest::mouseClick(b, Qt::LeftButton);
    compila(QStringLiteral("Rossi"), QStringLiteral("1"), QStringLiteral("RSSMRA80A01H501U"));
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    QCOMPARE(c->lblPosizione->text(), QString());
    // A position lets Duplica try the archive instead of warning.
    c->lblPosizione->setText(QStringLiteral("4"));
    QTest::mouseClick(c->cmdDuplica, Qt::LeftButton);
    // Five actions, five identical errors with no detail line.
    QCOMPARE(Messaggi::registro().size(), 5);
    for (const auto &v : Messaggi::registro()) {
        QCOMPARE(v.tipo, Tipo::Errore);
        QCOMPARE(v.testo, erroreArchivio);
        QCOMPARE(v.dettaglio, QString());
    }
    QVERIFY(QFileInfo(archivio()).isDir()); // never replaced by a file
    // A position that is not a number is the same error.
    QVERIFY(QDir(archivio()).removeRecursively());
    Messaggi::registro().clear();
    // A position that is not a number.
    c->lblPosizione->setText(QStringLiteral("x"));
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{erroreArchivio});
    // The save leaves an archive file of size 0 and no record in it.
    QCOMPARE(QFileInfo(archivio()).size(), 0);
}

void TestClienti::archivioOccupatoAltrove()
{
    // Another workstation holds the archive's lock and does not let it go:
    // the save ends within the wait with the archive access error, its text
    // unchanged, and a line under it that says why; nothing is written.
    Supporto::scriviFile(archivio(), QByteArray());
    // A descriptor of the test's own standing for the other workstation; O_CLOEXEC keeps it out of
    // child processes.
    const int altrove = ::open(QFile::encodeName(archivio()).constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(altrove >= 0);
    // Exclusive lock taken through Blocco on that descriptor.
    QVERIFY(Blocco::prendi(altrove, Blocco::Tipo::Esclusivo) == Blocco::Esito::Preso);
    // A short wait keeps the refused save quick; the value is put back below.
    Blocco::impostaAttesa(300);
    compila(QStringLiteral("Rossi"), QStringLiteral("1"), QStringLiteral("RSSMRA80A01H501U"));
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    ::close(altrove);
    // Back to 5000 for the tests that follow.
    Blocco::impostaAttesa(5000);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Errore);
    QCOMPARE(Messaggi::registro()[0].testo, erroreArchivio);
    QCOMPARE(Messaggi::registro()[0].dettaglio,
             QStringLiteral("Un'altra postazione che condivide la cartella dei dati potrebbe tenere occupato "
                            "l'archivio: riprovare tra qualche istante."));
    QCOMPARE(c->lblPosizione->text(), QString());
    // Nothing was written.
    QCOMPARE(QFileInfo(archivio()).size(), 0);
    // Let go: the same save goes through.
    Messaggi::registro().clear();
    // The same save once the lock is gone.
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.")});
    QCOMPARE(Messaggi::registro()[0].dettaglio, QString());
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("1"));
}

void TestClienti::regoleDiInput()
{
    // Codice fiscale: letters and digits only, upper case.
    c->txtCodFisc->setFocus();
    // Hyphen, blank and à are dropped and the letters upper-cased, leaving RSSMRA80A.
    digita(c->txtCodFisc, QStringLiteral("rss-mra 8\u00E00a"));
    QCOMPARE(c->txtCodFisc->text(), QStringLiteral("RSSMRA80A"));
    // Left puts the cursor before the final A, so Backspace deletes the 0.
    QTest::keyClick(c->txtCodFisc, Qt::Key_Left);
    QTest::keyClick(c->txtCodFisc, Qt::Key_Backspace);
    QCOMPARE(c->txtCodFisc->text(), QStringLiteral("RSSMRA8A"));
    QTest::keyClicks(c->txtCodFisc, QStringLiteral("0a01h501uXYZ"));
    // 16 characters at most, whatever is typed.
    QCOMPARE(c->txtCodFisc->text().size(), 16);
    // Partita IVA: digits only.
    QTest::keyClicks(c->txtPartitaIva, QStringLiteral("01a2 3-4"));
    // Letters, the blank and the hyphen are dropped.
    QCOMPARE(c->txtPartitaIva->text(), QStringLiteral("01234"));
    // Sex and postal code: A-Z upper case only.
    QTest::keyClicks(c->txtSesso, QStringLiteral("f"));
    // Upper-cased as typed.
    QCOMPARE(c->txtSesso->text(), QStringLiteral("F"));
    digita(c->txtCapRes, QStringLiteral("ab\u00E81"));
    // a and b are upper-cased; è and the digit stay as typed.
    QCOMPARE(c->txtCapRes->text(), QStringLiteral("AB\u00E81"));
    // E-mail: no blank at either end, while typing and on leaving.
    c->txtEmail->setFocus();
    QTest::keyClicks(c->txtEmail, QStringLiteral("  anna@x.it  "));
    // Blanks at both ends are dropped while typing.
    QCOMPARE(c->txtEmail->text(), QStringLiteral("anna@x.it"));
    c->txtEmail->setText(QStringLiteral(" b@y.it"));
    // setText is trimmed as well.
    QCOMPARE(c->txtEmail->text(), QStringLiteral("b@y.it"));
    // Provinces: 112 codes; typing is upper-cased and not replaced by an item.
    QCOMPARE(c->txtProvNasc->count(), 112);
    QCOMPARE(c->txtProvRes->count(), 112);
    QCOMPARE(c->txtProvNasc->itemText(0), QStringLiteral("AG"));
    QCOMPARE(c->txtProvNasc->itemText(111), QStringLiteral("VV"));
    QVERIFY(c->txtProvNasc->isEditable());
    c->txtProvNasc->setCurrentIndex(5);
    c->txtProvNasc->setFocus();
    // Giving focus drops the item selection but keeps its text AQ.
    QCOMPARE(c->txtProvNasc->currentIndex(), -1);
    QCOMPARE(c->txtProvNasc->currentText(), QStringLiteral("AQ"));
    c->txtProvNasc->lineEdit()->selectAll();
    // Typed over the selected text.
    QTest::keyClicks(c->txtProvNasc, QStringLiteral("zz9"));
    // Upper-cased, the 9 does not get in, and ZZ stays although no item matches.
    QCOMPARE(c->txtProvNasc->currentText(), QStringLiteral("ZZ"));
    // Limits of the fields.
    QCOMPARE(c->txtPaziente->maxLength(), 50);
    QCOMPARE(c->txtNote->maxLength(), 250);
    QCOMPARE(c->txtGruppo->maxLength(), 10);
    QCOMPARE(c->txtProvRes->lineEdit()->maxLength(), 2);
}

void TestClienti::testoInseritoFiltrato_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("via");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("atteso");
    const QString cf = QStringLiteral("txtCodFisc"), iva = QStringLiteral("txtPartitaIva");
    // Blanks, hyphen and tab are dropped and the letters upper-cased.
    QTest::newRow("cf incollato") << cf << "incolla" << QStringLiteral("rss mra-80a01\th501u") << "RSSMRA80A01H501U";
    QTest::newRow("cf trascinato") << cf << "trascina" << QStringLiteral(" rss.mra/80a01 ") << "RSSMRA80A01";
    // Accented letters are dropped from composed text.
    QTest::newRow("cf composto") << cf << "compone" << QStringLiteral("\u00E0b\u00E8") << "B";
    // È and the non-breaking space are dropped.
    QTest::newRow("cf incollato accentato") << cf << "incolla" << QStringLiteral("\u00C8rss\u00A0mra") << "RSSMRA";
    // Letters and blanks are dropped.
    QTest::newRow("iva incollata") << iva << "incolla" << QStringLiteral("IT 012-345 67") << "01234567";
    QTest::newRow("iva trascinata") << iva << "trascina" << QStringLiteral("0a1b2") << "012";
    // The superscript two and the Arabic-Indic three are not taken as digits; only the 7 gets in.
    QTest::newRow("iva composta") << iva << "compone" << QStringLiteral("\u00B2\u0663 7") << "7";
}

// Paste (Ctrl+V from the clipboard), drag and drop and composed characters
// (an input method's commit) go through the same rule as typed keys.
void TestClienti::testoInseritoFiltrato()
{
    QFETCH(QString, campo);
    QFETCH(QString, via);
    QFETCH(QString, testo);
    QFETCH(QString, atteso);
    // Field looked up by object name.
    auto *e = c->findChild<QLineEdit *>(campo);
    QVERIFY(e);
    e->setFocus();
    QCOMPARE(QApplication::focusWidget(), e);
    if (via == QLatin1String("incolla")) {
        QApplication::clipboard()->setText(testo);
        // Sent to the widget that actually holds focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    } else if (via == QLatin1String("trascina")) {
        QMimeData dati;
        dati.setText(testo);
        const QPointF punto = e->rect().center();
        // Enter, move and drop at the field's centre carry the text as a copy action.
        QDragEnterEvent entra(punto.toPoint(), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &entra);
        QDragMoveEvent sopra(punto.toPoint(), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &sopra);
        QDropEvent lascia(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &lascia);
    } else {
        // Pre-edit text first, as an input method shows while composing.
        QInputMethodEvent composizione(QStringLiteral("`"), {});
        QApplication::sendEvent(e, &composizione);
        QInputMethodEvent fine;
        // The commit replaces the pre-edit with the row's text.
        fine.setCommitString(testo);
        QApplication::sendEvent(e, &fine);
    }
    QCOMPARE(e->text(), atteso);
    // The cursor ends after the accepted text.
    QCOMPARE(e->cursorPosition(), int(atteso.size()));
}

// A codice fiscale pasted with blanks and hyphens is saved as letters and
// digits only.
void TestClienti::codFiscIncollatoSalvato()
{
    // Tax code left empty, to be filled by the paste.
    compila(QStringLiteral("Rossi Mario"), QStringLiteral("06 5550123"), QString());
    c->txtCodFisc->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("rss-mra 80a01-h501u"));
    // Pasted with hyphens and blanks.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{inserita});
    // Compares the length byte plus the field's full width: 0x10 = 16, then the 16 characters.
    const Posto p = posti().at(QStringLiteral("CodFisc"));
    QCOMPARE(letto(0).mid(p.offset, p.larghezza + 1), QByteArray("\x10RSSMRA80A01H501U"));
    // A record read from the archive is shown as it is stored.
    scriviArchivio(archivio(), {record({{"Paziente", "Vecchio"}, {"PartitaIva", "0123456789X"}})});
    QTest::mouseClick(c->cmdPrimo, Qt::LeftButton);
    // Shown unfiltered.
    QCOMPARE(c->txtPartitaIva->text(), QStringLiteral("0123456789X"));
}

// No field keeps the keyboard: Tab and Shift+Tab leave every input of the
// card (the codice fiscale and VAT number included), and Esc in a field
// of the check dialogs reaches the dialog.
void TestClienti::nessunaTrappolaDiTastiera()
{
    QList<QWidget *> campi;
    // A combo's own line edit is left out and the combo counted instead; hidden or disabled inputs
    // are left out too.
    for (QWidget *w : c->findChildren<QWidget *>())
        if ((qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget()))
            || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QComboBox *>(w))
            if (w->isVisibleTo(c) && w->isEnabled())
                campi << w;
    // 30 inputs on the card.
    QCOMPARE(campi.size(), 30);
    for (QWidget *w : campi) {
        w->setFocus(Qt::OtherFocusReason);
        // For a combo the focus lands in its line edit, which is where the key goes.
        QWidget *dentro = QApplication::focusWidget();
        QTest::keyClick(dentro, Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != dentro, qPrintable(w->objectName() + QStringLiteral(" Tab")));
        // Focus is reset before Shift+Tab so both directions start from the same field.
        w->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(dentro, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY2(QApplication::focusWidget() != dentro, qPrintable(w->objectName() + QStringLiteral(" Shift+Tab")));
    }
    // Fixed neighbours: tax code to Tessera and back, VAT number to Vaccinazioni.
    c->txtCodFisc->setFocus();
    QTest::keyClick(c->txtCodFisc, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c->txtTessera);
    QTest::keyClick(c->txtTessera, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), c->txtCodFisc);
    c->txtPartitaIva->setFocus();
    QTest::keyClick(c->txtPartitaIva, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c->txtVaccinazioni);

    // Esc from the field of each check dialog opened by the card.
    for (QAbstractButton *apri : {static_cast<QAbstractButton *>(c->btnPartitaIva), static_cast<QAbstractButton *>(c->btnCodFisc)}) {
        bool chiuso = false;
        Modale::intercetta([&](QDialog *d) {
            // Keys reach only the active window.
            QApplication::setActiveWindow(d);
            QVERIFY(QTest::qWaitForWindowActive(d));
            // Focus must start in a line edit of the dialog.
            QWidget *campo = QApplication::focusWidget();
            QVERIFY(qobject_cast<QLineEdit *>(campo));
            QTest::keyClick(campo, Qt::Key_Escape);
            chiuso = !d->isVisible();
        });
        QTest::mouseClick(apri, Qt::LeftButton);
        // Esc from that field closed the dialog.
        QVERIFY2(chiuso, qPrintable(apri->objectName()));
    }
    // No message was shown.
    QVERIFY(Messaggi::registro().isEmpty());
}

// Fields with a button beside them line up with their neighbours: same
// top, same height, captions on one line.
void TestClienti::righeAllineate()
{
    const QList<QPair<QWidget *, QWidget *>> coppie = {{c->txtEmail, c->txtFax},
                                                       {c->txtCodFisc, c->txtTessera},
                                                       {c->txtPartitaIva, c->txtGruppo},
                                                       {c->txtPartitaIva, c->txtVaccinazioni}};
    for (const auto &[campo, vicino] : coppie) {
        const QString chi = campo->objectName() + QLatin1Char('/') + vicino->objectName();
        // Same height for each field and its neighbour.
        QCOMPARE(campo->height(), vicino->height());
        QVERIFY2(campo->mapTo(c, QPoint()).y() == vicino->mapTo(c, QPoint()).y(), qPrintable(chi));
        // Captions are named with tit in place of txt, e.g. txtEmail and titEmail.
        auto *d1 = c->findChild<QLabel *>(QStringLiteral("tit") + campo->objectName().mid(3));
        auto *d2 = c->findChild<QLabel *>(QStringLiteral("tit") + vicino->objectName().mid(3));
        QVERIFY2(d1 && d2 && d1->mapTo(c, QPoint()).y() == d2->mapTo(c, QPoint()).y(), qPrintable(chi));
    }
}

// The title band spans the window on a wide screen too.
void TestClienti::intestazioneAllaLarghezza()
{
    auto *titolo = c->findChild<QLabel *>(QStringLiteral("imgTitolo"));
    QVERIFY(titolo);
    for (int larghezza : {1366, 1920}) {
        // showNormal lets resize take effect on a maximized window.
        c->showNormal();
        c->resize(larghezza, 1000);
        // The band spans all but at most 100 pixels of the width.
        QTRY_VERIFY(titolo->width() > larghezza - 100);
        // The pixmap is scaled to the band's width.
        QTRY_COMPARE(titolo->pixmap().width(), titolo->width());
    }
}

void TestClienti::suggerimenti_data()
{
    QTest::addColumn<QString>("controllo");
    QTest::addColumn<QString>("testo");
    QTest::newRow("cmdNuovo") << "cmdNuovo" << "Prepara la schermata per la registrazione di una nuova scheda.";
    QTest::newRow("cmdDuplica") << "cmdDuplica"
                                << "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati "
                                   "correnti.";
    QTest::newRow("cmdSalva") << "cmdSalva" << "Salva la scheda corrente in archivio.";
    QTest::newRow("cmdFile") << "cmdFile" << "Allega file alla scheda corrente.";
    QTest::newRow("cmdCartella") << "cmdCartella" << "Gestisci la cartella associata al paziente.";
    QTest::newRow("cmdTrova") << "cmdTrova" << "Trova una scheda in archivio.";
    QTest::newRow("cmdStampa") << "cmdStampa" << "Stampa la scheda corrente.";
    QTest::newRow("cmdPDF") << "cmdPDF" << "Esporta la scheda in formato PDF.";
    QTest::newRow("cmdRicontatta") << "cmdRicontatta" << "Visualizza il riepilogo dei pazienti da ricontattare.";
    QTest::newRow("cmdEsporta") << "cmdEsporta" << "Esporta le schede in archivio in un file di Microsoft Excel.";
    QTest::newRow("cmdGuida") << "cmdGuida" << "Visualizza la guida in linea.";
    QTest::newRow("cmdEsci") << "cmdEsci" << "Esci dalla schermata di lavoro corrente.";
    QTest::newRow("cmdPrimo") << "cmdPrimo" << "Visualizza la prima scheda in archivio.";
    QTest::newRow("cmdIndietro") << "cmdIndietro" << "Visualizza la scheda precedente in archivio.";
    QTest::newRow("cmdAvanti") << "cmdAvanti" << "Visualizza la scheda successiva in archivio.";
    QTest::newRow("cmdUltimo") << "cmdUltimo" << "Visualizza l'ultima scheda in archivio.";
    QTest::newRow("btnEmail") << "btnEmail" << "Invia una e-mail all'indirizzo indicato.";
    QTest::newRow("btnCodFisc") << "btnCodFisc" << "Controlla il codice fiscale.";
    QTest::newRow("btnPartitaIva") << "btnPartitaIva" << "Controlla il numero di partita IVA.";
    QTest::newRow("chkRicontatta") << "chkRicontatta"
                                   << QStringLiteral("Annota che il paziente è da ricontattare per questioni in "
                                                     "sospeso.");
}

// Each control's hint, shown by moving the pointer onto it from the
// background (the band starts empty every time). A shortcut shown after
// the hint is allowed.
void TestClienti::suggerimenti()
{
    QFETCH(QString, controllo);
    QFETCH(QString, testo);
    auto *w = c->findChild<QWidget *>(controllo);
    QVERIFY(w);
    // The pointer on the band itself, which has no hint.
    QTest::mouseMove(c->panInfo, QPoint(2, 2));
    QTRY_COMPARE(c->panInfo->text(), QString());
    QTest::mouseMove(w, w->rect().center());
    QTRY_VERIFY(!c->panInfo->text().isEmpty());
    const QString mostrato = c->panInfo->text();
    // Accepts the hint alone or followed by a blank and text ending in ')'.
    QVERIFY2(mostrato == testo || (mostrato.startsWith(testo + QLatin1Char(' ')) && mostrato.endsWith(QLatin1Char(')'))),
             qPrintable(mostrato));
}

void TestClienti::invioSpostaIlFuoco()
{
    // 31 entries: Return from txtNote wraps to txtPaziente.
    const char *ordine[] = {"txtPaziente", "txtDataNasc", "txtComuneNasc", "txtProvNasc", "txtSesso", "txtRecapito",
                            "txtIndirizzoRes", "txtProvRes", "txtComuneRes", "txtCapRes", "txtProfessione", "txtASL",
                            "txtTelCasa", "txtTelUff", "txtTelCel", "txtFax", "txtEmail", "txtCodFisc", "txtTessera",
                            "txtGruppo", "txtPartitaIva", "txtVaccinazioni", "txtPatologie", "txtAllergie",
                            "txtFarmaci", "txtInterventi", "txtProtesi", "txtHandicap", "txtQuestioni", "txtNote",
                            "txtPaziente"};
    c->txtPaziente->setFocus();
    // 30 Returns, each checked against the next name.
    for (int i = 1; i < 31; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(ordine[i]));
    }
    // Tab goes through the check box between the questions and the notes.
    c->txtQuestioni->setFocus();
    // Tab stops at the check box that Return passes over.
    QTest::keyClick(c->txtQuestioni, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c->chkRicontatta);
}

void TestClienti::evidenziaEPannello()
{
    QStringList nomi;
    // Highlight frames named eff followed by the field.
    for (QFrame *f : c->findChildren<QFrame *>())
        if (f->objectName().startsWith(QLatin1String("eff")))
            nomi << f->objectName();
    // 30 frames, as many as the inputs counted above.
    QCOMPARE(nomi.size(), 30);
    QVERIFY(nomi.contains(QStringLiteral("effinterventi")));
    // Names as they stand, effinterventi in lower case.
    QVERIFY(nomi.contains(QStringLiteral("effProvNasc")));
    auto *eff = c->findChild<QFrame *>(QStringLiteral("effRecapito"));
    // Shown only while its field has focus.
    QVERIFY(!eff->isVisible());
    c->txtRecapito->setFocus();
    QVERIFY(eff->isVisible());
    c->txtPaziente->setFocus();
    QVERIFY(!eff->isVisible());

    {
        // A card not yet shown starts with the ready text.
        TfrmClienti appenaCreata; // the shown card may already have had the pointer over its background
        QCOMPARE(appenaCreata.panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    }
    // Enter events are sent straight to each widget.
    QEvent entra(QEvent::Enter);
    QApplication::sendEvent(c->cmdSalva, &entra);
    QCOMPARE(c->panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    QApplication::sendEvent(c->chkRicontatta, &entra);
    QCOMPARE(c->panInfo->text(), QStringLiteral("Annota che il paziente è da ricontattare per questioni in sospeso."));
    QApplication::sendEvent(c->txtNote, &entra); // fields leave the band alone
    // The band still holds the check box hint.
    QVERIFY(!c->panInfo->text().isEmpty());
    QApplication::sendEvent(c, &entra);
    // The card's own background clears the band.
    QCOMPARE(c->panInfo->text(), QString());
    QVERIFY(c->cmdSalva->toolTip().endsWith(QLatin1String("(Ctrl+S)")));
    QCOMPARE(c->cmdStampa->text(), QStringLiteral("Stampa"));
    QCOMPARE(c->cmdPDF->text(), QStringLiteral("Crea PDF"));
    QCOMPARE(c->windowTitle(), QStringLiteral(" Morvanti 3.0 - Anagrafica Pazienti"));
}

void TestClienti::flagSconosciutoLasciaLaCasella()
{
    // The second record has an empty flag.
    scriviArchivio(archivio(), {record({{"Paziente", "Si"}, {"Ricontatta", "S\xEC"}}),
                                record({{"Paziente", "Vuoto"}, {"Ricontatta", ""}})});
    QTest::mouseClick(c->cmdPrimo, Qt::LeftButton);
    QVERIFY(c->chkRicontatta->isChecked());
    QTest::mouseClick(c->cmdAvanti, Qt::LeftButton);
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Vuoto"));
    // An empty flag leaves the box as the previous record left it.
    QVERIFY(c->chkRicontatta->isChecked());
}

void TestClienti::riaperturaSuSchedaVuota()
{
    scriviArchivio(archivio(), {record({{"Paziente", "Uno"}})});
    QTest::mouseClick(c->cmdPrimo, Qt::LeftButton);
    c->txtNote->setText(QStringLiteral("non salvato"));
    // Unsaved edits and a province choice.
    c->txtProvNasc->setCurrentIndex(3);
    QTest::mouseClick(c->cmdEsci, Qt::LeftButton);
    // Esci hides the card and shows the start screen.
    QVERIFY(!c->isVisible());
    QVERIFY(Schermi::avvio()->isVisible());
    Schermi::passa(c, Schermi::avvio());
    // The reopened card is blank, province included.
    QCOMPARE(c->txtPaziente->text(), QString());
    QCOMPARE(c->txtNote->text(), QString());
    QCOMPARE(c->lblPosizione->text(), QString());
    QCOMPARE(c->txtProvNasc->currentIndex(), -1);
    QCOMPARE(c->txtProvNasc->currentText(), QString());
    QVERIFY(Messaggi::registro().isEmpty());
}

void TestClienti::pulsantiControllo_data()
{
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QString>("codFisc");
    QTest::addColumn<QString>("partitaIva");
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("contenuto");
    // 11 digits in the tax code field open the VAT check with them.
    QTest::newRow("11 digits go to the VAT check") << "btnCodFisc" << "01234567890" << "" << "TfrmPartitaIva" << "01234567890";
    QTest::newRow("a tax code") << "btnCodFisc" << "RSSMRA80A01H501U" << "" << "TfrmCodFisc" << "RSSMRA80A01H501U";
    // Empty still opens the tax code dialog, with an empty field.
    QTest::newRow("empty") << "btnCodFisc" << "" << "" << "TfrmCodFisc" << "";
    // The VAT button uses the VAT field and ignores the X.
    QTest::newRow("VAT button") << "btnPartitaIva" << "X" << "0123" << "TfrmPartitaIva" << "0123";
}

void TestClienti::pulsantiControllo()
{
    QFETCH(QString, pulsante);
    QFETCH(QString, codFisc);
    QFETCH(QString, partitaIva);
    QFETCH(QString, dialogo);
    QFETCH(QString, contenuto);
    c->txtCodFisc->setText(codFisc);
    c->txtPartitaIva->setText(partitaIva);
    QString classe, testo;
    Modale::intercetta([&](QDialog *d) {
        // The expected dialog is named after its class.
        classe = d->objectName();
        if (auto *cf = qobject_cast<TfrmCodFisc *>(d))
            testo = cf->txtCodFisc->text();
        if (auto *pi = qobject_cast<TfrmPartitaIva *>(d))
            testo = pi->txtPartitaIva->text();
    });
    QTest::mouseClick(c->findChild<QAbstractButton *>(pulsante), Qt::LeftButton);
    QCOMPARE(classe, dialogo);
    QCOMPARE(testo, contenuto);
}

void TestClienti::allegatiECartella()
{
    // No position yet: the folder is refused with a warning.
    QTest::mouseClick(c->cmdCartella, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{QStringLiteral("Attenzione: l'associazione di una cartella ad un paziente può "
                                                 "avvenire soltanto dopo che la scheda è stata inserita in archivio.")});
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Avviso);

    c->lblPosizione->setText(QStringLiteral("12"));
    QString memoria;
    // The folder dialog receives the position.
    Modale::intercetta([&](QDialog *d) { memoria = static_cast<TfrmCartella *>(d)->lblMemory->text(); });
    QTest::mouseClick(c->cmdCartella, Qt::LeftButton);
    QCOMPARE(memoria, QStringLiteral("12"));

    // The dialog gets tag clienti, a.pdf trimmed, and empty frames empty.
    c->lblFile01->setText(QStringLiteral(" a.pdf "));
    c->lblFile03->setText(QStringLiteral("c.jpg"));
    c->lblDesc02->setText(QStringLiteral("Seconda"));
    QStringList caselle;
    Modale::intercetta([&](QDialog *d) {
        auto *a = static_cast<TfrmAllegaCartella *>(d);
        caselle << a->lblMemory->text() << a->txtFile01->text() << a->txtFile02->text() << a->txtFile03->text()
                << a->txtDesc01->text() << a->txtDesc02->text() << a->txtDesc03->text();
    });
    QTest::mouseClick(c->cmdFile, Qt::LeftButton);
    QCOMPARE(caselle, (QStringList{"clienti", "a.pdf", "", "c.jpg", "", "Seconda", ""}));
}

void TestClienti::porte_data()
{
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QString>("atteso"); // class|tag|title
    QTest::newRow("cmdTrova") << "cmdTrova" << "TfrmTrovaClienti|clienti| Trova pazienti in archivio";
    QTest::newRow("cmdRicontatta") << "cmdRicontatta" << "TfrmRicontatta|| Riepilogo pazienti da ricontattare";
    QTest::newRow("cmdEsporta") << "cmdEsporta" << "TfrmExpClienti|| Esporta archivio pazienti in Microsoft Excel";
}

void TestClienti::porte()
{
    QFETCH(QString, pulsante);
    QFETCH(QString, atteso);
    QString visto;
    Modale::intercetta([&](QDialog *d) {
        // A dialog without lblMemory gives an empty tag part.
        auto *m = d->findChild<QLabel *>(QStringLiteral("lblMemory"));
        visto = d->objectName() + QLatin1Char('|') + (m ? m->text() : QString()) + QLatin1Char('|') + d->windowTitle();
    });
    QTest::mouseClick(c->findChild<QAbstractButton *>(pulsante), Qt::LeftButton);
    QCOMPARE(visto, atteso);
    // The card stays shown behind the dialog.
    QVERIFY(c->isVisible());
}

void TestClienti::guidaEMail()
{
    QString titolo, testo;
    Modale::intercetta([&](QDialog *d) {
        auto *g = static_cast<TfrmGuida *>(d);
        titolo = g->lblTitolo->text();
        testo = g->txtGuida->toPlainText();
    });
    // F1 opens the help.
    QTest::keyClick(c, Qt::Key_F1);
    QCOMPARE(titolo, QStringLiteral("Applicazione Anagrafica Pazienti."));
    // Paragraphs are separated by a blank line: nine of them.
    const QStringList par = testo.split(QStringLiteral("\n\n"));
    QCOMPARE(par.size(), 9);
    QVERIFY(par[0].startsWith(QLatin1String("L'applicazione Anagrafica Pazienti permette")));
    QVERIFY(par[1].contains(QLatin1String("Salva. Si tenga presente")));
    QVERIFY(par[1].contains(QLatin1String("esistente, bisogna visualizzarla")));
    QVERIFY(par[4].endsWith(QStringLiteral("nel campo \"Note\".")));
    QVERIFY(par[8].endsWith(QLatin1String("in un file di Microsoft Excel.")));

    // The e-mail button opens a mailto link in double quotes.
    c->txtEmail->setText(QStringLiteral("anna@x.it"));
    QTest::mouseClick(c->btnEmail, Qt::LeftButton);
    c->txtEmail->clear();
    // An empty address still opens a bare "mailto:".
    QTest::mouseClick(c->btnEmail, Qt::LeftButton);
    QCOMPARE(TMisc::aperti(), (QStringList{"\"mailto:anna@x.it\"", "\"mailto:\""}));
}

void TestClienti::impaginazione()
{
    // Everything fits in a 1366x768 screen: no control outside the window
    // and no field squeezed below a usable width.
    c->resize(1366, 740);
    // Lets the layout settle before geometry is checked.
    QApplication::processEvents();
    for (QWidget *w : c->findChildren<QWidget *>()) {
        // Hidden and unnamed widgets are skipped.
        if (!w->isVisible() || w->objectName().isEmpty())
            continue;
        const QRect r(w->mapTo(c, QPoint(0, 0)), w->size());
        // Each named visible widget lies wholly inside the card.
        QVERIFY2(c->rect().contains(r), qPrintable(w->objectName()));
    }
    // Every visible line edit is at least 40 pixels wide.
    for (QLineEdit *e : c->findChildren<QLineEdit *>())
        if (e->isVisible())
            QVERIFY2(e->width() >= 40, qPrintable(e->objectName()));
    // Bold through the font, its own style sheet or the card's style sheet.
    QVERIFY(c->lblPosizione->font().bold() || c->lblPosizione->styleSheet().contains(QLatin1String("bold")) ||
            c->styleSheet().contains(QLatin1String("lblPosizione { font-weight: bold")));
}

// Generates main for this test class.
QTEST_MAIN(TestClienti)
#include "TestClienti.moc"
