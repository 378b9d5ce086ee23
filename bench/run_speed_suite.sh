#!/usr/bin/env bash
# The speed figures side by side in one run: this build against a reference
# build of an earlier commit, the engine with every core, with
# OMP_NUM_THREADS=8 and on one thread (OMP_NUM_THREADS=1, both builds),
# CalculiX with one thread and with every core, the factorization's GFLOP/s
# against a dgemm's measured beside it (also when it fills the factor it has
# just filled, its memory given), the pile cap analysis per pass,
# `wc -l` and a plain parse of the same numbers. Repetitions alternate between
# the programs so that a change in the machine's load falls on all of them.
#
#   bench/run_speed_suite.sh NEW_BUILD_DIR REFERENCE_BUILD_DIR
#
# Both build folders need bench_solver, bench_sap_text, bench_model_view,
# bench_combination and bench_foundation_analysis_run in bin/; the new one
# also bench_factorization (a reference build's may lack the dgemm counters,
# so only the new one's is run). SPEED_REPS (default 3) sets the repetitions
# of the small mesh, of the pile cap, of the readers and of the
# factorization's own alternation; SPEED_BIG_REPS (default 1) those of the
# larger meshes; SPEED_CCX1_BIG=1 adds CalculiX on one thread on the larger
# meshes (several minutes more). SPEED_MESHES (default "30x30x10 60x60x20")
# names the engine's meshes: the first is the small one, also run on one
# thread; the last is the one the factorization is timed on. Takes about
# 8 minutes on a quiet 8-core machine (the factorization step about 1.5).
#
# On one thread the reference build factors on one thread (any thread
# variable of the environment made it leave the BLAS alone and start no
# threads of its own) but still assembles on every core; the new build runs
# everything on one. Compare their factor stage times in the notes.
set -euo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 NEW_BUILD_DIR REFERENCE_BUILD_DIR" >&2
  exit 2
fi
NEW=$(cd "$1" && pwd)/bin
REF=$(cd "$2" && pwd)/bin
REPS=${SPEED_REPS:-3}
BIG_REPS=${SPEED_BIG_REPS:-1}
read -r -a MESHES <<< "${SPEED_MESHES:-30x30x10 60x60x20}"
[[ ${#MESHES[@]} -gt 0 ]] || { echo "SPEED_MESHES names no mesh" >&2; exit 2; }
for b in bench_solver bench_sap_text bench_model_view bench_combination bench_foundation_analysis_run; do
  for d in "$NEW" "$REF"; do
    [[ -x $d/$b ]] || { echo "missing $d/$b" >&2; exit 2; }
  done
done
[[ -x $NEW/bench_factorization ]] || { echo "missing $NEW/bench_factorization" >&2; exit 2; }
command -v python3 > /dev/null || { echo "python3 is needed to read the results" >&2; exit 2; }

WORK=$(mktemp -d /tmp/zeb-speed-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
RESULTS=$WORK/results.tsv
: > "$RESULTS"
started=$(date +%s)

# Benchmarks of one program in its own process: appends
# "figure<TAB>who<TAB>seconds<TAB>note" to the results for each. An empty
# figure names each by what it measures. Extra arguments are environment
# settings.
run_bench() {
  local figure=$1 who=$2 bin=$3 filter=$4
  shift 4
  local json=$WORK/last.json err=$WORK/last.err
  if ! env "$@" "$bin" --benchmark_filter="$filter" --benchmark_format=json > "$json" 2> "$err"; then
    printf '%s\t%s\t-\t%s\n' "$figure" "$who" "failed: $(tail -1 "$err")" >> "$RESULTS"
    return
  fi
  python3 - "$json" "$figure" "$who" >> "$RESULTS" << 'EOF'
import json, sys
data = json.load(open(sys.argv[1]))
figures = {"BM_ReadSap2000TextModel": "sap text model", "BM_ReadSap2000OutFrameForces": "sap output reader",
           "BM_PlainParseOutput": "sap output reader", "BM_Redraw": "model view 25,000",
           "BM_Redraw100k": "model view 100,000", "BM_PileCapAnalysisThreePasses": "pile cap analysis per pass"}
for b in data["benchmarks"]:
    name = b["name"].split("/")[0]
    figure = sys.argv[2] or figures.get(name, name)
    who = "plain parse" if name == "BM_PlainParseOutput" else sys.argv[3]
    unit = {"s": 1, "ms": 1e-3, "us": 1e-6, "ns": 1e-9}[b.get("time_unit", "s")]
    if b.get("error_occurred"):
        print(f"{figure}\t{who}\t-\t{b.get('error_message', 'error')}")
        continue
    secs = b["real_time"] * unit
    if b.get("passes", 0) > 0:  # a run of several analysis passes: the time of one
        secs /= b["passes"]
    notes = []
    for key in ("x_wc_l", "differs", "growth_MB", "peak_rss_MB", "entities", "engine_per_pass_s"):
        if key in b:
            notes.append(f"{key}={b[key]:.3g}")
    print(f"{figure}\t{who}\t{secs:.4f}\t{' '.join(notes)}")
EOF
}

# The engine on one mesh: both builds keep their files, so the stage times of
# the log and the displacements can be compared. Extra arguments are
# environment settings.
run_engine() {
  local mesh=$1 who=$2 bin=$3
  shift 3
  local err=$WORK/engine.err
  if ! env ZEB_BENCH_MESH="$mesh" ZEB_BENCH_KEEP=1 "$@" "$bin" --benchmark_filter='BM_Engine/' \
      --benchmark_format=json > "$WORK/engine.json" 2> "$err"; then
    printf 'engine %s\t%s\t-\tfailed\n' "$mesh" "$who" >> "$RESULTS"
    return
  fi
  local dir
  dir=$(sed -n 's/^engine files kept in //p' "$err" | tail -1)
  python3 - "$WORK/engine.json" "$dir/MONG.log" "$mesh" "$who" >> "$RESULTS" << 'EOF'
import json, re, sys
b = json.load(open(sys.argv[1]))["benchmarks"][0]
stages = {}
for line in open(sys.argv[2], encoding="utf-8", errors="replace"):
    for key, pat in (("ordered", r"Equations ordered \((\d+) ms\)"),
                     ("assembled", r"Stiffness assembled.*\((\d+) ms\)"), ("factored", r"Factored.*\((\d+) ms\)"),
                     ("solved", r"^ ?Solved \((\d+) ms\)"), ("output", r"output (\d+) ms")):
        m = re.search(pat, line)
        if m:
            stages[key] = int(m.group(1))
a, f, s = stages.get("assembled", 0), stages.get("factored", 0), stages.get("solved", 0)
# A build whose log has no ordering line counts the ordering in its assembly.
o = stages.get("ordered", 0)
note = (f"setup+ordering {o/1000:.2f}s, assembly {(a-o)/1000:.2f}s, factor {(f-a)/1000:.2f}s, "
        f"solve {(s-f)/1000:.2f}s, output {stages.get('output', 0)/1000:.2f}s")
# The thread count as the log gives it (a build that does not log it says nothing).
for line in open(sys.argv[2], encoding="utf-8", errors="replace"):
    m = re.search(r"Factorization on (\d+) threads? \((.*)\)", line)
    if m:
        note += f", factored on {m.group(1)} ({m.group(2)})"
print(f"engine {sys.argv[3]}\t{sys.argv[4]}\t{b['real_time']:.4f}\t{note}")
EOF
  mv "$dir" "$WORK/engine-$mesh-$who"
}

same_answers() {
  local mesh=$1
  python3 - "$WORK/engine-$mesh-new/MONG.out" "$WORK/engine-$mesh-reference/MONG.out" "$mesh" >> "$RESULTS" << 'EOF'
import sys
def rows(p):
    out = {}
    for line in open(p):
        t = line.split()
        if len(t) == 7 and t[0].isdigit():
            out[int(t[0])] = [float(x) for x in t[1:]]
    return out
a, b = rows(sys.argv[1]), rows(sys.argv[2])
scale = max(abs(v) for r in a.values() for v in r) if a else 0
worst = max((abs(x - y) for k in a for x, y in zip(a[k], b.get(k, [float("inf")] * 6))), default=float("inf"))
rel = worst / scale if scale else float("inf")
verdict = "equal to 1e-9" if len(a) == len(b) and rel <= 1e-9 else "DIFFERENT"
print(f"engine {sys.argv[3]}\tnew vs reference\t-\t{verdict}: largest difference {rel:.2e} of the largest displacement")
EOF
}

engine_suite() {
  local mesh=$1 reps=$2 ccx1=$3 one=$4
  for ((r = 1; r <= reps; ++r)); do
    run_engine "$mesh" new "$NEW/bench_solver"
    run_engine "$mesh" reference "$REF/bench_solver"
    # A thread variable of the environment must not slow the engine down.
    run_engine "$mesh" "new OMP_NUM_THREADS=8" "$NEW/bench_solver" OMP_NUM_THREADS=8
    if [[ $one == 1 ]]; then
      run_engine "$mesh" "new 1 thread" "$NEW/bench_solver" OMP_NUM_THREADS=1
      run_engine "$mesh" "reference 1 thread" "$REF/bench_solver" OMP_NUM_THREADS=1
    fi
    [[ $r -eq 1 ]] && same_answers "$mesh"
    run_bench "engine $mesh" "CalculiX all cores" "$NEW/bench_solver" 'BM_CalculiX/0/' ZEB_BENCH_MESH="$mesh"
    [[ $ccx1 == 1 ]] && run_bench "engine $mesh" "CalculiX 1 thread" "$NEW/bench_solver" 'BM_CalculiX/1/' \
      ZEB_BENCH_MESH="$mesh"
    rm -rf "$WORK"/engine-"$mesh"-*
  done
}

# The factorization of the new build alone, its GFLOP/s against those of a
# dgemm on the same threads timed between its repetitions.
run_factorization() {
  local mesh=$1 err=$WORK/factorization.err
  if ! env ZEB_BENCH_MESH="$mesh" ZEB_BENCH_REPS="$REPS" "$NEW/bench_factorization" --benchmark_format=json \
      > "$WORK/factorization.json" 2> "$err"; then
    printf 'factorization %s\tnew\t-\tfailed: %s\n' "$mesh" "$(tail -1 "$err")" >> "$RESULTS"
    return
  fi
  python3 - "$WORK/factorization.json" "$mesh" >> "$RESULTS" << 'EOF'
import json, sys
b = json.load(open(sys.argv[1]))["benchmarks"][0]
figure = f"factorization {sys.argv[2]}"
if b.get("error_occurred") or "dgemm_GFLOPs" not in b:
    print(f"{figure}\tnew\t-\t{b.get('error_message', 'no dgemm counters')}")
else:
    print(f"{figure}\tnew\t{b['new_s']:.4f}\t{b['new_GFLOPs']:.1f} GFLOP/s, dgemm {b['dgemm_GFLOPs']:.1f} GFLOP/s "
          f"(n={b['dgemm_n']:.0f}): {b['new_pct_of_dgemm']:.0f}% of dgemm")
    if "again_s" in b:
        print(f"{figure}\tnew, memory given\t{b['again_s']:.4f}\t{b['again_GFLOPs']:.1f} GFLOP/s: "
              f"{b['again_pct_of_dgemm']:.0f}% of dgemm (the same factor filled a second time)")
    print(f"{figure}\tlibrary's own\t{b['old_s']:.4f}\t{b['old_GFLOPs']:.1f} GFLOP/s")
EOF
}

echo "load before: $(cat /proc/loadavg)"
for i in "${!MESHES[@]}"; do
  if [[ $i == 0 ]]; then
    engine_suite "${MESHES[i]}" "$REPS" 1 1
  else
    engine_suite "${MESHES[i]}" "$BIG_REPS" "${SPEED_CCX1_BIG:-0}" 0
  fi
done
run_factorization "${MESHES[-1]}"

for ((r = 1; r <= REPS; ++r)); do
  run_bench "" new "$NEW/bench_foundation_analysis_run" 'BM_PileCapAnalysisThreePasses'
  run_bench "" reference "$REF/bench_foundation_analysis_run" 'BM_PileCapAnalysisThreePasses'
done

# Each process writes the generated model and output once and reads them;
# `wc -l` is timed on the same files inside (x_wc_l: times as long).
for ((r = 1; r <= REPS; ++r)); do
  run_bench "" new "$NEW/bench_sap_text" 'BM_ReadSap2000TextModel|BM_ReadSap2000OutFrameForces|BM_PlainParseOutput'
  run_bench "" reference "$REF/bench_sap_text" 'BM_ReadSap2000TextModel|BM_ReadSap2000OutFrameForces'
done

for ((r = 1; r <= REPS; ++r)); do
  run_bench "" new "$NEW/bench_model_view" 'BM_Redraw$|BM_Redraw100k'
  run_bench "" reference "$REF/bench_model_view" 'BM_Redraw$'
done

for ((r = 1; r <= REPS; ++r)); do
  run_bench "combination 5000x11x255" new "$NEW/bench_combination" 'BM_CombineElementForces/5000/'
  run_bench "combination 5000x11x255" reference "$REF/bench_combination" 'BM_CombineElementForces/5000/'
done

echo "load after: $(cat /proc/loadavg); $(nproc) cores; $(($(date +%s) - started)) s in all"
# One line per figure and program: the median of its repetitions (the
# engine's stage times and the counters are those of the median run).
python3 - "$RESULTS" << 'EOF'
import sys
from collections import OrderedDict
groups = OrderedDict()
for line in open(sys.argv[1]):
    figure, who, secs, note = (line.rstrip("\n").split("\t") + [""] * 4)[:4]
    groups.setdefault((figure, who), []).append((secs, note))
print(f"{'figure':26} {'program':20} {'median s':>9} {'runs':>4}  notes")
for (figure, who), runs in groups.items():
    timed = sorted((float(s), n) for s, n in runs if s != "-")
    failed = [n for s, n in runs if s == "-"]
    if timed:
        secs, note = timed[(len(timed) - 1) // 2]
        print(f"{figure:26} {who:20} {secs:9.3f} {len(timed):4}  {note}" + (f"  ({len(failed)} not timed: {failed[0]})" if failed else ""))
    else:
        print(f"{figure:26} {who:20} {'-':>9} {0:4}  {failed[0] if failed else ''}")
EOF
