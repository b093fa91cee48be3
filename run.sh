#!/usr/bin/env bash
# Installs what is missing, builds and starts Brix-Skat.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/pakete.sh
pakete_installieren

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
if [ -x build/app/brix-skat ]; then
  exec build/app/brix-skat "$@"
elif [ -x build/app/brix-skat-cli ]; then
  exec build/app/brix-skat-cli selfplay --games 30 --seed 1
else
  echo "Brix-Skat ist gebaut; das Programmfenster und brix-skat-cli folgen noch."
  echo "Die Tests laufen mit ./test.sh."
fi
