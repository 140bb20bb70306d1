#pragma once
// The office's safety settings, kept in the section [Sicurezza] of
// Lindavel.ini: where the backups go, how many are kept, and after how many
// idle minutes the screens are locked (0: never).
#include <QString>

struct ImpostazioniSicurezza
{
    QString cartella;       // empty: the default folder in the program folder
    int copie = 10;         // backups kept, at least 1
    int minutiBlocco = 10;  // 0 turns the lock off

    // The folder the backups actually go to, with no trailing separator.
    QString cartellaEffettiva() const;
    static QString cartellaPredefinita();

    static ImpostazioniSicurezza leggi();
    // Writes only the keys of [Sicurezza]; every other line of the file
    // stays as it was. False when the file cannot be written.
    bool scrivi() const;
};
