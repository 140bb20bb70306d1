/*
 * ModelloRighe holds the lines and one size hint that every row shares. ListaFissa works out that
 * size from the longest line and hands both to the model in one reset. Selection goes through the
 * view's selection model, and Enter or a double click sends the chosen row, or -1 when no line was
 * chosen. Find in list works on either the list's own TrovaInLista or a shared one.
 */
#include "shell/ListaFissa.h"

#include "shell/Messaggi.h"

#include <QAbstractListModel>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QKeyEvent>
#include <QMouseEvent>

class ModelloRighe : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // A flat list: child indexes have no rows.
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : int(righe.size()); }

    QVariant data(const QModelIndex &i, int ruolo) const override
    {
        if (!i.isValid() || i.row() >= righe.size())
            return {};
        switch (ruolo) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return righe.at(i.row());
        // Every row reports the same size, which matches setUniformItemSizes in the view.
        case Qt::SizeHintRole:
            return misura;
        default:
            return {};
        }
    }

    void imposta(QStringList nuove, QSize m)
    {
        // A reset rather than row inserts, because every line changes at once; the reset also
        // drops the view's selection.
        beginResetModel();
        righe = std::move(nuove);
        misura = m;
        endResetModel();
    }

    QStringList righe;
    QSize misura;
};

ListaFissa::ListaFissa(QWidget *parent) : QListView(parent), m_modello(new ModelloRighe(this))
{
    QFont f(QStringLiteral("Courier New"));
    f.setPointSize(12);
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
    setModel(m_modello);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    // The built-in signal only fires on an item, so double clicks on the empty area are handled in
    // mouseDoubleClickEvent.
    connect(this, &QListView::doubleClicked, this, [this](const QModelIndex &i) {
        if (i.isValid())
            emit doppioClic(i.row());
    });
}

void ListaFissa::mouseDoubleClickEvent(QMouseEvent *e)
{
    // An invalid index means the click fell below the last line, or the list is empty.
    if (e->button() == Qt::LeftButton && !indexAt(e->position().toPoint()).isValid()) {
        seleziona(-1);
        emit doppioClic(-1);
        e->accept();
        return;
    }
    QListView::mouseDoubleClickEvent(e);
}

void ListaFissa::imposta(QStringList righe, bool ordinate)
{
    if (ordinate)
        ListaRighe::ordina(righe);
    // Fixed pitch: the widest line is the longest one.
    qsizetype piuLunga = 0;
    for (const QString &r : righe)
        piuLunga = std::max(piuLunga, r.size());
    const QFontMetrics fm(font());
    // Example: with a longest line of 40 characters and an 'M' 10 px wide, the width is (40 + 1) *
    // 10 = 410 px, unless m_larghezzaMinima is larger. The height is the font height plus 2.
    const int larghezza = std::max<int>(m_larghezzaMinima, int(piuLunga + 1) * fm.horizontalAdvance(QLatin1Char('M')));
    m_modello->imposta(std::move(righe), QSize(larghezza, fm.height() + 2));
}

void ListaFissa::svuota() { m_modello->imposta({}, QSize()); }

const QStringList &ListaFissa::righe() const { return m_modello->righe; }

int ListaFissa::conta() const { return int(m_modello->righe.size()); }

// QStringList::value gives an empty string out of range, so riga(-1), and therefore testoCorrente
// with nothing selected, returns an empty string.
QString ListaFissa::riga(int i) const { return m_modello->righe.value(i); }

int ListaFissa::corrente() const
{
    const QModelIndexList s = selectionModel()->selectedIndexes();
    // Single selection leaves at most one selected index.
    return s.isEmpty() ? -1 : s.first().row();
}

void ListaFissa::seleziona(int i)
{
    if (i < 0 || i >= conta()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex idx = m_modello->index(i);
    // Moving the current index as well keeps keyboard navigation going from the chosen line.
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect);
    scrollTo(idx);
}

QString ListaFissa::testoCorrente() const { return riga(corrente()); }

void ListaFissa::larghezzaVoci(int minima)
{
    m_larghezzaMinima = minima;
    // Measures the stored lines again without sorting, since they are already in their stored
    // order.
    if (conta() > 0)
        imposta(m_modello->righe, false);
}

void ListaFissa::mostraIntere(int caratteri, int cornice)
{
    // Falls back to the primary screen before the widget sits on one, and to 1366 px when there is
    // no screen at all.
    const QScreen *schermo = screen() ? screen() : QGuiApplication::primaryScreen();
    const int massima = (schermo ? schermo->availableGeometry().width() : 1366) - cornice;
    // Borders, the vertical scroll bar and the item's own margin.
    const int contorno = 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + 8;
    QFont f = font();
    int larghezza = 0;
    // Tries 12, 11, 10 and 9 points and keeps the first size that fits. Example: 80 characters, an
    // 'M' 10 px wide and an outline of 30 px give 830 px; with massima 800 the loop drops to 11
    // points. If nothing fits, 9 points stays.
    for (int punti = 12; punti >= 9; --punti) {
        f.setPointSize(punti);
        larghezza = caratteri * QFontMetrics(f).horizontalAdvance(QLatin1Char('M')) + contorno;
        if (larghezza <= massima)
            break;
    }
    setFont(f);
    // The cap matters when even 9 points is too wide.
    setMinimumWidth(std::min(larghezza, massima));
    if (conta() > 0)
        imposta(m_modello->righe, false);
}

void ListaFissa::trova(const QString &digitato)
{
    // The search starts from the current line, or from -1 when none is selected.
    const auto r = ricerca().trova(m_modello->righe, corrente(), digitato);
    // An empty list gets a message and leaves the selection untouched.
    if (r.esito == ListaRighe::TrovaInLista::Esito::ListaVuota) {
        Messaggi::messaggio(window(), ListaRighe::testoListaVuota);
        return;
    }
    seleziona(r.selezione);
}

void ListaFissa::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Tabbing into the list makes its first line current without
        // selecting it: Enter chooses the line under the focus frame too.
        if (corrente() < 0 && currentIndex().isValid())
            seleziona(currentIndex().row());
        if (corrente() >= 0) {
            emit invio(corrente());
            return;
        }
    }
    // Other keys, and Enter when there is still no line, keep the default handling.
    QListView::keyPressEvent(e);
}
