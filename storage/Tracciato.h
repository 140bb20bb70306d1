#pragma once
// Record layouts as tables of (field, width): every field of width N takes
// N+1 bytes, so offsets and record sizes follow from the table alone.
#include <QByteArray>
#include <QString>
#include <span>
#include <vector>

enum class Codifica { Contato, Zero }; // length byte first / zero-terminated

struct DefCampo {
    const char *nome;
    int larghezza;
};

class Tracciato
{
public:
    Tracciato(Codifica codifica, std::span<const DefCampo> campi);
    Codifica codifica() const { return m_codifica; }
    int numeroCampi() const { return int(m_campi.size()); }
    int dimensione() const { return m_dimensione; }
    int offset(int campo) const { return m_offset[campo]; }
    int larghezza(int campo) const { return m_campi[campo].larghezza; }
    const char *nome(int campo) const { return m_campi[campo].nome; }
    int indice(const char *nome) const; // -1 when unknown

private:
    Codifica m_codifica;
    std::vector<DefCampo> m_campi;
    std::vector<int> m_offset;
    int m_dimensione = 0;
};

// Field codecs on a record buffer. Reading returns exactly the significant
// bytes, decoded; writing encodes, cuts to the width and leaves the
// non-significant bytes as they were.
namespace Campo {
QString leggi(const Tracciato &t, const QByteArray &buf, int campo);
void scrivi(const Tracciato &t, QByteArray &buf, int campo, QStringView testo);
// Counted and zero-terminated fields on raw bytes of one field (N+1 bytes).
QString leggiContato(const char *p, int larghezza);
QString leggiZero(const char *p, int larghezza);
void scriviContato(char *p, int larghezza, QStringView testo);
void scriviZero(char *p, int larghezza, QStringView testo);
}

// The Sì/No flag: a width-2 text field holding "Sì" or "No".
namespace Flag {
extern const QString Si; // "Sì"
extern const QString No; // "No"
// 1 for "Sì", 0 for "No", -1 for any other content (the check box stays as it was).
int leggi(const QString &testo);
inline QString testo(bool spuntato) { return spuntato ? Si : No; }
}
