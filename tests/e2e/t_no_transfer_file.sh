#!/usr/bin/env bash
# Started without JWC_TEMP.TXT: Cancel creates nothing; OK creates the file
# with the attribute commands only.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start
e2e_screenshot empty
e2e_keys Escape
e2e_wait_exit
expect_eq "files after Cancel" "$(ls "$APP" | tr '\n' ' ')" "CenterLine.exe "
e2e_start
e2e_keys Return
e2e_wait_exit
expect_bytes "$APP/JWC_TEMP.TXT" 'lg0\r\nly0\r\nlc1\r\nlt1\r\n'
expect_bytes "$APP/CenterLine.dat" "$E2E_DEFAULT_DAT"
e2e_log "ok"
