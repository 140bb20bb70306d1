#include "shell/Messaggi.h"

#include <QApplication>
#include <QMessageBox>

namespace {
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
    if (stato().registra) {
        stato().registro.append({tipo, testo, pulsanti(tipo)});
        if (tipo != Tipo::Domanda)
            return false;
        return stato().risposte.isEmpty() ? true : stato().risposte.takeFirst();
    }
    QMessageBox box(padre ? padre : QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral(" Morvanti 3.0"));
    box.setText(testo);
    box.setTextFormat(Qt::PlainText);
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
    return box.exec() == QMessageBox::Yes;
}

void registra(bool attivo)
{
    stato().registra = attivo;
    stato().risposte.clear();
    stato().registro.clear();
}

void prossimaRisposta(bool si) { stato().risposte.append(si); }

QList<Voce> &registro() { return stato().registro; }

} // namespace Messaggi
