// The 31 screens: class name, title bar text, window kind and the caller-tag
// label, as each is created.
#include "analyses/Allarmanti.h"
#include "analyses/AnalisiCliniche.h"
#include "analyses/Calendario.h"
#include "analyses/ExpAnalisi.h"
#include "analyses/ImportaPresc.h"
#include "analyses/ListaPresc.h"
#include "analyses/MenuAnalisi.h"
#include "analyses/StampaAnalisi.h"
#include "analyses/TrovaAnalisi.h"
#include "checks/CodFisc.h"
#include "checks/PartitaIVA.h"
#include "patients/AllegaCartella.h"
#include "patients/Cartella.h"
#include "patients/Clienti.h"
#include "patients/ExpClienti.h"
#include "patients/Ricontatta.h"
#include "patients/TrovaClienti.h"
#include "reports/ExpReferti.h"
#include "reports/MenuReferti.h"
#include "reports/Numerazione.h"
#include "reports/Referti.h"
#include "reports/RefertiEmergenze.h"
#include "reports/TrovaReferti.h"
#include "app/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "summary/MenuRiepLavoro.h"
#include "summary/RiepLavoro.h"
#include "support/Supporto.h"

#include <QDialog>
#include <QLabel>
#include <QTest>
#include <functional>
#include <memory>

using Crea = std::function<QWidget *()>;
// Lets a factory be a column of the data table.
Q_DECLARE_METATYPE(Crea)

class TestSchermi : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all rows; each row makes its own test folder in creazione.
    void initTestCase() { Supporto::preparaApplicazione(); }
    void creazione_data();
    void creazione();
};

// Rows hold a factory instead of a widget, so each widget is built inside creazione after that
// row's test folder exists.
template <typename T>
static Crea crea()
{
    // Built with no parent, so it is a top-level window owned only by the unique_ptr in creazione.
    return [] { return static_cast<QWidget *>(new T); };
}

void TestSchermi::creazione_data()
{
    // 31 rows, one per screen, each named after its class.
    QTest::addColumn<Crea>("nuovo");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<QString>("tipo");     // dialogo, principale
    QTest::addColumn<QString>("memoria");  // text of lblMemory, or "-" without the label
    auto r = [](Crea c, const char *classe, const char *titolo, const char *tipo, const char *memoria) {
        QTest::newRow(classe) << c << QString::fromLatin1(classe) << QString::fromUtf8(titolo)
                              << QString::fromLatin1(tipo) << QString::fromLatin1(memoria);
    };
    // "lblMemory" as the expected text means the label starts with its own name; the two sub-menus
    // start with "avvio".
    r(crea<TfrmPassword>(), "TfrmPassword", " Morvanti 3.0 - Accesso", "dialogo", "lblMemory");
    r(crea<TfrmAvvio>(), "TfrmAvvio", " Morvanti 3.0", "principale", "-");
    r(crea<TfrmCambiaPassword>(), "TfrmCambiaPassword", " Cambia password", "dialogo", "lblMemory");
    r(crea<TfrmGuida>(), "TfrmGuida", " Guida all'utilizzo del software", "dialogo", "-");
    r(crea<TfrmInfo>(), "TfrmInfo", " Informazioni su Morvanti 3.0", "dialogo", "-");
    r(crea<TfrmSplash>(), "TfrmSplash", " Morvanti 3.0 - Software per studi medici di Morvanti Software", "dialogo", "-");
    r(crea<TfrmCodFisc>(), "TfrmCodFisc", " Controllo codice fiscale", "dialogo", "-");
    r(crea<TfrmPartitaIva>(), "TfrmPartitaIva", " Controllo partita IVA", "dialogo", "-");
    r(crea<TfrmAllarmanti>(), "TfrmAllarmanti", " Riepilogo esami clinici con risultati allarmanti", "dialogo", "-");
    r(crea<TfrmAllegaCartella>(), "TfrmAllegaCartella", " Allega file", "dialogo", "lblMemory");
    r(crea<TfrmAnalisiCliniche>(), "TfrmAnalisiCliniche", " Morvanti 3.0 - Analisi Cliniche", "principale", "-");
    r(crea<TfrmCalendario>(), "TfrmCalendario", " Importazione data", "dialogo", "lblMemory");
    r(crea<TfrmCartella>(), "TfrmCartella", " Gestione cartella abbinata alla scheda corrente", "dialogo", "lblMemory");
    r(crea<TfrmClienti>(), "TfrmClienti", " Morvanti 3.0 - Anagrafica Pazienti", "principale", "-");
    r(crea<TfrmExpAnalisi>(), "TfrmExpAnalisi", " Esporta archivio analisi cliniche in Microsoft Excel", "dialogo", "-");
    r(crea<TfrmExpClienti>(), "TfrmExpClienti", " Esporta archivio pazienti in Microsoft Excel", "dialogo", "-");
    r(crea<TfrmImportaPresc>(), "TfrmImportaPresc", " Importazione dati da elenco esami frequenti", "dialogo", "lblMemory");
    r(crea<TfrmListaPresc>(), "TfrmListaPresc", " Gestione elenco esami frequenti", "dialogo", "-");
    r(crea<TfrmMenuAnalisi>(), "TfrmMenuAnalisi", " Morvanti 3.0 - Analisi Cliniche", "principale", "avvio");
    r(crea<TfrmMenuRiepLavoro>(), "TfrmMenuRiepLavoro", " Morvanti 3.0 - Riepilogo Risultati Esami", "principale", "-");
    r(crea<TfrmRicontatta>(), "TfrmRicontatta", " Riepilogo pazienti da ricontattare", "dialogo", "-");
    r(crea<TfrmRiepLavoro>(), "TfrmRiepLavoro", " Morvanti 3.0 - Riepilogo Risultati Esami", "principale", "-");
    r(crea<TfrmStampaAnalisi>(), "TfrmStampaAnalisi", " Stampa scheda", "dialogo", "-");
    r(crea<TfrmTrovaAnalisi>(), "TfrmTrovaAnalisi", " Trova analisi cliniche in archivio", "dialogo", "lblMemory");
    r(crea<TfrmTrovaClienti>(), "TfrmTrovaClienti", " Trova pazienti in archivio", "dialogo", "lblMemory");
    r(crea<TfrmMenuReferti>(), "TfrmMenuReferti", " Morvanti 3.0 - Emissione Referti", "principale", "avvio");
    r(crea<TfrmReferti>(), "TfrmReferti", " Morvanti 3.0 - Archivio referti", "principale", "-");
    r(crea<TfrmNumerazione>(), "TfrmNumerazione", " Impostazione inizio numerazione", "dialogo", "lblMemory");
    r(crea<TfrmTrovaReferti>(), "TfrmTrovaReferti", " Trova referti in archivio", "dialogo", "lblMemory");
    r(crea<TfrmRefertiEmergenze>(), "TfrmRefertiEmergenze", " Riepilogo referti per casi di emergenza", "dialogo", "-");
    r(crea<TfrmExpReferti>(), "TfrmExpReferti", " Esporta archivio referti in Microsoft Excel", "dialogo", "-");
}

void TestSchermi::creazione()
{
    QFETCH(Crea, nuovo);
    QFETCH(QString, classe);
    QFETCH(QString, titolo);
    QFETCH(QString, tipo);
    QFETCH(QString, memoria);
    // Declared before the widget, so the folder exists while the widget is built and is destroyed
    // after the unique_ptr frees it.
    Supporto::CartellaProva cartella;
    std::unique_ptr<QWidget> w(nuovo());
    QCOMPARE(w->objectName(), classe);
    QCOMPARE(w->windowTitle(), titolo);
    const Qt::WindowFlags f = w->windowFlags();
    // A dialog's window type must be exactly Dialog, with customized hints and no close, minimize,
    // maximize or system menu button.
    if (tipo == QLatin1String("dialogo")) {
        // A fixed border and no title-bar buttons: left only through its own buttons.
        QCOMPARE(f & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(f & Qt::CustomizeWindowHint);
        QVERIFY(!(f & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint)));
    } else {
        // A main screen passes if it carries the principale property or starts maximized.
        QVERIFY(w->property("principale").toBool() || (w->windowState() & Qt::WindowMaximized));
    }
    // Only a direct child counts; it must exist exactly when memoria is not "-", hold that text
    // and start hidden.
    auto *m = w->findChild<QLabel *>(QStringLiteral("lblMemory"), Qt::FindDirectChildrenOnly);
    if (memoria == QLatin1String("-")) {
        QVERIFY(!m);
    } else {
        QVERIFY(m);
        QCOMPARE(m->text(), memoria);
        QVERIFY(m->isHidden());
    }
}

QTEST_MAIN(TestSchermi)
#include "TestSchermi.moc"
