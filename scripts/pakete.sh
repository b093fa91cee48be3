# Debian packages the build, the tests and the program need. Sourced by
# test.sh and run.sh: installs only what is missing, after one apt-get update.
# .ci/run adds BRIX_PRUEFPAKETE (clang and its sanitizer and libFuzzer runtime
# for the second build with sanitizers and the fuzz targets).
BRIX_PAKETE=(
  g++ cmake make pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins
  qt6-translations-l10n  # die deutschen Texte der Qt-Dialoge (Ja/Nein, Abbrechen)
  fonts-dejavu-core
  libcurl4-openssl-dev
  kdegames-card-data-kf5
  espeak-ng sox  # die Stimmen und Geräusche des Baus (scripts/stimmen_erzeugen.sh)
  ngircd
  xvfb xauth
  poppler-utils
)
BRIX_PRUEFPAKETE=(
  clang libclang-rt-dev
)

# pakete_installieren [PAKET...]: ohne Angabe die Pakete von BRIX_PAKETE.
pakete_installieren() {
  local fehlend=()
  local p
  local gewuenscht=("$@")
  if [ ${#gewuenscht[@]} -eq 0 ]; then
    gewuenscht=("${BRIX_PAKETE[@]}")
  fi
  for p in "${gewuenscht[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      fehlend+=("$p")
    fi
  done
  if [ ${#fehlend[@]} -eq 0 ]; then
    return 0
  fi
  local als=()
  if [ "$(id -u)" -ne 0 ]; then
    als=(sudo)
  fi
  echo "Installing: ${fehlend[*]}"
  "${als[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${als[@]}" apt-get install -y -q --no-install-recommends "${fehlend[@]}"
}
