/*
 * Builds a table of dialog entries. Each entry pairs a class name and the objectName of its exit
 * button with a factory that makes a new instance under a given parent widget. The template
 * dialogo fills one entry from a type and two literal names. dialoghi() returns the whole list
 * built afresh at each call. The names are typed by hand and nothing here checks them against the
 * types, so renaming a form or its exit button means updating its line in the list.
 */
#pragma once
// Every dialog the program can open, with the button that is its own way
// out, for the sweeps over all of them (Esc, accessible names).
#include "analyses/Allarmanti.h"
#include "analyses/Andamento.h"
#include "analyses/Calendario.h"
#include "analyses/ExpAnalisi.h"
#include "analyses/ImportaPresc.h"
#include "analyses/ListaPresc.h"
#include "analyses/StampaAnalisi.h"
#include "analyses/TrovaAnalisi.h"
#include "checks/CalcolaCodFisc.h"
#include "checks/CodFisc.h"
#include "checks/PartitaIVA.h"
#include "patients/AllegaCartella.h"
#include "patients/Cartella.h"
#include "patients/ExpClienti.h"
#include "patients/Ricontatta.h"
#include "patients/TrovaClienti.h"
#include "reports/ExpReferti.h"
#include "reports/Numerazione.h"
#include "reports/RefertiEmergenze.h"
#include "reports/TrovaReferti.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/Splash.h"
#include "sicurezza/ConfermaPassword.h"
#include "sicurezza/Impostazioni.h"
#include "sicurezza/Ripristino.h"
#include "sicurezza/Verifica.h"
#include "summary/RiepLavoro.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

namespace Supporto {

// One row of the table: the two names travel with the factory so a sweep can build a dialog and
// find its exit by name.
struct Dialogo {
    // A hand-written copy of the class name; nothing ties it to the type that crea builds.
    QString classe;
    QString uscita; // objectName of the button Esc presses
    // Heap-allocates a new dialog on each call and passes its argument to the dialog's
    // constructor; it holds no state of its own.
    std::function<QDialog *(QWidget *)> crea;
};

// T must be constructible from a QWidget pointer and convertible to QDialog pointer, or the lambda
// below fails to compile.
template <typename T>
Dialogo dialogo(const char *classe, const char *uscita)
{
    // The lambda captures nothing, so every entry's std::function is a plain factory, independent
    // of the strings beside it.
    return {QString::fromLatin1(classe), QString::fromLatin1(uscita), [](QWidget *p) -> QDialog * { return new T(p); }};
}

// The dialogs created afresh for one use (the login and the password change
// live for the whole run and are checked on their own).
inline QList<Dialogo> dialoghi()
{
    // Listed in the order written. Exit names differ from form to form (btnChiudi, btnAnnulla,
    // cmdEsci, btnEsci, cmdChiudi, cmdAnnulla), so each must match the button its own form
    // declares.
    return {
        dialogo<TfrmGuida>("TfrmGuida", "btnChiudi"),
        dialogo<TfrmInfo>("TfrmInfo", "btnChiudi"),
        dialogo<TfrmSplash>("TfrmSplash", "btnChiudi"),
        dialogo<TfrmCodFisc>("TfrmCodFisc", "btnChiudi"),
        dialogo<TfrmPartitaIva>("TfrmPartitaIva", "btnChiudi"),
        dialogo<TfrmAllegaCartella>("TfrmAllegaCartella", "btnAnnulla"),
        dialogo<TfrmCartella>("TfrmCartella", "btnChiudi"),
        dialogo<TfrmRicontatta>("TfrmRicontatta", "btnChiudi"),
        dialogo<TfrmExpClienti>("TfrmExpClienti", "cmdEsci"),
        dialogo<TfrmTrovaClienti>("TfrmTrovaClienti", "btnAnnulla"),
        dialogo<TfrmAllarmanti>("TfrmAllarmanti", "btnChiudi"),
        dialogo<TfrmImportaPresc>("TfrmImportaPresc", "btnChiudi"),
        dialogo<TfrmStampaAnalisi>("TfrmStampaAnalisi", "btnAnnulla"),
        dialogo<TfrmListaPresc>("TfrmListaPresc", "btnAnnulla"),
        dialogo<TfrmAndamento>("TfrmAndamento", "btnChiudi"),
        dialogo<TfrmExpAnalisi>("TfrmExpAnalisi", "cmdEsci"),
        dialogo<TfrmCalendario>("TfrmCalendario", "btnAnnulla"),
        dialogo<TfrmTrovaAnalisi>("TfrmTrovaAnalisi", "btnAnnulla"),
        dialogo<TfrmTrovaReferti>("TfrmTrovaReferti", "btnAnnulla"),
        dialogo<TfrmExpReferti>("TfrmExpReferti", "cmdEsci"),
        dialogo<TfrmNumerazione>("TfrmNumerazione", "btnAnnulla"),
        dialogo<TfrmRefertiEmergenze>("TfrmRefertiEmergenze", "btnChiudi"),
        dialogo<TfrmRiepLavoro>("TfrmRiepLavoro", "btnEsci"),
        dialogo<TfrmImpostazioni>("TfrmImpostazioni", "cmdChiudi"),
        dialogo<TfrmRipristino>("TfrmRipristino", "btnChiudi"),
        dialogo<TfrmConfermaPassword>("TfrmConfermaPassword", "cmdAnnulla"),
        dialogo<TfrmCalcolaCodFisc>("TfrmCalcolaCodFisc", "btnAnnulla"),
        dialogo<TfrmVerifica>("TfrmVerifica", "btnChiudi"),
    };
}

} // namespace Supporto
