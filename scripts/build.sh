#!/usr/bin/env bash
# Configures and builds Tamblor into build/ (executables in build/bin).
# Usage: scripts/build.sh [BUILD_DIR] [BUILD_TYPE]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
type=${2:-RelWithDebInfo}
# TAMBLOR_WERROR=1 (set by CI) makes every compiler warning an error.
werror=OFF
[ "${TAMBLOR_WERROR:-0}" = 1 ] && werror=ON
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DTAMBLOR_WERROR="$werror" ${TAMBLOR_CMAKE_ARGS:-} >/dev/null
cmake --build "$dir" -j "$(nproc)"
