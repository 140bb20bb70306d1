#include "sicurezza/CopiaGuidata.h"

#include "sicurezza/ImpostazioniSicurezza.h"
#include "sicurezza/Inattivita.h"
#include "shell/Messaggi.h"
#include "storage/CartellaProgramma.h"
#include "storage/Orologio.h"

#include <QProgressDialog>

namespace {

int &attesa()
{
    static int a = 800;
    return a;
}

// The progress bar of one piece of work: shown only once the work has taken
// longer than the wait; updated at each thousandth.
class Barra
{
public:
    Barra(QWidget *padre, const QString &testo) : m_dialogo(testo, QString(), 0, 1000, padre)
    {
        m_dialogo.setObjectName(QStringLiteral("dlgAvanzamento"));
        m_dialogo.setWindowTitle(QStringLiteral(" Morvanti 3.0"));
        m_dialogo.setWindowModality(Qt::ApplicationModal);
        m_dialogo.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        m_dialogo.setCancelButton(nullptr);
        m_dialogo.setAutoClose(false);
        m_dialogo.setAutoReset(false);
        m_dialogo.setMinimumDuration(attesa());
        m_dialogo.setMinimumWidth(420);
        m_dialogo.setValue(0);
    }

    CopiaSicurezza::Avanzamento funzione()
    {
        return [this](qint64 fatti, qint64 totale) {
            const int millesimi = totale > 0 ? int(fatti * 1000 / totale) : 0;
            if (millesimi != m_ultimo) {
                m_ultimo = millesimi;
                m_dialogo.setValue(std::min(millesimi, 999));
            }
        };
    }

private:
    QProgressDialog m_dialogo;
    int m_ultimo = -1;
};

} // namespace

namespace CopiaGuidata {

CopiaSicurezza::Esito crea(QWidget *padre, const ImpostazioniSicurezza &impostazioni)
{
    Inattivita::Sospensione sospesa;
    Barra barra(padre, QStringLiteral("Creazione della copia di sicurezza in corso..."));
    return CopiaSicurezza::crea(CartellaProgramma::percorso(), impostazioni.cartellaEffettiva(), impostazioni.copie,
                                barra.funzione());
}

CopiaSicurezza::Esito ripristina(QWidget *padre, const QString &copia)
{
    Inattivita::Sospensione sospesa;
    Barra barra(padre, QStringLiteral("Ripristino della copia di sicurezza in corso..."));
    return CopiaSicurezza::ripristina(copia, CartellaProgramma::percorso(), barra.funzione());
}

Importazione::Esito importa(QWidget *padre, const Importazione::Piano &piano, const ImpostazioniSicurezza &impostazioni)
{
    Inattivita::Sospensione sospesa;
    Barra barra(padre, QStringLiteral("Importazione dei dati in corso..."));
    return Importazione::importa(piano, impostazioni, barra.funzione());
}

void allaChiusura(QWidget *padre)
{
    const ImpostazioniSicurezza impostazioni = ImpostazioniSicurezza::leggi();
    // A folder without data (a fresh installation) has nothing to keep.
    if (CopiaSicurezza::fileDati(CartellaProgramma::percorso()).isEmpty()
        || !CopiaSicurezza::serveCopia(impostazioni.cartellaEffettiva(), Orologio::adesso()))
        return;
    const CopiaSicurezza::Esito e = crea(padre, impostazioni);
    if (!e.riuscita)
        Messaggi::errore(padre, e.messaggio + QStringLiteral(
                                    "\r\n\r\nLa copia era prevista alla chiusura perché l'ultima ha più di un "
                                    "giorno. Il programma si chiude comunque; i dati non sono stati modificati."));
}

void attesaAvanzamento(int millisecondi) { attesa() = millisecondi; }

} // namespace CopiaGuidata
