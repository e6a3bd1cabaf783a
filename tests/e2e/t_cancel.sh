#!/usr/bin/env bash
# Every way of cancelling leaves JWC_TEMP.TXT byte-identical and writes no
# settings file: Escape, Alt+N, Enter on the Cancel button (reached with
# Shift+Tab from the first check box), Alt+F4 and the close box.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_typical_input "$E2E_WORK/input.txt"
for way in Escape alt+n "shift+Tab Return" alt+F4 closebox; do
  e2e_log "cancel by $way"
  cp "$E2E_WORK/input.txt" "$APP/JWC_TEMP.TXT"
  e2e_start
  if [ "$way" = closebox ]; then
    e2e_close_box
  else
    # shellcheck disable=SC2086
    e2e_keys $way
  fi
  e2e_wait_exit
  expect_same "$APP/JWC_TEMP.TXT" "$E2E_WORK/input.txt"
  expect_absent "$APP/CenterLine.dat"
  expect_eq "files in the tool's folder ($way)" "$(ls "$APP" | tr '\n' ' ')" "CenterLine.exe JWC_TEMP.TXT "
done
e2e_log "ok"
