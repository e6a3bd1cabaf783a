#!/usr/bin/env bash
# The group boxes' access keys move the focus into their group: Alt+E to the
# first check box (Tab then reaches the second, which Space unticks), Alt+S to
# the overshoot box (whose text is then selected and typed over); the probe
# reads where the focus is. A drop-down
# list opened with Alt+Down closes on Escape without cancelling the dialog.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_typical_input "$APP/JWC_TEMP.TXT"
e2e_start
e2e_keys Tab Tab Tab alt+e
expect_focus 全円
e2e_keys Tab space alt+s
expect_focus 1
e2e_keys 3 Tab alt+Down
sleep 1
import -window root -crop 560x420+0+0 "$E2E_SHOTS/$E2E_NAME-colour-list.png"
e2e_keys Escape
sleep 1
e2e_still_open || e2e_fail "Escape in the open list closed the dialog"
e2e_keys Return
e2e_wait_exit
expect_bytes "$APP/JWC_TEMP.TXT" 'lg0\r\nly0\r\nlc2\r\nlt1\r\n87 50 113 50\r\n100 63 100 37\r\n'
expect_bytes "$APP/CenterLine.dat" '\xef\xbb\xbf50\r\n50\r\n1\r\n0\r\n1\r\n1\r\n1\r\n1\r\n1\r\n3\r\n0\r\n0\r\n-1\r\n'
e2e_log "ok"
