#!/usr/bin/env bash
# Every executable file in tools/ (and .ci/run, which hands its arguments to
# tools/test) answers -h and --help with its usage and
# exit status 0, and does nothing else: run in a scratch copy of the source
# tree, each leaves the copy exactly as it was (no build folder, no file
# written or changed) and calls no installer, compiler, build tool, Wine or
# X server (stand-ins for them on PATH record any call).
# Usage: tests/tools/help_test.sh
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy=$work/tree
mkdir -p "$copy" "$work/stand-ins"

# The source tree as it is now, committed or not.
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
  tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -C "$copy" -xf - || exit 2

calls=$work/calls
for cmd in apt-get apt sudo dpkg localedef cmake ninja make g++ gcc c++ clang clang++ \
  x86_64-w64-mingw32-g++ x86_64-w64-mingw32-gcc x86_64-w64-mingw32-strip wine wine64 wineserver \
  wineboot winepath Xvfb xdotool import 7z zip unzip; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$cmd" "$calls" >"$work/stand-ins/$cmd"
  chmod +x "$work/stand-ins/$cmd"
done

snapshot() { (cd "$copy" && find . -printf '%p %y %s %T@ %m\n' | sort); }

fails=0 passes=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1; shift
  if "$@"; then passes=$((passes + 1)); else fails=$((fails + 1)); echo "FAIL: $what"; fi
}
says_usage() {  # the output names how to call the tool
  grep -qiE "usage|^ *$2( |$)" "$1" || { echo "  no usage in:"; head -5 "$1" | sed 's/^/    /'; return 1; }
}
unchanged() {
  [ "$(snapshot)" = "$before" ] || { echo "  changed:"; diff <(echo "$before") <(snapshot) | head -10; return 1; }
}
nothing_called() { [ ! -s "$calls" ] || { echo "  called:"; sed 's/^/    /' "$calls"; return 1; }; }

tools=0
for tool in "$copy"/tools/* "$copy/.ci/run"; do
  [ -f "$tool" ] && [ -x "$tool" ] || continue
  name=${tool#"$copy"/}
  tools=$((tools + 1))
  for flag in --help -h; do
    before=$(snapshot)
    rm -f "$calls"
    (cd "$work" && PATH=$work/stand-ins:$PATH timeout 60 "$tool" "$flag" </dev/null >"$work/out" 2>"$work/err")
    check "$name $flag: exit 0 (got $?)" test "$?" -eq 0
    check "$name $flag: prints its usage" says_usage "$work/out" "$name"
    check "$name $flag: changes nothing" unchanged
    check "$name $flag: installs and builds nothing" nothing_called
  done
done
check "some tools were found" test "$tools" -gt 0
echo "tools --help ($tools tools): $passes passed, $fails failed"
[ "$fails" -eq 0 ]
