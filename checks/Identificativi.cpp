/*
 * Builds the widgets shared by the identifier check dialogs and lays them out. larghezza ties the
 * banner's width to the caption and text widths, which subtract the 18-pixel side margins of the
 * inner layout. Each field gets a LimiteDigitazione child that lives as long as the field and cuts
 * only what the user types or pastes.
 */
#include "checks/Identificativi.h"

#include "shell/Pitture.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace Identificativi {

namespace {
constexpr int larghezza = 520;

// The length limit of a field applied to the user's edits only. (The
// field's own maximum length would also cut a longer value set by the
// caller, and the check would then judge a different code.) An edit that
// grows the text past the limit loses the characters just inserted that do
// not fit; a longer value can still be shortened.
class LimiteDigitazione : public QObject
{
public:
    LimiteDigitazione(QLineEdit *campo, int limite) : QObject(campo), m_campo(campo), m_limite(limite)
    {
        connect(campo, &QLineEdit::textEdited, this, &LimiteDigitazione::modificato);
        // Every change, typed or set by code, refreshes m_precedente, the length that modificato
        // lets a text already over the limit keep.
        connect(campo, &QLineEdit::textChanged, this, [this] { m_precedente = m_campo->text(); });
    }

private:
    void modificato(const QString &nuovo)
    {
        const qsizetype consentiti = std::max<qsizetype>(m_limite, m_precedente.size());
        if (nuovo.size() <= consentiti)
            return;
        const qsizetype eccesso = nuovo.size() - consentiti;
        const int cursore = m_campo->cursorPosition();
        // Example: limit 16, previous text 14 long, three characters pasted with the cursor ending
        // at 17: eccesso is 1 and inizio is 16, so only the last pasted character is removed.
        const qsizetype inizio = std::max<qsizetype>(0, cursore - eccesso);
        // setText emits textChanged but not textEdited, so this does not call modificato again,
        // and it does update m_precedente.
        m_campo->setText(QString(nuovo).remove(inizio, eccesso));
        m_campo->setCursorPosition(int(inizio));
    }

    QLineEdit *m_campo;
    int m_limite;
    QString m_precedente;
};
} // namespace

QLabel *banner(QWidget *padre, const QString &titolo, const QString &sottotitolo)
{
    auto *l = new QLabel(padre);
    l->setObjectName(QStringLiteral("imgLogo"));
    l->setPixmap(Pitture::banner(titolo, sottotitolo, QSize(larghezza, 86)));
    // The label shows only a pixmap, so the title becomes its accessible name.
    l->setAccessibleName(titolo);
    return l;
}

QLabel *titolo(QWidget *padre, const QString &testo)
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(QStringLiteral("lblTitolo"));
    l->setWordWrap(true);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(10);
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLineEdit *campo(QWidget *padre, const QString &nome, int lunghezza, const QString &accessibile)
{
    auto *e = new QLineEdit(padre);
    e->setObjectName(nome);
    new LimiteDigitazione(e, lunghezza);
    QFont f(QStringLiteral("Courier New"), 20, QFont::Bold);
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    e->setFont(f);
    e->setAccessibleName(accessibile);
    const QFontMetrics fm(f);
    // With a fixed-pitch font, lunghezza + 1 wide letters plus 16 pixels leave room for the
    // longest value.
    e->setFixedWidth(fm.horizontalAdvance(QString(lunghezza + 1, QLatin1Char('W'))) + 16);
    return e;
}

void componi(QVBoxLayout *corpo, QLabel *logo, QLabel *titolo, QLineEdit *campo,
             QPushButton *controlla, QPushButton *chiudi, QLabel *sotto)
{
    corpo->setContentsMargins(0, 0, 0, 14);
    corpo->setSpacing(0);
    corpo->addWidget(logo);

    auto *interno = new QVBoxLayout;
    interno->setContentsMargins(18, 14, 18, 0);
    interno->setSpacing(12);
    // 484 pixels: the banner's 520 less the 18-pixel margins on each side.
    titolo->setFixedWidth(larghezza - 36);
    interno->addWidget(titolo);
    interno->addWidget(campo, 0, Qt::AlignHCenter);
    if (sotto) {
        sotto->setWordWrap(true);
        sotto->setFixedWidth(larghezza - 36);
        // Three lines are reserved so the buttons below do not move when the text appears or
        // clears.
        sotto->setMinimumHeight(3 * sotto->fontMetrics().height());
        sotto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        interno->addWidget(sotto);
    }
    auto *tasti = new QHBoxLayout;
    // The stretch pushes both buttons to the right edge.
    tasti->addStretch();
    for (QPushButton *b : {controlla, chiudi}) {
        b->setMinimumWidth(110);
        tasti->addWidget(b);
    }
    interno->addSpacing(4);
    interno->addLayout(tasti);
    corpo->addLayout(interno);

    QWidget::setTabOrder(campo, controlla);
    QWidget::setTabOrder(controlla, chiudi);
}

} // namespace Identificativi
