#pragma once
// Up to three files attached to the card shown on a card screen (patient,
// report or analysis): each chosen file is copied into the attachment store
// and only its bare name, with a description, goes back to the caller's six
// hidden labels when the user applies.
#include "shell/DialogoBase.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmAllegaCartella : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget *parent = nullptr);
    QLineEdit *txtFile01;
    QLineEdit *txtFile02;
    QLineEdit *txtFile03;
    QLineEdit *txtDesc01;
    QLineEdit *txtDesc02;
    QLineEdit *txtDesc03;
    QToolButton *imgCancella01;
    QToolButton *imgCancella02;
    QToolButton *imgCancella03;
    QPushButton *btnSfoglia01;
    QPushButton *btnSfoglia02;
    QPushButton *btnSfoglia03;
    QPushButton *btnApri01;
    QPushButton *btnApri02;
    QPushButton *btnApri03;
    QPushButton *btnAnnulla;
    QPushButton *btnApplica;

    void btnSfogliaClick(int i);   // i = 0, 1, 2
    void btnApriClick(int i);
    void imgCancellaClick(int i);
    void btnApplicaClick();

    // Opens a fresh instance for a card: the caller tag ("clienti",
    // "referti", "analisicliniche"), and the card's six attachment labels
    // (lblFile01..03, lblDesc01..03), shown trimmed and written back on apply.
    static void apri(QWidget *chiamante, const QString &tag, const std::array<QLabel *, 6> &allegati);

    static inline const QString domandaSovrascrivi = QStringLiteral(
        "Attenzione: nella cartella dei documenti allegati \u00E8 presente un file con lo stesso nome.\r\n\r\n"
        "Si vuole sovrascrivere il file esistente?");

private:
    void aggiornaApri(int i);

    std::array<QLineEdit *, 3> m_file{};
    std::array<QLineEdit *, 3> m_desc{};
    std::array<QPushButton *, 3> m_apri{};
    std::array<QLabel *, 6> m_chiamante{};
};
