#!/usr/bin/env bash
# OK by its access key Alt+Y, on a Western system (code page 1252).
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_typical_input "$APP/JWC_TEMP.TXT"
e2e_start "$APP" en_US.UTF-8
e2e_screenshot dialog-cp1252
e2e_keys alt+y
e2e_wait_exit
expect_bytes "$APP/JWC_TEMP.TXT" "$E2E_TYPICAL_OUT"
expect_bytes "$APP/CenterLine.dat" "$E2E_DEFAULT_DAT"
e2e_log "ok"
