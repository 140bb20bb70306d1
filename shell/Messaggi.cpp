/*
 * Every message box passes through mostra, which takes its detail line from the exception being
 * handled, if any. A process-wide Stato lets tests switch off showing boxes. While it is active,
 * each box is logged and questions are answered from a queue.
 */
#include "shell/Messaggi.h"

#include "storage/Archivio.h"
#include "storage/NavigazioneScheda.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

namespace {
// registra turns recording on; risposte is the queue of answers to questions; registro is the log
// of boxes.
struct Stato {
    bool registra = false;
    QList<bool> risposte;
    QList<Messaggi::Voce> registro;
};
Stato &stato()
{
    static Stato s;
    return s;
}

// The line under a box shown while a failure is being handled: only a lock
// not granted has one.
QString dettaglio()
{
    // Non-null only while an exception is being handled, for example when mostra is called from a
    // catch block.
    const std::exception_ptr e = std::current_exception();
    if (!e)
        return {};
    try {
        // Rethrown only so that its type can be tested.
        std::rethrow_exception(e);
    } catch (const ErroreBlocco &) {
        return NavigazioneScheda::testoAltraPostazione;
    } catch (...) {
    }
    return {};
}
} // namespace

namespace Messaggi {

QStringList pulsanti(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Domanda:
        return {QStringLiteral("Yes"), QStringLiteral("No")};
    case Tipo::Messaggio:
        return {QStringLiteral("OK")};
    default:
        return {QStringLiteral("OK"), QStringLiteral("Cancel")};
    }
}

bool mostra(QWidget *padre, Tipo tipo, const QString &testo)
{
    const QString sotto = dettaglio();
    if (stato().registra) {
        // Logged first, so even non-questions appear in the log.
        stato().registro.append({tipo, testo, pulsanti(tipo), sotto});
        if (tipo != Tipo::Domanda)
            return false;
        return stato().risposte.isEmpty() ? true : stato().risposte.takeFirst();
    }
    // With no parent given, the box goes over the active window.
    QMessageBox box(padre ? padre : QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral(" Morvanti 3.0"));
    box.setText(testo);
    // Plain text, so the message is shown literally and never as rich text.
    box.setTextFormat(Qt::PlainText);
    if (!sotto.isEmpty())
        box.setInformativeText(sotto);
    switch (tipo) {
    case Tipo::Avviso:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Tipo::Errore:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Tipo::Informazione:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Tipo::Domanda:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Tipo::Messaggio:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    box.setDefaultButton(tipo == Tipo::Domanda ? QMessageBox::Yes : QMessageBox::Ok);
    // Only Yes counts: OK, Cancel and No all give false.
    return box.exec() == QMessageBox::Yes;
}

void registra(bool attivo)
{
    stato().registra = attivo;
    // The queue and the log are cleared both on switching on and on switching off.
    stato().risposte.clear();
    stato().registro.clear();
}

void prossimaRisposta(bool si) { stato().risposte.append(si); }

QList<Voce> &registro() { return stato().registro; }

} // namespace Messaggi
