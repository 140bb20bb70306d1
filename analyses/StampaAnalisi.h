#pragma once
// Prints the analysis shown on the card, as it stands on screen, on the
// one-page sheet "Scheda Esame Clinico".
#include "shell/DialogoBase.h"

#include <QDateTime>
#include <array>

class QPushButton;
class Report;

class TfrmStampaAnalisi : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmStampaAnalisi(QWidget *parent = nullptr);

    QPushButton *btnAnnulla;
    QPushButton *btnStampa;

    void btnStampaClick();

    // The thirteen rows of the sheet, top to bottom: the card controls they
    // come from, which are also the names of the value boxes.
    static const std::array<const char *, 13> righe;
    // Fills the sheet: each value box with its text trimmed, the footer with
    // the date and time of printing; then prepares the page.
    static void prepara(Report &report, const std::array<QString, 13> &valori, const QDateTime &momento);
};
