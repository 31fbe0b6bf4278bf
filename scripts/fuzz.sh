#!/usr/bin/env bash
# Fuzzing of the readers with libFuzzer under ASan + UBSan (clang), built into
# build-fuzz/, or into TAMBLOR_FUZZ_BUILD_DIR when that names a build configured
# with clang and -DTAMBLOR_BUILD_FUZZ=ON (scripts/test.sh's sanitizer build):
#   scripts/fuzz.sh                short pass (CI): each target for
#                                  TAMBLOR_FUZZ_SECONDS seconds (default 20)
#   scripts/fuzz.sh --long MINUTES campaign: each target for MINUTES minutes
# TAMBLOR_FUZZ_TARGETS="bmp_reader demo_recording" runs only those.
# Targets (fuzz/<name>/fuzz_<name>.cpp): bmp_reader, parameter_file,
# json_document, demo_recording, pdf_stamp, pdf_view. Each starts from the seeds kept in the
# repository (fuzz/<name>/seeds and the samples named below); what it finds
# grows <build>/corpus/<name>, kept between runs. A crash is written to
# <build>/crashes/<name>/ beside REPRODUCE.txt, the command that replays it.
# The figures of each run go to <build>/fuzz-report.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${TAMBLOR_FUZZ_SECONDS:-20}
asan=detect_leaks=1
if [ "${1:-}" = "--long" ]; then
  [[ "${2:-}" =~ ^[0-9]+$ ]] || { echo "usage: scripts/fuzz.sh [--long MINUTES]" >&2; exit 2; }
  seconds=$(( $2 * 60 ))
  # A campaign keeps no allocation stacks and leaves new memory unfilled: about
  # twice the inputs a second for the JSON reader, whose inputs allocate much.
  # Every check stays on; REPRODUCE.txt replays a crash with full reports.
  asan=detect_leaks=1:malloc_context_size=0:max_malloc_fill_size=0
fi

build=${TAMBLOR_FUZZ_BUILD_DIR:-build-fuzz}
if [ "$build" = build-fuzz ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
    -DTAMBLOR_BUILD_FUZZ=ON -DTAMBLOR_BUILD_TESTS=OFF -DTAMBLOR_BUILD_BENCH=OFF >/dev/null
elif ! grep -q '^TAMBLOR_BUILD_FUZZ:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  echo "fuzz: $build is not a build with the fuzz targets (-DTAMBLOR_BUILD_FUZZ=ON)" >&2
  exit 2
fi
targets=(bmp_reader parameter_file json_document demo_recording pdf_stamp pdf_view)
[ -n "${TAMBLOR_FUZZ_TARGETS:-}" ] && read -r -a targets <<<"$TAMBLOR_FUZZ_TARGETS"
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

seeds_of() { # the repository's seeds of one target (small files: each run stays fast)
  echo "fuzz/$1/seeds"
  case $1 in
    json_document) echo examples ;;
  esac
}

report=$build/fuzz-report.txt
failed=()
for t in "${targets[@]}"; do
  corpus=$build/corpus/$t
  crashes=$build/crashes/$t
  mkdir -p "$corpus" "$crashes"
  seeds=()
  while read -r d; do [ -d "$d" ] && seeds+=("$d"); done < <(seeds_of "$t")
  log=$build/fuzz-$t.log
  # A target's libraries may leak once by design: fuzz/<name>/lsan.supp names them.
  lsan=
  [ -f "fuzz/$t/lsan.supp" ] && lsan=suppressions=fuzz/$t/lsan.supp
  echo "== $t: $seconds s"
  if ASAN_OPTIONS=$asan LSAN_OPTIONS=$lsan UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
     "$build/bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    status=clean
  else
    status=FAILED
    failed+=("$t")
    for f in "$crashes"/*; do
      [ -f "$f" ] && [ "$(basename "$f")" != REPRODUCE.txt ] &&
        echo "LSAN_OPTIONS=$lsan $build/bin/fuzz_$t $f" >>"$crashes/REPRODUCE.txt"
    done
    tail -40 "$log"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  line="$(date -u +%FT%TZ) $t: $status, ${runs:-?} runs in $seconds s, ${speed:-?} a second, corpus $(ls "$corpus" | wc -l) inputs"
  echo "$line" | tee -a "$report"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found crashes in: ${failed[*]} (see $build/crashes/*/REPRODUCE.txt)" >&2
  exit 1
fi
