#!/bin/bash
# Installs the built program into temporary program folders, with a
# temporary home, and checks what the installation leaves behind.
# Usage: TestInstalla.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
SORGENTI="$(cd "$1" && pwd)"
BUILD="$(cd "$2" && pwd)"
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
ERRORI=0
errore() { echo "FAIL: $*"; ERRORI=$((ERRORI + 1)); }
controlla() { local d="$1"; shift; "$@" || errore "$d"; }

export HOME="$T/casa"
unset XDG_DATA_HOME MORVANTI_DIR
mkdir -p "$HOME"
installa() { # installa OUTPUT_FILE [FOLDER]  (other settings come from the environment)
  local out="$1"; shift
  MORVANTI_BUILD="$BUILD" MORVANTI_SENZA_COMPILARE=1 bash "$SORGENTI/scripts/installa.sh" "$@" >"$out" 2>&1 \
    || { cat "$out"; errore "installa.sh $* failed"; }
}
impronte() { (cd "$1" && find . -type f ! -path ./morvanti -print0 | sort -z | xargs -0 -r sha256sum); }

# PNG: signature, IHDR with the given width and height, IEND at the end.
png_di_lato() {
  local f="$1" lato="$2"
  [ "$(head -c 8 "$f" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || return 1
  [ "$(dd if="$f" bs=1 skip=12 count=4 2>/dev/null)" = IHDR ] || return 1
  local l a
  l=$(od -An -tu1 -j16 -N4 "$f" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
  a=$(od -An -tu1 -j20 -N4 "$f" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
  [ "$l" = "$lato" ] && [ "$a" = "$lato" ] || return 1
  [ "$(tail -c 8 "$f" | head -c 4)" = IEND ]
}

# 1. A first installation, into a folder whose name has a space, with no
#    earlier data: the executable and the initial password file, nothing else.
P="$T/Studio medico/Morvanti"
MORVANTI_DATI_PRECEDENTI="$T/nessuna" installa "$T/out1" "$P"
controlla "executable installed" test -x "$P/morvanti"
controlla "initial password file installed" cmp -s "$P/unins000.dll" "$SORGENTI/app/unins000.dll"
controlla "nothing else in the program folder" test "$(cd "$P" && ls -A | tr '\n' ' ')" = "morvanti unins000.dll "
VOCE="$HOME/.local/share/applications/morvanti.desktop"
controlla "desktop entry written" test -f "$VOCE"
if command -v desktop-file-validate >/dev/null; then
  controlla "desktop entry valid: $(desktop-file-validate "$VOCE" 2>&1)" desktop-file-validate "$VOCE"
else
  errore "desktop-file-validate missing (desktop-file-utils is installed by the set-up)"
fi
controlla "Exec names the installed program" grep -qxF "Exec=\"$P/morvanti\"" "$VOCE"
controlla "Name" grep -qxF "Name=Morvanti 3.0" "$VOCE"
controlla "Comment" grep -qxF "Comment=Gestione dello studio medico: pazienti, referti, analisi cliniche" "$VOCE"
controlla "Categories" grep -qxF "Categories=Office;MedicalSoftware;" "$VOCE"
for lato in 48 128 256; do
  controlla "icon ${lato}px" png_di_lato "$HOME/.local/share/icons/hicolor/${lato}x${lato}/apps/morvanti.png" "$lato"
done

# 2. An update keeps the changed password, the archives and every other file
#    byte for byte, and copies nothing from a build folder full of data.
printf '[Password]\r\nPassword=0A1B2C\r\n' > "$P/unins000.dll"
head -c 8872 /dev/urandom > "$P/Pazienti.pro"
mkdir -p "$P/Copie_di_sicurezza" "$P/Paziente_1"
echo copia > "$P/Copie_di_sicurezza/Morvanti_20260101_120000.zip"
echo nota > "$P/Paziente_1/nota.txt"
mkdir -p "$T/vecchio"; echo altro > "$T/vecchio/Pazienti.pro"; echo 2025 > "$T/vecchio/2025.ref"
prima="$(impronte "$P")"
MORVANTI_DATI_PRECEDENTI="$T/vecchio" installa "$T/out2" "$P"
controlla "update leaves the data byte for byte" test "$prima" = "$(impronte "$P")"
controlla "no old data copied over existing data" test ! -e "$P/2025.ref"
controlla "executable still there" test -x "$P/morvanti"

# 3. Data left in the build folder by the earlier way of starting: copied
#    once into a new program folder (MORVANTI_DIR), never moved.
V="$T/build-finto"
mkdir -p "$V/Analisi_Cliniche" "$V/Documenti_Allegati" "$V/Paziente_7" "$V/CMakeFiles"
head -c 4436 /dev/urandom > "$V/Pazienti.pro"
head -c 27299 /dev/urandom > "$V/2026.ref"
head -c 2498 /dev/urandom > "$V/Analisi_Cliniche/Paziente_CF_RSSMRA80A01H501U.asl"
echo referto > "$V/Documenti_Allegati/referto.pdf"
echo privato > "$V/Paziente_7/foto.jpg"
printf '[Studio]\r\nNome=Dott. Rossi\r\n' > "$V/Lindavel.ini"
printf '[Password]\r\nPassword=FFEE\r\n' > "$V/unins000.dll"
echo eseguibile > "$V/morvanti"; echo cache > "$V/CMakeCache.txt"
vprima="$(impronte "$V")"
N="$T/nuova"
MORVANTI_DIR="$N" MORVANTI_DATI_PRECEDENTI="$V" installa "$T/out3"
controlla "MORVANTI_DIR chosen as program folder" test -x "$N/morvanti"
controlla "the copy is announced" grep -q "copiati in $N" "$T/out3"
controlla "old build folder untouched (copied, not moved)" test "$vprima" = "$(impronte "$V")"
controlla "old build's own files not copied" test ! -e "$N/CMakeCache.txt" -a ! -e "$N/CMakeFiles"
controlla "executable is the built one" cmp -s "$N/morvanti" "$BUILD/morvanti"
for f in Pazienti.pro 2026.ref Analisi_Cliniche/Paziente_CF_RSSMRA80A01H501U.asl Documenti_Allegati/referto.pdf \
         Paziente_7/foto.jpg Lindavel.ini unins000.dll; do
  controlla "copied $f" cmp -s "$V/$f" "$N/$f"
done
echo cambiato >> "$N/Pazienti.pro"
nprima="$(impronte "$N")"
MORVANTI_DIR="$N" MORVANTI_DATI_PRECEDENTI="$V" installa "$T/out4"
controlla "copied once only" test "$nprima" = "$(impronte "$N")"
controlla "no second announcement" test -z "$(grep copiati "$T/out4")"

if [ "$ERRORI" -ne 0 ]; then echo "$ERRORI failures"; exit 1; fi
echo "All installation checks passed"
