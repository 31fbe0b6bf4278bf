#!/usr/bin/env bash
# Whole-process timings of tamblor-render, as a user runs it, beside an empty Qt
# application of the same build (the floor of any Qt program's start-up), and the
# throughput of a batch with 1 and 2 threads.
# Usage: scripts/bench-process.sh [BUILD_DIR] [RUNS] [BATCH_JOBS]
# Uses hyperfine when installed (Debian package "hyperfine"), else a loop timed
# with date +%s%N; each figure is the median of RUNS runs after 3 warm-up runs
# (batches: 5 runs after one).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
runs=${2:-20}
batch_jobs=${3:-1000}
bin=$build/bin
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
example=$PWD/examples/round-company.json

# Median wall time in milliseconds of a command, run $2 times (RUNS) after $3 (3)
# warm-up runs.
median_ms() {
    local runs=${2:-$runs} warmup=${3:-3}
    if command -v hyperfine >/dev/null; then
        hyperfine -N --warmup "$warmup" --runs "$runs" --export-json "$work/h.json" "$1" >/dev/null 2>&1
        python3 -c 'import json,sys; print("%.1f" % (json.load(open(sys.argv[1]))["results"][0]["median"] * 1000))' "$work/h.json"
    else
        for _ in $(seq "$warmup"); do bash -c "$1" >/dev/null 2>&1; done
        for _ in $(seq "$runs"); do
            start=$(date +%s%N)
            bash -c "$1" >/dev/null 2>&1
            echo $((($(date +%s%N) - start) / 1000))
        done | sort -n | awk '{a[NR] = $1} END {printf "%.1f\n", (a[int((NR + 1) / 2)] + a[int(NR / 2) + 1]) / 2000}'
    fi
}

echo "tool: $(command -v hyperfine >/dev/null && hyperfine --version || echo 'date loop'), $runs runs, medians"
echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
# The machine's speed drifts from minute to minute, so the empty application and
# the render are timed in turns: ROUNDS rounds of RUNS runs each, medians taken
# within a round, and the figures below are the medians over the rounds.
rounds=7
for _ in $(seq "$rounds"); do
    echo "$(median_ms "$bin/empty_qt_app") $(median_ms "$bin/tamblor-render $example -o $work/seal.png")"
done >"$work/rounds"
dump=$(median_ms "$bin/tamblor-render $example --dump")
python3 - "$work/rounds" "$dump" <<'PY'
import statistics, sys
pairs = [tuple(map(float, line.split())) for line in open(sys.argv[1])]
empty = statistics.median(p[0] for p in pairs)
png = statistics.median(p[1] for p in pairs)
ratio = statistics.median(p[1] / p[0] for p in pairs)
for label, value in (("empty Qt offscreen application", empty),
                     ("tamblor-render round-company --dump", float(sys.argv[2])),
                     ("tamblor-render round-company -o seal.png", png)):
    print("%-44s %8.1f ms" % (label, value))
print("render / empty application: %.2fx (rounds: %s)"
      % (ratio, " ".join("%.2f" % (p[1] / p[0]) for p in pairs)))
PY
echo "seal.png: $(stat -c %s "$work/seal.png") bytes"

# Batch: BATCH_JOBS round seals to PNG, the whole process, 5 runs a thread count
# after one warm-up run.
for n in $(seq "$batch_jobs"); do echo "$example $work/out/$n.png"; done >"$work/jobs.list"
mkdir -p "$work/out"
for threads in 1 2; do
    ms=$(median_ms "$bin/tamblor-render --batch $work/jobs.list -j $threads" 5 1)
    python3 -c 'import sys; print("batch of %s, -j %s: %s ms, %.0f seals a second" % (sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[1]) * 1000 / float(sys.argv[3])))' \
        "$batch_jobs" "$threads" "$ms"
done
