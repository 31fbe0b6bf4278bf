#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under ASan + UBSan into build-fuzz/ and
# runs each for a short time (TAMBLOR_FUZZ_SECONDS, default 25): the bitmap reader,
# seeded with the BMP conformance suite kept in tests/data (new inputs go to
# build-fuzz/corpus), and the parameter-file reader, seeded with files that the
# renderer of build/ writes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${TAMBLOR_FUZZ_SECONDS:-25}
suite=$(pwd)/tests/data/bmpsuite
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  -DTAMBLOR_BUILD_FUZZ=ON -DTAMBLOR_BUILD_TESTS=OFF -DTAMBLOR_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target bmp_reader_fuzz fuzz_paramfile
mkdir -p build-fuzz/corpus/bmp_reader
seeds=()
for d in g q b x; do [ -d "$suite/$d" ] && seeds+=("$suite/$d"); done
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build-fuzz/bin/bmp_reader_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 build-fuzz/corpus/bmp_reader "${seeds[@]}"
bash fuzz/paramfile/run_short.sh build-fuzz/bin/fuzz_paramfile build/bin "$seconds"
