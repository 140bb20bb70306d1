#pragma once
// Every message box of the program is shown here. Five kinds, each with
// fixed buttons; the program sets only kind, buttons and text.
//
// A box shown while the program handles an archive lock that was not
// granted (ErroreBlocco) keeps its own text as it is and says, in a second
// line under it, that another workstation may be holding the archive.
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace Messaggi {

enum class Tipo {
    Avviso,        // warning: OK and Cancel, answer unused
    Errore,        // error: OK and Cancel, answer unused
    Informazione,  // information: OK and Cancel, answer unused
    Domanda,       // question: Yes and No
    Messaggio      // plain message: OK only, no icon
};

// Shows the box modally. True only when a question is answered Yes.
bool mostra(QWidget *padre, Tipo tipo, const QString &testo);

inline void avviso(QWidget *p, const QString &t) { mostra(p, Tipo::Avviso, t); }
inline void errore(QWidget *p, const QString &t) { mostra(p, Tipo::Errore, t); }
inline void informazione(QWidget *p, const QString &t) { mostra(p, Tipo::Informazione, t); }
inline bool domanda(QWidget *p, const QString &t) { return mostra(p, Tipo::Domanda, t); }
inline void messaggio(QWidget *p, const QString &t) { mostra(p, Tipo::Messaggio, t); }

// Test seam: while recording, boxes are not shown; each is logged and a
// question takes the next queued answer (Yes when the queue is empty).
struct Voce {
    Tipo tipo;
    QString testo;
    QStringList pulsanti; // e.g. {"OK", "Cancel"}
    QString dettaglio;    // the line under the text, if any
};
void registra(bool attivo);
void prossimaRisposta(bool si);
QList<Voce> &registro();
QStringList pulsanti(Tipo tipo);

} // namespace Messaggi
