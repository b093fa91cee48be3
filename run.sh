#!/usr/bin/env bash
# Installs what is missing, builds and starts Brix-Skat.
#
# Without a display (no DISPLAY or WAYLAND_DISPLAY) the table window cannot
# open: brix-skat says so in German (exit code 3) and run.sh then plays a short
# seeded series of the three computer players with brix-skat-cli instead, so
# the first command still shows the program at work. Exit code: that of
# brix-skat (0 ended normally, 1 card art missing, 2 bad command line,
# 3 no display; see README.md).
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/pakete.sh
pakete_installieren

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
if [ -x build/app/brix-skat ]; then
  rc=0
  build/app/brix-skat "$@" || rc=$?
  if [ "$rc" -eq 3 ] && [ -x build/app/brix-skat-cli ]; then
    echo
    echo "Stattdessen eine kurze Serie ohne Fenster (brix-skat-cli selfplay --games 12 --seed 1 --rounds 4):"
    echo
    build/app/brix-skat-cli selfplay --games 12 --seed 1 --rounds 4 || true
  fi
  exit "$rc"
elif [ -x build/app/brix-skat-cli ]; then
  exec build/app/brix-skat-cli selfplay --games 30 --seed 1
else
  echo "Brix-Skat ist gebaut; das Programmfenster und brix-skat-cli folgen noch."
  echo "Die Tests laufen mit ./test.sh."
fi
