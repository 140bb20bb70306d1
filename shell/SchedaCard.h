#pragma once
// The record-by-record work of a card screen on its archive: position
// label, navigation, save as a new record or over the shown one, duplicate,
// clearing, and the archive access error. The screen supplies what only it
// knows (how its controls fill a record and show one, how it clears, its
// first field); the decisions come from storage/NavigazioneScheda.
#include "shell/Messaggi.h"
#include "storage/NavigazioneScheda.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QAbstractButton;
class QByteArray;
class QKeySequence;
class QLabel;
class QWidget;

class SchedaCard : public QObject
{
    Q_OBJECT
public:
    struct Legami {
        std::function<QString()> percorso;                // archive path, asked on every action
        int dimensione = 0;                               // record size
        std::function<void(QByteArray &)> riempi;          // screen -> record buffer, every field
        std::function<void(const QByteArray &)> mostra;    // record buffer -> screen
        std::function<void()> svuota;                      // empties the screen's own inputs
        std::function<QWidget *()> primoCampo;             // focus after clearing and duplicating
        Messaggi::Tipo erroreSalva = Messaggi::Tipo::Errore; // kind of the access error on save
    };

    // Creates the six hidden attachment labels lblFile01..lblFile03,
    // lblDesc01..lblDesc03 as children of the screen.
    SchedaCard(QWidget *schermo, QLabel *lblPosizione, Legami legami);

    // lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03.
    static std::array<QLabel *, 6> creaAllegati(QWidget *schermo);
    const std::array<QLabel *, 6> &allegati() const { return m_allegati; }
    QLabel *lblPosizione() const { return m_posizione; }
    bool nuovaScheda() const; // the label is empty

    // Clearing: the screen's inputs, the attachment labels and the position
    // label emptied, focus on the first field. The archive is not touched.
    void nuova();
    // A navigation button, as the navigation table says.
    void naviga(NavigazioneScheda::Pulsante p);
    // Saves after the screen's own checks have passed: over record k, or
    // appended. True when the record was written.
    bool salva();
    // Duplicate: only for a card already in the archive.
    bool duplica();
    // Shows a record chosen elsewhere (a list serving the card).
    void mostraRecord(const QByteArray &record, int posizione);

    void erroreArchivio(Messaggi::Tipo tipo = Messaggi::Tipo::Errore) const;

    // Shared pieces of the card screens' keyboard use: the shortcut presses
    // the button while it is visible and enabled, works while any field has
    // the focus (call it once the screen's controls exist), and is added to
    // the button's tooltip.
    static void scorciatoia(QAbstractButton *b, const QKeySequence &tasti);
    // Empties line edits, text edits and combo boxes (no selection), clears
    // check boxes, under each of the given widgets.
    static void svuotaControlli(const QList<QWidget *> &radici);

private:

    QWidget *m_schermo;
    QLabel *m_posizione;
    Legami m_legami;
    std::array<QLabel *, 6> m_allegati{};
};
