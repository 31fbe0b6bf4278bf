#!/usr/bin/env bash
# Runs the cheap checks (scripts/check-format.sh, scripts/check-include-cycles.py,
# scripts/check-domain-types.py),
# then every test through ctest: the normal build, then the .deb built from it,
# unpacked and tried (scripts/check-package.sh), then the ASan + UBSan build.
# TAMBLOR_SKIP_SANITIZE=1 skips the sanitizer pass; then the short fuzz pass of the
# readers (scripts/fuzz.sh, clang, ASan + UBSan, with the fuzz targets of the
# sanitizer build), skipped with TAMBLOR_SKIP_FUZZ=1.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
# Cheap checks first: the layout of every C++ file, no include cycle
# between the core's folders, and no drawing folder taking the whole document.
bash scripts/check-format.sh
python3 scripts/check-include-cycles.py --strict
python3 scripts/check-domain-types.py
ctest --test-dir build --output-on-failure -j "$(nproc)"
bash scripts/check-package.sh build
if [ "${TAMBLOR_SKIP_SANITIZE:-0}" != 1 ]; then
  # One clang build serves both the tests under ASan + UBSan and the fuzz targets
  # (the coverage libFuzzer follows is compiled in), so the sources are compiled
  # once for both. Warnings are the normal build's to catch.
  TAMBLOR_WERROR=0 TAMBLOR_CMAKE_ARGS="-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
    -DTAMBLOR_BUILD_FUZZ=ON -DTAMBLOR_BUILD_BENCH=OFF" bash scripts/build.sh build-sanitize Sanitize
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
fi
if [ "${TAMBLOR_SKIP_FUZZ:-0}" != 1 ]; then
  fuzz_build=build-fuzz
  [ "${TAMBLOR_SKIP_SANITIZE:-0}" != 1 ] && fuzz_build=build-sanitize
  TAMBLOR_FUZZ_BUILD_DIR=$fuzz_build bash scripts/fuzz.sh
fi
