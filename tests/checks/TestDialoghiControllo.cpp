// The codice fiscale and partita IVA dialogs, driven as a user would.
#include "checks/CodFisc.h"
#include "checks/PartitaIVA.h"
#include "shell/Messaggi.h"
#include "shell/Modale.h"
#include "app/Instradamento.h"
#include "shell/Schermi.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using Messaggi::Tipo;
// Registers Messaggi::Tipo with the meta-type system so it can be a QTest data column and be read
// back by QFETCH.
Q_DECLARE_METATYPE(Messaggi::Tipo)

namespace {
// These are the message texts the dialogs are expected to record, and they are compared verbatim
// with Messaggi::registro(), so any change of wording in the dialogs must be made here too.
const QString cfLunghezza =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString cfValido = QStringLiteral("Il codice fiscale digitato è VALIDO.");
const QString cfErrato = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");
const QString ivaLunghezza =
    QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
const QString ivaErrata =
    QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è quindi possibile "
                   "fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
// It ends with a blank line; the valid rows in partitaIvaControllo_data append the office sentence
// straight after it.
const QString ivaValida = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n");
// These are the buttons every recorded message must offer, in this order.
const QStringList okAnnulla = {QStringLiteral("OK"), QStringLiteral("Cancel")};

// Types text key by key, accented letters included.
void digita(QWidget *w, const QString &testo)
{
    // Characters below 128 go through keyClick, which maps a char to a key code. Accented letters
    // have no Qt::Key, so they are sent as Key_unknown with the character as the event text, press
    // then release, which the field treats like typed text.
    for (QChar c : testo) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, char(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// The focus and key tests need a shown, active window; waiting here keeps hasFocus() checks from
// running before the window manager has activated the dialog.
void attiva(QWidget *d)
{
    d->show();
    QApplication::setActiveWindow(d);
    QVERIFY(QTest::qWaitForWindowActive(d));
}
} // namespace

// Each test builds its own dialog, or one through Schermi::modale, and reads the messages the
// dialogs record through Messaggi::registro().
class TestDialoghiControllo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Supporto::preparaApplicazione(); }
    // init and cleanup run around every test function and every data row, so each one gets a new
    // CartellaProva that is destroyed afterwards.
    void init() { m_cartella = std::make_unique<Supporto::CartellaProva>(); }
    void cleanup() { m_cartella.reset(); }

    void codFiscAspetto();
    void codFiscDigitazione();
    void codFiscControllo_data();
    void codFiscControllo();
    void codFiscInvioETab();
    void codFiscPrecompilato();
    void partitaIvaAspetto();
    void partitaIvaTasti();
    void partitaIvaControllo_data();
    void partitaIvaControllo();
    void partitaIvaInvioETab();
    void partitaIvaTestoInserito();
    void campiSenzaTrappola();
    void partitaIvaPrecompilata();
    void partitaIvaPrecompilataLunga();

private:
    std::unique_ptr<Supporto::CartellaProva> m_cartella;
};

void TestDialoghiControllo::codFiscAspetto()
{
    TfrmCodFisc d;
    QCOMPARE(d.objectName(), QStringLiteral("TfrmCodFisc"));
    QCOMPARE(d.windowTitle(), QStringLiteral(" Controllo codice fiscale"));
    QVERIFY(d.findChild<QLabel *>(QStringLiteral("imgLogo")));
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(),
             QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."));
    // This checks that the public member and the child found by name are the same object, so the
    // tests that use d.txtCodFisc act on the real field.
    QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("txtCodFisc")), d.txtCodFisc);
    QCOMPARE(d.txtCodFisc->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(d.txtCodFisc->font().pointSize(), 20);
    QVERIFY(d.txtCodFisc->font().bold());
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("btnControlla"))->text(), QStringLiteral("Controlla"));
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("btnChiudi"))->text(), QStringLiteral("Chiudi"));
    QVERIFY(!d.txtCodFisc->accessibleName().isEmpty());
}

// Outer blanks go and a-z become upper case while typing (a blank typed at
// the end goes at once); the cursor stays where the user types.
void TestDialoghiControllo::codFiscDigitazione()
{
    TfrmCodFisc d;
    attiva(&d);
    QVERIFY(d.txtCodFisc->hasFocus());
    // Each blank here is typed at the end of the text, so it is removed at once and no inner blank
    // forms. The à is outside a-z and keeps its case, which gives RSSMRà.
    digita(d.txtCodFisc, QStringLiteral("  rss mrà "));
    QCOMPARE(d.txtCodFisc->text(), QStringLiteral("RSSMRà"));
    QTest::keyClick(d.txtCodFisc, Qt::Key_Home);
    QTest::keyClick(d.txtCodFisc, Qt::Key_Right);
    // The cursor sits after R, so x goes in upper case and the blank lands inside the text, where
    // it stays: RX SSMRà, with the cursor at 3, just after the blank.
    digita(d.txtCodFisc, QStringLiteral("x "));
    QCOMPARE(d.txtCodFisc->text(), QStringLiteral("RX SSMRà"));
    QCOMPARE(d.txtCodFisc->cursorPosition(), 3);

    // At most 16 characters by typing or pasting; a paste keeps what fits.
    d.txtCodFisc->clear();
    // Typing 17 characters keeps 16; the final X is refused.
    QTest::keyClicks(d.txtCodFisc, QStringLiteral("RSSMRA85T10A562SX"));
    QCOMPARE(d.txtCodFisc->text(), QStringLiteral("RSSMRA85T10A562S"));
    // Backspace leaves 15 characters and Home moves the cursor to 0, so the pasted abc has room
    // for one character. Only a goes in, in upper case, and the cursor stops at 1.
    QTest::keyClick(d.txtCodFisc, Qt::Key_Backspace);
    QTest::keyClick(d.txtCodFisc, Qt::Key_Home);
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(d.txtCodFisc, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d.txtCodFisc->text(), QStringLiteral("ARSSMRA85T10A562"));
    QCOMPARE(d.txtCodFisc->cursorPosition(), 1);
    // Editing alone never records a message.
    QVERIFY(Messaggi::registro().isEmpty());
}

void TestDialoghiControllo::codFiscControllo_data()
{
    // The columns are the text typed, the kind and text of the one message expected, and whether
    // the check closes the dialog. A verdict of valid or wrong closes it; a length problem keeps
    // it open.
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<Tipo>("tipo");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("chiude");

    QTest::newRow("valido") << "RSSMRA85T10A562S" << Tipo::Informazione << cfValido << true;
    QTest::newRow("minuscolo") << "rssmra85t10a562s" << Tipo::Informazione << cfValido << true;
    QTest::newRow("spazi esterni") << "  RSSMRA85T10A562S " << Tipo::Informazione << cfValido << true;
    // Here digits written as letters still pass the check.
    QTest::newRow("omocodia") << "RSSMRAURTMLARSNL" << Tipo::Informazione << cfValido << true;
    // Changing only the last character gives ERRATO, and the dialog still closes.
    QTest::newRow("ultima cambiata") << "RSSMRA85T10A562T" << Tipo::Avviso << cfErrato << true;
    QTest::newRow("trattino") << "RSSMRA-5T10A562S" << Tipo::Avviso << cfErrato << true;
    QTest::newRow("accentata") << QStringLiteral("RSSMRà85T10A562S") << Tipo::Avviso << cfErrato << true;
    // A blank typed at the end goes at once, so it never becomes inner.
    QTest::newRow("spazio digitato") << "RSSMRA85 10A562S" << Tipo::Avviso << cfLunghezza << false;
    QTest::newRow("15 caratteri") << "RSSMRA85T10A562" << Tipo::Avviso << cfLunghezza << false;
    QTest::newRow("vuoto") << "" << Tipo::Avviso << cfLunghezza << false;
    // Blanks only are trimmed to nothing, which counts like an empty field.
    QTest::newRow("soli spazi") << "   " << Tipo::Avviso << cfLunghezza << false;
}

void TestDialoghiControllo::codFiscControllo()
{
    QFETCH(QString, digitato);
    QFETCH(Tipo, tipo);
    QFETCH(QString, testo);
    QFETCH(bool, chiude);

    TfrmCodFisc d;
    attiva(&d);
    // The text goes through digita, not keyClicks, so the accented row really reaches the field.
    digita(d.txtCodFisc, digitato);
    QTest::mouseClick(d.btnControlla, Qt::LeftButton);

    // The size is checked before first() so that first() is never read on an empty list.
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro().first().tipo, tipo);
    QCOMPARE(Messaggi::registro().first().testo, testo);
    QCOMPARE(Messaggi::registro().first().pulsanti, okAnnulla);
    QCOMPARE(d.isVisible(), !chiude);
    // When the dialog stays open, focus must be back in the field so the user can correct the
    // text.
    if (!chiude)
        QVERIFY(d.txtCodFisc->hasFocus());
}

// Enter in the field only moves on; Enter on the button checks. Tab walks
// field, check, close, and the close button ends the dialog silently.
void TestDialoghiControllo::codFiscInvioETab()
{
    TfrmCodFisc d;
    attiva(&d);
    QTest::keyClicks(d.txtCodFisc, QStringLiteral("RSSMRA85T10A562"));
    // Return in the field moves focus to Controlla without checking, so no message is recorded
    // yet.
    QTest::keyClick(d.txtCodFisc, Qt::Key_Return);
    QVERIFY(d.btnControlla->hasFocus());
    QVERIFY(Messaggi::registro().isEmpty());
    QTest::keyClick(d.btnControlla, Qt::Key_Return);
    // QTRY_ waits while processing events, since the check may run only after the key event has
    // been delivered. The 15 characters give the length message.
    QTRY_COMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro().first().testo, cfLunghezza);
    QVERIFY(d.isVisible());
    QVERIFY(d.txtCodFisc->hasFocus());

    QTest::keyClick(d.txtCodFisc, Qt::Key_Tab);
    QVERIFY(d.btnControlla->hasFocus());
    QTest::keyClick(d.btnControlla, Qt::Key_Tab);
    QVERIFY(d.btnChiudi->hasFocus());
    // Closing through Chiudi hides the dialog, and the count stays 1, so closing records nothing.
    QTest::keyClick(d.btnChiudi, Qt::Key_Return);
    QTRY_VERIFY(!d.isVisible());
    QCOMPARE(Messaggi::registro().size(), 1);
}

// As the cards call it: a fresh modal instance with the field pre-filled.
void TestDialoghiControllo::codFiscPrecompilato()
{
    QWidget proprietario;
    bool visto = false;
    // The callback receives the dialog while Schermi::modale is showing it; visto proves it ran
    // before modale returned. The pre-fill is given in lower case but read here in upper case, so
    // the upper-casing also applies to setText.
    Modale::intercetta([&](QDialog *d) {
        auto *cf = qobject_cast<TfrmCodFisc *>(d);
        QVERIFY(cf);
        QCOMPARE(cf->txtCodFisc->text(), QStringLiteral("BNCGLI80A41H501C"));
        visto = true;
        // A valid code closes the dialog, and that ends the modal call.
        QTest::mouseClick(cf->btnControlla, Qt::LeftButton);
        QVERIFY(!cf->isVisible());
    });
    // The second lambda fills the field before the dialog is shown.
    Schermi::modale<TfrmCodFisc>(&proprietario,
                                 [](TfrmCodFisc *d) { d->txtCodFisc->setText(QStringLiteral("bncgli80a41h501c")); });
    QVERIFY(visto);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro().first().tipo, Tipo::Informazione);
    QCOMPARE(Messaggi::registro().first().testo, cfValido);
}

void TestDialoghiControllo::partitaIvaAspetto()
{
    TfrmPartitaIva d;
    QCOMPARE(d.objectName(), QStringLiteral("TfrmPartitaIva"));
    QCOMPARE(d.windowTitle(), QStringLiteral(" Controllo partita IVA"));
    QVERIFY(d.findChild<QLabel *>(QStringLiteral("imgLogo")));
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(),
             QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."));
    // As for the codice fiscale dialog, the public member must be the same widget as the named
    // child.
    QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("txtPartitaIva")), d.txtPartitaIva);
    QCOMPARE(d.txtPartitaIva->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(d.txtPartitaIva->font().pointSize(), 20);
    QVERIFY(d.txtPartitaIva->font().bold());
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("btnControlla"))->text(), QStringLiteral("Controlla"));
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("btnChiudi"))->text(), QStringLiteral("Chiudi"));
    QVERIFY(!d.txtPartitaIva->accessibleName().isEmpty());
}

// Only digits can be typed; Backspace, Delete, Left and Right edit as usual.
void TestDialoghiControllo::partitaIvaTasti()
{
    TfrmPartitaIva d;
    attiva(&d);
    QVERIFY(d.txtPartitaIva->hasFocus());
    // Letters, blanks, signs and the accented é sent as Key_unknown are all dropped, which leaves
    // 0123456789.
    digita(d.txtPartitaIva, QStringLiteral("0a1 2-3.4,5+6éX789"));
    QCOMPARE(d.txtPartitaIva->text(), QStringLiteral("0123456789"));
    // Backspace removes 9 and leaves the cursor at 9. Two Lefts move it to 7, Delete removes the
    // 7, and Right reaches the end, where 9 is appended: 012345689.
    QTest::keyClick(d.txtPartitaIva, Qt::Key_Backspace);
    QTest::keyClick(d.txtPartitaIva, Qt::Key_Left);
    QTest::keyClick(d.txtPartitaIva, Qt::Key_Left);
    QTest::keyClick(d.txtPartitaIva, Qt::Key_Delete);
    QTest::keyClick(d.txtPartitaIva, Qt::Key_Right);
    QTest::keyClicks(d.txtPartitaIva, QStringLiteral("9"));
    QCOMPARE(d.txtPartitaIva->text(), QStringLiteral("012345689"));
    QTest::keyClick(d.txtPartitaIva, Qt::Key_End);
    // Nine digits leave room for two, so 1 and 2 go in and 3 and 4 are refused.
    QTest::keyClicks(d.txtPartitaIva, QStringLiteral("1234"));
    QCOMPARE(d.txtPartitaIva->text(), QStringLiteral("01234568912"));
    // Pasting by keyboard is a key like any other.
    QApplication::clipboard()->setText(QStringLiteral("ab"));
    // A full field and a paste of letters leave the text unchanged.
    QTest::keyClick(d.txtPartitaIva, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d.txtPartitaIva->text(), QStringLiteral("01234568912"));
    QVERIFY(Messaggi::registro().isEmpty());
}

void TestDialoghiControllo::partitaIvaControllo_data()
{
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<Tipo>("tipo");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("chiude");

    // The row name 120 matches the three digits before the last one in 12345671205. The same
    // position holds 063 here and 000 in the all-zero row, whose message names office code 000.
    QTest::newRow("Napoli 1") << "01234560637" << Tipo::Informazione
                              << ivaValida + "E' stato rilasciato dall'Ufficio IVA del Comune di Napoli 1." << true;
    QTest::newRow("120") << "12345671205" << Tipo::Informazione
                         << ivaValida + "E' stato rilasciato dall'Ufficio IVA del Comune di Bologna 2." << true;
    QTest::newRow("Forlì") << "00000000406" << Tipo::Informazione
                           << ivaValida + QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di Forlì.")
                           << true;
    // An unknown office still counts as a valid number, so the message is Informazione and the
    // dialog closes.
    QTest::newRow("undici zeri") << "00000000000" << Tipo::Informazione
                                 << ivaValida
                                        + QStringLiteral("Il codice ufficio 000 non corrisponde a nessuno degli "
                                                         "Uffici IVA conosciuti: non è quindi possibile indicare "
                                                         "quale lo abbia rilasciato.")
                                 << true;
    // Changing one digit of the Napoli 1 number makes the check fail, and the dialog closes with
    // the error.
    QTest::newRow("cifra cambiata") << "01234560647" << Tipo::Avviso << ivaErrata << true;
    // Ten digits, or none at all, give the length message and keep the dialog open.
    QTest::newRow("10 cifre") << "0123456063" << Tipo::Avviso << ivaLunghezza << false;
    QTest::newRow("vuota") << "" << Tipo::Avviso << ivaLunghezza << false;
}

void TestDialoghiControllo::partitaIvaControllo()
{
    QFETCH(QString, digitato);
    QFETCH(Tipo, tipo);
    QFETCH(QString, testo);
    QFETCH(bool, chiude);

    TfrmPartitaIva d;
    attiva(&d);
    // keyClicks is enough here because every row is plain ASCII digits.
    QTest::keyClicks(d.txtPartitaIva, digitato);
    QTest::mouseClick(d.btnControlla, Qt::LeftButton);

    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro().first().tipo, tipo);
    QCOMPARE(Messaggi::registro().first().testo, testo);
    QCOMPARE(Messaggi::registro().first().pulsanti, okAnnulla);
    QCOMPARE(d.isVisible(), !chiude);
    if (!chiude)
        QVERIFY(d.txtPartitaIva->hasFocus());
}

void TestDialoghiControllo::partitaIvaInvioETab()
{
    TfrmPartitaIva d;
    attiva(&d);
    QTest::keyClicks(d.txtPartitaIva, QStringLiteral("01234560637"));
    // Enter on the keypad acts like Return: it moves to Controlla and records nothing.
    QTest::keyClick(d.txtPartitaIva, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(d.btnControlla->hasFocus());
    QVERIFY(Messaggi::registro().isEmpty());
    QTest::keyClick(d.btnControlla, Qt::Key_Tab);
    QVERIFY(d.btnChiudi->hasFocus());
    // Tab from Chiudi wraps back to the field, so the order is a closed loop of three.
    QTest::keyClick(d.btnChiudi, Qt::Key_Tab);
    QVERIFY(d.txtPartitaIva->hasFocus());
    QTest::keyClick(d.txtPartitaIva, Qt::Key_Tab);
    // Tab leaves focus on Controlla, where Return checks the valid number and closes with a single
    // Informazione message.
    QTest::keyClick(d.btnControlla, Qt::Key_Return);
    QTRY_VERIFY(!d.isVisible());
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro().first().tipo, Tipo::Informazione);
}

// Pasted, dropped and composed text goes through the same rule as typed
// keys: digits are kept, up to the length of a VAT number.
void TestDialoghiControllo::partitaIvaTestoInserito()
{
    TfrmPartitaIva d;
    attiva(&d);
    QApplication::clipboard()->setText(QStringLiteral("IT 012-345"));
    // After attiva the focus widget is the field, so this paste of IT 012-345 keeps only 012345.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d.txtPartitaIva->text(), QStringLiteral("012345"));
    QMimeData dati;
    dati.setText(QStringLiteral(" 60 637 99"));
    // Dropping near the right edge puts the text at the end. The digits of the dropped text are
    // 6063799, and only five fit after 012345, which gives 01234560637.
    const QPoint fondo(d.txtPartitaIva->width() - 2, d.txtPartitaIva->height() / 2);
    // Enter, move and drop are sent in the order a real drag produces them before the drop is
    // delivered.
    QDragEnterEvent entra(fondo, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.txtPartitaIva, &entra);
    QDragMoveEvent sopra(fondo, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.txtPartitaIva, &sopra);
    QDropEvent lascia(fondo, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.txtPartitaIva, &lascia);
    QCOMPARE(d.txtPartitaIva->text(), QStringLiteral("01234560637"));
    d.txtPartitaIva->clear();
    QInputMethodEvent composto;
    // The composed text holds a non-ASCII character, a letter and 4; only the 4 is kept.
    composto.setCommitString(QStringLiteral("\u00B9x4"));
    QApplication::sendEvent(d.txtPartitaIva, &composto);
    QCOMPARE(d.txtPartitaIva->text(), QStringLiteral("4"));
    QVERIFY(Messaggi::registro().isEmpty());
}

// Tab and Shift+Tab leave the field of either dialog, and Esc from the
// field reaches the dialog, which closes through its Chiudi button.
void TestDialoghiControllo::campiSenzaTrappola()
{
    // The first pass uses the partita IVA dialog and the second the codice fiscale dialog. The
    // unique_ptr deletes each dialog at the end of its pass.
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<QDialog> d(i == 0 ? static_cast<QDialog *>(new TfrmPartitaIva)
                                          : static_cast<QDialog *>(new TfrmCodFisc));
        attiva(d.get());
        // The field is taken from the focus widget rather than from a named member, so the same
        // steps work for both dialog types.
        QWidget *campo = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit *>(campo));
        // 12 is accepted by both fields, so the text does not affect what Tab does.
        QTest::keyClicks(campo, QStringLiteral("12"));
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnControlla"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), campo);
        // Shift+Tab from the field wraps back to Chiudi.
        QTest::keyClick(campo, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnChiudi"));
        campo->setFocus();
        // Esc typed in the field closes the dialog, and no message is recorded in either pass.
        QTest::keyClick(campo, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
    }
    QVERIFY(Messaggi::registro().isEmpty());
}

// A pre-filled value is not filtered: letters reach the check, which
// reports the number wrong and closes.
void TestDialoghiControllo::partitaIvaPrecompilata()
{
    QWidget proprietario;
    bool visto = false;
    Modale::intercetta([&](QDialog *d) {
        auto *iva = qobject_cast<TfrmPartitaIva *>(d);
        QVERIFY(iva);
        // setText bypasses the typing filter, so the A is still there when the check runs.
        QCOMPARE(iva->txtPartitaIva->text(), QStringLiteral("0123456063A"));
        visto = true;
        QTest::mouseClick(iva->btnControlla, Qt::LeftButton);
        QVERIFY(!iva->isVisible());
    });
    Schermi::modale<TfrmPartitaIva>(&proprietario, [](TfrmPartitaIva *d) {
        d->txtPartitaIva->setText(QStringLiteral("0123456063A"));
    });
    QVERIFY(visto);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro().first().tipo, Tipo::Avviso);
    QCOMPARE(Messaggi::registro().first().testo, ivaErrata);
}

// A longer value handed over by a card (a codice fiscale field holds up to
// 16 digits) is checked whole: it gets the length message, not a verdict
// on its first 11 digits. The user can shorten it but not lengthen it.
void TestDialoghiControllo::partitaIvaPrecompilataLunga()
{
    TfrmPartitaIva d;
    d.txtPartitaIva->setText(QStringLiteral("0123456063712345"));
    attiva(&d);
    QCOMPARE(d.txtPartitaIva->text(), QStringLiteral("0123456063712345"));
    // Sixteen digits give the length message, and the dialog stays open.
    QTest::mouseClick(d.btnControlla, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 1);
    QCOMPARE(Messaggi::registro().first().testo, ivaLunghezza);
    QVERIFY(d.isVisible());

    QTest::keyClick(d.txtPartitaIva, Qt::Key_End);
    // The field already holds more than 11 digits, so the typed 9 is refused.
    QTest::keyClicks(d.txtPartitaIva, QStringLiteral("9"));
    QCOMPARE(d.txtPartitaIva->text(), QStringLiteral("0123456063712345"));
    // Five Backspaces leave 01234560637, which is already 11 digits, so the 9 typed next is
    // refused as well.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(d.txtPartitaIva, Qt::Key_Backspace);
    QTest::keyClicks(d.txtPartitaIva, QStringLiteral("9"));
    QCOMPARE(d.txtPartitaIva->text(), QStringLiteral("01234560637"));
    // The shortened value is the valid Napoli 1 number, so a second message, Informazione, is
    // recorded and the dialog closes.
    QTest::mouseClick(d.btnControlla, Qt::LeftButton);
    QCOMPARE(Messaggi::registro().size(), 2);
    QCOMPARE(Messaggi::registro().last().tipo, Tipo::Informazione);
    QVERIFY(!d.isVisible());
}

// QTEST_MAIN creates the QApplication that the widgets need and then runs every private slot.
QTEST_MAIN(TestDialoghiControllo)
#include "TestDialoghiControllo.moc"
