// Computing the codice fiscale from the patient card and the mark that
// compares the card's code with its data, driven with real keys and read
// through the accessibility interface.
#include "checks/CalcolaCodFisc.h"
#include "checks/CodFisc.h"
#include "checks/LuoghiNascita.h"
#include "checks/SegnoCodFisc.h"
#include "patients/Clienti.h"
#include "patients/FixturePazienti.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "shell/Schermi.h"
#include "support/Supporto.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>

using namespace FixturePazienti;

namespace {
// Types text key by key into the focused widget, accented letters included.
void digita(const QString &testo)
{
    // The focus widget is looked up again for each character, so keys that move focus send the
    // rest of the text to the new widget.
    for (QChar ch : testo) {
        QWidget *w = QApplication::focusWidget();
        if (ch.unicode() < 128) {
            QTest::keyClicks(w, QString(ch));
        } else {
            // Characters beyond ASCII go as a press and release pair that carries the character
            // only as event text, with Key_unknown as the key code.
            QKeyEvent giu(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent su(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &giu);
            QApplication::sendEvent(w, &su);
        }
    }
}

void tasto(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    // An open popup, such as a completion list, takes the key before the focused widget; this is
    // how Down and Return pick a birthplace from the list.
    QWidget *w = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    QTest::keyClick(w, Qt::Key(k), m);
}

// Every node of a window's accessibility tree.
void visita(QAccessibleInterface *a, const std::function<void(QAccessibleInterface *)> &f)
{
    if (!a)
        return;
    f(a);
    for (int i = 0; i < a->childCount(); ++i)
        visita(a->child(i), f);
}

// Returns the first node in visiting order whose Name starts with the prefix, or nullptr; the !r
// check keeps later matches from replacing it.
QAccessibleInterface *nodo(QWidget *finestra, const QString &inizioNome)
{
    QAccessibleInterface *r = nullptr;
    visita(QAccessible::queryAccessibleInterface(finestra), [&](QAccessibleInterface *a) {
        if (!r && a->text(QAccessible::Name).startsWith(inizioNome))
            r = a;
    });
    return r;
}

void attiva(QWidget *w)
{
    // The window system must report the window active before the next keys are sent, or shortcuts
    // such as Ctrl+S would miss it.
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// These are the exact texts the save reports for a new card and for an existing one; the tests
// compare the message log with them.
const QString inserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString modificata = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
} // namespace

class TestCalcolaCodFisc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    void init();
    void cleanup();

    // QtTest runs the slots in declaration order, so this slot sees the table before any other
    // test has read it; placed later, letta() would already be true.
    void tabellaLettaSoloQuandoServe(); // first: the table is still unread
    void calcolatoScrittoESalvato();
    void annullaNonScrive();
    void pulsanteEDialogoAccessibili();
    void segnoSuDataContraddetta();
    void controlloMostraCosaIndica();

private:
    // init creates the two helpers for each test and cleanup deletes them; c comes from
    // Schermi::clienti() and is not deleted here.
    TfrmClienti *c = nullptr;
    Supporto::CartellaProva *m_cartella = nullptr;
    Supporto::SchermiProva *m_schermi = nullptr;
    QString archivio() const { return m_cartella->file(QStringLiteral("Pazienti.pro")); }
    void scrivi(QWidget *campo, const QString &testo)
    {
        // Tab focus reason, as if the user had tabbed into the field, before the characters are
        // typed.
        campo->setFocus(Qt::TabFocusReason);
        digita(testo);
    }
};

void TestCalcolaCodFisc::init()
{
    // The folder and screens are set up before the card is fetched and shown, and the card is made
    // active last so that typed keys reach it.
    m_cartella = new Supporto::CartellaProva;
    m_schermi = new Supporto::SchermiProva;
    c = Schermi::clienti();
    Schermi::passa(c, nullptr);
    attiva(c);
}

void TestCalcolaCodFisc::cleanup()
{
    // Interceptions are cancelled first, so a handler left by a failed test cannot drive a dialog
    // in the next one.
    Modale::annullaIntercettazioni();
    delete m_schermi;
    delete m_cartella;
    m_schermi = nullptr;
    m_cartella = nullptr;
}

// Start-up and an empty card leave the table unread; the first code that
// reads well on the card reads it.
void TestCalcolaCodFisc::tabellaLettaSoloQuandoServe()
{
    QVERIFY(!LuoghiNascita::Tabella::letta());
    scrivi(c->txtComuneNasc, QStringLiteral("Forlì"));
    // Fifteen characters are not a full code, so the table stays unread; the last letter completes
    // it, the check then reads the table and finds agreement.
    scrivi(c->txtCodFisc, QStringLiteral("DNGNMR68H52D704"));
    QVERIFY(!LuoghiNascita::Tabella::letta());
    digita(QStringLiteral("g"));
    QVERIFY(LuoghiNascita::Tabella::letta());
    QCOMPARE(c->lblVerificaCodFisc->stato(), ConfrontoCodFisc::Stato::Concorda);
}

// The card's data pre-fill the dialog; the birthplace is picked again from
// the completion list with keys; "Usa questo codice" fills the card's code
// and nothing else; the saved record holds exactly the card.
void TestCalcolaCodFisc::calcolatoScrittoESalvato()
{
    scrivi(c->txtPaziente, QStringLiteral("D'Angelo Anna Maria"));
    scrivi(c->txtDataNasc, QStringLiteral("12/06/1968"));
    scrivi(c->txtComuneNasc, QStringLiteral("Forlì"));
    scrivi(c->txtProvNasc, QStringLiteral("fc"));
    scrivi(c->txtSesso, QStringLiteral("f"));
    scrivi(c->txtRecapito, QStringLiteral("0543 123456"));

    QStringList visto;
    bool chiuso = false;
    // The handler runs when the dialog opens. It records what it sees into captured variables, and
    // these are checked after Ctrl+K returns.
    Modale::intercetta([&](QDialog *d) {
        auto *f = qobject_cast<TfrmCalcolaCodFisc *>(d);
        QVERIFY(f);
        attiva(f);
        QCOMPARE(QApplication::focusWidget(), f->txtCognome);
        visto << f->txtCognome->text() << f->txtNome->text() << f->txtDataNascita->text()
              << (f->optFemmina->isChecked() ? QStringLiteral("F") : QStringLiteral("?"))
              << f->txtLuogoNascita->text() << f->lblCodice->text();
        // The birthplace again, from the list: Alt+L, the first letters,
        // down to the first proposal, Enter.
        tasto(Qt::Key_L, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), f->txtLuogoNascita);
        // Ctrl+A selects the pre-filled birthplace so that the typed letters replace it.
        tasto(Qt::Key_A, Qt::ControlModifier);
        digita(QStringLiteral("forl"));
        QVERIFY(f->txtLuogoNascita->completer()->popup()->isVisible());
        // While the place is only partly typed, no code is shown and Usa cannot be pressed.
        QVERIFY(f->lblCodice->text().isEmpty());
        QVERIFY(!f->btnUsa->isEnabled());
        tasto(Qt::Key_Down);
        tasto(Qt::Key_Return);
        visto << f->txtLuogoNascita->text() << f->lblCodice->text() << f->lblEsito->text();
        // If the first Return only closed the list and left focus on the field, a second Return
        // moves on to the button.
        if (QApplication::focusWidget() == f->txtLuogoNascita)
            tasto(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->btnUsa);
        tasto(Qt::Key_Return); // the button is pressed as if clicked
        QTRY_VERIFY(!f->isVisible());
        chiuso = true;
    });
    tasto(Qt::Key_K, Qt::ControlModifier);
    // Proves that the handler ran to its end, not just that the dialog opened.
    QVERIFY(chiuso);
    // Six pre-filled values, then three after the place is chosen again; the code is the same both
    // times because the same place was picked.
    QCOMPARE(visto, (QStringList{"D'Angelo", "Anna Maria", "12/06/1968", "F", "Forlì (FC)", "DNGNMR68H52D704G",
                                 "Forlì (FC)", "DNGNMR68H52D704G",
                                 "Codice per nascita il 12/06/1968 a Forlì (FC, D704), sesso femminile."}));
    QCOMPARE(c->txtCodFisc->text(), QStringLiteral("DNGNMR68H52D704G"));
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("D'Angelo Anna Maria"));
    QCOMPARE(c->lblVerificaCodFisc->stato(), ConfrontoCodFisc::Stato::Concorda);

    attiva(c);
    tasto(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].testo, inserita);
    // The birthplace is compared as the bytes the archive stores, not as the UTF-8 text typed, and
    // every other field is as typed on the card.
    QCOMPARE(Supporto::leggiFile(archivio()),
             record({{"Paziente", "D'Angelo Anna Maria"}, {"DataNasc", "12/06/1968"}, {"ComuneNasc", "Forl\xEC"},
                     {"ProvNasc", "FC"}, {"Sesso", "F"}, {"Recapito", "0543 123456"},
                     {"CodFisc", "DNGNMR68H52D704G"}}));
}

// Esc closes the dialog; the card's code stays as it was.
void TestCalcolaCodFisc::annullaNonScrive()
{
    scrivi(c->txtPaziente, QStringLiteral("Rossi Mario"));
    scrivi(c->txtCodFisc, QStringLiteral("abc"));
    bool chiuso = false;
    Modale::intercetta([&](QDialog *d) {
        attiva(d);
        auto *f = static_cast<TfrmCalcolaCodFisc *>(d);
        QCOMPARE(f->txtCognome->text(), QStringLiteral("Rossi"));
        digita(QStringLiteral("ni"));
        tasto(Qt::Key_Escape);
        chiuso = !d->isVisible();
    });
    QTest::mouseClick(c->btnCalcolaCodFisc, Qt::LeftButton);
    QVERIFY(chiuso);
    // The lowercase text typed earlier reads back uppercased, and the "ni" typed in the dialog
    // before Escape reached neither field.
    QCOMPARE(c->txtCodFisc->text(), QStringLiteral("ABC"));
    QCOMPARE(c->txtPaziente->text(), QStringLiteral("Rossi Mario"));
}

// The card's button is named by what it does and says its keys in the
// hint; in the dialog every control has a name and Tab reaches each input,
// with the outcome read as its text.
void TestCalcolaCodFisc::pulsanteEDialogoAccessibili()
{
    QAccessibleInterface *b = QAccessible::queryAccessibleInterface(c->btnCalcolaCodFisc);
    QCOMPARE(b->text(QAccessible::Name), QStringLiteral("Calcola il codice fiscale"));
    const QString suggerimento = QStringLiteral("Calcola il codice fiscale dai dati anagrafici del paziente (Ctrl+K).");
    // The accessible description, the tooltip and the status-band hint all carry the same text,
    // shortcut included.
    QCOMPARE(b->text(QAccessible::Description), suggerimento);
    QCOMPARE(c->btnCalcolaCodFisc->toolTip(), suggerimento);
    QTest::mouseMove(c->btnCalcolaCodFisc);
    QTRY_COMPARE(c->panInfo->text(), suggerimento);

    QStringList senzaNome, raggiunti;
    QString iniziale, esito, codice;
    Modale::intercetta([&](QDialog *d) {
        attiva(d);
        auto *f = static_cast<TfrmCalcolaCodFisc *>(d);
        visita(QAccessible::queryAccessibleInterface(d), [&](QAccessibleInterface *a) {
            const auto r = a->role();
            // Gathers the object names of editable fields, buttons and radio buttons with a blank
            // accessible name; the test requires none.
            if ((r == QAccessible::EditableText || r == QAccessible::Button || r == QAccessible::RadioButton) &&
                a->text(QAccessible::Name).trimmed().isEmpty())
                senzaNome << a->object()->objectName();
        });
        iniziale = f->lblEsito->text();
        // Eight Tab presses record the focus order, enough to show the cycle wrapping back to
        // txtCognome after btnAnnulla.
        for (int i = 0; i < 8; ++i) {
            raggiunti << QApplication::focusWidget()->objectName();
            tasto(Qt::Key_Tab);
        }
        // Filled with keys only.
        tasto(Qt::Key_C, Qt::AltModifier);
        digita(QStringLiteral("Rossi"));
        tasto(Qt::Key_Return);
        digita(QStringLiteral("Mario"));
        tasto(Qt::Key_Return);
        digita(QStringLiteral("12/06/1968"));
        tasto(Qt::Key_Return);
        // Space checks the focused sex button, which here is optMaschio.
        tasto(Qt::Key_Space); // Maschio
        tasto(Qt::Key_L, Qt::AltModifier);
        digita(QStringLiteral("francia"));
        tasto(Qt::Key_Down);
        tasto(Qt::Key_Return);
        // The outcome and the code are read through accessible names, as a screen reader would get
        // them.
        esito = nodo(d, QStringLiteral("Codice per"))->text(QAccessible::Name);
        codice = nodo(d, QStringLiteral("Codice fiscale calcolato:"))->text(QAccessible::Name);
        QVERIFY(f->btnUsa->isEnabled());
        tasto(Qt::Key_Escape);
    });
    QTest::mouseClick(c->btnCalcolaCodFisc, Qt::LeftButton);
    QVERIFY2(senzaNome.isEmpty(), qPrintable(senzaNome.join(u' ')));
    QCOMPARE(iniziale, QStringLiteral("Per calcolare il codice indicare il cognome, il nome, la data di nascita "
                                      "(gg/mm/aaaa, non futura), il sesso e il luogo di nascita (un comune o uno "
                                      "stato estero dell'elenco)."));
    // The two sex buttons are one stop; the arrows move between them.
    QCOMPARE(raggiunti, (QStringList{"txtCognome", "txtNome", "txtDataNascita", "optMaschio", "txtLuogoNascita",
                                     "btnAnnulla", "txtCognome", "txtNome"}));
    QCOMPARE(esito, QStringLiteral("Codice per nascita il 12/06/1968 in Francia (stato estero, Z110), sesso maschile."));
    QCOMPARE(codice, QStringLiteral("Codice fiscale calcolato: RSSMRA68H12Z110B"));
    // Escape closed the dialog, so the card's empty code stays empty even though a code was
    // computed.
    QCOMPARE(c->txtCodFisc->text(), QString());
}

// A card whose date of birth contradicts its code: the mark turns red and
// says why to accessibility clients; saving still works and writes the card
// as it is.
void TestCalcolaCodFisc::segnoSuDataContraddetta()
{
    // The birth year on the card differs by one from the year the code states.
    const QByteArray scheda = record({{"Paziente", "Rossi Mario"}, {"DataNasc", "12/06/1969"}, {"ComuneNasc", "Parigi"},
                                      {"ProvNasc", "EE"}, {"Sesso", "M"}, {"Recapito", "06 555"},
                                      {"CodFisc", "RSSMRA68H12Z110B"}});
    Supporto::scriviFile(archivio(), scheda);
    // cmdAvanti loads the stored record onto the card.
    QTest::mouseClick(c->cmdAvanti, Qt::LeftButton);
    QCOMPARE(c->txtCodFisc->text(), QStringLiteral("RSSMRA68H12Z110B"));

    const QString detto = QStringLiteral("Il codice fiscale indica nascita il 12/06/1968 in Francia (stato estero, "
                                         "Z110), sesso maschile: la scheda indica 12/06/1969.");
    // The mark is found by a name prefix, because its full name ends with the comparison state.
    QAccessibleInterface *segno = nodo(c, QStringLiteral("Confronto del codice fiscale con la scheda"));
    QVERIFY(segno);
    QCOMPARE(segno->text(QAccessible::Name), QStringLiteral("Confronto del codice fiscale con la scheda: non concorda"));
    QCOMPARE(segno->text(QAccessible::Description), detto);
    QCOMPARE(QAccessible::queryAccessibleInterface(c->txtCodFisc)->text(QAccessible::Description), detto);
    // A pixel at a quarter of the width and half the height is expected to be red.
    const QImage figura = c->lblVerificaCodFisc->pixmap().toImage();
    const QColor centro = figura.pixelColor(figura.width() / 4, figura.height() / 2);
    QVERIFY2(centro.red() > 150 && centro.green() < 90, qPrintable(centro.name()));

    attiva(c);
    // Saving from the notes field leaves the file identical to the record, so a disagreeing mark
    // neither blocks saving nor changes the data.
    c->txtNote->setFocus();
    tasto(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro()[0].testo, modificata);
    QCOMPARE(Supporto::leggiFile(archivio()), scheda);

    // Corrected on the card, the mark agrees (a foreign city is not judged).
    c->txtDataNasc->setFocus();
    // Retyping the date updates the mark at once, without leaving the field.
    tasto(Qt::Key_A, Qt::ControlModifier);
    digita(QStringLiteral("12/06/1968"));
    QCOMPARE(segno->text(QAccessible::Description),
             QStringLiteral("Il codice fiscale indica nascita il 12/06/1968 in Francia (stato estero, Z110), sesso "
                            "maschile: concorda con data di nascita e sesso della scheda."));
    QCOMPARE(c->lblVerificaCodFisc->stato(), ConfrontoCodFisc::Stato::Concorda);
}

// The check dialog also says what a valid code encodes.
void TestCalcolaCodFisc::controlloMostraCosaIndica()
{
    scrivi(c->txtCodFisc, QStringLiteral("dngnmr68h52d704g"));
    QStringList detto;
    Modale::intercetta([&](QDialog *d) {
        attiva(d);
        auto *f = qobject_cast<TfrmCodFisc *>(d);
        QVERIFY(f);
        detto << f->lblDecodifica->text() << f->txtCodFisc->accessibleDescription();
        // With one character removed, the code no longer reads, so no decoding is shown; typing
        // "M" in its place still leaves the decoding empty.
        tasto(Qt::Key_Backspace);
        detto << f->lblDecodifica->text();
        digita(QStringLiteral("M"));
        detto << f->lblDecodifica->text();
        tasto(Qt::Key_Escape);
    });
    QTest::mouseClick(c->btnCodFisc, Qt::LeftButton);
    const QString forli = QStringLiteral("Il codice fiscale indica nascita il 12/06/1968 a Forlì (FC, D704), sesso femminile.");
    QCOMPARE(detto, (QStringList{forli, forli, QString(), QString()}));
}

QTEST_MAIN(TestCalcolaCodFisc)
#include "TestCalcolaCodFisc.moc"
