// The frequent exams editor and import screen on the real windows: add
// with its warning and sorted place, remove, save and close (and its
// failure), close without saving, print, the import list in file order
// with find and its key kept across openings.
#include "analyses/EsamiFrequenti.h"
#include "analyses/ImportaPresc.h"
#include "analyses/ListaPresc.h"
#include "printing/ServizioStampa.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "storage/Cp1252.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace EsamiFrequenti;

class TestListaPresc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init() { m_cartella = new Supporto::CartellaProva; }
    void cleanup() { delete m_cartella; }

    void aggiungiGlicemiaESalva();
    void ordineEAvvisi();
    void fileNellOrdineDeiByte();
    void chiudiSenzaSalvare();
    void salvataggioFallito();
    void stampa();
    void importaTrovaERicorda();

private:
    template <typename T>
    T *apri(std::unique_ptr<T> &d)
    {
        d = std::make_unique<T>();
        d->show();
        QApplication::setActiveWindow(d.get());
        if (!QTest::qWaitForWindowActive(d.get()))
            qWarning("window not active");
        return d.get();
    }
    void aggiungi(TfrmListaPresc *e, const QString &esame, const QString &um, const QString &rife);
    Supporto::CartellaProva *m_cartella = nullptr;
};

// Typed as the user does: Enter moves from field to field and on to the
// add button, which Enter presses.
void TestListaPresc::aggiungi(TfrmListaPresc *e, const QString &esame, const QString &um, const QString &rife)
{
    e->txtEsame->setFocus();
    // One key per character, with the character's text ("€" and "“" too,
    // which keyClicks would turn into Latin-1).
    for (QChar c : esame)
        QTest::sendKeyEvent(QTest::Click, e->txtEsame, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::keyClick(e->txtEsame, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), e->txtUM);
    QTest::keyClicks(e->txtUM, um);
    QTest::keyClick(e->txtUM, Qt::Key_Return);
    QTest::keyClicks(e->txtRife, rife);
    QTest::keyClick(e->txtRife, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), e->btnTrova);
    QTest::keyClick(e->btnTrova, Qt::Key_Return); // pressed as a click, a moment later
    QTRY_COMPARE(QApplication::focusWidget(), e->txtEsame);
}

void TestListaPresc::aggiungiGlicemiaESalva()
{
    std::unique_ptr<TfrmListaPresc> d;
    TfrmListaPresc *e = apri(d);
    QCOMPARE(e->lstRecords->conta(), 0); // no file: an empty list, no message
    aggiungi(e, QStringLiteral("Glicemia"), QStringLiteral("mg/dl"), QStringLiteral("70-110"));
    QCOMPARE(e->lstRecords->righe(), QStringList{riga(u"Glicemia", u"mg/dl", u"70-110")});
    QCOMPARE(e->lstRecords->riga(0).size(), 113);
    QCOMPARE(e->txtEsame->text(), QString());
    QCOMPARE(QApplication::focusWidget(), e->txtEsame);
    // The fields accept no more than their columns: an exam of exactly 50.
    const QString cinquanta = QString(48, u'x') + QStringLiteral("yz");
    aggiungi(e, cinquanta + QStringLiteral("OLTRE"), QString(), QString());
    QCOMPARE(e->lstRecords->riga(1), cinquanta + QStringLiteral("  UM: ") + QString(25, u' ') + QStringLiteral("  Rif. ")
                                         + QString(25, u' '));
    QTest::mouseClick(e->btnChiudi, Qt::LeftButton);
    QVERIFY(!e->isVisible());
    QVERIFY(Messaggi::registro().isEmpty());
    QCOMPARE(Supporto::leggiFile(percorso()), (riga(u"Glicemia", u"mg/dl", u"70-110") + QStringLiteral("\r\n")
                                                + riga(cinquanta, u"", u"") + QStringLiteral("\r\n")).toLatin1());

    // Reopened: the entries come back without their trailing blanks and
    // still import whole.
    std::unique_ptr<TfrmImportaPresc> di;
    TfrmImportaPresc *imp = apri(di);
    QCOMPARE(imp->lstRecords->riga(0), QStringLiteral("Glicemia") + QString(42, u' ') + QStringLiteral("  UM: mg/dl")
                                           + QString(20, u' ') + QStringLiteral("  Rif. 70-110"));
    QCOMPARE(imp->lstRecords->riga(1), cinquanta + QStringLiteral("  UM:") + QString(26, u' ') + QStringLiteral("  Rif."));
    QSignalSpy spia(imp, &TfrmImportaPresc::esameImportato);
    ListaFissa *l = imp->lstRecords;
    for (int i : {1, 0}) {
        const QPoint p = l->visualRect(l->model()->index(i, 0)).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
    }
    QCOMPARE(spia.size(), 2);
    const auto a = spia.at(0).at(0).value<Voce>();
    QCOMPARE(a.esame, cinquanta);
    QCOMPARE(a.um, QString());
    QCOMPARE(a.rife, QString());
    const auto b = spia.at(1).at(0).value<Voce>();
    QCOMPARE(b.esame, QStringLiteral("Glicemia"));
    QCOMPARE(b.um, QStringLiteral("mg/dl"));
    QCOMPARE(b.rife, QStringLiteral("70-110"));
    QVERIFY(!imp->isVisible());
}

void TestListaPresc::ordineEAvvisi()
{
    std::unique_ptr<TfrmListaPresc> d;
    TfrmListaPresc *e = apri(d);
    // Add with no exam: the warning, focus back on the exam.
    e->txtUM->setText(QStringLiteral("g"));
    e->txtEsame->setText(QStringLiteral("   "));
    QTest::mouseClick(e->btnTrova, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro().value(0).tipo, Messaggi::Tipo::Avviso);
    QCOMPARE(Messaggi::registro().value(0).testo,
             QStringLiteral("Attenzione: non è stato indicato alcun esame da aggiungere all'elenco."));
    QCOMPARE(QApplication::focusWidget(), e->txtEsame);
    QCOMPARE(e->lstRecords->conta(), 0);
    e->txtUM->clear();
    e->txtEsame->clear();

    for (const char *esame : {"beta", "Alfa", "gamma", "beta"})
        aggiungi(e, QLatin1String(esame), QString(), QString());
    QStringList esami;
    for (const QString &r : e->lstRecords->righe())
        esami << voce(r).esame;
    QCOMPARE(esami, (QStringList{"Alfa", "beta", "beta", "gamma"}));

    // Remove: a warning with nothing selected, then the selected entry.
    Messaggi::registro().clear();
    QTest::mouseClick(e->btnElimina, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().value(0).testo,
             QStringLiteral("Attenzione: selezionare dall'elenco la voce che si vuole eliminare prima di premere il "
                            "pulsante di cancellazione."));
    ListaFissa *l = e->lstRecords;
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(2, 0)).center());
    QTest::mouseClick(e->btnElimina, Qt::LeftButton);
    esami.clear();
    for (const QString &r : e->lstRecords->righe())
        esami << voce(r).esame;
    QCOMPARE(esami, (QStringList{"Alfa", "beta", "gamma"}));
    QTest::mouseClick(e->btnChiudi, Qt::LeftButton);
    QCOMPARE(carica().size(), 3);
    QCOMPARE(voce(carica().at(0)).esame, QStringLiteral("Alfa"));
    QCOMPARE(voce(carica().at(2)).esame, QStringLiteral("gamma"));
}

// The list, and so the saved file, orders the 0x80-0x9F characters by their
// Windows-1252 byte: after the letters, before the accented ones.
void TestListaPresc::fileNellOrdineDeiByte()
{
    std::unique_ptr<TfrmListaPresc> d;
    TfrmListaPresc *e = apri(d);
    for (const char16_t *esame : {u"\u00E0cido urico", u"\u201CQuick\u201D", u"Zinco", u"\u20AC ticket", u"\u0152dema"})
        aggiungi(e, QString::fromUtf16(esame), QString(), QString());
    QTest::mouseClick(e->btnChiudi, Qt::LeftButton);
    QVERIFY(Messaggi::registro().isEmpty());
    QByteArray atteso;
    for (const char16_t *esame : {u"Zinco", u"\u20AC ticket", u"\u0152dema", u"\u201CQuick\u201D", u"\u00E0cido urico"})
        atteso += Cp1252::codifica(riga(QString::fromUtf16(esame), u"", u"")) + "\r\n";
    QCOMPARE(Supporto::leggiFile(percorso()), atteso);
}

void TestListaPresc::chiudiSenzaSalvare()
{
    const QByteArray prima = "Zeta\r\nalfa\n";
    Supporto::scriviFile(percorso(), prima);
    std::unique_ptr<TfrmListaPresc> d;
    TfrmListaPresc *e = apri(d);
    QCOMPARE(e->lstRecords->righe(), (QStringList{"alfa", "Zeta"})); // sorted in the editor
    aggiungi(e, QStringLiteral("Nuovo"), QString(), QString());
    QTest::mouseClick(e->btnAnnulla, Qt::LeftButton);
    QVERIFY(!e->isVisible());
    QCOMPARE(Supporto::leggiFile(percorso()), prima);
}

void TestListaPresc::salvataggioFallito()
{
    // A folder where the file should be.
    QDir().mkpath(percorso());
    std::unique_ptr<TfrmListaPresc> d;
    TfrmListaPresc *e = apri(d);
    QCOMPARE(e->lstRecords->conta(), 0);
    aggiungi(e, QStringLiteral("Glicemia"), QString(), QString());
    QTest::mouseClick(e->btnChiudi, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro().value(0).tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro().value(0).testo,
             QStringLiteral("Attenzione: il sistema non permette di aggiornare i dati.\n\r\n\rAccertarsi che il database "
                            "non sia già aperto."));
    QVERIFY(e->isVisible());
    QCOMPARE(e->lstRecords->conta(), 1);
}

void TestListaPresc::stampa()
{
    Supporto::scriviFile(percorso(), "beta\r\nAlfa\r\n");
    std::unique_ptr<TfrmListaPresc> d;
    TfrmListaPresc *e = apri(d);
    ServizioStampa::destinazionePdf(m_cartella->file(QStringLiteral("lista.pdf")));
    QTest::mouseClick(e->btnStampa, Qt::LeftButton);
    std::unique_ptr<TfrmImportaPresc> di;
    TfrmImportaPresc *imp = apri(di);
    QTest::mouseClick(imp->btnStampa, Qt::LeftButton);
    ServizioStampa::destinazionePdf(QString());
    const Impaginato &s = ServizioStampa::ultimaStampa();
    QVERIFY(!s.pagine.isEmpty());
    QCOMPARE(s.pagine[0].trova(QStringLiteral("txtTitolo"))->righe.value(0).testo,
             QStringLiteral("Riepilogo esami frequenti"));
    QStringList stampate;
    for (const PaginaStampata &p : s.pagine)
        for (const Elemento &el : p.elementi)
            if (el.nome == QLatin1String("txtRiepilogo"))
                for (const RigaStampata &r : el.righe)
                    stampate << r.testo;
    QCOMPARE(stampate, (QStringList{"beta", "Alfa"})); // the import screen's list, in file order
}

void TestListaPresc::importaTrovaERicorda()
{
    {
        // An empty list: the find message.
        std::unique_ptr<TfrmImportaPresc> d;
        TfrmImportaPresc *imp = apri(d);
        QTest::keyClicks(imp->txtTrova, QStringLiteral("x"));
        QTest::mouseClick(imp->btnTrova, Qt::LeftButton);
        QCOMPARE(Messaggi::registro().value(0).testo,
                 QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        QCOMPARE(Messaggi::registro().value(0).tipo, Messaggi::Tipo::Messaggio);
    }
    Supporto::scriviFile(percorso(), "Glicemia\r\nEmocromo completo\r\nAzotemia\r\nEmoglobina glicata\r\n");
    std::unique_ptr<TfrmImportaPresc> d;
    TfrmImportaPresc *imp = apri(d);
    QCOMPARE(imp->lstRecords->righe(),
             (QStringList{"Glicemia", "Emocromo completo", "Azotemia", "Emoglobina glicata"})); // file order
    QCOMPARE(QApplication::focusWidget(), imp->txtTrova);
    QTest::keyClicks(imp->txtTrova, QStringLiteral("emo"));
    QTest::keyClick(imp->txtTrova, Qt::Key_Return); // Enter moves to the button
    QCOMPARE(QApplication::focusWidget(), imp->btnTrova);
    QCOMPARE(imp->lstRecords->corrente(), -1);
    for (int atteso : {1, 3, 1}) {
        QTest::mouseClick(imp->btnTrova, Qt::LeftButton);
        QCOMPARE(imp->lstRecords->corrente(), atteso);
    }
    QTest::mouseClick(imp->btnChiudi, Qt::LeftButton);
    QCOMPARE(TfrmImportaPresc::chiaveRicordata(), QStringLiteral("emo"));

    // Opened again: the key is remembered, so the same key steps on from
    // the selected line; a first press selects the first line, which is
    // tested last.
    std::unique_ptr<TfrmImportaPresc> d2;
    TfrmImportaPresc *di = apri(d2);
    QCOMPARE(di->txtTrova->text(), QString());
    QTest::keyClicks(di->txtTrova, QStringLiteral("emo"));
    QTest::mouseClick(di->btnTrova, Qt::LeftButton);
    QCOMPARE(di->lstRecords->corrente(), 1);
    QTest::mouseClick(di->btnTrova, Qt::LeftButton);
    QCOMPARE(di->lstRecords->corrente(), 3);

    // Keyboard only: Tab into the list makes its first line current without
    // selecting it, and Enter imports that line.
    std::unique_ptr<TfrmImportaPresc> d3;
    TfrmImportaPresc *tk = apri(d3);
    QString importato;
    connect(tk, &TfrmImportaPresc::esameImportato, this, [&](const auto &v) { importato = v.esame; });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tk->lstRecords);
    QCOMPARE(tk->lstRecords->corrente(), -1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(importato.trimmed(), QStringLiteral("Glicemia"));
    QCOMPARE(tk->result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestListaPresc)
#include "TestListaPresc.moc"
