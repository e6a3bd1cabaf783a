#!/usr/bin/env bash
# Started from another current directory (which holds a transfer file of its
# own), from a folder whose name has blanks and Japanese: the tool reads and
# writes JWC_TEMP.TXT and its settings in its own folder only.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_app_folder "$E2E_WORK/Jw cad/外部変形 ツール"
e2e_typical_input "$APP/JWC_TEMP.TXT"
elsewhere=$E2E_WORK/elsewhere
mkdir -p "$elsewhere"
printf 'lg1\r\nly2\r\nlc3\r\nlt4\r\nci 0 0 1\r\nci 5 5 1\r\n' >"$elsewhere/JWC_TEMP.TXT"
cp "$elsewhere/JWC_TEMP.TXT" "$E2E_WORK/decoy.txt"
e2e_start "$elsewhere"
e2e_keys Return
e2e_wait_exit
expect_bytes "$APP/JWC_TEMP.TXT" "$E2E_TYPICAL_OUT"
expect_bytes "$APP/CenterLine.dat" "$E2E_DEFAULT_DAT"
expect_same "$elsewhere/JWC_TEMP.TXT" "$E2E_WORK/decoy.txt"
expect_eq "files in the current directory" "$(ls "$elsewhere" | tr '\n' ' ')" "JWC_TEMP.TXT "
e2e_log "ok"
