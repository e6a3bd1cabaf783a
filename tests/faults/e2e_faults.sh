#!/usr/bin/env bash
# CenterLine.exe under Wine when the disk refuses its files: the folder is a
# read-only mount, JWC_TEMP.TXT or CenterLine.dat cannot be changed, another
# program holds one of them open without sharing, or the file system is full.
# Each case runs twice, answered with Enter (OK) and with Escape (Cancel).
# Always: the program ends by itself with status 0 and no crash, the folder
# holds no stray file, and Cancel leaves both files byte for byte as they
# were. After OK each file is the complete new one, or the previous one where
# it could not be replaced, or (the transfer file on a full disk, whose
# failed write is deleted) absent; never cut short.
#
# Run by tools/faults, which has built the program and the helpers. Mounts
# need root: without it those cases print SKIP.
set -u
source "$(dirname "$0")/../../tools/lib/common.sh"
source "$CL_ROOT/tools/lib/gui.sh"
source "$CL_ROOT/tests/faults/lib.sh"

WORK=$FAULTS_WORK/e2e
JOBS=${CL_FAULTS_JOBS:-2}
EXAMPLE=$CL_ROOT/examples/example.JWC_TEMP.TXT
EXPECTED=$CL_ROOT/examples/expected-output.txt
DEFAULT_CHOICES="1 1 1 1 1 1 1 1 0 0 -1"   # lines 3 to 13 after OK with the defaults
CAN_MOUNT=no
faults_can_mount && CAN_MOUNT=yes

# --- inputs ----------------------------------------------------------------------
prepare_inputs() {
  mkdir -p "$WORK/inputs"
  # The settings an earlier run left: position 70, 80, the default choices.
  printf '\xEF\xBB\xBF70\r\n80\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n0\r\n-1\r\n' \
    >"$WORK/inputs/previous.dat"
  # A drawing of 2000 circles: its output (about 130 KB) is three times its size.
  {
    printf 'bz\r\nlg1\r\nly2\r\nlc2\r\nlt1\r\nlw0\r\n'
    seq 0 1999 | awk '{printf "ci %d %d 10\r\n", 100 * ($1 % 50), 100 * int($1 / 50)}'
  } >"$WORK/inputs/circles.txt"
}

# A folder for the program with the example drawing and the previous
# settings; on a tmpfs of SIZE when one is given. Sets $app.
new_app() {  # new_app CASE [TMPFS-SIZE] [DRAWING]
  app=$1/app
  if [ -n "${2:-}" ]; then faults_mount_tmpfs "$app" "size=$2" || return 1; else mkdir -p "$app"; fi
  cp "$FAULTS_EXE" "$app/CenterLine.exe" &&
    cp "${3:-$EXAMPLE}" "$app/JWC_TEMP.TXT" &&
    cp "$WORK/inputs/previous.dat" "$app/CenterLine.dat"
}

# Runs the program and checks what must hold whatever the fault: it ends
# normally, and its folder holds the given files and nothing else (by
# default the program, the transfer file and the settings file).
run_and_check_common() {  # run_and_check_common CASE KEY [FILE...]
  local case=$1 key=$2
  shift 2
  [ $# -eq 0 ] && set -- CenterLine.exe JWC_TEMP.TXT CenterLine.dat
  faults_run_tool "$case" "$case/app" "$key" 60
  check "ends by itself with status 0, no crash ($key)" faults_ended_normally "$case"
  check "no stray file beside the program" faults_only_files "$case/app" "$@"
}

check_cancel() {  # check_cancel CASE DRAWING
  check "Cancel: JWC_TEMP.TXT byte-identical" faults_same_bytes "$2" "$1/app/JWC_TEMP.TXT"
  check "Cancel: CenterLine.dat unchanged" faults_same_bytes "$WORK/inputs/previous.dat" "$1/app/CenterLine.dat"
}

needs_mount() {
  [ "$CAN_MOUNT" = yes ] && return 0
  skip "$1: needs root, tmpfs mounts and immutable files"
  return 1
}

# Every case: case_NAME CASE KEY. KEY is Return (OK) or Escape.

case_plain() {
  new_app "$1" || return 1
  run_and_check_common "$1" "$2"
  if [ "$2" = Return ]; then
    check "OK: JWC_TEMP.TXT holds the expected commands" faults_same_bytes "$EXPECTED" "$1/app/JWC_TEMP.TXT"
    check "OK: CenterLine.dat rewritten in full" faults_settings_complete "$1/app/CenterLine.dat" "$DEFAULT_CHOICES"
  else
    check_cancel "$1" "$EXAMPLE"
  fi
}

case_readonly_folder() {
  needs_mount "read-only folder" || return 0
  new_app "$1" 8m && faults_remount_ro "$1/app" || { fail "read-only folder: setup"; return 1; }
  run_and_check_common "$1" "$2"
  if [ "$2" = Return ]; then
    check "OK: JWC_TEMP.TXT stays as the host wrote it" faults_same_bytes "$EXAMPLE" "$1/app/JWC_TEMP.TXT"
    check "OK: CenterLine.dat keeps the previous settings" \
      faults_same_bytes "$WORK/inputs/previous.dat" "$1/app/CenterLine.dat"
  else
    check_cancel "$1" "$EXAMPLE"
  fi
}

case_readonly_transfer() {
  needs_mount "unchangeable JWC_TEMP.TXT" || return 0
  new_app "$1" 8m && faults_make_unchangeable "$1/app/JWC_TEMP.TXT" ||
    { fail "unchangeable JWC_TEMP.TXT: setup"; return 1; }
  run_and_check_common "$1" "$2"
  if [ "$2" = Return ]; then
    check "OK: JWC_TEMP.TXT stays as the host wrote it" faults_same_bytes "$EXAMPLE" "$1/app/JWC_TEMP.TXT"
    check "OK: CenterLine.dat rewritten in full" faults_settings_complete "$1/app/CenterLine.dat" "$DEFAULT_CHOICES"
  else
    check_cancel "$1" "$EXAMPLE"
  fi
}

case_readonly_settings() {
  needs_mount "unchangeable CenterLine.dat" || return 0
  new_app "$1" 8m && faults_make_unchangeable "$1/app/CenterLine.dat" ||
    { fail "unchangeable CenterLine.dat: setup"; return 1; }
  run_and_check_common "$1" "$2"
  if [ "$2" = Return ]; then
    check "OK: JWC_TEMP.TXT holds the expected commands" faults_same_bytes "$EXPECTED" "$1/app/JWC_TEMP.TXT"
    check "OK: CenterLine.dat keeps the previous settings" \
      faults_same_bytes "$WORK/inputs/previous.dat" "$1/app/CenterLine.dat"
  else
    check_cancel "$1" "$EXAMPLE"
  fi
}

# Another program holds FILE open without sharing while the tool runs: a
# hook of faults_run_tool, so that it shares the tool's prefix and display.
held_file= held_marks=
hold_hook() {  # hold_hook start|stop
  local ready=$held_marks.ready stop=$held_marks.stop i
  if [ "$1" = stop ]; then
    touch "$stop"
    wait "$holder_pid" 2>/dev/null
    return 0
  fi
  rm -f "$ready" "$stop"
  wine "$FAULTS_BIN/hold_open.exe" "$(faults_winpath "$held_file")" \
    "$(faults_winpath "$ready")" "$(faults_winpath "$stop")" </dev/null >/dev/null 2>&1 &
  holder_pid=$!
  for i in $(seq 300); do
    [ -e "$ready" ] && return 0
    kill -0 "$holder_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "  the holder did not take $held_file" >&2
  kill "$holder_pid" 2>/dev/null
  return 1
}

run_with_file_held() {  # run_with_file_held CASE KEY FILE
  held_file=$3 held_marks=$1/held FAULTS_HOOK=hold_hook run_and_check_common "$1" "$2"
}

case_locked_transfer() {
  new_app "$1" || return 1
  run_with_file_held "$1" "$2" "$1/app/JWC_TEMP.TXT"
  if [ "$2" = Return ]; then
    check "OK: JWC_TEMP.TXT stays as the host wrote it" faults_same_bytes "$EXAMPLE" "$1/app/JWC_TEMP.TXT"
    check "OK: CenterLine.dat rewritten in full" faults_settings_complete "$1/app/CenterLine.dat" "$DEFAULT_CHOICES"
  else
    check_cancel "$1" "$EXAMPLE"
  fi
}

case_locked_settings() {
  new_app "$1" || return 1
  run_with_file_held "$1" "$2" "$1/app/CenterLine.dat"
  if [ "$2" = Return ]; then
    check "OK: JWC_TEMP.TXT holds the expected commands" faults_same_bytes "$EXPECTED" "$1/app/JWC_TEMP.TXT"
    check "OK: CenterLine.dat keeps the previous settings" \
      faults_same_bytes "$WORK/inputs/previous.dat" "$1/app/CenterLine.dat"
  else
    check_cancel "$1" "$EXAMPLE"
  fi
}

# The output does not fit: only 8 KB are left and it is about 130 KB.
case_full_transfer() {
  needs_mount "full disk while writing JWC_TEMP.TXT" || return 0
  local drawing=$WORK/inputs/circles.txt
  new_app "$1" 8m "$drawing" && faults_fill "$1/app" 8192 || { fail "full disk: setup"; return 1; }
  if [ "$2" = Return ]; then
    run_and_check_common "$1" "$2" CenterLine.exe CenterLine.dat filler
    check "OK: the JWC_TEMP.TXT that could not be written in full is deleted" faults_absent "$1/app/JWC_TEMP.TXT"
    check "OK: CenterLine.dat rewritten in full" faults_settings_complete "$1/app/CenterLine.dat" "$DEFAULT_CHOICES"
  else
    run_and_check_common "$1" "$2" CenterLine.exe JWC_TEMP.TXT CenterLine.dat filler
    check_cancel "$1" "$drawing"
  fi
}

# Not a byte left: the transfer file reuses the space it had, the settings
# file's scratch copy cannot be written.
case_full_settings() {
  needs_mount "full disk while writing CenterLine.dat" || return 0
  new_app "$1" 8m && faults_fill "$1/app" 0 || { fail "full disk: setup"; return 1; }
  run_and_check_common "$1" "$2" CenterLine.exe JWC_TEMP.TXT CenterLine.dat filler
  if [ "$2" = Return ]; then
    check "OK: JWC_TEMP.TXT holds the expected commands" faults_same_bytes "$EXPECTED" "$1/app/JWC_TEMP.TXT"
    check "OK: CenterLine.dat keeps the previous settings" \
      faults_same_bytes "$WORK/inputs/previous.dat" "$1/app/CenterLine.dat"
  else
    check_cancel "$1" "$EXAMPLE"
  fi
}

# Folders where the two files should be: neither may be touched.
case_folders_in_the_way() {
  app=$1/app
  mkdir -p "$app/JWC_TEMP.TXT" "$app/CenterLine.dat" && cp "$FAULTS_EXE" "$app/CenterLine.exe" &&
    echo keep >"$app/JWC_TEMP.TXT/inside" && echo keep >"$app/CenterLine.dat/inside" || return 1
  run_and_check_common "$1" "$2"
  check "both folders are left with what they hold" \
    test -f "$app/JWC_TEMP.TXT/inside" -a -f "$app/CenterLine.dat/inside"
}

CASES=(plain readonly_folder readonly_transfer readonly_settings locked_transfer locked_settings
  full_transfer full_settings folders_in_the_way)
[ -n "${CL_FAULTS_CASES:-}" ] && read -r -a CASES <<<"$CL_FAULTS_CASES"  # a chosen few, for debugging

# --- running ---------------------------------------------------------------------
faults_undo_mounts
rm -rf "$WORK" && mkdir -p "$WORK" || exit 1
trap 'faults_undo_mounts' EXIT
prepare_inputs

runs=()
for name in "${CASES[@]}"; do
  for key in Return Escape; do
    run=$name-$( [ "$key" = Return ] && echo ok || echo cancel )
    runs+=("$run")
    mkdir -p "$WORK/$run"
    ( "case_$name" "$WORK/$run" "$key" >"$WORK/$run.log" 2>&1 ) &
    while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n; done
  done
done
wait

passes=0 fails=0 skips=0
for run in "${runs[@]}"; do
  echo "-- $run"
  sed 's/^/   /' "$WORK/$run.log"
  passes=$((passes + $(grep -c '^ok:' "$WORK/$run.log")))
  fails=$((fails + $(grep -c '^FAIL:' "$WORK/$run.log")))
  skips=$((skips + $(grep -c '^SKIP:' "$WORK/$run.log")))
done
echo "fault injection under Wine: $passes passed, $fails failed, $skips skipped"
[ "$fails" -eq 0 ]
