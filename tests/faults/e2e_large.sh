#!/usr/bin/env bash
# CenterLine.exe under Wine on large and hostile transfer files, answered
# with OK (and once with Cancel): a realistic drawing of about 150 MB
# (bench/gen; several hundred MB with CL_LARGE=1), a single line of 64 MB,
# a line of ten million tokens, millions of "pl", "msg", attribute and
# indexed-point records, numbers written as tokens of 16 MB, and 250 000
# distinct centres packed just beyond the tolerance
# (tests/faults/gen_hostile.py). Each run must end by itself with status 0
# within a generous time (2 minutes + 1 s per MB), leave the exact expected
# output (where it cannot be known exactly: a well-formed, complete one with
# the right number of centre lines), and stay within the memory budget:
#   peak resident size <= FACTOR x (input size + output size) + BASE
# (CL_FAULTS_MEM_FACTOR, default 10; CL_FAULTS_MEM_BASE_MB, default 96, as
# Wine itself takes about 60 MB). The output counts because the tool holds
# all its output lines in memory until it writes them in one go; after
# Cancel the output size is 0.
#
# Run by tools/faults, which has built the program and the helpers.
set -u
source "$(dirname "$0")/../../tools/lib/common.sh"
source "$CL_ROOT/tools/lib/gui.sh"
source "$CL_ROOT/tests/faults/lib.sh"

WORK=$FAULTS_WORK/large
JOBS=${CL_FAULTS_JOBS:-2}
SCALE=1 REALISTIC_ENTITIES=3300000   # about 150 MB
if [ "${CL_LARGE:-0}" = 1 ]; then SCALE=4 REALISTIC_ENTITIES=11000000; fi  # about 500 MB
FACTOR=${CL_FAULTS_MEM_FACTOR:-10}
BASE_MB=${CL_FAULTS_MEM_BASE_MB:-96}

# The generator of realistic drawings, built from the benchmark's source.
build_gen() {
  [ "$FAULTS_BIN/gen" -nt "$CL_ROOT/bench/gen.cpp" ] ||
    g++ -std=c++20 -O2 -o "$FAULTS_BIN/gen" "$CL_ROOT/bench/gen.cpp"
}

# A folder for the program holding the given drawing. Sets $app.
new_app() {  # new_app CASE
  app=$1/app
  mkdir -p "$app" && cp "$FAULTS_EXE" "$app/CenterLine.exe"
}

mb() { awk -v b="$1" 'BEGIN { printf "%.1f", b / 1048576 }'; }

# Runs the program with KEY on its input of SIZE bytes and checks that it
# ends normally and within the memory budget; fails when it did not end
# normally (then its files are not worth looking at).
run_within_budget() {  # run_within_budget CASE KEY SIZE
  local limit=$((120 + $3 / 1048576)) out=0 peak budget secs
  faults_run_tool "$1" "$1/app" "$2" "$limit"
  check "ends by itself with status 0 within ${limit} s, no crash ($2)" faults_ended_normally "$1" ||
    { echo "  after $(faults_report "$1" seconds) s: no further checks"; return 1; }
  [ "$2" = Return ] && [ -f "$1/app/JWC_TEMP.TXT" ] && out=$(stat -c %s "$1/app/JWC_TEMP.TXT")
  peak=$(faults_report "$1" peak_kb) secs=$(faults_report "$1" seconds)
  budget=$(( (($3 + out) / 1024) * FACTOR + BASE_MB * 1024 ))
  echo "  input $(mb "$3") MB, output $(mb "$out") MB, peak resident $(mb $((peak * 1024))) MB" \
    "($(awk -v p="$peak" -v s="$3" 'BEGIN { printf "%.2f", p * 1024 / s }') x the input), ${secs} s"
  check "peak memory within ${FACTOR} x (input + output) + ${BASE_MB} MB = $(mb $((budget * 1024))) MB" \
    test "${peak:-999999999}" -le "$budget"
}

# The output of a realistic drawing is complete: CR LF after every line, the
# attribute commands, then an even number of four-number line commands.
well_formed_output() {  # well_formed_output FILE [PAIRS]
  python3 - "$1" "${2:-}" <<'EOF'
import re, sys
data = open(sys.argv[1], "rb").read()
if not data.endswith(b"\r\n"):
    sys.exit("  the output does not end with CR LF")
lines = data[:-2].split(b"\r\n")
if any(b"\r" in l or b"\n" in l for l in lines):
    sys.exit("  a line break other than CR LF")
attr = re.compile(rb"(bz|lg[0-9A-F]|ly[0-9A-F]|lc[0-9]+|lt[0-9]+|lw[0-9]+)")
num = rb"-?[0-9]+(\.[0-9]+)?(E[-+]?[0-9]+)?"
line = re.compile(rb" ".join([num] * 4))
k = 0
while k < len(lines) and attr.fullmatch(lines[k]):
    k += 1
bad = [l for l in lines[k:] if not line.fullmatch(l)]
if bad:
    sys.exit("  %d malformed line commands, first %r" % (len(bad), bad[0][:80]))
n = len(lines) - k
if n == 0 or n % 2:
    sys.exit("  %d line commands: not a whole number of pairs" % n)
if sys.argv[2] and n // 2 != int(sys.argv[2]):
    sys.exit("  %d centre-line pairs, expected %s" % (n // 2, sys.argv[2]))
print("  %d attribute commands, %d centre-line pairs" % (k, n // 2))
EOF
}

case_realistic() {  # case_realistic CASE KEY
  new_app "$1" || return 1
  "$FAULTS_BIN/gen" --entities "$REALISTIC_ENTITIES" --seed 7 --out "$1/app/JWC_TEMP.TXT" >/dev/null ||
    { fail "generating the drawing"; return 1; }
  local size sum
  size=$(stat -c %s "$1/app/JWC_TEMP.TXT") sum=$(cksum <"$1/app/JWC_TEMP.TXT")
  run_within_budget "$1" "$2" "$size" || return 1
  if [ "$2" = Return ]; then
    check "OK: a complete, well-formed output" well_formed_output "$1/app/JWC_TEMP.TXT"
    check "OK: CenterLine.dat written in full" \
      faults_settings_complete "$1/app/CenterLine.dat" "1 1 1 1 1 1 1 1 0 0 -1"
  else
    check "Cancel: JWC_TEMP.TXT byte-identical" test "$(cksum <"$1/app/JWC_TEMP.TXT")" = "$sum"
    check "Cancel: no CenterLine.dat" faults_absent "$1/app/CenterLine.dat"
  fi
}

case_hostile() {  # case_hostile CASE KEY KIND
  new_app "$1" || return 1
  python3 "$FAULTS_SRC/gen_hostile.py" "$3" "$SCALE" "$1/app/JWC_TEMP.TXT" "$1/expected.txt" ||
    { fail "generating the $3 drawing"; return 1; }
  run_within_budget "$1" "$2" "$(stat -c %s "$1/app/JWC_TEMP.TXT")" || return 1
  check "OK: exactly the centre lines of the 200 known circles" \
    faults_same_bytes "$1/expected.txt" "$1/app/JWC_TEMP.TXT"
}

# Circles packed just beyond the tolerance: each its own centre.
case_crowded() {  # case_crowded CASE KEY
  new_app "$1" || return 1
  local extra
  extra=$(python3 "$FAULTS_SRC/gen_hostile.py" crowded "$SCALE" "$1/app/JWC_TEMP.TXT" "$1/expected.txt") ||
    { fail "generating the crowded drawing"; return 1; }
  run_within_budget "$1" "$2" "$(stat -c %s "$1/app/JWC_TEMP.TXT")" || return 1
  check "OK: the known circles' lines come first" \
    cmp -s -n "$(stat -c %s "$1/expected.txt")" "$1/expected.txt" "$1/app/JWC_TEMP.TXT"
  check "OK: one pair per circle, well-formed" well_formed_output "$1/app/JWC_TEMP.TXT" $((extra + 200))
}

RUNS=("realistic Return" "realistic Escape" "hostile Return longtext" "hostile Return tokens"
  "hostile Return records" "hostile Return bigtoken" "crowded Return")
[ -n "${CL_FAULTS_LARGE_RUNS:-}" ] && mapfile -t RUNS <<<"$CL_FAULTS_LARGE_RUNS"  # for debugging

# --- running ---------------------------------------------------------------------
rm -rf "$WORK" && mkdir -p "$WORK" || exit 1
build_gen || { echo "FAIL: building bench/gen"; exit 1; }

# A case, then its large files go (the next runs need the room).
run_and_tidy() {  # run_and_tidy CASE-DIR COMMAND...
  local dir=$1
  shift
  "$@"
  rm -rf "$dir/app/JWC_TEMP.TXT" "$dir/wp"
}

names=()
for run in "${RUNS[@]}"; do
  read -r kind key extra <<<"$run"
  name=$kind-${extra:-drawing}-$( [ "$key" = Return ] && echo ok || echo cancel )
  names+=("$name")
  mkdir -p "$WORK/$name"
  faults_start_run "$WORK/$name.log" run_and_tidy "$WORK/$name" "case_$kind" "$WORK/$name" "$key" $extra
done
faults_wait_runs

passes=0 fails=0
for name in "${names[@]}"; do
  echo "-- $name"
  faults_run_log "$WORK/$name.log" >"$WORK/$name.checks"
  sed 's/^/   /' "$WORK/$name.checks"
  passes=$((passes + $(grep -c '^ok:' "$WORK/$name.checks")))
  fails=$((fails + $(grep -c '^FAIL:' "$WORK/$name.checks")))
done
echo "large and hostile input under Wine: $passes passed, $fails failed"
[ "$fails" -eq 0 ]
