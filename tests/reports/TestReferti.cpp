// The report card on the real screen, driven by keys and clicks: opening a
// year, new report and its number, the save checks, the record's bytes,
// navigation and the office header, the input rules, sections, hints,
// shortcuts, the RTF document and the doors to the other dialogs.
#include "AttesoRtf.h"
#include "FixtureReferti.h"
#include "checks/CodFisc.h"
#include "checks/PartitaIVA.h"
#include "patients/AllegaCartella.h"
#include "reports/MenuReferti.h"
#include "reports/NumerazioneReferti.h"
#include "reports/Referti.h"
#include "app/Avvio.h"
#include "app/Instradamento.h"
#include "shell/Guida.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "shell/OpenURL.h"
#include "shell/Schermi.h"
#include "storage/Orologio.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using Messaggi::Tipo;

namespace {
// The same text is used for any failure to open the archive and for a start value that is not a
// number; its line breaks are written as "\n\r\n\r".
const QString erroreArchivio = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.");
const QString inserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString modificata = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString dataInesistente = QStringLiteral(
    "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
    "valida nel formato gg/mm/anno.");
// Every record has this fixed size, so record k begins at k*S and each field sits at the same
// offset inside every record.
constexpr int S = FixtureReferti::Dimensione;

// Types into a field as the user does: focus, select what is there, keys.
void digita(QWidget *w, const QString &testo)
{
    w->setFocus();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->selectAll();
    if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        t->selectAll();
    // Clearing goes through a Delete key on the selection, so the field's own key handling sees it
    // as a user edit.
    if (testo.isEmpty()) {
        QTest::keyClick(w, Qt::Key_Delete);
        return;
    }
    for (QChar ch : testo) {
        // ASCII characters go through keyClicks; any other character is sent as a press and
        // release pair that carries only its text, which the editor inserts as if typed.
        if (ch.unicode() < 128) {
            QTest::keyClicks(w, QString(ch));
        } else {
            QKeyEvent giu(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent su(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &giu);
            QApplication::sendEvent(w, &su);
        }
    }
}

// The message texts in the order they were shown, so a test can compare the whole sequence at
// once.
QStringList testi()
{
    QStringList t;
    for (const auto &v : Messaggi::registro())
        t << v.testo;
    return t;
}
} // namespace

class TestReferti : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init();
    void cleanup();

    void aperturaAnno();
    void nuovoReferto();
    void numerazione_data();
    void numerazione();
    void inizioNonNumerico();
    void controlliDiSalvataggio_data();
    void controlliDiSalvataggio();
    void treRefertiAiLoroByte();
    void erroreDiSalvataggio();
    void navigazioneEIntestazione();
    void intestazioneNonScrivibile();
    void invioNelRing();
    void importo_data();
    void importo();
    void importoNegativo();
    void sezioniInvariateAiLoroByte();
    void maiuscoleEOre();
    void sezioni();
    void suggerimenti();
    void scorciatoie();
    void documentoRtf();
    void documentoRtfNoEFallimento();
    void controlloCodice_data();
    void controlloCodice();
    void allegati();
    void guida();
    void impaginazione();

private:
    // The shared card from Schermi; it is not owned here and is not deleted.
    TfrmReferti *r = nullptr;
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
    QString archivio(const QString &anno = QStringLiteral("2025")) const
    {
        return m_cartella->file(anno + QStringLiteral(".ref"));
    }
    // A single file holds both the office header and the numbering settings.
    QString ini() const { return m_cartella->file(QStringLiteral("Lindavel.ini")); }
    void apriAnno(const QString &anno);
    void compilaObbligatori();
};

void TestReferti::init()
{
    m_cartella = new Supporto::CartellaProva;
    // Fixed at 12 March 2025, 09:30:15: a new report gets the date 12/03/2025 and the start time
    // 09:30, with the seconds dropped.
    Orologio::fissa(QDateTime(QDate(2025, 3, 12), QTime(9, 30, 15)));
    m_schermi = new Supporto::SchermiProva;
    r = Schermi::referti();
    Messaggi::registro().clear();
}

void TestReferti::cleanup()
{
    delete m_schermi;
    delete m_cartella;
}

// Opens the card through the real year screen, as a user would, and waits until the card is active
// so that keys reach it.
void TestReferti::apriAnno(const QString &anno)
{
    TfrmMenuReferti *m = Schermi::menuReferti();
    Schermi::passa(m, Schermi::avvio());
    QApplication::setActiveWindow(m);
    digita(m->txtAnnoPreventivi, anno);
    QTest::mouseClick(m->btnApriPreventivi, Qt::LeftButton);
    QVERIFY(r->isVisible());
    QApplication::setActiveWindow(r);
    QVERIFY(QTest::qWaitForWindowActive(r));
}

// Fills exactly the six fields that saving requires, so that a single one can then be emptied or
// spoiled.
void TestReferti::compilaObbligatori()
{
    digita(r->txtStudioMedico, QStringLiteral("Studio Bianchi"));
    digita(r->txtNumFatt, QStringLiteral("1"));
    digita(r->txtData, QStringLiteral("12/03/2025"));
    digita(r->txtTipologia, QStringLiteral("Visita"));
    digita(r->txtPaziente, QStringLiteral("Rossi Maria"));
    digita(r->txtCodFisc, QStringLiteral("RSSMRA60B41H501X"));
}

void TestReferti::aperturaAnno()
{
    Supporto::scriviFile(ini(), "[Intestazione Studio]\r\nDenominazione=Studio Bianchi\r\nRigo 2=Via Roma 1\r\n"
                                "Rigo 4=Tel. 06 1\r\nLuogo=Citt\xE0\r\n");
    // A line missing from the settings (Rigo 3) leaves its field empty, and Luogo comes back as
    // "Città", so the file is read as Latin-1.
    apriAnno(QStringLiteral("2025"));
    QCOMPARE(r->windowTitle(), QStringLiteral(" Morvanti 3.0 - Emissione referti anno 2025"));
    QCOMPARE(r->percorsoArchivio(), archivio());
    QCOMPARE(r->txtStudioMedico->text(), QStringLiteral("Studio Bianchi"));
    QCOMPARE(r->txtIntRigo02->text(), QStringLiteral("Via Roma 1"));
    QCOMPARE(r->txtIntRigo03->text(), QString());
    QCOMPARE(r->txtIntRigo04->text(), QStringLiteral("Tel. 06 1"));
    QCOMPARE(r->txtLuogo->text(), QStringLiteral("Città"));
    QCOMPARE(r->txtImporto->text(), QStringLiteral("0,00"));
    QCOMPARE(r->txtNumFatt->text(), QString());
    QCOMPARE(r->lblPosizione->text(), QString());
    QVERIFY(r->pannelli[0]->isVisible());
    // Opening puts the focus on txtEstremiRic, not on the first header field.
    QCOMPARE(QApplication::focusWidget(), r->txtEstremiRic);
    QVERIFY(!QFile::exists(archivio()));
    // The first report action creates the year's archive empty.
    QTest::mouseClick(r->cmdPrimo, Qt::LeftButton);
    QCOMPARE(Supporto::leggiFile(archivio()).size(), 0);
    QVERIFY(QFile::exists(archivio()));
    QCOMPARE(testi(), QStringList{QStringLiteral("L'archivio non contiene nessuna scheda.")});
    // Field limits.
    const int limiti[] = {250, 250, 250, 250, 30, 10, 50, 5, 5, 120, 50, 120, 15, 50, 1, 10, 16, 30, 50, 30, 120, 50};
    int i = 0;
    for (const auto &c : SchedaReferto::campi)
        QCOMPARE(r->findChild<QLineEdit *>(QLatin1String(c.nome))->maxLength(), limiti[i++]);
}

void TestReferti::nuovoReferto()
{
    // Two stored reports and no numbering settings, so the new number is the count plus one.
    FixtureReferti::scriviArchivio(archivio(), {FixtureReferti::record({{"Paziente", "Uno"}}),
                                                FixtureReferti::record({{"Paziente", "Due"}})});
    apriAnno(QStringLiteral("2025"));
    QTest::mouseClick(r->cmdUltimo, Qt::LeftButton);
    QCOMPARE(r->txtPaziente->text(), QStringLiteral("Due"));
    // The card is filled in and a section opened, to show that Nuovo clears all of it except the
    // header.
    r->chkEmergenza->setChecked(true);
    digita(r->txtOraFine, QStringLiteral("10:00"));
    digita(r->txtSintomi, QStringLiteral("febbre"));
    QTest::mouseClick(r->pulsantiSezione[2], Qt::LeftButton);
    digita(r->txtStudioMedico, QStringLiteral("Studio"));
    QTest::mouseClick(r->cmdNuovo, Qt::LeftButton);
    // Two records with the default start of 1 give 3.
    QCOMPARE(r->txtNumFatt->text(), QStringLiteral("3"));
    QCOMPARE(r->txtData->text(), QStringLiteral("12/03/2025"));
    // Taken from the clock: 09:30:15 becomes 09:30.
    QCOMPARE(r->txtOraInizio->text(), QStringLiteral("09:30"));
    QCOMPARE(r->txtOraFine->text(), QString());
    QCOMPARE(r->txtPaziente->text(), QString());
    QCOMPARE(r->txtSintomi->toPlainText(), QString());
    QCOMPARE(r->txtImporto->text(), QStringLiteral("0,00"));
    QVERIFY(!r->chkEmergenza->isChecked());
    QCOMPARE(r->lblPosizione->text(), QString());
    QCOMPARE(r->txtStudioMedico->text(), QStringLiteral("Studio")); // the header stays
    QVERIFY(r->pannelli[0]->isVisible());
    QVERIFY(!r->pannelli[2]->isVisible());
    QCOMPARE(QApplication::focusWidget(), r->txtEstremiRic);
    // Nuovo writes nothing: the archive still holds two records.
    QCOMPARE(Supporto::leggiFile(archivio()).size(), 2 * S);
    QVERIFY(Messaggi::registro().isEmpty());
}

// The number is the start plus the reports already in the archive, with "/year" added when the
// year flag is on. Start 1 with 4 reports gives 5/2025, and the year is the clock's even for a
// 2024 archive. Start 0 with no reports gives 0, and start 120 with 3 reports gives 123. With no
// settings file the card behaves as start 1 without the year.
void TestReferti::numerazione_data()
{
    QTest::addColumn<QByteArray>("impostazioni"); // Lindavel.ini, or "-" for none
    QTest::addColumn<QString>("anno");
    QTest::addColumn<int>("referti");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("no settings file") << QByteArray("-") << "2025" << 0 << "1";
    QTest::newRow("with the year") << QByteArray("[Numerazione Referti]\r\nInizio=1\r\nIndicazione Anno Solare=S\xEC\r\n")
                                   << "2025" << 4 << "5/2025";
    QTest::newRow("2024 archive: this year's year")
        << QByteArray("[Numerazione Referti]\r\nInizio=1\r\nIndicazione Anno Solare=S\xEC\r\n") << "2024" << 4 << "5/2025";
    QTest::newRow("start 0") << QByteArray("[Numerazione Referti]\r\nInizio=0\r\n") << "2025" << 0 << "0";
    QTest::newRow("start 120, no year") << QByteArray("[Numerazione Referti]\r\nInizio=120\r\nIndicazione Anno Solare=No\r\n")
                                        << "2025" << 3 << "123";
}

void TestReferti::numerazione()
{
    QFETCH(QByteArray, impostazioni);
    QFETCH(QString, anno);
    QFETCH(int, referti);
    QFETCH(QString, atteso);
    if (impostazioni != "-")
        Supporto::scriviFile(ini(), impostazioni);
    QList<QByteArray> record;
    for (int i = 0; i < referti; ++i)
        record << FixtureReferti::record({{"NumFatt", QByteArray::number(i + 1)}});
    // With no reports no archive is written, and the size check below reads 0.
    if (referti)
        FixtureReferti::scriviArchivio(archivio(anno), record);
    apriAnno(anno);
    QTest::mouseClick(r->cmdNuovo, Qt::LeftButton);
    QCOMPARE(r->txtNumFatt->text(), atteso);
    // Nuovo never adds bytes to the archive.
    QCOMPARE(Supporto::leggiFile(archivio(anno)).size(), referti * S);
}

void TestReferti::inizioNonNumerico()
{
    // A start that is not a number makes the new report fail with the archive error.
    Supporto::scriviFile(ini(), "[Numerazione Referti]\r\nInizio=dieci\r\n");
    apriAnno(QStringLiteral("2025"));
    digita(r->txtPaziente, QStringLiteral("Rossi"));
    QTest::mouseClick(r->cmdNuovo, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Errore);
    QCOMPARE(Messaggi::registro()[0].testo, erroreArchivio);
    QCOMPARE(r->txtNumFatt->text(), QString());
    QCOMPARE(r->txtPaziente->text(), QString()); // the card was cleared first
    // An archive that cannot be opened leaves the card as it was.
    Supporto::scriviFile(ini(), "");
    // This succeeds only because the first Nuovo created the archive.
    QVERIFY(QFile::remove(archivio()));
    QVERIFY(QDir().mkdir(archivio()));
    digita(r->txtPaziente, QStringLiteral("Rossi"));
    QTest::mouseClick(r->cmdNuovo, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 2);
    QCOMPARE(Messaggi::registro()[1].tipo, Tipo::Errore);
    QCOMPARE(r->txtPaziente->text(), QStringLiteral("Rossi"));
}

void TestReferti::controlliDiSalvataggio_data()
{
    QTest::addColumn<QString>("campo"); // field changed after filling the required ones ("" = everything empty)
    QTest::addColumn<QString>("valore");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<QString>("fuoco");
    // The checks stop at the first failure, starting with the studio, so a fully empty card yields
    // just one warning.
    QTest::newRow("everything empty: the first warning")
        << "" << "" << "Attenzione: per salvare il referto è necessario indicare la denominazione dello Studio Medico."
        << "txtStudioMedico";
    // Blanks alone count as missing.
    QTest::newRow("blank studio") << "txtStudioMedico" << "   "
                                  << "Attenzione: per salvare il referto è necessario indicare la denominazione dello "
                                     "Studio Medico."
                                  << "txtStudioMedico";
    QTest::newRow("number") << "txtNumFatt" << ""
                            << "Attenzione: per salvare la scheda è necessario indicare il numero progressivo del referto."
                            << "txtNumFatt";
    QTest::newRow("date") << "txtData" << " "
                          << "Attenzione: per salvare la scheda è necessario indicare la data di emissione del referto."
                          << "txtData";
    QTest::newRow("type") << "txtTipologia" << ""
                          << "Attenzione: per salvare il referto è necessario indicare la tipologia di prestazione."
                          << "txtTipologia";
    QTest::newRow("patient") << "txtPaziente" << ""
                             << "Attenzione: per salvare il referto è necessario indicare il nome del Paziente."
                             << "txtPaziente";
    QTest::newRow("tax code") << "txtCodFisc" << ""
                              << "Attenzione: per salvare il referto è necessario indicare il codice fiscale del Paziente."
                              << "txtCodFisc";
    // An impossible date, a wrong separator and month 13 all get the same message.
    QTest::newRow("31 February") << "txtData" << "31/02/2025" << dataInesistente << "txtData";
    QTest::newRow("not a date") << "txtData" << "12-03-2025" << dataInesistente << "txtData";
    QTest::newRow("month 13") << "txtData" << "01/13/2025" << dataInesistente << "txtData";
}

void TestReferti::controlliDiSalvataggio()
{
    QFETCH(QString, campo);
    QFETCH(QString, valore);
    QFETCH(QString, messaggio);
    QFETCH(QString, fuoco);
    apriAnno(QStringLiteral("2025"));
    if (!campo.isEmpty()) {
        compilaObbligatori();
        digita(r->findChild<QLineEdit *>(campo), valore);
    }
    // The amount is cleared in every row; an empty amount is not a save error, so only the row's
    // own message may appear.
    digita(r->txtImporto, QString());
    QTest::mouseClick(r->cmdSalva, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{messaggio});
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Avviso);
    // The focus goes to the field the warning is about.
    QCOMPARE(QApplication::focusWidget()->objectName(), fuoco);
    QVERIFY(!QFile::exists(archivio())); // checked before the archive is opened
    // Nothing was saved, so no position is shown.
    QCOMPARE(r->lblPosizione->text(), QString());
}

void TestReferti::treRefertiAiLoroByte()
{
    apriAnno(QStringLiteral("2025"));
    for (int i = 1; i <= 3; ++i) {
        QTest::mouseClick(r->cmdNuovo, Qt::LeftButton);
        QCOMPARE(r->txtNumFatt->text(), QString::number(i));
        // Leading and trailing blanks are kept in the record, as the byte checks below show.
        digita(r->txtStudioMedico, QStringLiteral(" Studio Bianchi "));
        digita(r->txtTipologia, QStringLiteral("Visita "));
        digita(r->txtPaziente, QStringLiteral(" Rossi Maria"));
        // Typed in lowercase, stored in uppercase.
        digita(r->txtCodFisc, QStringLiteral("rssmra60b41h501x"));
        // A long text pasted into the symptoms.
        digita(r->txtSintomi, QString());
        // 4500 characters are pasted; only 4000 reach the record and come back from it.
        QApplication::clipboard()->setText(QString(4500, QLatin1Char('t')));
        QTest::keyClick(r->txtSintomi, Qt::Key_V, Qt::ControlModifier);
        if (i == 3) {
            // The third report has an empty amount and the emergency box ticked with Space.
            digita(r->txtImporto, QString());
            r->chkEmergenza->setFocus();
            QTest::keyClick(r->chkEmergenza, Qt::Key_Space);
            QVERIFY(r->chkEmergenza->isChecked());
        } else {
            digita(r->txtImporto, QStringLiteral("12,5"));
        }
        QTest::mouseClick(r->cmdSalva, Qt::LeftButton);
        // There is one message per save, so the i-th save's text sits at index i-1.
        QCOMPARE(testi().value(i - 1), inserita);
        // After an insert, the position shows the record's number in the archive.
        QCOMPARE(r->lblPosizione->text(), QString::number(i));
    }
    QCOMPARE(r->txtImporto->text(), QStringLiteral("0,00")); // an empty amount becomes 0,00, shown too
    const QByteArray f = Supporto::leggiFile(archivio());
    // 81897 is 3 × 27299: exactly three records, so S is 27299.
    QCOMPARE(f.size(), 81897);
    QCOMPARE(f.mid(2 * S, 16), QByteArray(" Studio Bianchi \0", 17).left(16));
    // 55602 = 2 × 27299 + 1004: the number field of the third record holds "3".
    QCOMPARE(f.mid(55602, 2), QByteArray("3\0", 2));
    // 80388 = 2 × 27299 + 25790: the emergency field of the third record, which was ticked; the
    // same offset in the second record holds "No".
    QCOMPARE(f.mid(80388, 3), QByteArray("S\xEC\0", 3));
    QCOMPARE(f.mid(2 * S + 1281, 7), QByteArray("Visita \0", 7)); // trailing blank kept
    QCOMPARE(f.mid(2 * S + 1418, 13), QByteArray(" Rossi Maria\0", 13));
    QCOMPARE(f.mid(2 * S + 1482, 17), QByteArray("RSSMRA60B41H501X\0", 17));
    // The amount field sits at offset 1402: an empty amount is stored as "0,00", and "12,5" as
    // "12,50".
    QCOMPARE(f.mid(2 * S + 1402, 5), QByteArray("0,00\0", 5));
    QCOMPARE(f.mid(S + 1402, 6), QByteArray("12,50\0", 6));
    // The symptoms slot starts at 1784 and holds 4000 characters plus the terminator, so the next
    // field starts at 5785.
    QCOMPARE(f.mid(2 * S + 1784, 4001), QByteArray(4000, 't') + '\0');
    QCOMPARE(f.mid(S + 25790, 3), QByteArray("No\0", 3));

    // Saving again writes over the shown record; navigation shows blanks as stored.
    digita(r->txtMedicoRef, QStringLiteral("Bianchi"));
    // Saving the shown record rewrites it in place: the size stays the same and the "modified"
    // message appears.
    QTest::mouseClick(r->cmdSalva, Qt::LeftButton);
    QCOMPARE(testi().value(3), modificata);
    QCOMPARE(Supporto::leggiFile(archivio()).size(), 81897);
    QTest::mouseClick(r->cmdPrimo, Qt::LeftButton);
    QCOMPARE(r->txtPaziente->text(), QStringLiteral(" Rossi Maria"));
    QCOMPARE(r->txtStudioMedico->text(), QStringLiteral(" Studio Bianchi "));
    QCOMPARE(r->txtSintomi->toPlainText().size(), 4000);
    // The first record has no referring doctor, so only the third record was rewritten.
    QCOMPARE(r->txtMedicoRef->text(), QString());
    QTest::mouseClick(r->cmdUltimo, Qt::LeftButton);
    QCOMPARE(r->txtMedicoRef->text(), QStringLiteral("Bianchi"));
    QVERIFY(r->chkEmergenza->isChecked());
}

void TestReferti::erroreDiSalvataggio()
{
    apriAnno(QStringLiteral("2025"));
    compilaObbligatori();
    // A directory at the archive path makes opening the archive fail.
    QVERIFY(QDir().mkdir(archivio()));
    QTest::mouseClick(r->cmdSalva, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 1);
    // Saving reports the failure in a plain message with a single OK button, unlike navigation.
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[0].pulsanti, QStringList{QStringLiteral("OK")});
    QCOMPARE(Messaggi::registro()[0].testo, erroreArchivio);
    QCOMPARE(r->lblPosizione->text(), QString());
    // Navigation reports the same failure in an error box.
    QTest::mouseClick(r->cmdUltimo, Qt::LeftButton);
    QCOMPARE(Messaggi::registro()[1].tipo, Tipo::Errore);
    QCOMPARE(Messaggi::registro()[1].testo, erroreArchivio);
}

void TestReferti::navigazioneEIntestazione()
{
    Supporto::scriviFile(ini(), "[Intestazione Studio]\r\nDenominazione=Studio A\r\n");
    // Record 2 has a padded studio name, a third header line, a place and an emergency value that
    // matches neither stored form.
    FixtureReferti::scriviArchivio(
        archivio(), {FixtureReferti::record({{"StudioMedico", "Studio A"}, {"Paziente", "Uno"}, {"Emergenza", "S\xEC"}}),
                     FixtureReferti::record({{"StudioMedico", " Studio B "}, {"IntRigo03", "Rigo B"},
                                             {"Luogo", "Milano"}, {"Paziente", "Due"}, {"Emergenza", "??"}})});
    apriAnno(QStringLiteral("2025"));
    // Section 3 is opened first, to show that navigation keeps the section on view.
    QTest::mouseClick(r->pulsantiSezione[3], Qt::LeftButton);
    QTest::mouseClick(r->cmdAvanti, Qt::LeftButton); // a new card goes to record 1
    QCOMPARE(r->txtPaziente->text(), QStringLiteral("Uno"));
    QVERIFY(r->chkEmergenza->isChecked());
    QTest::mouseClick(r->cmdIndietro, Qt::LeftButton); // nothing before the first
    // Indietro on the first record stays there.
    QCOMPARE(r->lblPosizione->text(), QStringLiteral("1"));
    QTest::mouseClick(r->cmdAvanti, Qt::LeftButton);
    QCOMPARE(r->txtPaziente->text(), QStringLiteral("Due"));
    QCOMPARE(r->txtStudioMedico->text(), QStringLiteral(" Studio B "));
    QCOMPARE(r->txtLuogo->text(), QStringLiteral("Milano"));
    QVERIFY(r->chkEmergenza->isChecked()); // neither Sì nor No: the box stays
    QVERIFY(r->pannelli[3]->isVisible()); // the section on view stays
    QTest::mouseClick(r->cmdAvanti, Qt::LeftButton); // nothing after the last
    // Avanti on the last record stays there, and neither end raises a message.
    QCOMPARE(r->lblPosizione->text(), QStringLiteral("2"));
    QVERIFY(Messaggi::registro().isEmpty());

    // Closing stores the shown report's header, without blanks around it.
    digita(r->txtIntRigo04, QStringLiteral("  Tel. 02  "));
    QTest::mouseClick(r->cmdEsci, Qt::LeftButton);
    QVERIFY(!r->isVisible());
    QVERIFY(Schermi::avvio()->isVisible());
    const QByteArray b = Supporto::leggiFile(ini());
    // The header is taken from the fields of the shown record and trimmed: Rigo 2 is written empty
    // because record 2 has none, and the earlier Studio A is replaced.
    QVERIFY2(b.contains("Denominazione=Studio B\r\nRigo 2=\r\nRigo 3=Rigo B\r\nRigo 4=Tel. 02\r\nLuogo=Milano\r\n"),
             b.constData());
    // The next opening reads it back and clears the report.
    apriAnno(QStringLiteral("2025"));
    // The next opening reads the header back from the settings, trimmed, with no report shown.
    QCOMPARE(r->txtStudioMedico->text(), QStringLiteral("Studio B"));
    QCOMPARE(r->txtPaziente->text(), QString());
    QCOMPARE(r->lblPosizione->text(), QString());
    // A stored report shown from a list serving the card.
    r->mostraScheda(FixtureReferti::record({{"Paziente", "Tre"}, {"File02", " doc.pdf "}}), 7);
    QCOMPARE(r->lblPosizione->text(), QStringLiteral("7"));
    QCOMPARE(r->lblFile02->text(), QStringLiteral("doc.pdf"));
    QCOMPARE(r->txtPaziente->text(), QStringLiteral("Tre"));
}

void TestReferti::intestazioneNonScrivibile()
{
    apriAnno(QStringLiteral("2025"));
    // A directory at the settings path makes the header unwritable.
    QVERIFY(QDir().mkdir(ini()));
    digita(r->txtStudioMedico, QStringLiteral("Studio"));
    QTest::mouseClick(r->cmdEsci, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{NumerazioneReferti::testoErroreImpostazioni});
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Errore);
    // The error is shown, yet the card still closes to the main menu.
    QVERIFY(!r->isVisible());
    QVERIFY(Schermi::avvio()->isVisible());
}

void TestReferti::invioNelRing()
{
    apriAnno(QStringLiteral("2025"));
    r->txtStudioMedico->setFocus();
    // Return walks SchedaReferto::campi in order; after the last entry, i % size wraps back to the
    // first, which closes the ring.
    for (std::size_t i = 1; i <= SchedaReferto::campi.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(),
                 QLatin1String(SchedaReferto::campi[i % SchedaReferto::campi.size()].nome));
    }
    // Enter in a section leaves it for the top of the ring, without a line break.
    for (int k = 0; k < 6; ++k) {
        QTest::mouseClick(r->pulsantiSezione[k], Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), r->sezioni[k]);
        QTest::keyClicks(r->sezioni[k], QStringLiteral("riga"));
        // Both keys are sent to the section itself; neither adds a line, and the first one already
        // moves the focus to the top.
        QTest::keyClick(r->sezioni[k], Qt::Key_Return);
        QTest::keyClick(r->sezioni[k], Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), r->txtStudioMedico);
        QCOMPARE(r->sezioni[k]->toPlainText(), QStringLiteral("riga"));
    }
    // Tab follows the layout: each group from the left, top to bottom (a
    // field's picture buttons after it), the section buttons, the section
    // on view, the button column, the arrows; Shift+Tab walks it back.
    QTest::mouseClick(r->pulsantiSezione[4], Qt::LeftButton);
    // txtFarmaci is there because section 4 is on view; hidden sections are not in the chain.
    const QList<QWidget *> atteso = {
        r->txtStudioMedico, r->txtIntRigo02, r->txtIntRigo03, r->txtIntRigo04, r->txtLuogo, r->txtNumFatt,
        r->txtData, r->impData, r->txtOraInizio, r->impOraInizio, r->txtOraFine, r->impOraFine,
        r->txtEstremiRic, r->txtMedicoRic, r->txtTipologia, r->txtImporto, r->txtPagamento, r->txtMedicoRef,
        r->chkEmergenza, r->txtPaziente, r->impPaziente, r->txtSesso, r->txtDataNasc, r->txtCodFisc,
        r->btnCodFisc, r->txtRecapito, r->txtTessera, r->txtAsl, r->pulsantiSezione[0], r->pulsantiSezione[1],
        r->pulsantiSezione[2], r->pulsantiSezione[3], r->pulsantiSezione[4], r->pulsantiSezione[5], r->txtFarmaci,
        r->cmdNuovo, r->cmdSalva, r->cmdFile, r->cmdTrova, r->cmdDuplica, r->cmdStampa, r->cmdEsporta,
        r->cmdNumerazione, r->cmdGuida, r->cmdEsci, r->cmdPrimo, r->cmdIndietro, r->cmdAvanti, r->cmdUltimo};
    // The focus is given with the Tab reason, as the walk below would give it.
    r->txtStudioMedico->setFocus(Qt::TabFocusReason);
    for (int i = 1; i < atteso.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == atteso[i],
                 qPrintable(atteso[i]->objectName() + QStringLiteral(" <> ") + QApplication::focusWidget()->objectName()));
    }
    // Starts from the second-to-last entry, since the focus is already on the last.
    for (int i = int(atteso.size()) - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), atteso[i]);
    }
    // A section button reached by Tab opens its section with Space.
    r->pulsantiSezione[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(r->pulsantiSezione[1], Qt::Key_Space);
    // Space on button 1 opens section 1 and puts the focus in its text.
    QCOMPARE(QApplication::focusWidget(), r->txtReferto);
}

// On leaving the field, an amount gets at least two decimals and at most four, rounded: 1,23456
// gives 1,2346 and 12,345 stays as it is. Leading zeros go, so 007 gives 7,00. Only digits and the
// comma are typed, so "1a2.5 " gives 125,00. An empty field or a lone comma gives 0,00.
void TestReferti::importo_data()
{
    QTest::addColumn<QString>("tasti");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("12") << "12" << "12,00";
    QTest::newRow("12,5") << "12,5" << "12,50";
    QTest::newRow("12,345 stays") << "12,345" << "12,345";
    QTest::newRow("1,23456") << "1,23456" << "1,2346";
    QTest::newRow("007") << "007" << "7,00";
    QTest::newRow("letters are not typed") << "abc" << "0,00";
    QTest::newRow("letters among digits") << "1a2.5 " << "125,00";
    QTest::newRow("lone comma") << "," << "0,00";
    QTest::newRow("empty") << "" << "0,00";
}

void TestReferti::importo()
{
    QFETCH(QString, tasti);
    QFETCH(QString, atteso);
    apriAnno(QStringLiteral("2025"));
    digita(r->txtImporto, tasti);
    QTest::keyClick(r->txtImporto, Qt::Key_Tab);
    QCOMPARE(r->txtImporto->text(), atteso);
    // The highlight frame shows only while the field has focus.
    QVERIFY(!r->findChild<QFrame *>(QStringLiteral("effImporto"))->isVisible());
}

// A stored amount below zero, shown, left and saved: halves away from zero.
void TestReferti::importoNegativo()
{
    // One stored report with every required field, so the save passes; its amount is negative.
    FixtureReferti::scriviArchivio(
        archivio(), {FixtureReferti::record({{"StudioMedico", "Studio A"}, {"NumFatt", "1"}, {"Data", "12/03/2025"},
                                             {"Tipologia", "Rimborso"}, {"Importo", "-12,5"}, {"Paziente", "Uno"},
                                             {"CodFisc", "RSSMRA60B41H501X"}})});
    apriAnno(QStringLiteral("2025"));
    QTest::mouseClick(r->cmdPrimo, Qt::LeftButton);
    // Shown as stored; the formatting waits until the field is left.
    QCOMPARE(r->txtImporto->text(), QStringLiteral("-12,5"));
    r->txtImporto->setFocus();
    QTest::keyClick(r->txtImporto, Qt::Key_Tab);
    QCOMPARE(r->txtImporto->text(), QStringLiteral("-12,50"));
    QTest::mouseClick(r->cmdSalva, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{modificata});
    // The first record starts at 0, so its amount sits at 1402.
    QCOMPARE(Supporto::leggiFile(archivio()).mid(1402, 7), QByteArray("-12,50\0", 7));
}

// A stored report whose sections hold a no-break space and CR LF, as files
// written elsewhere may: saved unchanged, every byte comes back; a section
// the user types in is stored as the editor holds it.
void TestReferti::sezioniInvariateAiLoroByte()
{
    // A zeroed record with fields placed by name, holding no-break spaces and CR LF in the header,
    // the patient and the sections.
    QByteArray registrato(S, '\0');
    for (const auto &[campo, testo] : std::initializer_list<std::pair<const char *, QByteArray>>{
             {"StudioMedico", "Studio\xA0" "A"}, {"NumFatt", "1"}, {"Data", "12/03/2025"}, {"Tipologia", "Visita"},
             {"Importo", "80,00"}, {"Paziente", "Rossi\xA0Maria"}, {"CodFisc", "RSSMRA60B41H501X"},
             {"Sintomi", "Tosse\xA0secca\r\nda tre giorni\r\n"}, {"Referto", "\xA0\xA0rientro"},
             {"Diagnosi", "prima riga\r\nseconda\xA0riga"}, {"Emergenza", "No"}})
        FixtureReferti::metti(registrato, campo, testo);
    FixtureReferti::scriviArchivio(archivio(), {registrato});
    apriAnno(QStringLiteral("2025"));
    QTest::mouseClick(r->cmdPrimo, Qt::LeftButton);
    // Every section is looked at, none is changed.
    for (int k = 0; k < 6; ++k)
        QTest::mouseClick(r->pulsantiSezione[k], Qt::LeftButton);
    QTest::mouseClick(r->cmdSalva, Qt::LeftButton);
    QCOMPARE(testi(), QStringList{modificata});
    // The whole record comes back byte for byte.
    QCOMPARE(Supporto::leggiFile(archivio()), registrato);

    // Typing into one section stores that section as typed; the others keep their bytes.
    QTest::mouseClick(r->pulsantiSezione[0], Qt::LeftButton);
    r->txtSintomi->moveCursor(QTextCursor::End);
    QTest::keyClicks(r->txtSintomi, QStringLiteral(" e febbre"));
    QTest::mouseClick(r->cmdSalva, Qt::LeftButton);
    const QByteArray dopo = Supporto::leggiFile(archivio());
    // The symptoms text, up to its terminator.
    const QByteArray sintomi = dopo.mid(1784, dopo.indexOf('\0', 1784) - 1784);
    QCOMPARE(sintomi, r->txtSintomi->toPlainText().toLatin1());
    // The editor's plain text holds an ordinary space where the record had the no-break one, and
    // that ordinary space is what gets stored.
    QVERIFY(sintomi.startsWith("Tosse secca") && sintomi.endsWith(" e febbre"));
    // Nothing changed before the slot at 1784, nor from 5785 onward, after its 4001 bytes.
    QCOMPARE(dopo.left(1784), registrato.left(1784));
    QCOMPARE(dopo.mid(5785), registrato.mid(5785));
}

void TestReferti::maiuscoleEOre()
{
    apriAnno(QStringLiteral("2025"));
    // A leading blank is not kept, and letters are uppercased as they are typed.
    digita(r->txtCodFisc, QStringLiteral(" abc"));
    QCOMPARE(r->txtCodFisc->text(), QStringLiteral("ABC"));
    digita(r->txtSesso, QStringLiteral("f"));
    QCOMPARE(r->txtSesso->text(), QStringLiteral("F"));
    // 07:05:59 gives 07:05: the seconds are dropped, not rounded.
    Orologio::fissa(QDateTime(QDate(2025, 12, 1), QTime(7, 5, 59)));
    QTest::mouseClick(r->impData, Qt::LeftButton);
    QCOMPARE(r->txtData->text(), QStringLiteral("01/12/2025"));
    QTest::mouseClick(r->impOraInizio, Qt::LeftButton);
    QCOMPARE(r->txtOraInizio->text(), QStringLiteral("07:05"));
    Orologio::fissa(QDateTime(QDate(2025, 12, 1), QTime(18, 40)));
    // Each picture button sets only its own field.
    QTest::mouseClick(r->impOraFine, Qt::LeftButton);
    QCOMPARE(r->txtOraFine->text(), QStringLiteral("18:40"));
    QCOMPARE(r->txtOraInizio->text(), QStringLiteral("07:05"));
}

void TestReferti::sezioni()
{
    apriAnno(QStringLiteral("2025"));
    const char *nomi[] = {"Sintomi", "Referto", "Esami", "Interventi", "Farmaci", "Diagnosi"};
    // The sections are visited out of order, so switching is tested between any two of them, in
    // both directions.
    for (int k : {2, 5, 0, 3}) {
        QTest::mouseClick(r->pulsantiSezione[k], Qt::LeftButton);
        for (int i = 0; i < 6; ++i) {
            // Each section k has a panel pan*, a label tmp*, a button cmd*, a text txt* and a
            // frame eff*. Only section k's panel and label show, all the buttons show, and only
            // k's button is checked.
            QCOMPARE(r->findChild<QFrame *>(QStringLiteral("pan") + QLatin1String(nomi[i]))->isVisible(), i == k);
            QCOMPARE(r->findChild<QLabel *>(QStringLiteral("tmp") + QLatin1String(nomi[i]))->isVisible(), i == k);
            auto *b = r->findChild<QPushButton *>(QStringLiteral("cmd") + QLatin1String(nomi[i]));
            QVERIFY(b->isVisible());
            QCOMPARE(b->isChecked(), i == k);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txt") + QLatin1String(nomi[k]));
        // The highlight frame of the text shows whole inside its panel.
        auto *eff = r->findChild<QFrame *>(QStringLiteral("eff") + QLatin1String(nomi[k]));
        QVERIFY(eff && eff->isVisible());
        // The frame's geometry, in its parent's coordinates, lies inside the parent's rect.
        QVERIFY(eff->parentWidget()->rect().contains(eff->geometry()));
    }
    // From the keyboard: Alt and the section's number, wherever the focus is.
    r->txtPaziente->setFocus();
    // Alt is combined with the section's 1-based number: Alt+5 opens index 4.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5, Qt::AltModifier);
    QTRY_VERIFY(r->pannelli[4]->isVisible()); // pressed as a click, a moment later
    QCOMPARE(QApplication::focusWidget(), r->txtFarmaci);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
    QTRY_VERIFY(r->pannelli[1]->isVisible() && !r->pannelli[4]->isVisible());
    QCOMPARE(QApplication::focusWidget(), r->txtReferto);
}

void TestReferti::suggerimenti()
{
    apriAnno(QStringLiteral("2025"));
    const std::pair<const char *, const char *> attesi[] = {
        {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo referto."},
        {"cmdSalva", "Salva il referto corrente in archivio."},
        {"cmdPrimo", "Visualizza il primo referto in archivio."},
        {"cmdIndietro", "Visualizza il referto precedente in archivio."},
        {"cmdAvanti", "Visualizza il referto successivo in archivio."},
        {"cmdUltimo", "Visualizza l'ultimo referto in archivio."},
        {"cmdTrova", "Trova un referto in archivio."},
        {"cmdDuplica", "Visualizza il riepilogo dei referti riferiti a casi di emergenza."},
        {"cmdFile", "Allega file al referto corrente."},
        {"cmdStampa", "Esporta e stampa il referto corrente."},
        {"cmdEsporta", "Esporta i referti in archivio in un file di Microsoft Excel."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei referti."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"impData", "Inserisci la data corrente."},
        {"impOraInizio", "Inserisci l'ora corrente."},
        {"impOraFine", "Inserisci l'ora corrente."},
        {"impPaziente", "Importa i dati dall'Archivio Pazienti."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"cmdReferto", "Visualizza la sezione relativa al referto medico."},
        {"cmdEsami", "Visualizza la sezione relativa agli esami richiesti."},
        {"cmdInterventi", "Visualizza la sezione relativa agli interventi consigliati."},
        {"cmdFarmaci", "Visualizza la sezione relativa ai farmaci prescritti."},
        {"cmdDiagnosi", "Visualizza la sezione relativa alle conclusioni diagnostiche."},
        {"chkEmergenza", "Contrassegna come referto riferito a caso di emergenza."},
    };
    {
        // A card that was never shown has the ready text before any hover.
        TfrmReferti appenaCreata;
        QCOMPARE(appenaCreata.panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    }
    for (const auto &[nome, testo] : attesi) {
        QWidget *w = r->findChild<QWidget *>(QLatin1String(nome));
        QVERIFY2(w && w->isVisible(), nome);
        // The pointer is first put on a corner of the container, so it enters each widget anew.
        QTest::mouseMove(r->findChild<QWidget *>(QStringLiteral("panContainer")), QPoint(2, 2));
        QTest::mouseMove(w);
        QCOMPARE(r->panInfo->text(), QString::fromUtf8(testo));
    }
    // The symptoms button is not in the table; its hint is checked while another section is open.
    QTest::mouseClick(r->pulsantiSezione[1], Qt::LeftButton);
    QTest::mouseMove(r->pulsantiSezione[0]);
    QCOMPARE(r->panInfo->text(), QStringLiteral("Visualizza la sezione relativa ai sintomi riscontrati."));
    QTest::mouseMove(r->findChild<QWidget *>(QStringLiteral("grpSezioni")), QPoint(4, 4));
    // Empty space in the group clears the hint.
    QCOMPARE(r->panInfo->text(), QString());
}

void TestReferti::scorciatoie()
{
    apriAnno(QStringLiteral("2025"));
    // Each tooltip ends with its shortcut in brackets.
    QVERIFY(r->cmdSalva->toolTip().endsWith(QLatin1String("(Ctrl+S)")));
    QVERIFY(r->cmdNuovo->toolTip().endsWith(QLatin1String("(Ctrl+N)")));
    QVERIFY(r->cmdGuida->toolTip().endsWith(QLatin1String("(F1)")));
    QVERIFY(r->pulsantiSezione[3]->toolTip().endsWith(QLatin1String("(Alt+4)")));
    digita(r->txtPaziente, QStringLiteral("Rossi"));
    // Ctrl+S from a field saves: with no studio the first warning appears, and the focus moves to
    // the studio field.
    QTest::keyClick(r->txtPaziente, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(testi().value(0), QStringLiteral("Attenzione: per salvare il referto è necessario indicare la "
                                              "denominazione dello Studio Medico."));
    // Alt+End goes to the last report, but the archive is empty.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::AltModifier);
    QCOMPARE(testi().value(1), QStringLiteral("L'archivio non contiene nessuna scheda."));
    r->txtSintomi->setFocus();
    // Ctrl+N works even from inside a section editor.
    QTest::keyClick(r->txtSintomi, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(r->txtNumFatt->text(), QStringLiteral("1"));
    QString aperto;
    Modale::intercetta([&](QDialog *d) {
        aperto = d->objectName();
        d->accept();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(aperto, QStringLiteral("TfrmGuida"));
    // Ctrl+D adds no message and opens no dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier); // unused here
    QCOMPARE(Messaggi::registro().size(), 2);
    // Removes the handler, which refers to the local aperto.
    Modale::annullaIntercettazioni();
}

void TestReferti::documentoRtf()
{
    // Braces in the name and a Latin-1 byte in the place exercise the escaping.
    Supporto::scriviFile(ini(), "[Intestazione Studio]\r\nDenominazione=Studio {Bianchi}\r\nRigo 2=Via Roma 1\r\n"
                                "Luogo=Forl\xEC\r\n");
    apriAnno(QStringLiteral("2025"));
    QTest::mouseClick(r->cmdNuovo, Qt::LeftButton);
    digita(r->txtPaziente, QStringLiteral("Rossi  "));
    digita(r->txtCodFisc, QStringLiteral("rssmra"));
    digita(r->txtTipologia, QStringLiteral("Visita \\ controllo"));
    digita(r->txtMedicoRef, QStringLiteral("Bianchi"));
    digita(r->txtSintomi, QStringLiteral("  tosse e febbre  "));
    // A text pasted into a section with its line breaks.
    QTest::mouseClick(r->pulsantiSezione[5], Qt::LeftButton);
    QApplication::clipboard()->setText(QStringLiteral("Prima riga\nseconda riga \u2192 fine"));
    QTest::keyClick(r->txtDiagnosi, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(r->txtDiagnosi->toPlainText(), QStringLiteral("Prima riga\nseconda riga \u2192 fine"));

    // Two answers are queued and used in order: yes to create the file, then yes to open it.
    Messaggi::prossimaRisposta(true);
    Messaggi::prossimaRisposta(true);
    QTest::mouseClick(r->cmdStampa, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 2);
    QCOMPARE(Messaggi::registro()[0].tipo, Tipo::Domanda);
    QCOMPARE(Messaggi::registro()[0].testo,
             QStringLiteral("Questa procedura esporterà il presente referto in un documento in formato RTF.\r\n\r\n"
                            "Si conferma la creazione del file?"));
    QCOMPARE(Messaggi::registro()[1].tipo, Tipo::Domanda);
    QCOMPARE(Messaggi::registro()[1].testo,
             QStringLiteral("Il file del referto è stato creato con successo.\r\n\r\nSi vuole aprire il documento?"));
    const QString percorso = m_cartella->file(QStringLiteral("Referto_Medico.rtf"));
    // The opened path is passed in double quotes.
    QCOMPARE(TMisc::aperti(), QStringList{QLatin1Char('"') + percorso + QLatin1Char('"')});
    const QByteArray atteso = AttesoRtf::documento({
        {"txtStudioMedico", "Studio \\{Bianchi\\}"},
        {"txtIntRigo02", "Via Roma 1"},
        {"txtLuogo", "Forl\xEC"},
        {"txtNumFatt", "1"},
        {"txtData", "12/03/2025"},
        {"txtOraInizio", "09:30"},
        {"txtTipologia", "Visita \\\\ controllo"},
        {"txtPaziente", "Rossi"},
        {"txtCodFisc", "RSSMRA"},
        {"txtMedicoRef", "Bianchi"},
        {"txtSintomi", "tosse e febbre"},
        {"txtDiagnosi", "Prima riga\\par seconda riga \\u8594? fine"},
    });
    QCOMPARE(Supporto::leggiFile(percorso), atteso);
}

void TestReferti::documentoRtfNoEFallimento()
{
    apriAnno(QStringLiteral("2025"));
    const QString percorso = m_cartella->file(QStringLiteral("Referto_Medico.rtf"));
    // An older file, to show that No leaves it untouched.
    Supporto::scriviFile(percorso, "vecchio");
    Messaggi::prossimaRisposta(false);
    QTest::mouseClick(r->cmdStampa, Qt::LeftButton);
    // No stops after the first question.
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Supporto::leggiFile(percorso), QByteArray("vecchio"));
    // Yes, then No: written, not opened.
    Messaggi::prossimaRisposta(true);
    Messaggi::prossimaRisposta(false);
    QTest::mouseClick(r->cmdStampa, Qt::LeftButton);
    // Yes and then No: two questions, and the file is written but not opened.
    QCOMPARE(Messaggi::registro().size(), 3);
    QVERIFY(Supporto::leggiFile(percorso).startsWith("{\\rtf1"));
    QVERIFY(TMisc::aperti().isEmpty());
    // A document that cannot be written.
    QFile::remove(percorso);
    // A directory at the document path cannot be written.
    QVERIFY(QDir().mkdir(percorso));
    Messaggi::prossimaRisposta(true);
    QTest::mouseClick(r->cmdStampa, Qt::LeftButton);
    // The question and the failure message make five messages in all, and the failure is a plain
    // message.
    QCOMPARE(Messaggi::registro().size(), 5);
    QCOMPARE(Messaggi::registro()[4].tipo, Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[4].testo, QStringLiteral("Attenzione: il sistema non permette di esportare i dati."
                                                           "\n\r\n\rAccertarsi che il documento non sia già aperto."));
    QVERIFY(TMisc::aperti().isEmpty());
}

// A code of digits only opens the VAT number dialog; anything else, the empty code included, opens
// the tax code dialog, which receives the uppercased text.
void TestReferti::controlloCodice_data()
{
    QTest::addColumn<QString>("codice");
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("contenuto");
    QTest::newRow("empty") << "" << "TfrmCodFisc" << "";
    QTest::newRow("digits only") << "12345678901" << "TfrmPartitaIva" << "12345678901";
    QTest::newRow("a tax code") << "rssmra60b41h501x" << "TfrmCodFisc" << "RSSMRA60B41H501X";
}

void TestReferti::controlloCodice()
{
    QFETCH(QString, codice);
    QFETCH(QString, dialogo);
    QFETCH(QString, contenuto);
    apriAnno(QStringLiteral("2025"));
    digita(r->txtCodFisc, codice);
    QString visto, valore;
    Modale::intercetta([&](QDialog *d) {
        visto = d->objectName();
        if (auto *c = qobject_cast<TfrmCodFisc *>(d))
            valore = c->txtCodFisc->text();
        if (auto *p = qobject_cast<TfrmPartitaIva *>(d))
            valore = p->txtPartitaIva->text();
        d->accept();
    });
    QTest::mouseClick(r->btnCodFisc, Qt::LeftButton);
    QCOMPARE(visto, dialogo);
    QCOMPARE(valore, contenuto);
    QCOMPARE(r->txtCodFisc->text(), contenuto.isEmpty() ? QString() : contenuto);
}

void TestReferti::allegati()
{
    FixtureReferti::scriviArchivio(archivio(), {FixtureReferti::record(
                                                   {{"File01", " eco.png "}, {"Desc01", "Ecografia "}, {"File03", "rx.jpg"}})});
    apriAnno(QStringLiteral("2025"));
    QTest::mouseClick(r->cmdPrimo, Qt::LeftButton);
    QStringList visti;
    Modale::intercetta([&](QDialog *d) {
        auto *a = qobject_cast<TfrmAllegaCartella *>(d);
        QVERIFY(a);
        // Names and descriptions reach the dialog trimmed, and its memory label names the card as
        // the caller.
        visti << a->lblMemory->text() << a->txtFile01->text() << a->txtDesc01->text() << a->txtFile03->text();
        d->accept();
    });
    QTest::mouseClick(r->cmdFile, Qt::LeftButton);
    QCOMPARE(visti, (QStringList{"referti", "eco.png", "Ecografia", "rx.jpg"}));
}

void TestReferti::guida()
{
    apriAnno(QStringLiteral("2025"));
    QString titolo;
    QStringList paragrafi;
    Modale::intercetta([&](QDialog *d) {
        auto *g = qobject_cast<TfrmGuida *>(d);
        titolo = g->lblTitolo->text();
        // Paragraphs are separated by blank lines.
        paragrafi = g->txtGuida->toPlainText().split(QStringLiteral("\n\n"));
        d->accept();
    });
    QTest::mouseClick(r->cmdGuida, Qt::LeftButton);
    QCOMPARE(titolo, QStringLiteral("Applicazione Emissione Referti."));
    QCOMPARE(paragrafi.size(), 6);
    QVERIFY(paragrafi[0].startsWith(QStringLiteral("L'applicazione Emissione Referti è studiata per la stesura")));
    QVERIFY(paragrafi[1].contains(QStringLiteral("il nome del medico richiedente, il tipo")));
    QVERIFY(paragrafi[3].endsWith(QStringLiteral("prima di effettuare la stampa su carta.")));
    QVERIFY(paragrafi[5].endsWith(QStringLiteral("può essere esportato in un file di Microsoft Excel.")));
}

void TestReferti::impaginazione()
{
    // The card fits a 1366x768 screen under a title bar: nothing outside the
    // window, no field squeezed below a usable width.
    apriAnno(QStringLiteral("2025"));
    // The larger of the layout's minimum hint and any fixed minimum size.
    const QSize minimo = r->minimumSizeHint().expandedTo(r->minimumSize());
    QVERIFY2(minimo.width() <= 1366 && minimo.height() <= 740,
             qPrintable(QStringLiteral("%1x%2").arg(minimo.width()).arg(minimo.height())));
    r->showNormal();
    r->resize(1366, 740);
    QApplication::processEvents();
    QCOMPARE(r->size(), QSize(1366, 740));
    for (QWidget *w : r->findChildren<QWidget *>()) {
        // Hidden widgets and unnamed widgets are skipped.
        if (!w->isVisible() || w->objectName().isEmpty())
            continue;
        // Each widget's rect, mapped into the window's coordinates.
        const QRect q(w->mapTo(r, QPoint(0, 0)), w->size());
        QVERIFY2(r->rect().contains(q), qPrintable(w->objectName()));
    }
    for (QLineEdit *e : r->findChildren<QLineEdit *>())
        if (e->isVisible())
            QVERIFY2(e->width() >= 40, qPrintable(e->objectName()));
    // A long text shows its start once the field is left, and when it
    // arrives from a record or the settings.
    digita(r->txtTipologia, QStringLiteral("Visita cardiologica con elettrocardiogramma e prova da sforzo"));
    // After typing, the cursor is at the end of the text.
    QVERIFY(r->txtTipologia->cursorPosition() > 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(r->txtTipologia->cursorPosition(), 0);
    // Passing through with Tab selects the whole text, cursor at the end.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), r->txtTipologia);
    // Coming back with Shift+Tab puts the cursor at the end, with the whole text selected.
    QVERIFY(r->txtTipologia->cursorPosition() > 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(r->txtTipologia->cursorPosition(), 0);
    r->txtPaziente->setFocus();
    // The second pass sets the identical text, so the start must show even when the text does not
    // change.
    for (int volta = 0; volta < 2; ++volta) { // the second time with the same text
        r->txtStudioMedico->setText(QStringLiteral("Studio Medico Associato di Cardiologia e Medicina Interna"));
        QCOMPARE(r->txtStudioMedico->cursorPosition(), 0);
    }
}

QTEST_MAIN(TestReferti)
#include "TestReferti.moc"
