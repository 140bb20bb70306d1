// The patient search on the real window: criteria, result lines and
// counter, find in list, failures, and the hand-over to each caller.
#include "FixturePazienti.h"
#include "analyses/MenuAnalisi.h"
#include "patients/Clienti.h"
#include "patients/TrovaClienti.h"
#include "printing/ServizioStampa.h"
#include "reports/Referti.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "app/Instradamento.h"
#include "shell/Schermi.h"
#include "summary/MenuRiepLavoro.h"
#include "support/ArchivioGuasto.h"
#include "support/Supporto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace FixturePazienti;

namespace {
// Builds one fixed-size patient record from the name, town, tax code and a phone of "06 1", then
// writes each extra field over its slot. A field's slot starts at its offset from posti(): the
// byte there holds the text length and the text follows it, so "Diabete" becomes the byte 7 and
// then seven letters. The field name must be one that posti() knows.
QByteArray paziente(const QByteArray &nome, const QByteArray &comune, const QByteArray &cf,
                    std::initializer_list<std::pair<const char *, QByteArray>> altri = {})
{
    QByteArray r = record({{"Paziente", nome}, {"ComuneRes", comune}, {"CodFisc", cf}, {"Recapito", "06 1"}});
    for (const auto &[campo, testo] : altri) {
        // The field name is converted from Latin-1, so keys such as "Ricontatta" are looked up
        // exactly as written here.
        const Posto p = posti().at(QString::fromLatin1(campo));
        r[p.offset] = char(testo.size());
        // Replacing exactly testo.size() bytes with testo keeps the record at its fixed length, so
        // every record in the archive still starts at a multiple of the record size.
        r.replace(p.offset + 1, testo.size(), testo);
    }
    return r;
}

// Two records give the same line (name, phone, tax code, card, notes) but
// differ elsewhere; the later one must win.
QList<QByteArray> archivioDiProva()
{
    // Positions are one-based in the order written, which puts the two Verdi Lia records at 4 and
    // 5. Record 5 carries the values that the hand-over tests expect (X, 04/04/1985, TO2, "Sì",
    // x.pdf), so a hand-over that read record 4 would fail those tests.
    return {
        paziente("Rossi Mario", "Roma", "RSSMRA80A01H501U", {{"Note", "iperteso"}, {"Patologie", "Diabete"}}),
        paziente("Bianchi Anna", "Milano", "BNCNNA70A41F205X", {{"Farmaci", "Insulina"}}),
        paziente("rossi Luca", "Milano", "RSSLCU90B02F205Y"),
        paziente("Verdi Lia", "Torino", "VRDLIA85C43L219K",
                 {{"Sesso", "F"}, {"DataNasc", "03/03/1985"}, {"ASL", "TO1"}, {"Tessera", "T-1"}}),
        paziente("Verdi Lia", "Torino", "VRDLIA85C43L219K",
                 {{"Sesso", "X"}, {"DataNasc", "04/04/1985"}, {"ASL", "TO2"}, {"Tessera", "T-1"},
                  {"Ricontatta", "S\xEC"}, {"File01", "x.pdf"}}),
    };
}
} // namespace

// Drives the real search window through clicks and keys: it fills the criteria boxes, reads the
// fixed-width result lines, and checks which caller screen receives the chosen patient.
class TestTrovaClienti : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    // Each test starts with a fresh folder and fresh screens, and the five-record archive is
    // written again. Tests that rewrite or break the archive therefore cannot affect the tests
    // after them.
    void init();
    void cleanup();

    void cerca_data();
    void cerca();
    void apertura();
    void trovaNellaLista();
    void listaVuota();
    void doppioClicSulVuoto();
    void erroreDiRicerca();
    void consegna_data();
    void consegna();
    void tagSconosciuto_data();
    void tagSconosciuto();
    void consegnaDallaSchedaPaziente();
    void chiudiNonCambiaNulla();
    void archivioCambiato();
    void sceltaInterrotta();
    void stampa();

private:
    TfrmTrovaClienti *apri(const QString &tag);
    void doppioClic(TfrmTrovaClienti *s, int riga);
    QString archivio() const { return m_cartella->file(QStringLiteral("Pazienti.pro")); }
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
    TfrmTrovaClienti *t = nullptr;
};

void TestTrovaClienti::init()
{
    m_cartella = new Supporto::CartellaProva;
    m_schermi = new Supporto::SchermiProva;
    scriviArchivio(archivio(), archivioDiProva());
}

void TestTrovaClienti::cleanup()
{
    // The search window is deleted before the screens and the folder it was created among, and t
    // is reset so a later apri or cleanup never deletes it twice.
    delete t;
    t = nullptr;
    delete m_schermi;
    delete m_cartella;
}

// Any earlier window is deleted first, so each test works on one window only. The tag goes into
// lblMemory, which picks the caller that receives the chosen patient. The wait for activation lets
// the focus checks see the window's own widgets.
TfrmTrovaClienti *TestTrovaClienti::apri(const QString &tag)
{
    delete t;
    t = new TfrmTrovaClienti;
    t->lblMemory->setText(tag);
    t->show();
    QApplication::setActiveWindow(t);
    if (!QTest::qWaitForWindowActive(t))
        qWarning("window not active");
    return t;
}

// A single click first makes the row current, then a double click on the same point chooses it.
// scrollTo keeps the row's rectangle inside the viewport, so the click lands on that row and not
// on empty space.
void TestTrovaClienti::doppioClic(TfrmTrovaClienti *s, int riga)
{
    ListaFissa *l = s->lstRecords;
    const QModelIndex i = l->model()->index(riga, 0);
    l->scrollTo(i);
    const QPoint p = l->visualRect(i).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
}

void TestTrovaClienti::cerca_data()
{
    // Each criterion is written as a line edit's object name and the text to type, split at the
    // first '='.
    QTest::addColumn<QStringList>("criteri"); // name=value
    QTest::addColumn<QStringList>("nomi");    // listed patients, in list order
    // lblConta counts the boxes with non-blank text. "txtNote=   " plus "txtFarmaci=insu"
    // therefore gives 1, not 2.
    QTest::addColumn<QString>("conta");
    QTest::newRow("no criteria lists everybody, sorted")
        << QStringList{} << QStringList{"Bianchi Anna", "rossi Luca", "Rossi Mario", "Verdi Lia", "Verdi Lia"} << "0";
    QTest::newRow("surname and town: both must occur")
        << QStringList{"txtPaziente=ROSS", "txtComuneRes=mil"} << QStringList{"rossi Luca"} << "2";
    QTest::newRow("blank-only box is not counted")
        << QStringList{"txtNote=   ", "txtFarmaci=insu"} << QStringList{"Bianchi Anna"} << "1";
    // The key "rossi " keeps its blank and matches case-insensitively, so both Rossi lines
    // qualify. "roma " finds nothing, because Roma ends the town field with no blank after it.
    QTest::newRow("trailing blank is kept in the key")
        << QStringList{"txtPaziente=rossi "} << QStringList{"rossi Luca", "Rossi Mario"} << "1";
    QTest::newRow("word not followed by a blank")
        << QStringList{"txtComuneRes=roma "} << QStringList{} << "1";
    QTest::newRow("clinical fields")
        << QStringList{"txtPatologie=diab", "txtNote=iper", "txtCodFisc=h501"} << QStringList{"Rossi Mario"} << "3";
    QTest::newRow("nothing matches") << QStringList{"txtASL=zzz"} << QStringList{} << "1";
}

void TestTrovaClienti::cerca()
{
    QFETCH(QStringList, criteri);
    QFETCH(QStringList, nomi);
    QFETCH(QString, conta);
    apri(QStringLiteral("clienti"));
    for (const QString &c : criteri) {
        const int u = c.indexOf(QLatin1Char('='));
        // The object name must belong to a QLineEdit on the window, because the result of
        // findChild is used without a check.
        t->findChild<QLineEdit *>(c.left(u))->setText(c.mid(u + 1));
    }
    QTest::mouseClick(t->btnCerca, Qt::LeftButton);
    QVERIFY(Messaggi::registro().isEmpty());
    QCOMPARE(t->lblConta->text(), conta);
    QStringList visti;
    // Each result line starts with the name padded to 26 characters. Trimming that prefix gives
    // the name to compare.
    for (const QString &r : t->lstRecords->righe())
        visti << r.left(26).trimmed();
    QCOMPARE(visti, nomi);
    QCOMPARE(t->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(nomi.size()));
    QVERIFY(t->panContainer->isVisible());
    QVERIFY(!t->panAvvio->isVisible());
    // After a search the focus goes to the find-in-list box.
    QCOMPARE(QApplication::focusWidget(), t->txtTrova);
    if (!nomi.isEmpty()) {
        const QString r = t->lstRecords->righe().constFirst();
        // Columns 26 to 32 hold the label "  Tel. " and columns 33 to 47 hold the phone padded to
        // 15 characters. Every fixture record has the phone "06 1".
        QCOMPARE(r.mid(26, 7), QStringLiteral("  Tel. "));
        QCOMPARE(r.mid(33, 15), QStringLiteral("06 1           "));
    }
}

void TestTrovaClienti::apertura()
{
    apri(QStringLiteral("clienti"));
    QCOMPARE(t->windowTitle(), QStringLiteral(" Trova pazienti in archivio"));
    QVERIFY(t->panAvvio->isVisible());
    QVERIFY(!t->panContainer->isVisible());
    QVERIFY(!t->lblAttendere->isVisible());
    QCOMPARE(t->lblConta->text(), QStringLiteral("0"));
    QCOMPARE(QApplication::focusWidget(), t->txtPaziente);
    // Enter moves through the ten boxes in a circle.
    const char *ordine[] = {"txtComuneRes", "txtPartitaIva", "txtCodFisc", "txtASL", "txtTessera",
                            "txtPatologie", "txtFarmaci", "txtQuestioni", "txtNote", "txtPaziente"};
    // Starting from txtPaziente, ten Enter presses visit every box once and come back to
    // txtPaziente.
    for (const char *n : ordine) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(n));
    }
    // The wait label appears when the button goes down.
    QTest::mousePress(t->btnCerca, Qt::LeftButton);
    QVERIFY(t->lblAttendere->isVisible());
    QTest::mouseRelease(t->btnCerca, Qt::LeftButton);
    QVERIFY(t->panContainer->isVisible());
    // Enter in the find box moves to the find button without pressing it.
    t->txtTrova->setText(QStringLiteral("rossi"));
    QTest::keyClick(t->txtTrova, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), t->btnTrova);
    // Enter only moved the focus, so no line has been selected yet.
    QCOMPARE(t->lstRecords->corrente(), -1);
    // The list: fixed pitch Courier New 12 and the items at least 1600 wide.
    QCOMPARE(t->lstRecords->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(t->lstRecords->font().pointSize(), 12);
    QVERIFY(t->lstRecords->sizeHintForColumn(0) >= 1600);
}

void TestTrovaClienti::trovaNellaLista()
{
    apri(QStringLiteral("clienti"));
    QTest::mouseClick(t->btnCerca, Qt::LeftButton);
    // Bianchi, rossi Luca, Rossi Mario, Verdi, Verdi.
    t->txtTrova->setText(QStringLiteral("ROSSI"));
    QList<int> passi;
    // With the sorted list Bianchi, rossi Luca, Rossi Mario, Verdi, Verdi, each press finds the
    // next "ROSSI" after the current line, without regard to case. The steps are 1, then 2, then
    // back around to 1.
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(t->btnTrova, Qt::LeftButton);
        passi << t->lstRecords->corrente();
    }
    QCOMPARE(passi, (QList<int>{1, 2, 1}));
    // A new key starts again from the top.
    t->txtTrova->setText(QStringLiteral("a"));
    // The search for a changed key starts again from row 0, and "a" is first found in Bianchi
    // Anna.
    QTest::mouseClick(t->btnTrova, Qt::LeftButton);
    QCOMPARE(t->lstRecords->corrente(), 0);
    // No match: the selection stays and nothing is said.
    t->txtTrova->setText(QStringLiteral("zzz"));
    QTest::mouseClick(t->btnTrova, Qt::LeftButton);
    QCOMPARE(t->lstRecords->corrente(), 0);
    // One matching line: pressing again stays on it.
    t->txtTrova->setText(QStringLiteral("bianchi"));
    QTest::mouseClick(t->btnTrova, Qt::LeftButton);
    QTest::mouseClick(t->btnTrova, Qt::LeftButton);
    QCOMPARE(t->lstRecords->corrente(), 0);
    QVERIFY(Messaggi::registro().isEmpty());
}

void TestTrovaClienti::listaVuota()
{
    apri(QStringLiteral("clienti"));
    t->txtPaziente->setText(QStringLiteral("nessuno"));
    QTest::mouseClick(t->btnCerca, Qt::LeftButton);
    QCOMPARE(t->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
    t->txtTrova->setText(QStringLiteral("x"));
    // Finding in an empty list records exactly one plain message and changes nothing else.
    QTest::mouseClick(t->btnTrova, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[0].testo,
             QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    // A double click on the empty list just closes.
    QTest::mouseDClick(t->lstRecords->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!t->isVisible());
}

void TestTrovaClienti::doppioClicSulVuoto()
{
    // A line chosen before, then a double click below the last line: the
    // list's empty part chooses nothing, so nothing is handed over.
    apri(QStringLiteral("riepilogo"));
    QSignalSpy spia(t, &TfrmTrovaClienti::pazienteScelto);
    QTest::mouseClick(t->btnCerca, Qt::LeftButton);
    ListaFissa *l = t->lstRecords;
    // Clicking the centre of the last row makes it current. The double click then goes 15 pixels
    // below that row, and the next check makes sure this point is still inside the viewport.
    const QRect ultima = l->visualRect(l->model()->index(l->conta() - 1, 0));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, ultima.center());
    QVERIFY(l->corrente() >= 0);
    const QPoint sotto(ultima.left() + 5, ultima.bottom() + 15);
    QVERIFY(sotto.y() < l->viewport()->height());
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, sotto);
    QVERIFY(!t->isVisible());
    QCOMPARE(spia.size(), 0);
}

void TestTrovaClienti::erroreDiRicerca()
{
    // A folder replaces the archive file, so opening the archive fails with the access message.
    QFile::remove(archivio());
    QVERIFY(QDir().mkpath(archivio()));
    apri(QStringLiteral("clienti"));
    QTest::mouseClick(t->btnCerca, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[0].testo,
             QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
                            "possedere i privilegi di scrittura nella cartella di installazione del programma."));
    QCOMPARE(Messaggi::registro()[0].pulsanti, QStringList{"OK"});
    QVERIFY(t->panAvvio->isVisible());
    QVERIFY(!t->panContainer->isVisible());
    // After the failure the start panel stays up and the wait label is still visible.
    QVERIFY(t->lblAttendere->isVisible());
}

void TestTrovaClienti::consegna_data()
{
    // The rows refer to the sorted list: 0 is Bianchi Anna, 2 is Rossi Mario and 3 is the first
    // Verdi Lia line. Row 3 still hands over record 5's sex, date of birth and ASL.
    QTest::addColumn<QString>("chiamante"); // the screen whose button opens the search
    QTest::addColumn<int>("riga");
    QTest::addColumn<QStringList>("attesi"); // screen.control=value
    QTest::newRow("menuanalisi") << "menuAnalisi" << 0
                                 << QStringList{"menuAnalisi.txtPaziente=Bianchi Anna",
                                                "menuAnalisi.txtCodFisc=BNCNNA70A41F205X"};
    QTest::newRow("riepilogo") << "menuRiepLavoro" << 2 << QStringList{"menuRiepLavoro.txtCodFisc=RSSMRA80A01H501U"};
    QTest::newRow("referti: the later of two equal lines")
        << "referti" << 3
        << QStringList{"referti.txtPaziente=Verdi Lia", "referti.txtCodFisc=VRDLIA85C43L219K",
                       "referti.txtSesso=X",           "referti.txtDataNasc=04/04/1985",
                       "referti.txtRecapito=06 1",     "referti.txtTessera=T-1",
                       "referti.txtAsl=TO2"};
}

void TestTrovaClienti::consegna()
{
    QFETCH(QString, chiamante);
    QFETCH(int, riga);
    QFETCH(QStringList, attesi);
    // All four screens are scanned, the patient card included, so a value that reaches the wrong
    // screen also shows up as a difference.
    QWidget *schermi[] = {Schermi::menuAnalisi(), Schermi::menuRiepLavoro(), Schermi::referti(), Schermi::clienti()};
    const char *nomi[] = {"menuAnalisi", "menuRiepLavoro", "referti", "clienti"};
    QAbstractButton *apriRicerca = Schermi::referti()->impPaziente;
    if (chiamante == QLatin1String("menuAnalisi"))
        apriRicerca = Schermi::menuAnalisi()->btnSeleziona;
    else if (chiamante == QLatin1String("menuRiepLavoro"))
        apriRicerca = Schermi::menuRiepLavoro()->impPaziente;
    QWidget *schermo = apriRicerca->window();
    // The caller's window is shown first, because its own button is what opens the search.
    Schermi::passa(schermo, nullptr);
    bool chiusa = false;
    // The hook receives the search dialog opened by the button and drives it. The click below
    // returns only after the hook has finished.
    Modale::intercetta([&](QDialog *d) {
        auto *s = static_cast<TfrmTrovaClienti *>(d);
        QTest::mouseClick(s->btnCerca, Qt::LeftButton);
        doppioClic(s, riga);
        chiusa = !s->isVisible();
        QCOMPARE(s->lstRecords->conta(), 0); // emptied on closing
    });
    QTest::mouseClick(apriRicerca, Qt::LeftButton);
    QVERIFY(chiusa);
    QStringList visti;
    for (int n = 0; n < 4; ++n)
        for (QLineEdit *e : schermi[n]->findChildren<QLineEdit *>())
            if (!e->text().isEmpty() && e->objectName().startsWith(QLatin1String("txt"))
                && !(n == 2 && e->objectName() == QLatin1String("txtImporto")) // "0,00" from creation
                && !(n == 1 && e->objectName() == QLatin1String("txtAnno")))   // this year, on show
                visti << QStringLiteral("%1.%2=%3").arg(QLatin1String(nomi[n]), e->objectName(), e->text());
    visti.sort();
    attesi.sort();
    QCOMPARE(visti, attesi);
    // A hand-over to any of these callers leaves the patient card unloaded, so its position label
    // stays empty.
    QCOMPARE(Schermi::clienti()->lblPosizione->text(), QString());
}

void TestTrovaClienti::tagSconosciuto_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("consegne");
    // The tag is trimmed but compared case-sensitively, so "Clienti" and unknown tags close the
    // window without emitting pazienteScelto.
    QTest::newRow("known, blanks removed") << " riepilogo " << 1;
    QTest::newRow("case matters") << "Clienti" << 0;
    QTest::newRow("unknown") << "analisicliniche" << 0;
}

void TestTrovaClienti::tagSconosciuto()
{
    QFETCH(QString, tag);
    QFETCH(int, consegne);
    apri(tag);
    QSignalSpy spia(t, &TfrmTrovaClienti::pazienteScelto);
    QTest::mouseClick(t->btnCerca, Qt::LeftButton);
    // Row 2 is Rossi Mario, a real line, so the count of signals depends on the tag alone.
    doppioClic(t, 2);
    QVERIFY(!t->isVisible()); // the window closes either way
    QCOMPARE(spia.size(), consegne);
}

void TestTrovaClienti::consegnaDallaSchedaPaziente()
{
    TfrmClienti *c = Schermi::clienti();
    Schermi::passa(c, nullptr);
    QApplication::setActiveWindow(c);
    // The box is cleared first, so the checked state afterwards can only come from record 5's
    // "Sì".
    c->chkRicontatta->setChecked(false);
    Modale::intercetta([this](QDialog *d) {
        // cleanup deletes t, and no window from apri exists in this test, so t is set to null.
        t = nullptr;
        auto *s = static_cast<TfrmTrovaClienti *>(d);
        QCOMPARE(s->lblMemory->text(), QStringLiteral("clienti"));
        s->txtPaziente->setText(QStringLiteral("verdi"));
        QTest::mouseClick(s->btnCerca, Qt::LeftButton);
        // "verdi" keeps only the two Verdi Lia lines, and the first of them is chosen. The card
        // must still come from the later record, 5.
        QCOMPARE(s->lstRecords->conta(), 2);
        doppioClic(s, 0);
    });
    QTest::mouseClick(c->cmdTrova, Qt::LeftButton);
    // The whole card, from the later of the two equal records.
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("5"));
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Verdi Lia"));
    QCOMPARE(c->txtDataNasc->text(), QStringLiteral("04/04/1985"));
    QCOMPARE(c->txtASL->text(), QStringLiteral("TO2"));
    QCOMPARE(c->txtComuneRes->text(), QStringLiteral("Torino"));
    QVERIFY(c->chkRicontatta->isChecked());
    QCOMPARE(c->lblFile01->text(), QStringLiteral("x.pdf"));
    // The card is now the existing record 5: a save overwrites it.
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().value(0).testo,
             QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    QCOMPARE(QFileInfo(archivio()).size(), 5 * Dimensione);
}

void TestTrovaClienti::chiudiNonCambiaNulla()
{
    TfrmClienti *c = Schermi::clienti();
    Schermi::passa(c, nullptr);
    c->txtPaziente->setText(QStringLiteral("In corso"));
    Modale::intercetta([](QDialog *d) {
        auto *s = static_cast<TfrmTrovaClienti *>(d);
        QTest::mouseClick(s->btnCerca, Qt::LeftButton);
        // Selecting a line and then closing, and in the second round cancelling, must leave the
        // card being edited ("In corso") untouched and unpositioned.
        s->lstRecords->seleziona(1);
        QTest::mouseClick(s->btnChiudi, Qt::LeftButton);
    });
    QTest::mouseClick(c->cmdTrova, Qt::LeftButton);
    Modale::intercetta([](QDialog *d) { QTest::mouseClick(static_cast<TfrmTrovaClienti *>(d)->btnAnnulla, Qt::LeftButton); });
    QTest::mouseClick(c->cmdTrova, Qt::LeftButton);
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("In corso"));
    QCOMPARE(c->lblPosizione->text(), QString());
}

void TestTrovaClienti::archivioCambiato()
{
    apri(QStringLiteral("riepilogo"));
    QTest::mouseClick(t->btnCerca, Qt::LeftButton);
    // The archive is rewritten after the list was built, so row 0 no longer matches what is on
    // disk. The choice hands nothing over and records no message.
    scriviArchivio(archivio(), {paziente("Altro", "Roma", "LTRLTR00A01H501A")});
    doppioClic(t, 0);
    QVERIFY(!t->isVisible());
    QCOMPARE(Schermi::menuRiepLavoro()->txtCodFisc->text(), QString());
    QVERIFY(Messaggi::registro().isEmpty());
}

void TestTrovaClienti::sceltaInterrotta()
{
    // The archive cannot be read to its end when a line is chosen: the
    // window closes and says so, instead of closing as if nothing happened.
    apri(QStringLiteral("riepilogo"));
    QSignalSpy spia(t, &TfrmTrovaClienti::pazienteScelto);
    QTest::mouseClick(t->btnCerca, Qt::LeftButton);
    // The guard makes reads fail from the fifth record on, until the end of the function. The
    // archive can no longer be read to its end, so choosing row 0 ends with the failure message
    // instead of a hand-over.
    ArchivioGuasto::DaRecord guasto(4);
    doppioClic(t, 0);
    QVERIFY(!t->isVisible());
    QCOMPARE(spia.size(), 0);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[0].testo, ArchivioGuasto::testo);
}

void TestTrovaClienti::stampa()
{
    apri(QStringLiteral("clienti"));
    // "i" occurs in all five names, so the printed list must hold all five lines.
    t->txtPaziente->setText(QStringLiteral("i"));
    QTest::mouseClick(t->btnCerca, Qt::LeftButton);
    const QStringList righe = t->lstRecords->righe();
    QCOMPARE(righe.size(), 5);
    // Printing goes to a PDF in the test folder. The destination is cleared straight after, so
    // later prints are not sent to that file.
    ServizioStampa::destinazionePdf(m_cartella->file(QStringLiteral("lista.pdf")));
    QTest::mouseClick(t->btnStampa, Qt::LeftButton);
    ServizioStampa::destinazionePdf(QString());
    QVERIFY(QFile::exists(m_cartella->file(QStringLiteral("lista.pdf"))));
    const Impaginato &s = ServizioStampa::ultimaStampa();
    QVERIFY(!s.pagine.isEmpty());
    const Elemento *titolo = s.pagine[0].trova(QStringLiteral("txtTitolo"));
    QVERIFY(titolo);
    QCOMPARE(titolo->righe.value(0).testo, QStringLiteral("Riepilogo pazienti"));
    QStringList stampate;
    // The txtRiepilogo lines of every page are collected in page order. They must equal the
    // on-screen lines one for one, so lines split across pages are neither lost nor repeated.
    for (const PaginaStampata &p : s.pagine)
        for (const Elemento &e : p.elementi)
            if (e.nome == QLatin1String("txtRiepilogo"))
                for (const RigaStampata &r : e.righe)
                    stampate << r.testo;
    QCOMPARE(stampate, righe);
}

// QTEST_MAIN, since these tests show real windows, take focus and send mouse and key events.
QTEST_MAIN(TestTrovaClienti)
#include "TestTrovaClienti.moc"
