#!/usr/bin/env bash
# Builds Quarvel's Debian package: a Release build without the tests, then CPack.
# Usage: packaging/build-deb.sh [BUILD_DIR]      (default: build-deb)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-deb}
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DQUARVEL_BUILD_TESTS=OFF
cmake --build "$dir" -j "$(nproc)"
(cd "$dir" && cpack -G DEB)
ls "$dir"/quarvel_*.deb
