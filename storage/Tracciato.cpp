/*
 * Builds field offsets from the width table and reads or writes one field of a record buffer, in
 * counted or zero-terminated form, converting through Windows-1252. Flag maps the two-letter Sì/No
 * text to 1, 0 or -1.
 */
#include "storage/Tracciato.h"

#include "storage/Cp1252.h"

#include <cstring>

Tracciato::Tracciato(Codifica codifica, std::span<const DefCampo> campi)
    : m_codifica(codifica), m_campi(campi.begin(), campi.end())
{
    m_offset.reserve(m_campi.size());
    for (const auto &c : m_campi) {
        // Each field starts after the previous field's N+1 bytes: widths 3 and 5 give offsets 0
        // and 4 and a record size of 10.
        m_offset.push_back(m_dimensione);
        m_dimensione += c.larghezza + 1;
    }
}

int Tracciato::indice(const char *nome) const
{
    for (int i = 0; i < numeroCampi(); ++i)
        if (std::strcmp(m_campi[i].nome, nome) == 0)
            return i;
    return -1;
}

namespace Campo {

QString leggiContato(const char *p, int larghezza)
{
    // A length byte larger than the width never reads into the next field.
    const int l = std::min<int>(static_cast<unsigned char>(p[0]), larghezza);
    return Cp1252::decodifica(QByteArrayView(p + 1, l));
}

QString leggiZero(const char *p, int larghezza)
{
    // Searches all N+1 bytes, so a full-width text may end on a terminator in the last byte; when
    // no zero is found, N bytes are taken.
    const void *z = std::memchr(p, 0, larghezza + 1);
    const int l = z ? int(static_cast<const char *>(z) - p) : larghezza;
    return Cp1252::decodifica(QByteArrayView(p, l));
}

void scriviContato(char *p, int larghezza, QStringView testo)
{
    const QByteArray b = Cp1252::codifica(testo.left(larghezza));
    p[0] = static_cast<char>(b.size());
    std::memcpy(p + 1, b.constData(), b.size());
}

void scriviZero(char *p, int larghezza, QStringView testo)
{
    const QByteArray b = Cp1252::codifica(testo.left(larghezza));
    std::memcpy(p, b.constData(), b.size());
    p[b.size()] = 0;
}

QString leggi(const Tracciato &t, const QByteArray &buf, int campo)
{
    // There is no bounds check: buf must hold at least offset + width + 1 bytes for campo.
    const char *p = buf.constData() + t.offset(campo);
    return t.codifica() == Codifica::Contato ? leggiContato(p, t.larghezza(campo))
                                             : leggiZero(p, t.larghezza(campo));
}

void scrivi(const Tracciato &t, QByteArray &buf, int campo, QStringView testo)
{
    char *p = buf.data() + t.offset(campo);
    if (t.codifica() == Codifica::Contato)
        scriviContato(p, t.larghezza(campo), testo);
    else
        scriviZero(p, t.larghezza(campo), testo);
}

} // namespace Campo

namespace Flag {
const QString Si = QStringLiteral("S\u00EC");
const QString No = QStringLiteral("No");
int leggi(const QString &testo)
{
    if (testo == Si)
        return 1;
    if (testo == No)
        return 0;
    return -1;
}
} // namespace Flag
