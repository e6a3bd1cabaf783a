#!/usr/bin/env bash
# The typical run: one circle among typical header records; OK with the
# defaults by Enter writes the six lines and the default settings.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_typical_input "$APP/JWC_TEMP.TXT"
e2e_start
e2e_screenshot dialog
e2e_keys Return
e2e_wait_exit
expect_bytes "$APP/JWC_TEMP.TXT" "$E2E_TYPICAL_OUT"
expect_bytes "$APP/CenterLine.dat" "$E2E_DEFAULT_DAT"
expect_eq "files in the tool's folder" "$(ls "$APP" | tr '\n' ' ')" "CenterLine.dat CenterLine.exe JWC_TEMP.TXT "
e2e_log "ok"
