/*
 * Turns a trend into a drawable layout for any rectangle. It picks the value range and round
 * ticks, the time span, and a plotting rectangle that leaves room for labels. It also places the
 * reference band and every sample. Text sizes come from the caller, as a line height and a
 * measuring function, so the screen and the printed page each get a layout fitted to their own
 * fonts. piuVicino then finds the sample under a point of a layout produced here.
 */
#include "analyses/GraficoAndamento.h"

#include "storage/Formati.h"

#include <cmath>

namespace GraficoAndamento {

namespace {

using ModelloAndamento::Andamento;

// A step of 1, 2, 2.5 or 5 times a power of ten giving about n intervals.
double passoTondo(double ampiezza, int n)
{
    // For a range of 10 in 7 intervals the raw step is about 1.43 and the power is 1. The first
    // factor not below 1.43 is 2, so the step is 2.
    const double grezzo = ampiezza / n;
    const double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
    for (double f : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (f * potenza >= grezzo)
            return f * potenza;
    return 10 * potenza;
}

struct Estremi
{
    double minimo, massimo;
};

Estremi intervalloValori(const Andamento &a)
{
    // primo marks that nothing has been seen yet, so the first value sets both ends instead of
    // starting from 0.
    double lo = 0, hi = 0;
    bool primo = true;
    auto includi = [&](double v) {
        lo = primo ? v : std::min(lo, v);
        hi = primo ? v : std::max(hi, v);
        primo = false;
    };
    for (const auto &m : a.punti)
        includi(m.valore.numero);
    // The reference limits join the range, so the band stays inside the plot even when every
    // sample lies within it.
    if (a.banda.letto) {
        if (a.banda.minimo)
            includi(*a.banda.minimo);
        if (a.banda.massimo)
            includi(*a.banda.massimo);
    }
    // With no samples and no limits, the range is 0 to 1.
    if (primo)
        return {0, 1};
    // A flat series gets 10% of its value on each side, or 1 around zero: five readings of 5 give
    // 4.5 to 5.5. This keeps the range from being zero, which yDi divides by.
    if (hi - lo < 1e-9) {
        const double margine = std::abs(lo) > 1e-9 ? std::abs(lo) * 0.1 : 1;
        return {lo - margine, hi + margine};
    }
    // Otherwise the margin is 8% on each side: values from 2 to 12 give 1.2 to 12.8.
    const double margine = (hi - lo) * 0.08;
    return {lo - margine, hi + margine};
}

// Decimals enough to tell the ticks of this step apart.
int decimaliPer(double passo)
{
    // A step of 2.5 needs 1 decimal and 0.25 needs 2; the count stops at 4.
    int d = 0;
    while (d < 4 && std::abs(passo * std::pow(10.0, d) - std::round(passo * std::pow(10.0, d))) > 1e-6)
        ++d;
    return d;
}

bool lontano(const QList<Tacca> &tacche, double posizione, double distanza)
{
    for (const Tacca &t : tacche)
        if (std::abs(t.posizione - posizione) < distanza)
            return false;
    return true;
}

} // namespace

Layout disponi(const Andamento &a, const QRectF &area, double h, const Misuratore &larghezza)
{
    Layout l;
    l.area = area;
    l.altezzaTesto = h;
    l.titoloX = QStringLiteral("Data prelievo");
    l.titoloY = a.unita.isEmpty() ? QStringLiteral("Risultato") : QStringLiteral("Risultato (%1)").arg(a.unita);

    // Value axis: round ticks, plus the minimum and maximum drawn values.
    const Estremi e = intervalloValori(a);
    l.yMin = e.minimo;
    l.yMax = e.massimo;
    const double passo = passoTondo(l.yMax - l.yMin, 7);
    const int decimali = decimaliPer(passo);
    QList<double> tonde;
    // Ticks start at the first multiple of the step at or above yMin: for 1.2 to 12.8 with a step
    // of 2 they are 2, 4, ..., 12. The small tolerance keeps a top tick that rounding would lose.
    // Values near zero become exactly 0, so no tiny number or minus zero is printed.
    for (double v = std::ceil(l.yMin / passo) * passo; v <= l.yMax + passo * 1e-6; v += passo)
        tonde.append(std::abs(v) < passo * 1e-6 ? 0.0 : v);
    QList<std::pair<double, QString>> estremiY;
    // The lowest and highest samples are labelled with their own values, apart from the round
    // steps. When all samples are equal, only one label is made.
    if (!a.punti.isEmpty()) {
        double lo = a.punti.first().valore.numero, hi = lo;
        for (const auto &m : a.punti) {
            lo = std::min(lo, m.valore.numero);
            hi = std::max(hi, m.valore.numero);
        }
        estremiY.append({lo, ModelloAndamento::numero(lo)});
        if (hi != lo)
            estremiY.append({hi, ModelloAndamento::numero(hi)});
    }
    // The widest label on the value axis sets the room left of the plot.
    double margineSinistro = 0;
    for (double v : tonde)
        margineSinistro = std::max(margineSinistro, larghezza(Formati::numero(v, decimali)));
    for (const auto &x : estremiY)
        margineSinistro = std::max(margineSinistro, larghezza(x.second));

    // Time axis: a true time scale from the first to the last sample.
    qint64 primo = 0, ultimo = 0;
    if (!a.punti.isEmpty()) {
        primo = a.punti.first().data.toJulianDay();
        ultimo = a.punti.last().data.toJulianDay();
    }
    const QString testoPrimo = a.punti.isEmpty() ? QString() : Formati::data(a.punti.first().data);
    const QString testoUltimo = a.punti.isEmpty() ? QString() : Formati::data(a.punti.last().data);
    const double largoData = larghezza(QStringLiteral("00/00/0000"));
    // A single day gets 15 days on each side. Otherwise the margin is a thirtieth of the span, at
    // least one day: 300 days give 10 days on each side.
    if (ultimo == primo) {
        l.giornoMin = primo - 15;
        l.giornoMax = ultimo + 15;
    } else {
        const qint64 bordo = std::max<qint64>(1, (ultimo - primo) / 30);
        l.giornoMin = primo - bordo;
        l.giornoMax = ultimo + bordo;
    }

    // Left of the plot there are 1.6 lines for the vertical title, then the widest label, then 0.6
    // lines of gap. The right edge keeps half a date free, since the last date's label is centred
    // on it.
    const double sinistra = area.left() + h * 1.6 + margineSinistro + h * 0.6;
    const double destra = area.right() - std::max(h, largoData / 2);
    const double alto = area.top() + h * 2.2;  // room for the legend
    const double basso = area.bottom() - h * 2.8;
    // The plot is at least 10 units in each direction, so a tiny area still yields nonzero width
    // and height.
    l.piano = QRectF(QPointF(sinistra, alto), QPointF(std::max(sinistra + 10, destra), std::max(alto + 10, basso)));

    auto xDi = [&](qint64 giorno) {
        return l.piano.left() + double(giorno - l.giornoMin) / double(l.giornoMax - l.giornoMin) * l.piano.width();
    };
    auto yDi = [&](double v) { return l.piano.bottom() - (v - l.yMin) / (l.yMax - l.yMin) * l.piano.height(); };

    // Extreme labels go in first, so a round tick closer than 1.5 lines to one of them is dropped
    // instead of the extreme.
    for (const auto &x : estremiY)
        l.taccheY.append({yDi(x.first), x.second, true});
    for (double v : tonde)
        if (lontano(l.taccheY, yDi(v), h * 1.5))
            l.taccheY.append({yDi(v), Formati::numero(v, decimali), false});

    if (!a.punti.isEmpty()) {
        l.taccheX.append({xDi(primo), testoPrimo, true});
        if (ultimo != primo)
            l.taccheX.append({xDi(ultimo), testoUltimo, true});
        // Years, or months over a short span, wherever a label fits.
        const QDate da = QDate::fromJulianDay(primo), a_ = QDate::fromJulianDay(ultimo);
        // Spans over 730 days get a tick each January 1st after the first date; shorter spans get
        // one each first of the month. A tick is kept only if its label clears every label already
        // placed by half of both widths plus one line.
        const bool perAnni = da.daysTo(a_) > 2 * 365;
        QDate d = perAnni ? QDate(da.year() + 1, 1, 1) : QDate(da.year(), da.month(), 1).addMonths(1);
        for (; d < a_; d = perAnni ? d.addYears(1) : d.addMonths(1)) {
            const QString testo = perAnni ? QString::number(d.year()) : d.toString(QStringLiteral("MM/yyyy"));
            const double x = xDi(d.toJulianDay());
            if (lontano(l.taccheX, x, largoData * 0.5 + larghezza(testo) * 0.5 + h))
                l.taccheX.append({x, testo, false});
        }
    }

    if (a.banda.letto) {
        l.banda = true;
        // The band's top comes from the maximum and its bottom from the minimum, since y grows
        // downward. A missing limit leaves the band open to the plot's edge, and both sides are
        // clipped to the plot.
        const double top = a.banda.massimo ? yDi(*a.banda.massimo) : l.piano.top();
        const double bottom = a.banda.minimo ? yDi(*a.banda.minimo) : l.piano.bottom();
        l.bandaApertaSopra = !a.banda.massimo;
        l.bandaApertaSotto = !a.banda.minimo;
        l.rettangoloBanda = QRectF(QPointF(l.piano.left(), std::max(top, l.piano.top())),
                                   QPointF(l.piano.right(), std::min(bottom, l.piano.bottom())));
    }

    for (const auto &m : a.punti)
        l.punti.append({QPointF(xDi(m.data.toJulianDay()), yDi(m.valore.numero)), m.rosso(), m.valore.segno});
    return l;
}

int piuVicino(const Layout &l, const QPointF &p, double raggio)
{
    int scelto = -1;
    // Comparing squared distances avoids a square root. Because the test is <=, a tie goes to the
    // later point.
    double migliore = raggio * raggio;
    for (int i = 0; i < l.punti.size(); ++i) {
        const QPointF d = l.punti[i].centro - p;
        const double q = d.x() * d.x() + d.y() * d.y();
        if (q <= migliore) {
            migliore = q;
            scelto = i;
        }
    }
    return scelto;
}

} // namespace GraficoAndamento
