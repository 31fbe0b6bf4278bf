#!/usr/bin/env bash
# Configures and builds Tamblor into build/ (executables in build/bin).
# Usage: scripts/build.sh [BUILD_DIR] [BUILD_TYPE]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
type=${2:-RelWithDebInfo}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" ${TAMBLOR_CMAKE_ARGS:-} >/dev/null
cmake --build "$dir" -j "$(nproc)"
