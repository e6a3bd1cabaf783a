#!/usr/bin/env bash
# The launcher batch file: its bytes (CP932, CR LF, Jw_cad's directives where
# Jw_cad looks for them) and, under Wine's cmd, that it starts the program
# beside it and waits for it. A stand-in GUI program (stub/marker.cpp) takes
# the place of CenterLine.exe, so no display is needed.
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tools/lib/common.sh"
source "$CL_ROOT/tools/lib/package.sh"

work=$CL_PACKAGE_DIR/launcher-test
rm -rf "$work" && mkdir -p "$work"
fails=0 passes=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1; shift
  if "$@"; then passes=$((passes + 1)); else fails=$((fails + 1)); echo "FAIL: $what"; fi
}

make_dist_texts "$work/dist" || exit 1
bat=$work/dist/$CL_LAUNCHER_NAME
text=$(iconv -f CP932 -t UTF-8 "$bat") || { echo "FAIL: not CP932"; exit 1; }
mapfile -t lines < <(printf '%s\n' "$text" | sed 's/\r$//')

# --- bytes --------------------------------------------------------------
crlf_only() {  # every CR is followed by LF, every LF preceded by CR, and the
  # file ends with CR LF
  od -An -v -tx1 "$bat" | tr -s ' \n' '\n' | grep -v '^$' | awk '
    prev == "0d" && $1 != "0a" { bad = 1 }
    $1 == "0a" && prev != "0d" { bad = 1 }
    { prev2 = prev; prev = $1 }
    END { exit (bad || prev2 != "0d" || prev != "0a") }'
}
no_cmd_specials() {  # no CP932 trail byte that cmd.exe on another code page
  # would read as a pipe or an escape
  ! od -An -v -tx1 "$bat" | tr ' ' '\n' | grep -qE '^(7c|5e)$'
}
check "launcher ends every line with CR LF" crlf_only
check "launcher has no byte 0x7C or 0x5E" no_cmd_specials

# --- directives ---------------------------------------------------------
directive_line() {  # directive_line NAME: the index of the line "REM #NAME..."
  local i
  for i in "${!lines[@]}"; do
    [[ ${lines[$i]} =~ ^REM\ \#$1($|\ ) ]] && { echo "$i"; return 0; }
  done
  return 1
}
hash_within_ten_bytes() {  # in every line that has a '#', it starts in bytes 0-9
  local i line prefix
  for i in "${!lines[@]}"; do
    line=${lines[$i]}
    [[ $line == *"#"* ]] || continue
    prefix=${line%%#*}
    [ "$(printf '%s' "$prefix" | iconv -f UTF-8 -t CP932 | wc -c)" -lt 10 ] ||
      { echo "  line $((i + 1)): '#' after byte 10"; return 1; }
  done
}
memo_first() {  # line 1 is a REM memo in Japanese, not a directive
  [[ ${lines[0]} =~ ^REM\ [^#] ]] && printf '%s' "${lines[0]}" | LC_ALL=C grep -q $'[\x80-\xff]'
}
directives_in_order() {
  local jww cd bz zw h1 hc g1 e
  jww=$(directive_line jww) && cd=$(directive_line cd) && bz=$(directive_line bz) &&
    zw=$(directive_line zw) && h1=$(directive_line h1) && hc=$(directive_line hc) &&
    g1=$(directive_line g1) && e=$(directive_line e) || { echo "  a directive is missing"; return 1; }
  [ "$hc" -eq $((h1 + 1)) ] || { echo "  #hc does not follow #h1"; return 1; }
  [ "$g1" -gt "$h1" ] || { echo "  #g1 comes before #h1"; return 1; }
  local d
  for d in "$jww" "$cd" "$bz" "$zw" "$h1" "$hc" "$g1"; do
    [ "$d" -lt "$e" ] || { echo "  a directive follows #e"; return 1; }
  done
  printf '%s' "${lines[$hc]}" | LC_ALL=C grep -q $'^REM #hc [^\x01-\x7f]' ||
    { echo "  #hc has no Japanese prompt"; return 1; }
}
starts_program_beside_it() {  # waits for CenterLine.exe from the batch file's own folder
  printf '%s\n' "${lines[@]}" | grep -qx 'start "" /wait "%~dp0CenterLine.exe"'
}
check "directives start within the first ten bytes" hash_within_ten_bytes
check "first line is the memo" memo_first
check "directives #jww #cd #bz #zw #h1 #hc #g1 #e, in order" directives_in_order
check "launcher starts %~dp0CenterLine.exe and waits" starts_program_beside_it

# --- under Wine's cmd ---------------------------------------------------
# The folder has a Japanese name and a blank; cmd is started once from
# elsewhere with the full path and once from the folder with the bare name.
ja_locale || exit 1
package_wine_prefix
x86_64-w64-mingw32-g++ -municode -mwindows -static -O2 -o "$work/marker.exe" "$here/stub/marker.cpp" ||
  { echo "FAIL: cannot build the stand-in program"; exit 1; }
folder="$work/作業 フォルダ"
mkdir -p "$folder"
cp "$bat" "$folder/"
cp "$work/marker.exe" "$folder/CenterLine.exe"
cp "$CL_ROOT/examples/example.JWC_TEMP.TXT" "$folder/JWC_TEMP.TXT"
winbat=$(winepath -w "$folder/$CL_LAUNCHER_NAME" 2>/dev/null)

ran_and_waited() {  # ran_and_waited DIR BATCH-ARG
  rm -f "$folder/marker.txt"
  (cd "$1" && DISPLAY= timeout 120 wine cmd /c "$2" </dev/null >/dev/null 2>&1)
  [ -f "$folder/marker.txt" ] && grep -q 'JWC_TEMP.TXT seen' "$folder/marker.txt"
}
check "full path from another folder: program ran there and was waited for" \
  ran_and_waited "$work" "$winbat"
check "bare name from its own folder: program ran there and was waited for" \
  ran_and_waited "$folder" "$CL_LAUNCHER_NAME"

echo "launcher: $passes passed, $fails failed"
[ "$fails" -eq 0 ]
