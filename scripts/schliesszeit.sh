#!/bin/sh
# Schließzeit des Tischfensters unter X (z. B. Xvfb :14): für jeden Dialog
# spielt brix-skat --bildschirmfoto bis zu diesem Dialog und hält dort an
# (BRIX_FOTO_HALT); dann wird das Tischfenster über das Fenstersystem
# geschlossen und die Zeit bis zum Prozessende gedruckt.
#
#   DISPLAY=:14 scripts/schliesszeit.sh build/app/brix-skat [seed]
set -e
programm=${1:?Pfad zu brix-skat}
seed=${2:-3}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cc -O1 -o "$arbeit/schliesszeit" "$(dirname "$0")/schliesszeit.c" -lX11
# Eigene Einstellungen, damit die des Benutzers unberührt bleiben.
export HOME="$arbeit" XDG_CONFIG_HOME="$arbeit/.config" XDG_RUNTIME_DIR="$arbeit/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
for fall in "1-startfenster:Willkommen" "2-reizen:Reizen" "3-skatfrage:Skat aufnehmen" \
            "4-druecken:Zwei Karten" "5-ansage:Trumpf bestimmen" "6-stich:Stich" \
            "7-ergebnis:Spiel beendet"; do
    BRIX_FOTO_HALT=${fall%%:*} "$arbeit/schliesszeit" "${fall#*:}" "" "$programm" --seed "$seed" \
        --groesse 1000x700 --bildschirmfoto "$arbeit/fotos" || true
done
