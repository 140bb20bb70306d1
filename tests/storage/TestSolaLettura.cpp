// An archive that may not be written, on the real patient screens: the
// records are browsed and searched as usual, and only a save reports the
// access error, leaving the file as it was.
#include "../patients/FixturePazienti.h"
#include "patients/Clienti.h"
#include "patients/TrovaClienti.h"
#include "shell/ListaFissa.h"
#include "shell/Messaggi.h"
#include "app/Instradamento.h"
#include "shell/Schermi.h"
#include "storage/Archivio.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

using namespace FixturePazienti;

class TestSolaLettura : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void schedaERicerca();
};

void TestSolaLettura::schedaERicerca()
{
    Supporto::CartellaProva cartella;
    Supporto::SchermiProva schermi;
    const QString f = cartella.file(QStringLiteral("Pazienti.pro"));
    // Two records are written before read-only is simulated, and prima keeps their exact bytes for
    // the final comparison.
    scriviArchivio(f, {record({{"Paziente", "Rossi Mario"}, {"Recapito", "1"}, {"CodFisc", "RSSMRA80A01H501U"}}),
                       record({{"Paziente", "Bianchi Anna"}, {"Recapito", "2"}, {"CodFisc", "BNCNNA80A41H501X"}})});
    const QByteArray prima = Supporto::leggiFile(f);
    // Read-only is switched on before the screen opens, so browsing and searching both run under
    // it. It is switched off again before the checks, so a failing QCOMPARE cannot leave it on.
    TArchivio::simulaSolaLettura(true);

    auto *c = Schermi::istanza<TfrmClienti>();
    Schermi::passa(c, nullptr);
    QApplication::setActiveWindow(c);
    QVERIFY(QTest::qWaitForWindowActive(c));
    // Messages raised while the screen opened are cleared, so only browsing, searching and saving
    // are counted.
    Messaggi::registro().clear();
    QTest::mouseClick(c->cmdUltimo, Qt::LeftButton);
    // The position label counts from 1, so "2" is the last of the two records.
    QCOMPARE(c->lblPosizione->text(), QStringLiteral("2"));
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Bianchi Anna"));
    QTest::mouseClick(c->cmdIndietro, Qt::LeftButton);
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Rossi Mario"));
    QVERIFY(Messaggi::registro().isEmpty());

    TfrmTrovaClienti t;
    t.lblMemory->setText(QStringLiteral("clienti"));
    t.show();
    QTest::mouseClick(t.btnCerca, Qt::LeftButton);
    QVERIFY(Messaggi::registro().isEmpty());
    // The search finds both records even though the archive cannot be written.
    QCOMPARE(t.lstRecords->conta(), 2);
    t.close();

    // Saving over the shown record, then as a new card: the access error.
    c->txtPaziente->setText(QStringLiteral("Rossi Maria"));
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    QTest::mouseClick(c->cmdNuovo, Qt::LeftButton);
    c->txtPaziente->setText(QStringLiteral("Verdi Luca"));
    c->txtRecapito->setText(QStringLiteral("3"));
    c->txtCodFisc->setText(QStringLiteral("RSSMRA80A01H501U"));
    // Both saves are attempted, one over the shown record and one as a new card.
    QTest::mouseClick(c->cmdSalva, Qt::LeftButton);
    TArchivio::simulaSolaLettura(false);
    // The two saves produce exactly two entries, and both are the access error.
    QCOMPARE(Messaggi::registro().size(), 2);
    for (const auto &m : Messaggi::registro()) {
        QCOMPARE(m.tipo, Messaggi::Tipo::Errore);
        QVERIFY(m.testo.startsWith(QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.")));
    }
    // After the failed save of the new card, the position label is empty.
    QCOMPARE(c->lblPosizione->text(), QString());
    // The archive's bytes are unchanged after both failed saves.
    QCOMPARE(Supporto::leggiFile(f), prima);
}

QTEST_MAIN(TestSolaLettura)
#include "TestSolaLettura.moc"
