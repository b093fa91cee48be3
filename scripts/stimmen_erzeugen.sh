#!/bin/bash
# Erzeugt die Stimmen und Geräusche aus der Stimmliste des Programms.
#
#   stimmen_erzeugen.sh LISTE ZIELORDNER
#
# LISTE ist die Ausgabe von brix-stimmliste. Unter ZIELORDNER entstehen
# stimmen/maennlich2 ("Männlich V1"), stimmen/weiblich, stimmen/maennlich
# ("Männlich V2") mit je einer WAV-Datei je Stimmschlüssel (espeak-ng, deutsch,
# drei Varianten in Tonhöhe und Tempo) und geraeusche/ mit je einer Datei je
# Geräusch (sox). Nur was sich seit dem letzten Lauf geändert hat, wird neu
# erzeugt; Dateien, die nicht mehr in der Liste stehen, werden gelöscht.
set -euo pipefail

liste=$1
ziel=$2

for p in espeak-ng sox; do
  if ! command -v "$p" >/dev/null; then
    echo "stimmen_erzeugen.sh: $p fehlt (scripts/pakete.sh installiert es)" >&2
    exit 1
  fi
done

# Ordner, espeak-ng-Stimme, Tonhöhe, Tempo.
stimmen=(
  "stimmen/maennlich2 de+m1 45 155"
  "stimmen/weiblich de+f3 62 165"
  "stimmen/maennlich de+m3 28 140"
)

# Geräusch per sox: jede Form kurz, deutlich und leise genug.
geraeusch() {
  local schluessel=$1 datei=$2 tmp
  tmp=$(mktemp -d)
  local fmt=(-r 22050 -c 1 -b 16)
  case "$schluessel" in
    flatsch)  # eine Karte klatscht auf den Tisch
      sox -n "${fmt[@]}" "$datei" synth 0.3 pinknoise lowpass 2500 highpass 120 \
        fade q 0.002 0.3 0.28 norm -6 ;;
    fehlbedient)  # ein tiefes Brummen
      sox -n "${fmt[@]}" "$datei" synth 0.35 sawtooth 150 lowpass 700 fade 0.01 0.35 0.12 norm -10 ;;
    Chat)  # ein heller Tupfer
      sox -n "${fmt[@]}" "$datei" synth 0.3 sine 1047 fade 0.005 0.3 0.25 norm -12 ;;
    Chat2)  # zwei Töne aufwärts
      sox -n "${fmt[@]}" "$tmp/a.wav" synth 0.12 sine 784 fade 0.005 0.12 0.05 norm -12
      sox -n "${fmt[@]}" "$tmp/b.wav" synth 0.22 sine 1175 fade 0.005 0.22 0.18 norm -12
      sox "$tmp/a.wav" "$tmp/b.wav" "$datei" ;;
    Anklopfen)  # zweimal klopfen
      sox -n "${fmt[@]}" "$tmp/k.wav" synth 0.08 brownnoise lowpass 350 fade q 0.002 0.08 0.07 \
        norm -3 pad 0 0.14
      sox "$tmp/k.wav" "$tmp/k.wav" "$datei" ;;
    ding1|ding1.*)  # Serie gewonnen: ein Dreiklang aufwärts
      sox -n "${fmt[@]}" "$tmp/1.wav" synth 0.16 pluck C5 norm -8
      sox -n "${fmt[@]}" "$tmp/2.wav" synth 0.16 pluck E5 norm -8
      sox -n "${fmt[@]}" "$tmp/3.wav" synth 0.16 pluck G5 norm -8
      sox -n "${fmt[@]}" "$tmp/4.wav" synth 0.9 pluck C6 fade 0 0.9 0.6 norm -8
      sox "$tmp/1.wav" "$tmp/2.wav" "$tmp/3.wav" "$tmp/4.wav" "$datei" ;;
    ding*)  # ein Glöckchen
      sox -n "${fmt[@]}" "$datei" synth 0.8 pluck E6 fade 0 0.8 0.6 norm -8 ;;
    troet1|troet1.*)  # Serie verloren: drei Hupen abwärts
      sox -n "${fmt[@]}" "$tmp/1.wav" synth 0.3 sawtooth 294 lowpass 1200 fade 0.02 0.3 0.05 norm -12
      sox -n "${fmt[@]}" "$tmp/2.wav" synth 0.3 sawtooth 277 lowpass 1200 fade 0.02 0.3 0.05 norm -12
      sox -n "${fmt[@]}" "$tmp/3.wav" synth 0.9 sawtooth 262 lowpass 1200 tremolo 6 40 \
        fade 0.02 0.9 0.3 norm -12
      sox "$tmp/1.wav" "$tmp/2.wav" "$tmp/3.wav" "$datei" ;;
    troet*)  # eine Hupe, die abfällt
      sox -n "${fmt[@]}" "$datei" synth 0.7 sawtooth 330-220 lowpass 1400 fade 0.02 0.7 0.2 norm -12 ;;
    *)  # jedes weitere Geräusch: ein kurzer Ton
      sox -n "${fmt[@]}" "$datei" synth 0.3 sine 660 fade 0.005 0.3 0.2 norm -12 ;;
  esac
  rm -rf "$tmp"
}

# Erzeugt, was sich geändert hat. $1 Ordner, $2 neue Merkliste (Schlüssel TAB
# Angabe), $3 Befehl je Zeile (bekommt Schlüssel, Angabe, Datei).
abgleichen() {
  local ordner=$1 neu=$2 befehl=$3
  mkdir -p "$ordner"
  local alt="$ordner/.erzeugt"
  declare -A vorher=()
  if [ -f "$alt" ]; then
    while IFS=$'\t' read -r k a; do vorher["$k"]=$a; done < "$alt"
  fi
  declare -A gewollt=()
  local auftraege=()
  while IFS=$'\t' read -r k a; do
    gewollt["$k.wav"]=1
    if [ ! -s "$ordner/$k.wav" ] || [ "${vorher[$k]-}" != "$a" ]; then
      auftraege+=("$k")
    fi
  done < "$neu"
  # Was nicht mehr in der Liste steht (auch ein Schlüssel mit anderer Schreibung), geht.
  local f
  for f in "$ordner"/*.wav; do
    [ -e "$f" ] || continue
    [ -n "${gewollt[${f##*/}]-}" ] || rm -f "$f"
  done
  rm -f "$alt"
  if [ ${#auftraege[@]} -gt 0 ]; then
    local k
    for k in "${auftraege[@]}"; do
      local a
      a=$(awk -F'\t' -v k="$k" '$1 == k { print $2; exit }' "$neu")
      "$befehl" "$k" "$a" "$ordner/$k.wav" &
      # Höchstens vier zugleich: espeak-ng wartet mehr, als es rechnet.
      while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n; done
    done
    wait
  fi
  cp "$neu" "$alt"
}

stimme_sprechen() {
  # Angabe: Stimme|Tonhöhe|Tempo|Text
  local k=$1 angabe=$2 datei=$3
  local v p s text
  IFS='|' read -r v p s text <<< "$angabe"
  espeak-ng -v "$v" -p "$p" -s "$s" -w "$datei.tmp" -- "$text"
  mv "$datei.tmp" "$datei"
}

geraeusch_machen() {
  geraeusch "$1" "$3.tmp.wav"
  mv "$3.tmp.wav" "$3"
}

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

for eintrag in "${stimmen[@]}"; do
  read -r ordner v p s <<< "$eintrag"
  awk -F'\t' -v v="$v" -v p="$p" -v s="$s" \
    '$1 == "stimme" { print $2 "\t" v "|" p "|" s "|" $3 }' "$liste" > "$arbeit/neu"
  abgleichen "$ziel/$ordner" "$arbeit/neu" stimme_sprechen
done

# Bei den Geräuschen merkt sich die Angabe die Fassung dieses Skripts.
fassung=$(sha1sum "$0" | cut -c1-12)
awk -F'\t' -v f="$fassung" '$1 == "geraeusch" { print $2 "\t" f }' "$liste" > "$arbeit/neu"
abgleichen "$ziel/geraeusche" "$arbeit/neu" geraeusch_machen
