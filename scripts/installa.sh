#!/bin/bash
# Builds the program and installs it into its program folder, then adds it to
# the desktop's menu.
# Usage: scripts/installa.sh [FOLDER]
#   FOLDER defaults to $MORVANTI_DIR, or else ~/Morvanti.
# Running it again updates the program: the executable is replaced, the
# initial password file is placed only when the folder has none, and no other
# file of the folder (archives, attachments, settings, backups) is ever
# written, moved or deleted.
# MORVANTI_BUILD names the build folder (default: build); with
# MORVANTI_SENZA_COMPILARE=1 an existing build is installed as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
RADICE="$(pwd)"
CARTELLA="${1:-${MORVANTI_DIR:-$HOME/Morvanti}}"
BUILD="${MORVANTI_BUILD:-build}"
# Where the program kept its data when it was started from the build folder.
PRECEDENTE="${MORVANTI_DATI_PRECEDENTI:-$RADICE/build}"

case "$CARTELLA" in
  *$'\n'*) echo "Cartella non valida: contiene un a capo." >&2; exit 1 ;;
esac

if [ "${MORVANTI_SENZA_COMPILARE:-}" != 1 ]; then
  # Only the program: the tests and benchmarks are built by scripts/prova.sh.
  bash scripts/prepara.sh "$BUILD" programma
fi

mkdir -p -- "$CARTELLA"
CARTELLA="$(cd -- "$CARTELLA" && pwd)"

# Data written into the build folder by the earlier way of starting the
# program: copied (never moved) into a program folder that has no patient
# archive yet; nothing already in the program folder is overwritten.
DATI=(Pazienti.pro Analisi_Cliniche Documenti_Allegati Lindavel.ini Esami_Frequenti.lst
      Pazienti.xls Referti.xls Analisi_Cliniche.xls Referto_Medico.rtf Paziente.pdf)
if [ ! -e "$CARTELLA/Pazienti.pro" ] && [ -d "$PRECEDENTE" ] \
   && [ "$(cd -- "$PRECEDENTE" && pwd)" != "$CARTELLA" ]; then
  TROVATI=()
  shopt -s nullglob
  for voce in "$PRECEDENTE"/*; do
    nome="$(basename -- "$voce")"
    case "$nome" in
      [0-9][0-9][0-9][0-9].ref|Paziente_[0-9]*) TROVATI+=("$nome") ;;
      *) for d in "${DATI[@]}"; do [ "$nome" = "$d" ] && TROVATI+=("$nome"); done ;;
    esac
  done
  shopt -u nullglob
  if [ ${#TROVATI[@]} -gt 0 ]; then
    # The password file goes along: it holds the password in use.
    [ -f "$PRECEDENTE/unins000.dll" ] && TROVATI+=(unins000.dll)
    for nome in "${TROVATI[@]}"; do
      cp -a -n -- "$PRECEDENTE/$nome" "$CARTELLA/"
    done
    echo "Dati trovati in $PRECEDENTE copiati in $CARTELLA (gli originali restano dove sono):"
    printf '  %s\n' "${TROVATI[@]}"
  fi
fi

cmake --install "$BUILD" --prefix "$CARTELLA"

# Desktop menu: an entry and the icon, for this user only.
DATI_UTENTE="${XDG_DATA_HOME:-$HOME/.local/share}"
mkdir -p -- "$DATI_UTENTE/applications" "$DATI_UTENTE/icons/hicolor"
QT_QPA_PLATFORM=offscreen "$BUILD/morvanti_icone" "$DATI_UTENTE/icons/hicolor"

# Exec quoting of desktop entries: the path in double quotes, with \ " ` $
# escaped by a backslash, then every backslash doubled for the string value,
# and % written as %%.
esegui="$CARTELLA/morvanti"
esegui="${esegui//\\/\\\\}"
esegui="${esegui//\"/\\\"}"
esegui="${esegui//\`/\\\`}"
esegui="${esegui//\$/\\\$}"
esegui="${esegui//\\/\\\\}"
esegui="${esegui//%/%%}"
percorso="${CARTELLA//\\/\\\\}"
VOCE="$DATI_UTENTE/applications/morvanti.desktop"
TEMP="$(mktemp "$DATI_UTENTE/applications/.morvanti.XXXXXX")"
cat > "$TEMP" <<FINE
[Desktop Entry]
Type=Application
Version=1.4
Name=Morvanti 3.0
Name[it]=Morvanti 3.0
Comment=Gestione dello studio medico: pazienti, referti, analisi cliniche
Comment[it]=Gestione dello studio medico: pazienti, referti, analisi cliniche
Exec="$esegui"
Path=$percorso
Icon=morvanti
Terminal=false
StartupNotify=true
Categories=Office;MedicalSoftware;
FINE
chmod 644 "$TEMP"
mv -f -- "$TEMP" "$VOCE"

echo "Morvanti 3.0 installato in $CARTELLA"
echo "Voce del menu: $VOCE"
