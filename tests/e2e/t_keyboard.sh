#!/usr/bin/env bash
# The dialog's keyboard, read back with the probe after each key: Tab runs
# through the tab order (the memo skipped) and wraps, Shift+Tab goes back; a
# focused push button is the default button and OK is again once the focus
# leaves the buttons; the arrow keys move within the seven check boxes and
# between OK and Cancel, wrapping round; the group boxes' access keys move
# into their group; Space ticks the focused box and Enter on it presses OK.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_typical_input "$APP/JWC_TEMP.TXT"
e2e_start
OK='ＯＫ (&Y)' CANCEL='キャンセル (&N)' KEYS=start

# press KEY... then expect FOCUS [DEFAULT]
step() {
  local focus=$1 default=${2:-$OK} tree
  tree=$(e2e_tree)
  expect_eq "focus after $KEYS" "$(printf '%s\n' "$tree" | tree_focus)" "$focus"
  expect_eq "default button after $KEYS" "$(printf '%s\n' "$tree" | tree_default)" "$default"
}
press() { KEYS="$*"; e2e_keys "$@"; }

step 全円
for f in 円弧 楕円 楕円弧 円ソリッド 円周ソリッド 円環ソリッド 1 現在線色 現在線種 -1; do press Tab; step "$f"; done
press Tab; step "$OK"
press Tab; step "$CANCEL" "$CANCEL"
press Tab; step 全円
press shift+Tab; step "$CANCEL" "$CANCEL"
press Left; step "$OK"
press Right; step "$CANCEL" "$CANCEL"
press Right; step "$OK"
press shift+Tab; step -1
press alt+e; step 全円
press Down; step 円弧
press Up Up; step 円環ソリッド
press Down; step 全円
press alt+s; step 1
press shift+Tab; step 円環ソリッド
press Up space; step 円周ソリッド
checked=$(e2e_tree | awk -F'\t' '$2 == "autocheckbox" { print $5 ($6 ~ /checked/ ? "+" : "-") }' | tr '\n' ' ')
expect_eq "ticks" "$checked" "全円+ 円弧+ 楕円+ 楕円弧+ 円ソリッド+ 円周ソリッド- 円環ソリッド+ "
press Return
e2e_wait_exit
expect_bytes "$APP/JWC_TEMP.TXT" "$E2E_TYPICAL_OUT"
expect_bytes "$APP/CenterLine.dat" '\xef\xbb\xbf50\r\n50\r\n1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n1\r\n1\r\n0\r\n0\r\n-1\r\n'
e2e_log "ok"
