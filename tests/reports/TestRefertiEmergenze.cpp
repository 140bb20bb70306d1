// The emergency list on the real window: the flagged reports in file
// order, find in list, print, failures and the hand-over of the chosen
// report.
#include "FixtureReferti.h"
#include "SupportoListe.h"
#include "reports/Referti.h"
#include "reports/RefertiEmergenze.h"
#include "shell/Messaggi.h"
#include "app/Instradamento.h"
#include "shell/Schermi.h"
#include "support/ArchivioGuasto.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace FixtureReferti;

namespace {
QByteArray referto(const QByteArray &num, const QByteArray &paziente, const QByteArray &emergenza,
                   const QByteArray &diagnosi = {})
{
    return record({{"NumFatt", num}, {"Data", "02/02/2025"}, {"Tipologia", "Intervento urgente"},
                   {"Paziente", paziente}, {"Importo", "0,00"}, {"Emergenza", emergenza}, {"Diagnosi", diagnosi}});
}
} // namespace

class TestRefertiEmergenze : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init();
    void cleanup();

    void senzaEmergenze();
    void elenco();
    void trovaNellaLista();
    void consegna();
    void archivioIllegibile_data();
    void archivioIllegibile();
    void sceltaInterrotta();
    void stampa();

private:
    TfrmRefertiEmergenze *apri();
    QString archivio() const { return m_cartella->file(QStringLiteral("2025.ref")); }
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
    TfrmRefertiEmergenze *t = nullptr;
};

void TestRefertiEmergenze::init()
{
    m_cartella = new Supporto::CartellaProva;
    m_schermi = new Supporto::SchermiProva;
    Schermi::referti()->lblFile->setText(archivio());
}

void TestRefertiEmergenze::cleanup()
{
    delete t;
    t = nullptr;
    delete m_schermi;
    delete m_cartella;
}

TfrmRefertiEmergenze *TestRefertiEmergenze::apri()
{
    delete t;
    t = new TfrmRefertiEmergenze;
    t->show();
    QApplication::setActiveWindow(t);
    if (!QTest::qWaitForWindowActive(t))
        qWarning("window not active");
    return t;
}

void TestRefertiEmergenze::senzaEmergenze()
{
    scriviArchivio(archivio(), {referto("1", "Rossi", "No"), referto("2", "Verdi", "")});
    apri();
    QCOMPARE(t->windowTitle(), QStringLiteral(" Riepilogo referti per casi di emergenza"));
    QVERIFY(!t->findChild<QLabel *>(QStringLiteral("lblTrovate")));
    QVERIFY(!t->lblMemory);
    QCOMPARE(t->lstRecords->conta(), 0);
    QCOMPARE(QApplication::focusWidget(), t->txtTrova);
    QTest::keyClicks(t->txtTrova, QStringLiteral("rossi"));
    QTest::keyClick(t->txtTrova, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), t->btnTrova);
    QTest::keyClick(t->btnTrova, Qt::Key_Return); // the button animates its press
    QTRY_COMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[0].testo,
             QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    // A missing archive is created empty and lists nothing.
    t->close();
    QFile::remove(archivio());
    apri();
    QCOMPARE(t->lstRecords->conta(), 0);
    QCOMPARE(QFileInfo(archivio()).size(), 0);
}

void TestRefertiEmergenze::elenco()
{
    scriviArchivio(archivio(), {referto("1", "Zeta", "S\xEC"), referto("2", "Verdi", "No"),
                                referto("3", "Alfa", "S\xEC"), referto("4", "Neri", "si")});
    apri();
    QCOMPARE(t->lstRecords->righe(),
             (QStringList{QStringLiteral("Ref. n. 1                Data: 02/02/2025  Tipo: Intervento urgente      "
                                         "        Paz. Zeta                            C.F.                   "
                                         "\u20AC 0,00"),
                          QStringLiteral("Ref. n. 3                Data: 02/02/2025  Tipo: Intervento urgente      "
                                         "        Paz. Alfa                            C.F.                   "
                                         "\u20AC 0,00")}));
    QCOMPARE(t->lstRecords->corrente(), -1);
    // Closing empties the list.
    QTest::mouseClick(t->btnChiudi, Qt::LeftButton);
    QVERIFY(!t->isVisible());
    QCOMPARE(t->lstRecords->conta(), 0);
}

void TestRefertiEmergenze::trovaNellaLista()
{
    scriviArchivio(archivio(), {referto("1", "Rossi Anna", "S\xEC"), referto("2", "Verdi", "S\xEC"),
                                referto("3", "rossi Luca", "S\xEC")});
    apri();
    t->txtTrova->setText(QStringLiteral("ROSSI"));
    QList<int> passi;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(t->btnTrova, Qt::LeftButton);
        passi << t->lstRecords->corrente();
    }
    QCOMPARE(passi, (QList<int>{0, 2, 0}));
}

void TestRefertiEmergenze::consegna()
{
    // Record 3 gives the same line as the emergency record 1 without being
    // an emergency: the scan goes over every report and the later wins.
    const QList<QByteArray> archivioProva = {referto("1", "Rossi", "S\xEC", "prima"), referto("2", "Verdi", "S\xEC"),
                                             referto("1", "Rossi", "No", "terza")};
    scriviArchivio(archivio(), archivioProva);
    apri();
    SupportoListe::Consegne c;
    c.ascolta(t);
    QCOMPARE(t->lstRecords->conta(), 2);
    SupportoListe::doppioClic(t->lstRecords, 0);
    QVERIFY(!t->isVisible());
    QCOMPARE(c.posizioni, (QList<int>{1, 3}));
    QCOMPARE(c.record.last(), archivioProva[2]);
    QVERIFY(Messaggi::registro().isEmpty());
}

void TestRefertiEmergenze::archivioIllegibile_data()
{
    // From which record the reading fails (-1: the archive is a folder and
    // cannot be opened at all), and the lines read before it.
    QTest::addColumn<int>("guastoDa");
    QTest::addColumn<QStringList>("numeri");
    QTest::newRow("cartella al posto del file") << -1 << QStringList{};
    QTest::newRow("guasto al primo record") << 0 << QStringList{};
    QTest::newRow("guasto a met\u00E0 lettura") << 3 << QStringList{"1", "3"};
}

void TestRefertiEmergenze::archivioIllegibile()
{
    // Never a short or empty list that passes for the whole archive: the
    // lines read stay, under one plain message.
    QFETCH(int, guastoDa);
    QFETCH(QStringList, numeri);
    if (guastoDa < 0)
        QVERIFY(QDir().mkpath(archivio()));
    else
        scriviArchivio(archivio(), {referto("1", "Rossi", "S\xEC"), referto("2", "Verdi", "No"),
                                    referto("3", "Bianchi", "S\xEC"), referto("4", "Neri", "S\xEC")});
    ArchivioGuasto::DaRecord guasto(guastoDa);
    apri();
    QTRY_COMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[0].testo, ArchivioGuasto::testoElenco);
    QStringList letti;
    for (const QString &r : t->lstRecords->righe())
        letti << r.mid(8, 15).trimmed();
    QCOMPARE(letti, numeri);
    QVERIFY(t->isVisible());
}

void TestRefertiEmergenze::sceltaInterrotta()
{
    // The archive fails after the chosen report was handed over but before
    // the scan reached its end (a later equal report could still follow):
    // the card keeps what was handed over and the user is told.
    scriviArchivio(archivio(), {referto("1", "Rossi", "S\xEC"), referto("2", "Verdi", "S\xEC"),
                                referto("3", "Neri", "No")});
    apri();
    SupportoListe::Consegne c;
    c.ascolta(t);
    ArchivioGuasto::DaRecord guasto(2);
    SupportoListe::doppioClic(t->lstRecords, 0);
    QVERIFY(!t->isVisible());
    QCOMPARE(c.posizioni, QList<int>{1});
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].tipo, Messaggi::Tipo::Messaggio);
    QCOMPARE(Messaggi::registro()[0].testo, ArchivioGuasto::testo);
}

void TestRefertiEmergenze::stampa()
{
    scriviArchivio(archivio(), {referto("1", "Rossi", "S\xEC"), referto("2", "Verdi", "No")});
    apri();
    ServizioStampa::destinazionePdf(m_cartella->file(QStringLiteral("lista.pdf")));
    QTest::mouseClick(t->btnStampa, Qt::LeftButton);
    QString titolo;
    QCOMPARE(SupportoListe::stampato(titolo), t->lstRecords->righe());
    QCOMPARE(titolo, QStringLiteral("Riepilogo referti per casi di emergenza"));
    // An empty list prints the title and the footer only.
    scriviArchivio(archivio(), {referto("2", "Verdi", "No")});
    apri();
    QTest::mouseClick(t->btnStampa, Qt::LeftButton);
    ServizioStampa::destinazionePdf(QString());
    QCOMPARE(SupportoListe::stampato(titolo), QStringList{});
    QCOMPARE(titolo, QStringLiteral("Riepilogo referti per casi di emergenza"));
}

QTEST_MAIN(TestRefertiEmergenze)
#include "TestRefertiEmergenze.moc"
