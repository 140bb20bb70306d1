/*
 * Draws the mark beside a card's codice fiscale and keeps it current. The constructor connects
 * every change of the four line edits and of the province combo's text to aggiorna, and calls it
 * once so the mark is right before any edit. aggiorna gathers the fields into a Scheda and asks
 * ConfrontoCodFisc::confronta with today's date. It repaints only when the outcome changes and
 * rewrites the accessible texts and tooltip only when the description changes. figura and nome
 * turn a Stato into the picture and the accessible name.
 */
#include "checks/SegnoCodFisc.h"

#include "storage/Orologio.h"
#include "storage/Testo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

using ConfrontoCodFisc::Stato;

namespace {
// Side of the label in logical pixels. The pixmap is twice this at device pixel ratio 2, so it
// stays sharp on dense screens while all painting uses 0..20 coordinates.
constexpr int lato = 20;

// A disc in the outcome's colour with its sign: a tick when the code agrees,
// an exclamation mark when it does not, a question mark for a code that
// cannot be read; nothing without a code.
QPixmap figura(Stato s)
{
    QPixmap p(lato * 2, lato * 2);
    p.setDevicePixelRatio(2);
    p.fill(Qt::transparent);
    // With no code the pixmap stays transparent, so the label keeps its fixed size but shows
    // nothing.
    if (s == Stato::Nessuno)
        return p;
    // Green for Concorda, red for Discorda, grey for what remains after Nessuno has returned, that
    // is NonValido.
    const QColor colore = s == Stato::Concorda ? QColor(0x1e, 0x8e, 0x3e)
                        : s == Stato::Discorda ? QColor(0xc6, 0x28, 0x28)
                                               : QColor(0x8a, 0x8a, 0x8a);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(colore);
    // The disc is inset by one pixel on each side so its antialiased edge is not clipped by the
    // 20-pixel square.
    g.drawEllipse(QRectF(1, 1, lato - 2, lato - 2));
    QPen tratto(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    g.setPen(tratto);
    if (s == Stato::Concorda) {
        g.drawPolyline(QPolygonF{QPointF(5.5, 10.5), QPointF(8.8, 13.8), QPointF(14.5, 6.8)});
    } else if (s == Stato::Discorda) {
        g.drawLine(QPointF(10, 5), QPointF(10, 11.5));
        g.drawPoint(QPointF(10, 15));
    } else {
        QFont f = g.font();
        f.setBold(true);
        f.setPixelSize(13);
        g.setFont(f);
        g.drawText(QRectF(0, 0, lato, lato), Qt::AlignCenter, QStringLiteral("?"));
    }
    return p;
}

QString nome(Stato s)
{
    const QString base = QStringLiteral("Confronto del codice fiscale con la scheda: ");
    switch (s) {
    case Stato::Concorda: return base + QStringLiteral("concorda");
    case Stato::Discorda: return base + QStringLiteral("non concorda");
    case Stato::NonValido: return base + QStringLiteral("codice non valido");
    case Stato::Nessuno: break;
    }
    // Nessuno, and any value the switch does not name, end here.
    return base + QStringLiteral("nessun confronto");
}
} // namespace

SegnoCodFisc::SegnoCodFisc(QWidget *padre, const Campi &campi) : QLabel(padre), m_campi(campi)
{
    setObjectName(QStringLiteral("lblVerificaCodFisc"));
    setFixedSize(lato, lato);
    for (QLineEdit *e : {campi.codFisc, campi.dataNasc, campi.comuneNasc, campi.sesso})
        connect(e, &QLineEdit::textChanged, this, &SegnoCodFisc::aggiorna);
    // The province is a combo, so its typed text is followed through editTextChanged rather than
    // textChanged.
    connect(campi.provNasc, &QComboBox::editTextChanged, this, &SegnoCodFisc::aggiorna);
    aggiorna();
}

void SegnoCodFisc::aggiorna()
{
    const ConfrontoCodFisc::Scheda s{m_campi.dataNasc->text(), m_campi.comuneNasc->text(),
                                     m_campi.provNasc->currentText(), m_campi.sesso->text()};
    const ConfrontoCodFisc::Esito e = ConfrontoCodFisc::confronta(m_campi.codFisc->text(), s, Orologio::oggi());
    // m_stato starts as Nessuno, so a first outcome of Nessuno would never set a pixmap without
    // the null check.
    if (e.stato != m_stato || pixmap().isNull())
        setPixmap(figura(e.stato));
    m_stato = e.stato;
    // nome never returns an empty string, so an empty accessible name means the texts were never
    // written, and the first call writes them even when the description is empty.
    if (e.descrizione == m_descrizione && !accessibleName().isEmpty())
        return;
    m_descrizione = e.descrizione;
    setAccessibleName(nome(e.stato));
    setAccessibleDescription(e.descrizione);
    setToolTip(e.descrizione);
    // Whoever is in the field hears it too.
    m_campi.codFisc->setAccessibleDescription(Testo::vuotoTrim(m_campi.codFisc->text()) ? QString() : e.descrizione);
}
