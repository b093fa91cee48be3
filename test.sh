#!/usr/bin/env bash
# Installs what the build needs (Debian packages), builds in build/ and runs
# every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
source ./scripts/pakete.sh
pakete_installieren

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIX_GRENZPRUEFUNG=ON
cmake --build build -j"$(nproc)"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
