#!/usr/bin/env bash
# The help memo, clicked into, does not take Enter: Enter presses OK; and it
# is read-only: typing leaves nothing anywhere.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_typical_input "$APP/JWC_TEMP.TXT"
e2e_start
xdotool mousemove --window "$E2E_WIN" 400 60 click 1
sleep 0.5
e2e_keys a b c Return
e2e_wait_exit
expect_bytes "$APP/JWC_TEMP.TXT" "$E2E_TYPICAL_OUT"
expect_bytes "$APP/CenterLine.dat" "$E2E_DEFAULT_DAT"
e2e_log "ok"
