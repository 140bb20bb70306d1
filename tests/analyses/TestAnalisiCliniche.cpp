// The analysis card on the real window: save checks in order, append and
// overwrite with the bytes at the record's offsets, New and Clear all,
// Duplicate, navigation, the date keys and the picker, the frequent exams
// import, the status band and the shortcuts.
#include "analyses/AnalisiCliniche.h"
#include "app/Instradamento.h"
#include "analyses/Calendario.h"
#include "analyses/EsamiFrequenti.h"
#include "analyses/ImportaPresc.h"
#include "analyses/SchedaAnalisi.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "shell/Schermi.h"
#include "storage/Orologio.h"
#include "support/Supporto.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <functional>

using A = TSchedaAnalisi;
using Messaggi::Tipo;

namespace {
// These strings are compared whole with the logged messages, so any change to the wording in the
// card must be made here too.
const QString inserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString modificata = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// The error message uses "\n\r\n\r" as its line break; a plain "\n" would not compare equal.
const QString erroreArchivio = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.");

// A stored record made by hand: length byte and text at each field's offset.
QByteArray record(std::initializer_list<std::pair<A::Campo, QByteArray>> campi)
{
    // Every byte starts as '#', so any byte the card writes where it should not shows up against
    // the filler.
    QByteArray r(A::Dimensione, '#');
    // Every field's length byte is set to 0 first, so fields not listed in campi read back as
    // empty.
    for (int i = 0; i < A::NumeroCampi; ++i)
        r[A::tracciato().offset(i)] = 0;
    for (const auto &[c, testo] : campi) {
        const int o = A::tracciato().offset(c);
        // The length byte comes before the text. Example: Esame "Vecchio" puts 7 at the field's
        // offset and the seven letters after it.
        r[o] = char(testo.size());
        r.replace(o + 1, testo.size(), testo);
    }
    return r;
}

// The pointer moved over a widget; the platform's enter and leave events
// are handled before the move returns.
void muovi(QWidget *w, QPoint p)
{
    // The short wait gives the platform time to move the pointer.
    QTest::mouseMove(w, p);
    QTest::qWait(20);
    // This check fails the helper if the pointer did not really land on p. QCOMPARE only returns
    // from muovi itself, not from the calling test.
    QCOMPARE(QCursor::pos(), w->mapToGlobal(p));
    // Processing events here delivers the enter and leave events before the caller looks at the
    // status band.
    QCoreApplication::processEvents();
}

QByteArray campo(const QByteArray &r, A::Campo c)
{
    const int o = A::tracciato().offset(c);
    // The length byte is read as quint8, so lengths of 128 to 255 do not turn negative. Example:
    // "\x04R-77" gives "R-77".
    return r.mid(o + 1, quint8(r[o]));
}
} // namespace

// init gives every test a fresh temporary folder and screen set, and cleanup deletes both, so no
// archive or window state carries over from one test to the next.
class TestAnalisiCliniche : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init();
    void cleanup();

    void controlliDiSalvataggio_data();
    void controlliDiSalvataggio();
    void quartoRecordPoiSovrascritto();
    void nuovaTieneIlReferto();
    void cancellaTutto();
    void duplicaSenzaAllegati();
    void navigazione();
    void erroreDiAccesso();
    void tastiDelleDate_data();
    void tastiDelleDate();
    void calendarioScriveIlCampoDelTag();
    void calendarioDateDigitate_data();
    void calendarioDateDigitate();
    void calendarioApreSullaDataDelCampo_data();
    void calendarioApreSullaDataDelCampo();
    void calendarioMesiEAnniDaTastiera();
    void calendarioNomiEContrasto();
    void importaEsameFrequente();
    void invioETabulazione();
    void pannelloEScorciatoie();

    void impaginazione();

private:
    // The archive file is named after the tax code that init types into the card.
    QString archivio() const { return m_cartella->file(QStringLiteral("Analisi_Cliniche/Paziente_CF_ABCDEF12G34H567I.asl")); }
    // Record i starts at byte i * Dimensione. Example: letto(3) is the fourth record, and mid
    // returns a shorter array if the file ends early.
    QByteArray letto(int i) const { return Supporto::leggiFile(archivio()).mid(i * A::Dimensione, A::Dimensione); }
    void compila();
    void digita(QWidget *w, const QString &testo);
    QStringList testi() const;

    TfrmAnalisiCliniche *c = nullptr;
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
};

void TestAnalisiCliniche::init()
{
    m_cartella = new Supporto::CartellaProva;
    m_schermi = new Supporto::SchermiProva;
    // Only the folder is created here, so tests can check whether saving or navigating creates the
    // archive file.
    QDir(m_cartella->percorso()).mkdir(QStringLiteral("Analisi_Cliniche"));
    c = Schermi::analisiCliniche();
    c->txtPaziente->setText(QStringLiteral("Rossi Mario"));
    c->txtCodFisc->setText(QStringLiteral("ABCDEF12G34H567I"));
    c->lblFile->setText(archivio());
    // The window is made active so that the simulated key clicks and focus changes go through as
    // they would for a user.
    Schermi::passa(c, nullptr);
    QApplication::setActiveWindow(c);
    QVERIFY(QTest::qWaitForWindowActive(c));
    // The message log is cleared so each test compares only its own messages.
    Messaggi::registro().clear();
}

void TestAnalisiCliniche::cleanup()
{
    // The screens are deleted before the folder whose files they point at.
    delete m_schermi;
    delete m_cartella;
}

QStringList TestAnalisiCliniche::testi() const
{
    QStringList t;
    // The message texts are collected in the order they were logged, so one unexpected extra
    // message fails the comparison.
    for (const auto &v : Messaggi::registro())
        t << v.testo;
    return t;
}

void TestAnalisiCliniche::digita(QWidget *w, const QString &testo)
{
    // The focus is set first, so the typed keys reach the field the same way a user's typing
    // would.
    w->setFocus();
    QTest::keyClicks(w, testo);
}

// Every required field filled through the real input path; dates through
// the picker on a fixed today.
void TestAnalisiCliniche::compila()
{
    // The clock is fixed at 5 March 2014, so the picker's Import writes "05/03/2014", which later
    // tests check byte for byte.
    Orologio::fissa(QDateTime(QDate(2014, 3, 5), QTime(9, 0)));
    digita(c->txtNumRef, QStringLiteral("R-77"));
    for (QLineEdit *d : {c->txtDataRef, c->txtData}) {
        // A new handler is registered before each Enter, so each of the two date fields gets its
        // own click on Import.
        Modale::intercetta([](QDialog *dlg) {
            QTest::mouseClick(static_cast<TfrmCalendario *>(dlg)->btnImportaData, Qt::LeftButton);
        });
        d->setFocus();
        QTest::keyClick(d, Qt::Key_Return);
    }
    digita(c->txtEsame, QStringLiteral("Glicemia"));
    // The spaces around 95 check that the stored copy is trimmed while the control keeps the text
    // as typed.
    digita(c->txtRisultato, QStringLiteral("  95  "));
    digita(c->txtEsito, QStringLiteral("NELLA NORMA"));
}

void TestAnalisiCliniche::controlliDiSalvataggio_data()
{
    // When "tutti" is true, nothing is filled at all, so only the first check in the save order
    // can fire.
    QTest::addColumn<QString>("vuoto"); // the field left blank, and every later one too when "tutti"
    QTest::addColumn<bool>("tutti");
    QTest::addColumn<QString>("messaggio");
    QTest::newRow("everything empty: only the first warning")
        << "txtNumRef" << true << "Attenzione: per salvare la scheda è necessario indicare il numero del referto.";
    QTest::newRow("report number blank, the rest filled")
        << "txtNumRef" << false << "Attenzione: per salvare la scheda è necessario indicare il numero del referto.";
    QTest::newRow("report date") << "txtDataRef" << false
                                 << "Attenzione: per salvare la scheda è necessario indicare la data del referto.";
    QTest::newRow("sample date") << "txtData" << false
                                 << "Attenzione: per salvare la scheda è necessario indicare la data del prelievo.";
    QTest::newRow("exam") << "txtEsame" << false
                          << "Attenzione: per salvare la scheda è necessario indicare l'esame clinico effettuato.";
    QTest::newRow("result") << "txtRisultato" << false
                            << "Attenzione: per salvare la scheda è necessario indicare il risultato dell'esame clinico.";
    QTest::newRow("outcome") << "txtEsito" << false
                             << "Attenzione: per salvare la scheda è necessario indicare l'esito dell'esame clinico.";
}

void TestAnalisiCliniche::controlliDiSalvataggio()
{
    QFETCH(QString, vuoto);
    QFETCH(bool, tutti);
    QFETCH(QString, messaggio);
    // In the other rows every field is filled first and then one is blanked, which proves each
    // check fires on its own.
    if (!tutti)
        compila();
    QWidget *w = c->findChild<QWidget *>(vuoto);
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        // The date fields are read-only, so they are emptied with Delete, a key that (as
        // tastiDelleDate shows) clears the field without opening the picker.
        if (e->isReadOnly()) {
            e->setFocus();
            QTest::keyClick(e, Qt::Key_Delete);
        } else {
            // A text of spaces only must count as blank.
            e->setText(QStringLiteral("   "));
        }
    } else {
        // txtEsito is the only target that is not a QLineEdit, so its editable text is set
        // directly.
        c->txtEsito->setEditText(QStringLiteral("  "));
    }
    // The focus is put on another field first, so the check on focusWidget below proves that
    // saving moves the focus to the blank field.
    c->txtEsame->setFocus();
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{messaggio});
    QCOMPARE(Messaggi::registro().value(0).tipo, Tipo::Avviso);
    QCOMPARE(QApplication::focusWidget(), w);
    // A failed check must not create the archive file.
    QVERIFY(!QFileInfo::exists(archivio()));
}

void TestAnalisiCliniche::quartoRecordPoiSovrascritto()
{
    const QByteArray vecchio = record({{A::Esame, "Vecchio"}, {A::Allarme, "No"}});
    // Three records already stored means a new card must be appended as the fourth.
    Supporto::scriviFile(archivio(), vecchio + vecchio + vecchio);
    compila();
    digita(c->txtUM, QStringLiteral("mg/dl"));
    digita(c->txtRife, QStringLiteral("70-110"));
    digita(c->txtCommento, QStringLiteral("Buono"));
    digita(c->txtFirmatario, QStringLiteral("Dott. Bianchi"));
    digita(c->txtNote, QStringLiteral("A digiuno"));
    c->txtEsito->setFocus();
    // Selecting everything first makes the typed text replace the current outcome instead of
    // adding to it.
    c->txtEsito->lineEdit()->selectAll();
    QTest::keyClicks(c->txtEsito, QStringLiteral("Ai limiti"));
    // A click ticks Allarme, which is stored as two bytes: "S" and 0xEC, the Windows-1252 byte for
    // ì.
    QTest::mouseClick(c->chkAllarme, Qt::LeftButton);
    c->lblFile02->setText(QStringLiteral("Documenti_Allegati/a.pdf"));
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{inserita});
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("4"));
    QCOMPARE(QFileInfo(archivio()).size(), 4 * A::Dimensione);

    // The bytes of record 4 at the offsets of the record table.
    const QByteArray r = letto(3);
    // Each pair gives an offset and the expected length byte plus text. Example: {0, "\x0BRossi
    // Mario"} is length 11 then the name. The literals are split because a hex escape would
    // otherwise take in the digits that follow it.
    const std::pair<int, QByteArray> attesi[] = {
        {0, "\x0BRossi Mario"}, {51, "\x10" "ABCDEF12G34H567I"}, {68, "\x04R-77"}, {89, "\x0A" "05/03/2014"},
        {100, "\x0A" "05/03/2014"}, {111, "\x08Glicemia"}, {232, "\x02" "95"}, {283, "\x05mg/dl"},
        {334, "\x06" "70-110"}, {385, "\x09" "Ai limiti"}, {436, "\x05" "Buono"}, {687, "\x0D" "Dott. Bianchi"},
        {738, "\x09" "A digiuno"}, {989, "\x02S\xEC"}, {992, QByteArray(1, '\0')},
        {1243, "\x18" "Documenti_Allegati/a.pdf"}, {1494, QByteArray(1, '\0')}, {2247, QByteArray(1, '\0')}};
    for (const auto &[o, b] : attesi)
        QCOMPARE(r.mid(o, b.size()), b);
    // The control keeps what was typed; only the stored copy is trimmed.
    QCOMPARE(c->txtRisultato->text(), QStringLiteral("  95  "));

    // Saving again at once overwrites record 4.
    c->txtRisultato->setText(QStringLiteral("96"));
    Messaggi::registro().clear();
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{modificata});
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("4"));
    QCOMPARE(QFileInfo(archivio()).size(), 4 * A::Dimensione);
    QCOMPARE(campo(letto(3), A::Risultato), QByteArray("96"));
    // The overwrite must leave the first old record byte for byte as it was.
    QCOMPARE(letto(0), vecchio);
}

void TestAnalisiCliniche::nuovaTieneIlReferto()
{
    compila();
    digita(c->txtFirmatario, QStringLiteral("Dott. Bianchi"));
    digita(c->txtUM, QStringLiteral("mg/dl"));
    digita(c->txtNote, QStringLiteral("nota"));
    c->chkAllarme->setChecked(true);
    c->lblDesc01->setText(QStringLiteral("referto"));
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("1"));

    // New must keep the report number, the report and sample dates, the signer and the patient,
    // and empty only the exam data and attachments.
    QTest::mouseClick(c->cmdNuovo, Qt::LeftButton);
    QCOMPARE(c->lblPosizione->text(), QString());
    for (QLineEdit *e : {c->txtEsame, c->txtRisultato, c->txtUM, c->txtRife, c->txtCommento, c->txtNote})
        QCOMPARE(e->text(), QString());
    QCOMPARE(c->txtEsito->currentText(), QString());
    QCOMPARE(c->txtEsito->currentIndex(), -1);
    QVERIFY(!c->chkAllarme->isChecked());
    QCOMPARE(c->lblDesc01->text(), QString());
    QCOMPARE(c->txtNumRef->text(), QStringLiteral("R-77"));
    QCOMPARE(c->txtDataRef->text(), QStringLiteral("05/03/2014"));
    QCOMPARE(c->txtData->text(), QStringLiteral("05/03/2014"));
    QCOMPARE(c->txtFirmatario->text(), QStringLiteral("Dott. Bianchi"));
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Rossi Mario"));
    QCOMPARE(QApplication::focusWidget(), c->txtEsame);

    // Only the exam data is needed for the next result of the same report.
    QTest::keyClicks(c->txtEsame, QStringLiteral("Azotemia"));
    digita(c->txtRisultato, QStringLiteral("30"));
    c->txtEsito->setFocus();
    // With no current entry (index -1), Down selects the list's first entry.
    QTest::keyClick(c->txtEsito, Qt::Key_Down); // the first list entry
    QCOMPARE(c->txtEsito->currentText(), QStringLiteral("NELLA NORMA"));
    Messaggi::registro().clear();
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{inserita});
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("2"));
    const QByteArray r = letto(1);
    QCOMPARE(campo(r, A::NumRef), QByteArray("R-77"));
    QCOMPARE(campo(r, A::DataRef), QByteArray("05/03/2014"));
    QCOMPARE(campo(r, A::Firmatario), QByteArray("Dott. Bianchi"));
    QCOMPARE(campo(r, A::Esame), QByteArray("Azotemia"));
    // An unticked box is stored as "No".
    QCOMPARE(campo(r, A::Allarme), QByteArray("No"));
    QCOMPARE(campo(r, A::Desc01), QByteArray());
}

void TestAnalisiCliniche::cancellaTutto()
{
    compila();
    c->chkAllarme->setChecked(true);
    c->lblFile01->setText(QStringLiteral("x"));
    // The position is set by hand to check that Clear empties it too.
    c->lblPosizione->setText(QStringLiteral("3"));
    QTest::mouseClick(c->btnCancella, Qt::LeftButton);
    for (QLineEdit *e : {c->txtNumRef, c->txtDataRef, c->txtData, c->txtEsame, c->txtRisultato, c->txtFirmatario})
        QCOMPARE(e->text(), QString());
    QCOMPARE(c->txtEsito->currentText(), QString());
    QVERIFY(!c->chkAllarme->isChecked());
    QCOMPARE(c->lblFile01->text(), QString());
    QCOMPARE(c->lblPosizione->text(), QString());
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Rossi Mario"));
    QCOMPARE(c->txtCodFisc->text(), QStringLiteral("ABCDEF12G34H567I"));
    QCOMPARE(QApplication::focusWidget(), c->txtNumRef);
    // Clearing never writes the archive.
    QVERIFY(!QFileInfo::exists(archivio()));
}

void TestAnalisiCliniche::duplicaSenzaAllegati()
{
    // Not yet in the archive: only the warning.
    compila();
    // With no position, Duplicate only warns and leaves the card as it is.
    QTest::mouseClick(c->cmdDuplica, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                                                 "che questa è stata inserita in archivio.")});
    QCOMPARE(c->txtEsame->text(), QStringLiteral("Glicemia"));

    const QByteArray conAllegati = record({{A::Paziente, "Rossi Mario"}, {A::Esame, "Emocromo"},
                                           {A::File01, "a.pdf"}, {A::Desc03, "scansione"}, {A::Allarme, "S\xEC"}});
    Supporto::scriviFile(archivio(), conAllegati);
    // cmdPrimo loads the hand-made record, attachments included, so the duplicate has something to
    // drop.
    QTest::mouseClick(c->cmdPrimo, Qt::LeftButton);
    QCOMPARE(c->lblFile01->text(), QStringLiteral("a.pdf"));
    Messaggi::registro().clear();
    QTest::mouseClick(c->cmdDuplica, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente."
                                                 "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio.")});
    QCOMPARE(QApplication::focusWidget(), c->txtData);
    QCOMPARE(c->lblPosizione->text(), QString());
    // Every attachment label is emptied by the duplicate, while the exam and the alarm box are
    // kept.
    for (QLabel *l : c->allegati)
        QCOMPARE(l->text(), QString());
    QCOMPARE(c->txtEsame->text(), QStringLiteral("Emocromo"));
    QVERIFY(c->chkAllarme->isChecked());

    // Ctrl+S with the focus still on the sample date saves: the modifier
    // pressed alone does not open the picker.
    Messaggi::registro().clear();
    c->txtNumRef->setText(QStringLiteral("R-1"));
    c->txtDataRef->setText(QStringLiteral("01/01/2020"));
    c->txtData->setText(QStringLiteral("02/01/2020"));
    c->txtRisultato->setText(QStringLiteral("1"));
    c->txtEsito->setEditText(QStringLiteral("FUORI NORMA"));
    c->txtData->setFocus();
    // Control is pressed alone first, as a user would, before Ctrl+S.
    QTest::keyPress(c->txtData, Qt::Key_Control);
    QTest::keyClick(c->txtData, Qt::Key_S, Qt::ControlModifier);
    QTest::keyRelease(c->txtData, Qt::Key_Control);
    QCOMPARE(testi(), QStringList{inserita});
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("2"));
    const QByteArray r = letto(1);
    QCOMPARE(campo(r, A::Esame), QByteArray("Emocromo"));
    QCOMPARE(campo(r, A::File01), QByteArray());
    QCOMPARE(campo(r, A::Desc03), QByteArray());
    // Saving the duplicate appends a new record and leaves the source record unchanged.
    QCOMPARE(letto(0), conAllegati); // the duplicated record is unchanged
}

void TestAnalisiCliniche::navigazione()
{
    // Empty archive: created empty, the information box.
    QTest::mouseClick(c->cmdPrimo, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{QStringLiteral("L'archivio non contiene nessuna scheda.")});
    QVERIFY(QFileInfo::exists(archivio()));
    QCOMPARE(QFileInfo(archivio()).size(), 0);

    QByteArray uno = record({{A::Paziente, "Altro Nome"}, {A::Esame, "  Uno "}, {A::Allarme, "S\xEC"}});
    QByteArray due = record({{A::Esame, "Due"}, {A::Esito, "FUORI NORMA"}, {A::Allarme, "??"}});
    // The 100 trailing bytes are shorter than a record; cmdUltimo landing on 2 shows they are not
    // counted as one.
    Supporto::scriviFile(archivio(), uno + due + QByteArray(100, 'z'));
    Messaggi::registro().clear();
    QTest::mouseClick(c->cmdAvanti, Qt::LeftButton); // from a new card: the first record
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("1"));
    // The stored "  Uno " is shown trimmed.
    QCOMPARE(c->txtEsame->text(), QStringLiteral("Uno"));
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Altro Nome"));
    QVERIFY(c->chkAllarme->isChecked());
    QTest::mouseClick(c->cmdUltimo, Qt::LeftButton);
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("2"));
    QCOMPARE(c->txtEsito->currentText(), QStringLiteral("FUORI NORMA"));
    QVERIFY(c->chkAllarme->isChecked()); // neither "Sì" nor "No": the box stays
    QTest::mouseClick(c->cmdAvanti, Qt::LeftButton);
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("2"));
    QTest::mouseClick(c->cmdIndietro, Qt::LeftButton);
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("1"));
    QTest::mouseClick(c->cmdIndietro, Qt::LeftButton);
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("1"));
    QVERIFY(Messaggi::registro().isEmpty());

    // A record chosen elsewhere.
    c->mostraScheda(due, 2);
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("2"));
    QCOMPARE(c->txtEsame->text(), QStringLiteral("Due"));
    QCOMPARE(c->percorsoArchivio(), archivio());
    // nomePaziente is empty because record due has no Paziente text.
    QCOMPARE(c->nomePaziente(), QString());
}

void TestAnalisiCliniche::erroreDiAccesso()
{
    // A folder where the archive should be.
    QDir().mkpath(archivio());
    QTest::mouseClick(c->cmdUltimo, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{erroreArchivio});
    // Both the navigation failure and the save failure show the same Errore-type message.
    QCOMPARE(Messaggi::registro().value(0).tipo, Tipo::Errore);
    compila();
    Messaggi::registro().clear();
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{erroreArchivio});
    // A failed save leaves the card without a position.
    QCOMPARE(c->lblPosizione->text(), QString());
}

void TestAnalisiCliniche::tastiDelleDate_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("modificatori");
    // An empty tag means the picker must not open at all, so visto stays empty.
    QTest::addColumn<QString>("tag"); // empty: the picker does not open
    QTest::addColumn<QString>("testo"); // the field afterwards
    QTest::newRow("Enter, report date") << "txtDataRef" << int(Qt::Key_Return) << 0 << "analisi_dataref" << "01/02/2003";
    QTest::newRow("a letter, sample date") << "txtData" << int(Qt::Key_A) << 0 << "analisi_data" << "01/02/2003";
    QTest::newRow("a digit") << "txtData" << int(Qt::Key_5) << 0 << "analisi_data" << "01/02/2003";
    QTest::newRow("Escape") << "txtDataRef" << int(Qt::Key_Escape) << 0 << "analisi_dataref" << "01/02/2003";
    QTest::newRow("Backspace empties") << "txtDataRef" << int(Qt::Key_Backspace) << 0 << "" << "";
    QTest::newRow("Delete empties") << "txtData" << int(Qt::Key_Delete) << 0 << "" << "";
    QTest::newRow("Shift alone") << "txtData" << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "" << "01/02/2003";
    QTest::newRow("Control alone") << "txtData" << int(Qt::Key_Control) << int(Qt::ControlModifier) << "" << "01/02/2003";
    QTest::newRow("Alt alone") << "txtDataRef" << int(Qt::Key_Alt) << int(Qt::AltModifier) << "" << "01/02/2003";
}

void TestAnalisiCliniche::tastiDelleDate()
{
    QFETCH(QString, nome);
    QFETCH(int, tasto);
    QFETCH(int, modificatori);
    QFETCH(QString, tag);
    QFETCH(QString, testo);
    auto *campoData = c->findChild<QLineEdit *>(nome);
    campoData->setText(QStringLiteral("01/02/2003"));
    QString visto;
    // The handler records the tag the picker was opened with and then cancels, so the field must
    // keep its text.
    Modale::intercetta([&](QDialog *d) {
        auto *cal = static_cast<TfrmCalendario *>(d);
        visto = cal->lblMemory->text();
        QTest::mouseClick(cal->btnAnnulla, Qt::LeftButton); // cancel changes nothing
    });
    campoData->setFocus();
    // The lone modifier keys are sent together with their own modifier flag, the same way a real
    // key press reports them.
    QTest::keyClick(campoData, Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));
    QCOMPARE(visto, tag);
    QCOMPARE(campoData->text(), testo);
    // The handler is withdrawn after the checks, whether or not the picker opened.
    Modale::annullaIntercettazioni();
    // Nothing can be typed or pasted into the field.
    QVERIFY(campoData->isReadOnly());
}

void TestAnalisiCliniche::calendarioScriveIlCampoDelTag()
{
    // The picker opens on the date the field holds; the right arrow moves
    // one day and Enter imports it into the field of the tag only.
    Orologio::fissa(QDateTime(QDate(2014, 3, 4), QTime(12, 0)));
    c->txtData->setText(QStringLiteral("04/03/2014"));
    Modale::intercetta([](QDialog *d) {
        auto *cal = static_cast<TfrmCalendario *>(d);
        QCOMPARE(cal->calAppuntamenti->selectedDate(), QDate(2014, 3, 4));
        QCOMPARE(cal->calAppuntamenti->firstDayOfWeek(), Qt::Monday);
        QWidget *giorni = cal->calAppuntamenti->findChild<QAbstractItemView *>();
        QVERIFY(giorni);
        giorni->setFocus();
        // Right moves the selection one day, from 4 to 5 March, and Return on the grid imports it.
        QTest::keyClick(giorni, Qt::Key_Right);
        QTest::keyClick(giorni, Qt::Key_Return);
        QVERIFY(!cal->isVisible());
    });
    c->txtData->setFocus();
    QTest::keyClick(c->txtData, Qt::Key_Return);
    QCOMPARE(c->txtData->text(), QStringLiteral("05/03/2014"));
    // Only the field named by the tag changes.
    QCOMPARE(c->txtDataRef->text(), QString());

    // An unknown tag: Import writes nothing and the picker stays open.
    TfrmCalendario cal(c);
    // The tag is compared as written, so the trailing space makes it unknown.
    cal.lblMemory->setText(QStringLiteral("analisi_data ")); // compared as written
    cal.show();
    QSignalSpy spia(&cal, &TfrmCalendario::dataImportata);
    QTest::mouseClick(cal.btnImportaData, Qt::LeftButton);
    QVERIFY(cal.isVisible());
    QCOMPARE(spia.count(), 0);
    // A year of any size is written with four digits.
    cal.lblMemory->setText(QStringLiteral("analisi_dataref"));
    cal.calAppuntamenti->setSelectedDate(QDate(1905, 7, 9));
    QTest::mouseClick(cal.btnImportaData, Qt::LeftButton);
    // Argument 1 of dataImportata carries the formatted date, with the year padded to four digits.
    QCOMPARE(spia.value(0).value(1).toString(), QStringLiteral("09/07/1905"));
    QVERIFY(!cal.isVisible());
}

// A date typed as the user does: the first key in the card's date field
// opens the picker and is already in its entry, the others go to whatever
// has the focus in the picker, then Enter. A date refused imports nothing:
// the picker says why in one line and stays open.
void TestAnalisiCliniche::calendarioDateDigitate_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("tasti");
    QTest::addColumn<QString>("atteso"); // the field afterwards; empty: nothing imported
    QTest::addColumn<QString>("avviso");
    // The clock is fixed at 13 December 2026. "14" reads as 2014 because that year is not after
    // today; "47" reads as 1947 because 2047 is still to come.
    QTest::newRow("slashes") << "txtData" << "18/02/2014" << "18/02/2014" << "";
    QTest::newRow("dots") << "txtDataRef" << "18.02.2014" << "18/02/2014" << "";
    QTest::newRow("hyphens") << "txtData" << "18-02-2014" << "18/02/2014" << "";
    QTest::newRow("no separators") << "txtDataRef" << "18022014" << "18/02/2014" << "";
    QTest::newRow("six digits, two-digit year") << "txtData" << "180214" << "18/02/2014" << "";
    QTest::newRow("two-digit year still to come: last century") << "txtData" << "3/9/47" << "03/09/1947" << "";
    // A date that reads well but does not exist is refused with its own message, which quotes the
    // date typed.
    QTest::newRow("31 February") << "txtData" << "31/02/2014" << ""
                                 << "La data 31/02/2014 non esiste.";
    QTest::newRow("garbage") << "txtDataRef" << "1x8" << ""
                             << "Data non leggibile: scriverla come gg/mm/aaaa.";
    QTest::newRow("a letter first") << "txtData" << "a" << "" << "Data non leggibile: scriverla come gg/mm/aaaa.";
}

void TestAnalisiCliniche::calendarioDateDigitate()
{
    QFETCH(QString, nome);
    QFETCH(QString, tasti);
    QFETCH(QString, atteso);
    QFETCH(QString, avviso);
    Orologio::fissa(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    auto *campoData = c->findChild<QLineEdit *>(nome);
    // The other date field gets a known value, so the test can prove it is never touched.
    QLineEdit *altro = campoData == c->txtData ? c->txtDataRef : c->txtData;
    altro->setText(QStringLiteral("01/01/2001"));
    QString primo, visto;
    bool aperto = false, restaAperto = false;
    Modale::intercetta([&](QDialog *d) {
        auto *cal = static_cast<TfrmCalendario *>(d);
        aperto = true;
        QApplication::setActiveWindow(cal);
        QVERIFY(QTest::qWaitForWindowActive(cal));
        // The picker must open with the focus already in its entry, or the keys that follow would
        // go elsewhere.
        QCOMPARE(QApplication::focusWidget(), cal->txtDataDigitata);
        QVERIFY(cal->txtDataDigitata->isVisible());
        primo = cal->txtDataDigitata->text();
        // The first key was typed into the card field; the rest go to whatever has the focus in
        // the picker.
        QTest::keyClicks(QApplication::focusWidget(), tasti.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        restaAperto = cal->isVisible();
        visto = cal->lblAvviso->text();
        // A refused date keeps the picker open with the typed text, and the test then cancels it.
        if (restaAperto) {
            // Still open on the date typed, ready to be corrected.
            QCOMPARE(QApplication::focusWidget(), cal->txtDataDigitata);
            QCOMPARE(cal->txtDataDigitata->text(), tasti);
            QTest::mouseClick(cal->btnAnnulla, Qt::LeftButton);
        }
    });
    campoData->setFocus();
    // Only the first character is typed in the card field; the picker opens from that key, and the
    // handler runs while it is shown.
    QTest::keyClicks(campoData, tasti.left(1));
    QVERIFY(aperto);
    QCOMPARE(primo, tasti.left(1)); // the key that opened the picker is not lost
    QCOMPARE(campoData->text(), atteso);
    QCOMPARE(restaAperto, !avviso.isEmpty());
    QCOMPARE(visto, avviso);
    QCOMPARE(altro->text(), QStringLiteral("01/01/2001"));
}

void TestAnalisiCliniche::calendarioApreSullaDataDelCampo_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QDate>("data");
    QTest::newRow("a date") << "17/05/2011" << QDate(2011, 5, 17);
    // An empty field, an impossible date and a year before 1900 all open on the fixed today, 4
    // March 2014.
    QTest::newRow("empty: a new card opens on today") << "" << QDate(2014, 3, 4);
    QTest::newRow("not a date: today") << "31/02/2011" << QDate(2014, 3, 4);
    QTest::newRow("before 1900: today") << "01/01/1850" << QDate(2014, 3, 4);
}

// Opened with Enter (no character): on the field's date, shown in the entry
// and selected, so that typing replaces it and Enter imports it as it is.
void TestAnalisiCliniche::calendarioApreSullaDataDelCampo()
{
    QFETCH(QString, campo);
    QFETCH(QDate, data);
    Orologio::fissa(QDateTime(QDate(2014, 3, 4), QTime(12, 0)));
    c->txtDataRef->setText(campo);
    Modale::intercetta([&](QDialog *d) {
        auto *cal = static_cast<TfrmCalendario *>(d);
        QApplication::setActiveWindow(cal);
        QVERIFY(QTest::qWaitForWindowActive(cal));
        QCOMPARE(cal->calAppuntamenti->selectedDate(), data);
        QCOMPARE(cal->calAppuntamenti->monthShown(), data.month());
        QCOMPARE(cal->txtDataDigitata->text(), data.toString(QStringLiteral("dd/MM/yyyy")));
        // The whole entry is selected, so the first key typed replaces it.
        QCOMPARE(cal->txtDataDigitata->selectedText(), cal->txtDataDigitata->text());
        QCOMPARE(cal->lblAvviso->text(), QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    c->txtDataRef->setFocus();
    QTest::keyClick(c->txtDataRef, Qt::Key_Return);
    QCOMPARE(c->txtDataRef->text(), data.toString(QStringLiteral("dd/MM/yyyy")));
}

// Page Up and Page Down step the month, with Ctrl the year, from the entry
// and from the day grid; a digit typed on the grid starts a new date in the
// entry, and the calendar follows a complete date as it is typed.
void TestAnalisiCliniche::calendarioMesiEAnniDaTastiera()
{
    c->txtData->setText(QStringLiteral("31/01/2014"));
    Modale::intercetta([](QDialog *d) {
        auto *cal = static_cast<TfrmCalendario *>(d);
        QApplication::setActiveWindow(cal);
        QVERIFY(QTest::qWaitForWindowActive(cal));
        QLineEdit *voce = cal->txtDataDigitata;
        const auto passo = [&](QWidget *w, Qt::Key k, Qt::KeyboardModifiers m, const char *atteso) {
            QTest::keyClick(w, k, m);
            // Each step checks that the entry, the selected date and the shown month and year all
            // agree.
            QCOMPARE(voce->text(), QLatin1String(atteso));
            QCOMPARE(cal->calAppuntamenti->selectedDate().toString(QStringLiteral("dd/MM/yyyy")),
                     QLatin1String(atteso));
            QCOMPARE(cal->calAppuntamenti->monthShown(), cal->calAppuntamenti->selectedDate().month());
            QCOMPARE(cal->calAppuntamenti->yearShown(), cal->calAppuntamenti->selectedDate().year());
        };
        // 31 January plus one month becomes 28 February, the last day there. The next PageUp steps
        // back from 28, so it gives 28/01, not 31/01.
        passo(voce, Qt::Key_PageDown, Qt::NoModifier, "28/02/2014");
        passo(voce, Qt::Key_PageUp, Qt::NoModifier, "28/01/2014");
        // With Ctrl the year changes and the day and month stay.
        passo(voce, Qt::Key_PageDown, Qt::ControlModifier, "28/01/2015");
        passo(voce, Qt::Key_PageUp, Qt::ControlModifier, "28/01/2014");
        QWidget *giorni = cal->calAppuntamenti->findChild<QAbstractItemView *>();
        QVERIFY(giorni);
        giorni->setFocus();
        passo(giorni, Qt::Key_PageUp, Qt::ControlModifier, "28/01/2013");
        passo(giorni, Qt::Key_PageDown, Qt::NoModifier, "28/02/2013");
        // Typing on the grid goes to the entry; the calendar follows.
        QTest::keyClicks(giorni, QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), voce);
        QCOMPARE(voce->text(), QStringLiteral("0"));
        QTest::keyClicks(voce, QStringLiteral("5.03.2012"));
        // As soon as the typed date is complete, the calendar follows it even with dots as
        // separators. On Enter it is imported in the dd/MM/yyyy form.
        QCOMPARE(cal->calAppuntamenti->selectedDate(), QDate(2012, 3, 5));
        QCOMPARE(voce->text(), QStringLiteral("05.03.2012"));
        QTest::keyClick(voce, Qt::Key_Return);
        QVERIFY(!cal->isVisible());
    });
    c->txtData->setFocus();
    // F2 is an ordinary key, so it opens the picker as the tooltip says.
    QTest::keyClick(c->txtData, Qt::Key_F2);
    QCOMPARE(c->txtData->text(), QStringLiteral("05/03/2012"));
}

namespace {
double luminanza(const QColor &c)
{
    // Each channel (0 to 1) is linearised: small values are divided by 12.92 and the rest go
    // through the 2.4 power curve.
    const auto canale = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    // The weights sum to 1, so white gives 1.0 and black gives 0.
    return 0.2126 * canale(c.redF()) + 0.7152 * canale(c.greenF()) + 0.0722 * canale(c.blueF());
}
double contrasto(const QColor &a, const QColor &b)
{
    const double x = luminanza(a), y = luminanza(b);
    // The larger luminance always goes on top, so the ratio is at least 1. Example: white on black
    // gives 1.05 / 0.05 = 21.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}
} // namespace

// The month arrows and the day grid are named for assistive technology
// (read from the accessibility tree), and every day drawn, of this month or
// of the ones around it, reads with a contrast of at least 4.5:1.
void TestAnalisiCliniche::calendarioNomiEContrasto()
{
    TfrmCalendario cal(c);
    cal.prepara(QStringLiteral("05/03/2014"), QString());
    cal.show();
    QApplication::setActiveWindow(&cal);
    QVERIFY(QTest::qWaitForWindowActive(&cal));
    QStringList nomi;
    // The std::function lets the lambda call itself while it walks the whole accessibility tree.
    std::function<void(QAccessibleInterface *)> visita = [&](QAccessibleInterface *a) {
        if (!a)
            return;
        nomi << a->text(QAccessible::Name);
        for (int i = 0; i < a->childCount(); ++i)
            visita(a->child(i));
    };
    visita(QAccessible::queryAccessibleInterface(&cal));
    for (const char *n : {"Mese precedente", "Mese successivo", "Giorni del mese", "Data (gg/mm/aaaa)", "Importa",
                          "Annulla"})
        QVERIFY2(nomi.contains(QLatin1String(n)), n);

    auto *giorni = cal.calAppuntamenti->findChild<QAbstractItemView *>();
    const QAbstractItemModel *m = giorni->model();
    // March 2014 starts on a Saturday: the first line holds 24-28 February.
    QCOMPARE(m->index(1, 0).data().toString(), QStringLiteral("24"));
    // Every cell, header row included, is checked against the 4.5 ratio, and a failure reports the
    // row, column, both colours and the ratio.
    for (int r = 0; r < m->rowCount(); ++r) {
        for (int k = 0; k < m->columnCount(); ++k) {
            const QModelIndex i = m->index(r, k);
            const auto testo = i.data(Qt::ForegroundRole).value<QColor>();
            const auto fondo = i.data(Qt::BackgroundRole).value<QColor>();
            const double x = contrasto(testo, fondo);
            QVERIFY2(x >= 4.5, qPrintable(QStringLiteral("%1,%2 %3 on %4: %5")
                                              .arg(r).arg(k).arg(testo.name(), fondo.name()).arg(x)));
        }
    }
    // The other months' days are drawn apart all the same.
    QVERIFY(m->index(1, 0).data(Qt::ForegroundRole) != m->index(2, 2).data(Qt::ForegroundRole));
}

void TestAnalisiCliniche::importaEsameFrequente()
{
    // The file is built with EsamiFrequenti::riga itself, trimmed and ended with CRLF, so the test
    // follows that function's line format.
    Supporto::scriviFile(EsamiFrequenti::percorso(),
                         EsamiFrequenti::riga(u"Emocromo completo", u"", u"").trimmed().toLatin1() + "\r\n"
                             + EsamiFrequenti::riga(u"Glicemia", u"mg/dl", u"70-110").trimmed().toLatin1() + "\r\n");
    c->txtEsame->setText(QStringLiteral("vecchio"));
    c->txtUM->setText(QStringLiteral("vecchia"));
    c->txtRife->setText(QStringLiteral("vecchi"));
    c->txtRisultato->setText(QStringLiteral("12"));
    c->lblPosizione->setText(QStringLiteral("7"));
    // scegli returns a handler that selects the given row and double-clicks it, and it first
    // checks that both entries were listed.
    auto scegli = [](int riga) {
        return [riga](QDialog *d) {
            auto *imp = static_cast<TfrmImportaPresc *>(d);
            ListaFissa *l = imp->lstRecords;
            QCOMPARE(l->conta(), 2);
            const QModelIndex i = l->model()->index(riga, 0);
            const QPoint p = l->visualRect(i).center();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
        };
    };
    // Row 1 is the Glicemia entry, with its unit and reference values.
    Modale::intercetta(scegli(1));
    QTest::mouseClick(c->btnImpEsame, Qt::LeftButton);
    QCOMPARE(c->txtEsame->text(), QStringLiteral("Glicemia"));
    QCOMPARE(c->txtUM->text(), QStringLiteral("mg/dl"));
    QCOMPARE(c->txtRife->text(), QStringLiteral("70-110"));
    // Unit and reference values empty in the entry empty the card's fields.
    // From the keyboard: Tab from the exam reaches the import button, and F4
    // opens the import wherever the focus is.
    c->txtEsame->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c->btnImpEsame);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c->txtRisultato);
    Modale::intercetta(scegli(0));
    // F4 is pressed with the focus on the result field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QCOMPARE(c->txtEsame->text(), QStringLiteral("Emocromo completo"));
    // After the import the focus goes to the result, the next thing the user has to type.
    QCOMPARE(QApplication::focusWidget(), c->txtRisultato); // what is left to type
    // The chosen entry's empty unit and reference values empty the card's fields.
    QCOMPARE(c->txtUM->text(), QString());
    QCOMPARE(c->txtRife->text(), QString());
    // Nothing else changes.
    QCOMPARE(c->txtRisultato->text(), QStringLiteral("12"));
    // The import leaves the result and the position alone.
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("7"));
}

void TestAnalisiCliniche::invioETabulazione()
{
    const QList<QWidget *> invio = {c->txtPaziente, c->txtCodFisc, c->txtNumRef, c->txtDataRef};
    c->txtPaziente->setFocus();
    // Enter moves the focus one step down the list; each step is checked.
    for (int i = 0; i + 1 < invio.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), invio[i + 1]);
    }
    const QList<QWidget *> giro = {c->txtEsame, c->txtRisultato, c->txtUM, c->txtRife, c->txtEsito,
                                   c->txtCommento, c->txtFirmatario, c->txtNote, c->txtPaziente};
    c->txtEsame->setFocus();
    for (int i = 0; i + 1 < giro.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), giro[i + 1]);
    }
    // The Tab order includes btnImpEsame and chkAllarme, which the Enter chains skip.
    const QList<QWidget *> tab = {c->txtNumRef, c->txtDataRef, c->txtData, c->txtEsame, c->btnImpEsame, c->txtRisultato,
                                  c->txtUM, c->txtRife, c->txtEsito, c->txtCommento, c->txtFirmatario,
                                  c->txtNote, c->chkAllarme, c->txtPaziente, c->txtCodFisc};
    c->txtNumRef->setFocus();
    for (int i = 0; i + 1 < tab.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), tab[i + 1]);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), c->txtPaziente);

    // The outcome list loses its selection on taking the focus; the text stays.
    c->txtEsito->setCurrentIndex(1);
    c->txtRife->setFocus();
    QTest::keyClick(c->txtRife, Qt::Key_Tab);
    QCOMPARE(c->txtEsito->currentIndex(), -1);
    QCOMPARE(c->txtEsito->currentText(), QStringLiteral("FUORI NORMA"));
}

void TestAnalisiCliniche::pannelloEScorciatoie()
{
    {
        // A separate card, built and destroyed within the block, shows the status band's first
        // text.
        TfrmAnalisiCliniche appenaCreata;
        QCOMPARE(appenaCreata.panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    }
    // The hint of every control that has one (the status band shows it
    // under the pointer; the tooltip carries it and the shortcut).
    QCOMPARE(c->chkAllarme->toolTip(), QStringLiteral(
        "Spunta questa casella per indicare che  l'esame clinico ha restituito un risultato allarmante."));
    QCOMPARE(c->txtData->toolTip(), QStringLiteral(
        "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."));
    QCOMPARE(c->txtDataRef->toolTip(), c->txtData->toolTip());
    muovi(c->cmdListino, c->cmdListino->rect().center());
    // QTRY_COMPARE retries until the band changes or its timeout ends, because the hint follows
    // the hover events.
    QTRY_COMPARE(c->panInfo->text(), QStringLiteral(
        "Visualizza il riepilogo degli esami clinici che hanno restituito risultati allarmanti."));
    // Each listed button must exist, have a non-empty hint, and have a tooltip that begins with
    // that hint.
    for (const char *nome : {"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova", "cmdFile", "cmdStampa", "cmdPrimo",
                             "cmdIndietro", "cmdAvanti", "cmdUltimo", "cmdEsporta", "cmdListino", "cmdGuida",
                             "cmdEsci", "btnCancella", "btnImpEsame"}) {
        auto *b = c->findChild<QAbstractButton *>(QLatin1String(nome));
        QVERIFY2(b, nome);
        QVERIFY2(!SchedaAnalisi::suggerimento(QLatin1String(nome)).isEmpty(), nome);
        QVERIFY2(b->toolTip().startsWith(SchedaAnalisi::suggerimento(QLatin1String(nome))), nome);
    }

    // Ctrl+N from a field empties the exam data; Alt+End shows the last record.
    Supporto::scriviFile(archivio(), record({{A::Esame, "Uno"}}) + record({{A::Esame, "Due"}}));
    c->txtCommento->setFocus();
    // Alt+End sent to a text field still reaches the last record.
    QTest::keyClick(c->txtCommento, Qt::Key_End, Qt::AltModifier);
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("2"));
    // Ctrl+N from the comment field empties the position and the exam, and puts the focus on
    // txtEsame.
    QTest::keyClick(c->txtCommento, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(c->lblPosizione->text(), QString());
    QCOMPARE(c->txtEsame->text(), QString());
    QCOMPARE(QApplication::focusWidget(), c->txtEsame);
}

void TestAnalisiCliniche::impaginazione()
{
    // The card fits a 1366x768 screen under a title bar: nothing outside the
    // window, no field squeezed below a usable width.
    const QSize minimo = c->minimumSizeHint().expandedTo(c->minimumSize());
    // 740 leaves room for a title bar on a 768-pixel screen.
    QVERIFY2(minimo.width() <= 1366 && minimo.height() <= 740,
             qPrintable(QStringLiteral("%1x%2").arg(minimo.width()).arg(minimo.height())));
    c->showNormal();
    c->resize(1366, 740);
    QApplication::processEvents();
    QCOMPARE(c->size(), QSize(1366, 740));
    for (QWidget *w : c->findChildren<QWidget *>()) {
        // Hidden and unnamed widgets are skipped, so only the card's named controls must fit in
        // the window.
        if (!w->isVisible() || w->objectName().isEmpty())
            continue;
        const QRect q(w->mapTo(c, QPoint(0, 0)), w->size());
        QVERIFY2(c->rect().contains(q), qPrintable(w->objectName()));
    }
    for (QLineEdit *e : c->findChildren<QLineEdit *>())
        if (e->isVisible())
            QVERIFY2(e->width() >= 40, qPrintable(e->objectName()));
}

// QTEST_MAIN creates the application and runs the private slots in order. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAnalisiCliniche)
#include "TestAnalisiCliniche.moc"
