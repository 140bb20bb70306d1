#include "printing/Impaginazione.h"

#include "storage/Formati.h"

#include <algorithm>
#include <cmath>
#include <limits>

const Elemento *PaginaStampata::trova(const QString &nome) const
{
    for (const Elemento &e : elementi)
        if (e.nome == nome)
            return &e;
    return nullptr;
}

namespace {

constexpr double eps = 1e-6;
constexpr double infinito = std::numeric_limits<double>::infinity();

// Line pitch of a box that holds more than one line without a designed
// pitch: the font size and a little leading.
double interlineaNaturale(const Carattere &c) { return c.punti * 96.0 / 72.0 * 1.15; }

bool divisibile(const Oggetto &o) { return o.tipo == TipoOggetto::Testo && o.interlinea > 0; }

// The lines of a stacked box that fit in its height; the rest is clipped.
int righeVisibili(const Oggetto &o)
{
    const int entro = int(std::floor(o.area.height() / o.interlinea + eps));
    return std::clamp(entro, 0, int(o.righe.size()));
}

QString testoRiga(const Oggetto &o, const QString &riga, const QDate &data)
{
    if (!o.dataStampa)
        return riga;
    return QString(riga).replace(QStringLiteral("[DATE]"), Formati::data(data));
}

Elemento elementoDa(const Oggetto &o)
{
    Elemento e;
    e.tipo = o.tipo;
    e.nome = o.nome;
    e.carattere = o.carattere;
    e.allineamento = o.allineamento;
    e.colore = o.colore;
    e.sfondo = o.sfondo;
    e.bordo = o.bordo;
    e.spessore = o.spessore;
    e.immagine = o.immagine;
    return e;
}

double rientro(const Oggetto &o) { return visibile(o.sfondo) ? Impaginazione::rientroSfondo : 0; }

class Impaginatore
{
public:
    Impaginatore(const Disegno &d, const QDate &data)
        : m_data(data), m_carta(d.pagina.cartaOrientata()), m_area(d.pagina.areaStampabile())
    {
        m_esito.titolo = d.nome;
        m_esito.orientamento = d.pagina.orientamento;
        nuovaPagina();
        for (const Oggetto &o : d.pagina.oggetti)
            colloca(o, m_area.topLeft(), 0, infinito, true, true);

        // Title first, then the data, then the closing band, whatever the
        // order in which the design lists them.
        for (TipoBanda tipo : {TipoBanda::TitoloReport, TipoBanda::Dati, TipoBanda::Chiusura})
            for (const Banda &b : d.bande)
                if (b.tipo == tipo)
                    tipo == TipoBanda::Dati ? dati(b) : intera(b);
    }

    Impaginato esito() && { return std::move(m_esito); }

private:
    void nuovaPagina()
    {
        m_esito.pagine.append(PaginaStampata{m_carta, {}});
        m_y = m_area.top();
    }
    double spazio() const { return m_area.bottom() - m_y; }
    bool inCima() const { return m_y <= m_area.top() + eps; }

    // A band that is never split: on the next page when it does not fit.
    void intera(const Banda &b)
    {
        if (b.altezza() > spazio() + eps && !inCima())
            nuovaPagina();
        tratto(b, 0, b.altezza(), true, true);
        m_y += b.altezza();
    }

    // The data band: as much as fits on each page, cut between two lines.
    void dati(const Banda &b)
    {
        const double h = b.altezza();
        double da = 0;
        bool primo = true;
        for (;;) {
            if (h - da <= spazio() + eps) {
                tratto(b, da, h, primo, true);
                m_y += h - da;
                return;
            }
            if (fineContenuto(b) - da <= spazio() + eps) {
                // Only blank band space is left over: it ends with the page.
                tratto(b, da, h, primo, true);
                m_y = m_area.bottom();
                return;
            }
            double taglio = trovaTaglio(b, da, da + spazio());
            if (taglio < 0) {
                if (!inCima()) {
                    nuovaPagina();
                    continue;
                }
                taglio = da + spazio();  // nothing to cut at on a whole page: cut anyway
            }
            tratto(b, da, taglio, primo, false);
            primo = false;
            da = taglio;
            nuovaPagina();
        }
    }

    static double fineContenuto(const Banda &b)
    {
        double fine = 0;
        for (const Oggetto &o : b.oggetti)
            fine = qMax(fine, o.area.bottom());
        return qMin(fine, b.altezza());
    }

    // The lowest place in (da, limite] where the band may be cut: not
    // inside a box that cannot be split, only between two lines of one
    // that can.
    static double trovaTaglio(const Banda &b, double da, double limite)
    {
        QList<double> candidati;
        for (const Oggetto &o : b.oggetti) {
            candidati << o.area.top() << o.area.bottom();
            if (divisibile(o)) {
                const int n = righeVisibili(o);
                const int prima = std::max(0, int(std::ceil((da - o.area.top()) / o.interlinea - eps)));
                const int ultima = std::min(n, int(std::floor((limite - o.area.top()) / o.interlinea + eps)));
                for (int i = prima; i <= ultima; ++i)
                    candidati << o.area.top() + i * o.interlinea;
            }
        }
        double migliore = -1;
        for (double c : candidati)
            if (c > da + eps && c <= limite + eps && c > migliore && taglioAmmesso(b, c))
                migliore = c;
        return migliore;
    }

    static bool taglioAmmesso(const Banda &b, double c)
    {
        for (const Oggetto &o : b.oggetti) {
            if (!(o.area.top() < c - eps && o.area.bottom() > c + eps))
                continue;
            if (!divisibile(o))
                return false;
            const double righe = (c - o.area.top()) / o.interlinea;
            if (std::abs(righe - std::round(righe)) > 1e-4)
                return false;
        }
        return true;
    }

    // Places the part [da, a) of the band at the current height.
    void tratto(const Banda &b, double da, double a, bool primo, bool ultimo)
    {
        const QPointF origine(m_area.left(), m_y - da);
        for (const Oggetto &o : b.oggetti)
            colloca(o, origine, da, a, primo, ultimo);
    }

    // Places the part of one object that lies in [da, a) of its band;
    // origine is where the band's (0, 0) falls on the paper.
    void colloca(const Oggetto &o, QPointF origine, double da, double a, bool primo, bool ultimo)
    {
        if (divisibile(o)) {
            collocaDivisibile(o, origine, da, a);
            return;
        }
        // Anything that cannot be split prints in the part where its top lies.
        const double top = o.area.top();
        if (!(primo || top >= da - eps) || !(ultimo || top < a - eps))
            return;
        Elemento e = elementoDa(o);
        e.area = o.area.translated(origine);
        if (o.tipo == TipoOggetto::Testo)
            righeBlocco(o, e);
        m_esito.pagine.last().elementi.append(std::move(e));
    }

    void collocaDivisibile(const Oggetto &o, QPointF origine, double da, double a)
    {
        const double alto = qMax(o.area.top(), da);
        const double basso = qMin(o.area.bottom(), a);
        if (basso < alto + eps)
            return;
        Elemento e = elementoDa(o);
        e.area = QRectF(o.area.left(), alto, o.area.width(), basso - alto).translated(origine);
        const double r = rientro(o);
        const int n = righeVisibili(o);
        const int prima = std::max(0, int(std::ceil((da - o.area.top()) / o.interlinea - eps)));
        for (int i = prima; i < n; ++i) {
            const double y = o.area.top() + i * o.interlinea;
            if (y >= a - eps)
                break;
            const QRectF slot(o.area.left() + r, y, o.area.width() - 2 * r, o.interlinea);
            e.righe.append({slot.translated(origine), testoRiga(o, o.righe[i], m_data)});
        }
        m_esito.pagine.last().elementi.append(std::move(e));
    }

    // A box that is never split: one line fills the box and is centred in
    // it; more lines are stacked as a block, centred.
    void righeBlocco(const Oggetto &o, Elemento &e) const
    {
        const double r = rientro(o);
        const int n = int(o.righe.size());
        if (n == 1) {
            e.righe.append({e.area.adjusted(r, 0, -r, 0), testoRiga(o, o.righe[0], m_data)});
            return;
        }
        const double passo = interlineaNaturale(o.carattere);
        const double y0 = e.area.top() + (e.area.height() - n * passo) / 2;
        for (int i = 0; i < n; ++i)
            e.righe.append({QRectF(e.area.left() + r, y0 + i * passo, e.area.width() - 2 * r, passo),
                            testoRiga(o, o.righe[i], m_data)});
    }

    QDate m_data;
    QSizeF m_carta;
    QRectF m_area;
    double m_y = 0;
    Impaginato m_esito;
};

} // namespace

namespace Impaginazione {

Impaginato impagina(const Disegno &disegno, const QDate &dataStampa)
{
    return Impaginatore(disegno, dataStampa).esito();
}

} // namespace Impaginazione
