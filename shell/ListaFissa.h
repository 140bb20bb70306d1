#pragma once
// The list of the search and list screens: one fixed-pitch text line per
// entry ("Courier New" 12, black), model/view so that tens of thousands of
// lines fill and scroll at once, with find in list and its remembered key.
#include "storage/ListaRighe.h"

#include <QListView>
#include <QStringList>

class ModelloRighe;

class ListaFissa : public QListView
{
    Q_OBJECT
public:
    explicit ListaFissa(QWidget *parent = nullptr);

    // Replaces every line; ordinate sorts them once by the list order.
    // The items are at least larghezzaMinima pixels wide, wider when a line
    // needs it, and the list scrolls sideways.
    void imposta(QStringList righe, bool ordinate);
    void svuota();
    const QStringList &righe() const;
    int conta() const;
    QString riga(int i) const;

    int corrente() const; // selected line, -1 when none
    void seleziona(int i); // selects and scrolls to it; -1 clears the selection
    QString testoCorrente() const;

    void larghezzaVoci(int minima);
    // Lines of up to `caratteri` characters show whole without scrolling:
    // the list asks for that width, but never more than the screen's
    // available width less `cornice` (what the window puts around the
    // list); on a screen too narrow for that at 12 points the list's font
    // steps down, never under 9 points. The printed lines are untouched.
    void mostraIntere(int caratteri, int cornice);

    // Find in list on the button press: the empty-list message, the walk
    // and the selection. The screen says when the key is forgotten.
    void trova(const QString &digitato);
    void dimenticaChiave() { ricerca().dimentica(); }
    const QString &chiave() const { return m_ricercaCondivisa ? m_ricercaCondivisa->chiave() : m_trova.chiave(); }
    // A screen whose key outlives the list (kept for the whole run) hands
    // its own memory here; the list never owns it.
    void condividiRicerca(ListaRighe::TrovaInLista *memoria) { m_ricercaCondivisa = memoria; }

signals:
    void doppioClic(int riga);
    void invio(int riga);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    // A double click on the empty part of the list (or on an empty list)
    // chooses nothing: the selection is cleared and doppioClic(-1) is sent,
    // so the screen follows its rule for "no line chosen".
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    ModelloRighe *m_modello;
    ListaRighe::TrovaInLista &ricerca() { return m_ricercaCondivisa ? *m_ricercaCondivisa : m_trova; }
    ListaRighe::TrovaInLista m_trova;
    ListaRighe::TrovaInLista *m_ricercaCondivisa = nullptr;
    int m_larghezzaMinima = 0;
};
