/*
 * Lets the user pick a date with a date entry above a month calendar, keeping the two in step both
 * ways. Typing a complete date selects it in the calendar, and `m_daVoce` stops the calendar's
 * change from rewriting the text being typed. Choosing a day writes it into the entry. An event
 * filter on the entry and on the calendar's day view handles Page Up/Down browsing, Enter to
 * import, and typed characters that restart the entry. The caller calls `prepara` before showing
 * the picker, and import passes the date on only for one of the two known tags.
 */
#include "analyses/Calendario.h"

#include "shell/Finestre.h"
#include "storage/DataDigitata.h"
#include "storage/Formati.h"
#include "storage/Orologio.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QToolButton>

#include <algorithm>

namespace {
// A key whose text is something to write into the entry.
bool carattere(const QString &testo)
{
    // Keys with no text, such as arrows or function keys, are not characters.
    if (testo.isEmpty())
        return false;
    // Every character must be printable and not blank, so Space, Tab or Return do not count.
    for (QChar c : testo)
        if (!c.isPrint() || c.isSpace())
            return false;
    return true;
}

// Looks up a child of the calendar by its object name; a null result is skipped by each caller, so
// a missing part just loses its accessible name or tooltip.
QWidget *parte(QCalendarWidget *c, const char *nome) { return c->findChild<QWidget *>(QLatin1String(nome)); }
} // namespace

TfrmCalendario::TfrmCalendario(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmCalendario"), QStringLiteral(" Importazione data"), true, true)
{
    lblCampo001 = new QLabel(QStringLiteral("Importare una data:"), this);
    lblCampo001->setObjectName(QStringLiteral("lblCampo001"));
    QFont f = lblCampo001->font();
    f.setBold(true);
    lblCampo001->setFont(f);

    txtDataDigitata = new QLineEdit(this);
    txtDataDigitata->setObjectName(QStringLiteral("txtDataDigitata"));
    // Ten characters fit "gg/mm/aaaa" exactly.
    txtDataDigitata->setMaxLength(10);
    txtDataDigitata->setPlaceholderText(QStringLiteral("gg/mm/aaaa"));
    txtDataDigitata->setAccessibleName(QStringLiteral("Data (gg/mm/aaaa)"));
    txtDataDigitata->setAccessibleDescription(
        QStringLiteral("Scrivere la data o sceglierla nel calendario. Pagina su e Pagina giù cambiano il mese, "
                       "con Ctrl l'anno. Invio la importa."));
    QFont fd = txtDataDigitata->font();
    fd.setPointSize(fd.pointSize() + 2);
    fd.setBold(true);
    txtDataDigitata->setFont(fd);
    // Sized for a text one digit longer than a full date, plus 16 pixels for the frame, so the
    // bold, enlarged date is never cut off.
    txtDataDigitata->setFixedWidth(QFontMetrics(fd).horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    lblCampo001->setBuddy(txtDataDigitata);

    lblAvviso = new QLabel(this);
    lblAvviso->setObjectName(QStringLiteral("lblAvviso"));
    lblAvviso->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    // Reserves one text line, so showing or clearing a warning does not make the layout jump.
    lblAvviso->setMinimumHeight(lblAvviso->fontMetrics().height());

    calAppuntamenti = new QCalendarWidget(this);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    // Italian month and day names, with weeks starting on Monday.
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setGridVisible(true);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The same bounds that `sfoglia` clamps to, taken from `DataDigitata`.
    calAppuntamenti->setDateRange(DataDigitata::primoGiorno(), DataDigitata::ultimoGiorno());
    // Digits go to the entry above, never to the calendar's own editor.
    calAppuntamenti->setDateEditEnabled(false);
    calAppuntamenti->setAccessibleName(QStringLiteral("Calendario"));
    if (QWidget *w = parte(calAppuntamenti, "qt_calendar_prevmonth")) {
        w->setAccessibleName(QStringLiteral("Mese precedente"));
        w->setToolTip(QStringLiteral("Mese precedente (Pagina su)"));
    }
    if (QWidget *w = parte(calAppuntamenti, "qt_calendar_nextmonth")) {
        w->setAccessibleName(QStringLiteral("Mese successivo"));
        w->setToolTip(QStringLiteral("Mese successivo (Pagina giù)"));
    }
    if (QWidget *w = parte(calAppuntamenti, "qt_calendar_monthbutton"))
        w->setAccessibleDescription(QStringLiteral("Mese mostrato; un clic apre l'elenco dei mesi"));
    if (QWidget *w = parte(calAppuntamenti, "qt_calendar_yearbutton"))
        w->setAccessibleDescription(QStringLiteral("Anno mostrato; un clic permette di scriverlo"));
    if (QWidget *w = parte(calAppuntamenti, "qt_calendar_yearedit"))
        w->setAccessibleName(QStringLiteral("Anno"));
    // The day grid is found as the calendar's item view; if it is not found, it gets neither the
    // palette nor the key filter.
    if (auto *giorni = calAppuntamenti->findChild<QAbstractItemView *>()) {
        giorni->setAccessibleName(QStringLiteral("Giorni del mese"));
        giorni->setAccessibleDescription(
            QStringLiteral("Le frecce scelgono il giorno, Pagina su e Pagina giù il mese, con Ctrl l'anno"));
        // The days of the months before and after are drawn in the disabled
        // text colour, too pale to read on white: a grey that keeps a
        // contrast above 4.5:1.
        QPalette p = giorni->palette();
        p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x66, 0x66, 0x66));
        giorni->setPalette(p);
        // Keys pressed on the day grid reach `eventFilter`, for Page Up/Down and for typing a new
        // date.
        giorni->installEventFilter(this);
    }
    // Week-end days in a dark red that reads as well on white.
    for (Qt::DayOfWeek g : {Qt::Saturday, Qt::Sunday}) {
        QTextCharFormat fine = calAppuntamenti->weekdayTextFormat(g);
        fine.setForeground(QColor(0xb0, 0x00, 0x00));
        calAppuntamenti->setWeekdayTextFormat(g, fine);
    }

    btnImportaData = Finestre::pulsante(this, QStringLiteral("btnImportaData"), QStringLiteral("Importa"));
    btnAnnulla = Finestre::uscita(Finestre::pulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla")));

    auto *alto = new QHBoxLayout;
    alto->addWidget(lblCampo001);
    alto->addWidget(txtDataDigitata);
    alto->addStretch();
    corpo->addLayout(alto);
    corpo->addWidget(lblAvviso);
    corpo->addWidget(calAppuntamenti);
    auto *riga = new QHBoxLayout;
    riga->addStretch();
    riga->addWidget(btnImportaData);
    riga->addWidget(btnAnnulla);
    corpo->addLayout(riga);

    // Tab goes entry, calendar, Import, Cancel.
    setTabOrder(txtDataDigitata, calAppuntamenti);
    setTabOrder(calAppuntamenti, btnImportaData);
    setTabOrder(btnImportaData, btnAnnulla);

    txtDataDigitata->installEventFilter(this);
    connect(txtDataDigitata, &QLineEdit::textEdited, this, &TfrmCalendario::voceModificata);
    connect(calAppuntamenti, &QCalendarWidget::selectionChanged, this, &TfrmCalendario::calendarioCambiato);
    // A click on a day writes it into the entry even when it was already
    // the selected one; Enter or a double click on a day imports it.
    connect(calAppuntamenti, &QCalendarWidget::clicked, this, &TfrmCalendario::mostraData);
    connect(calAppuntamenti, &QCalendarWidget::activated, this, [this](const QDate &d) {
        mostraData(d);
        btnImportaDataClick();
    });
    connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);

    // Today until `prepara` sets the caller's date.
    mostraData(Orologio::oggi());
}

bool TfrmCalendario::tagNoto(const QString &tag)
{
    // Compared exactly, so a tag with extra blanks or a different case is unknown.
    return tag == QLatin1String("analisi_dataref") || tag == QLatin1String("analisi_data");
}

void TfrmCalendario::prepara(const QString &testoCampo, const QString &testoTasto)
{
    // The field's own date when it holds one; a new card opens on today.
    const DataDigitata::Lettura campo = DataDigitata::leggi(testoCampo);
    // When `DataDigitata::leggi` does not read a date from the field, including an empty field,
    // the picker opens on today.
    mostraData(campo.esito == DataDigitata::Esito::Letta ? campo.data : Orologio::oggi());
    // Only a printable, non-blank key starts the entry; any other key leaves the opening date in
    // it, which `showEvent` selects.
    m_conTasto = carattere(testoTasto);
    if (m_conTasto) {
        txtDataDigitata->setText(testoTasto);
        // `setText` does not emit `textEdited`, so the calendar is brought in line by hand.
        voceModificata(txtDataDigitata->text());
    }
}

// Clears `m_daVoce`, so the `selectionChanged` fired by `setSelectedDate` also runs
// `calendarioCambiato`.
void TfrmCalendario::mostraData(const QDate &d)
{
    m_daVoce = false;
    calAppuntamenti->setSelectedDate(d);
    // Reads the date back from the calendar, so the entry shows what the calendar actually holds.
    txtDataDigitata->setText(Formati::data(calAppuntamenti->selectedDate()));
    txtDataDigitata->selectAll();
    lblAvviso->clear();
}

void TfrmCalendario::voceModificata(const QString &testo)
{
    lblAvviso->clear();
    // A complete date shows in the calendar as it is typed.
    const DataDigitata::Lettura l = DataDigitata::leggi(testo);
    // An incomplete or unreadable text leaves the calendar where it was, with no warning while the
    // user types.
    if (l.esito != DataDigitata::Esito::Letta)
        return;
    // `selectionChanged` runs `calendarioCambiato` at once; the flag stops it from replacing what
    // the user is typing with its "dd/mm/yyyy" form.
    m_daVoce = true;
    calAppuntamenti->setSelectedDate(l.data);
    m_daVoce = false;
}

void TfrmCalendario::calendarioCambiato()
{
    if (m_daVoce)
        return;
    txtDataDigitata->setText(Formati::data(calAppuntamenti->selectedDate()));
    txtDataDigitata->selectAll();
    lblAvviso->clear();
}

bool TfrmCalendario::sfoglia(int tasto, Qt::KeyboardModifiers modificatori)
{
    // Returns true only when it handled the key, so the caller can swallow it.
    if (tasto != Qt::Key_PageUp && tasto != Qt::Key_PageDown)
        return false;
    // Any modifier other than Ctrl or keypad, such as Shift or Alt, leaves the key alone.
    if (modificatori & ~(Qt::ControlModifier | Qt::KeypadModifier))
        return false;
    const int verso = tasto == Qt::Key_PageUp ? -1 : 1;
    const QDate da = calAppuntamenti->selectedDate();
    // Page Up moves one month back and Ctrl+Page Down one year forward; `addMonths` lowers a day
    // that the target month lacks, so day 31 moved into a 30-day month becomes 30.
    QDate a = (modificatori & Qt::ControlModifier) ? da.addYears(verso) : da.addMonths(verso);
    // Keeps the result inside the calendar's range, so browsing past either end stops on the first
    // or last day.
    a = std::clamp(a, DataDigitata::primoGiorno(), DataDigitata::ultimoGiorno());
    // Rewrites the entry as well, dropping any half-typed text.
    mostraData(a);
    return true;
}

bool TfrmCalendario::eventFilter(QObject *o, QEvent *e)
{
    // Only key presses are handled; the Page keys are checked first, so they browse from both the
    // entry and the day grid.
    if (e->type() != QEvent::KeyPress)
        return DialogoBase::eventFilter(o, e);
    auto *k = static_cast<QKeyEvent *>(e);
    if (sfoglia(k->key(), k->modifiers()))
        return true;
    // Enter in the entry imports straight away, before the key can reach the dialog.
    if (o == txtDataDigitata && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
        btnImportaDataClick();
        return true;
    }
    // Typing on the calendar starts a new date in the entry.
    if (o != txtDataDigitata && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        && carattere(k->text())) {
        txtDataDigitata->setFocus(Qt::OtherFocusReason);
        txtDataDigitata->setText(k->text());
        voceModificata(txtDataDigitata->text());
        return true;
    }
    return DialogoBase::eventFilter(o, e);
}

void TfrmCalendario::showEvent(QShowEvent *e)
{
    DialogoBase::showEvent(e);
    // Shows that come from the window system leave the focus where it was.
    if (e->spontaneous())
        return;
    txtDataDigitata->setFocus();
    // When a key opened the picker, `setVisible` puts the cursor after it instead of selecting.
    if (!m_conTasto)
        txtDataDigitata->selectAll();
}

void TfrmCalendario::setVisible(bool visibile)
{
    DialogoBase::setVisible(visibile);
    // Showing a dialog gives its focus widget a focus-in "by Tab", which
    // selects a line edit's whole text: the key typed would then be replaced
    // by the next one. The user goes on typing after it instead.
    if (visibile && m_conTasto) {
        txtDataDigitata->deselect();
        // Moves the cursor to the end without selecting, after the focus-in has selected the text.
        txtDataDigitata->end(false);
    }
}

void TfrmCalendario::btnImportaDataClick()
{
    // Unknown tag: nothing happens and the picker stays open.
    const QString tag = lblMemory->text();
    if (!tagNoto(tag))
        return;
    // The date is read from the entry, not from the calendar, so a typed date that the calendar
    // could not show is still checked here.
    const DataDigitata::Lettura l = DataDigitata::leggi(txtDataDigitata->text());
    if (l.esito != DataDigitata::Esito::Letta) {
        // Nothing is imported: the picker says why and stays open.
        lblAvviso->setText(DataDigitata::avviso(l));
        txtDataDigitata->setFocus();
        txtDataDigitata->selectAll();
        return;
    }
    // Emitted before `accept`, so the receiver writes the date while the picker is still open; the
    // date is rewritten in `Formati::data` form whatever form was typed.
    emit dataImportata(tag, Formati::data(l.data));
    accept();
}
