/*
 * Runs a record card screen over a TArchivio file. The position label holds the 1-based number of
 * the record shown, or nothing for a new card. The Legami callbacks supplied by the screen fill
 * the controls from a record buffer and the buffer from the controls. Navigating and saving open
 * the file, let NavigazioneScheda decide from the record count and the label, then read or write
 * and close. Any std::exception is caught and reported with the archive error text. The class also
 * creates six hidden attachment labels, adds window-wide shortcuts for buttons and empties the
 * input controls under given roots.
 */
#include "shell/SchedaCard.h"

#include "shell/Finestre.h"
#include "storage/Archivio.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>

using namespace NavigazioneScheda;

SchedaCard::SchedaCard(QWidget *schermo, QLabel *lblPosizione, Legami legami)
    : QObject(schermo), m_schermo(schermo), m_posizione(lblPosizione), m_legami(std::move(legami))
{
    m_allegati = creaAllegati(schermo);
}

std::array<QLabel *, 6> SchedaCard::creaAllegati(QWidget *schermo)
{
    const char *nomi[6] = {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};
    std::array<QLabel *, 6> r{};
    for (int i = 0; i < 6; ++i)
        r[i] = Finestre::etichettaNascosta(schermo, QLatin1String(nomi[i]));
    return r;
}

// A card counts as new while the position label is empty.
bool SchedaCard::nuovaScheda() const { return m_posizione->text().isEmpty(); }

void SchedaCard::erroreArchivio(Messaggi::Tipo tipo) const
{
    Messaggi::mostra(m_schermo, tipo, testoErroreArchivio);
}

void SchedaCard::nuova()
{
    // svuota and primoCampo are optional and are skipped when unset.
    if (m_legami.svuota)
        m_legami.svuota();
    for (QLabel *l : m_allegati)
        l->clear();
    m_posizione->clear();
    if (QWidget *w = m_legami.primoCampo ? m_legami.primoCampo() : nullptr)
        w->setFocus();
}

void SchedaCard::naviga(Pulsante p)
{
    // One guarded block: a failure keeps what was already loaded and the
    // label's last value.
    try {
        TArchivio a;
        a.Apri(m_legami.percorso(), m_legami.dimensione);
        // passo.record is 1-based: Leggi gets record - 1 and the label shows record, so record 3
        // reads index 2.
        const Passo passo = NavigazioneScheda::naviga(p, a.Conta(), m_posizione->text());
        switch (passo.azione) {
        case Passo::Azione::Mostra:
            a.Leggi(passo.record - 1);
            m_legami.mostra(a.buffer());
            m_posizione->setText(QString::number(passo.record));
            a.Chiudi();
            break;
        case Passo::Azione::Niente:
            a.Chiudi();
            break;
        case Passo::Azione::ArchivioVuoto:
            // An empty file clears the label only when the step asks for it, then reports the
            // empty archive.
            if (passo.svuotaEtichetta)
                m_posizione->clear();
            a.Chiudi();
            Messaggi::informazione(m_schermo, testoArchivioVuoto);
            break;
        }
    } catch (const std::exception &) {
        erroreArchivio();
    }
}

bool SchedaCard::salva()
{
    try {
        TArchivio a;
        a.Apri(m_legami.percorso(), m_legami.dimensione);
        // The target index comes from the count and the label, and the controls are copied into
        // the buffer before the write.
        const Salvataggio s = NavigazioneScheda::salva(a.Conta(), m_posizione->text());
        m_legami.riempi(a.buffer());
        // An append lands where the count stands at the moment of writing.
        const int scritto = a.Scrivi(s.indice);
        // The label shows the written index plus one, so a record appended at index 5 shows 6.
        m_posizione->setText(QString::number(scritto + 1));
        a.Chiudi();
        Messaggi::informazione(m_schermo, s.nuova ? testoInserita : testoModificata);
        return true;
    } catch (const std::exception &) {
        // The message type comes from the Legami, so each screen sets how a failed save is
        // reported.
        erroreArchivio(m_legami.erroreSalva);
        return false;
    }
}

bool SchedaCard::duplica()
{
    // Duplicating needs a record on screen. Clearing the attachments and the label keeps the field
    // values but makes the card count as new.
    if (nuovaScheda()) {
        Messaggi::avviso(m_schermo, testoDuplicaVietata);
        return false;
    }
    for (QLabel *l : m_allegati)
        l->clear();
    m_posizione->clear();
    // Opening and closing only checks that the file can be opened; on failure the label and
    // attachments stay cleared and false is returned.
    try {
        TArchivio a;
        a.Apri(m_legami.percorso(), m_legami.dimensione);
        a.Chiudi();
    } catch (const std::exception &) {
        erroreArchivio();
        return false;
    }
    if (QWidget *w = m_legami.primoCampo ? m_legami.primoCampo() : nullptr)
        w->setFocus();
    Messaggi::informazione(m_schermo, testoDuplicata);
    return true;
}

void SchedaCard::mostraRecord(const QByteArray &record, int posizione)
{
    m_legami.mostra(record);
    m_posizione->setText(QString::number(posizione));
}

namespace {
// Keeps the card's shortcuts working while a field has the focus: a line
// edit would otherwise claim some of them for itself (Ctrl+D deletes a
// character on some desktops).
class Scorciatoie : public QObject
{
public:
    using QObject::QObject;
    QList<QKeySequence> tasti;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::ShortcutOverride) {
            const QKeySequence k(static_cast<QKeyEvent *>(e)->keyCombination());
            if (tasti.contains(k)) {
                // Ignoring the override and stopping it here keeps the focused widget from
                // claiming the key, which then goes to the window's shortcut.
                e->ignore();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }
};
} // namespace

void SchedaCard::scorciatoia(QAbstractButton *b, const QKeySequence &tasti)
{
    QWidget *finestra = b->window();
    // One filter per window, found by name among its direct children. Each call adds its keys and
    // installs the filter on every widget present at that moment, so widgets created later are
    // covered only by a later call.
    auto *filtro = finestra->findChild<Scorciatoie *>(QStringLiteral("scorciatoieScheda"), Qt::FindDirectChildrenOnly);
    if (!filtro) {
        filtro = new Scorciatoie(finestra);
        filtro->setObjectName(QStringLiteral("scorciatoieScheda"));
    }
    filtro->tasti.append(tasti);
    for (QWidget *w : finestra->findChildren<QWidget *>())
        w->installEventFilter(filtro);

    auto *s = new QShortcut(tasti, finestra);
    s->setContext(Qt::WindowShortcut);
    QObject::connect(s, &QShortcut::activated, b, [b] {
        // Keys click the button only while it is visible and enabled, just as a mouse click could.
        if (b->isVisible() && b->isEnabled())
            b->click();
    });
    const QString tasto = tasti.toString(QKeySequence::NativeText);
    // The key text becomes the tooltip, or is appended in parentheses to an existing one: "Salva"
    // becomes "Salva (Ctrl+S)".
    b->setToolTip(b->toolTip().isEmpty() ? tasto : b->toolTip() + QStringLiteral(" (") + tasto + QLatin1Char(')'));
}

void SchedaCard::svuotaControlli(const QList<QWidget *> &radici)
{
    for (QWidget *r : radici) {
        for (auto *e : r->findChildren<QLineEdit *>()) {
            // The line edit of an editable combo box is cleared with its box.
            if (!qobject_cast<QComboBox *>(e->parentWidget()))
                e->clear();
        }
        for (auto *c : r->findChildren<QComboBox *>()) {
            // Index -1 leaves no item selected; an editable box also loses its typed text.
            c->setCurrentIndex(-1);
            if (c->isEditable())
                c->clearEditText();
        }
        for (auto *t : r->findChildren<QPlainTextEdit *>())
            t->clear();
        for (auto *t : r->findChildren<QTextEdit *>())
            t->clear();
        for (auto *k : r->findChildren<QCheckBox *>())
            k->setChecked(false);
    }
}
