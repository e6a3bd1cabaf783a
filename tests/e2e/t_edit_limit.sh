#!/usr/bin/env bash
# The overshoot box takes at most 16 typed characters, while a longer text
# from the settings file is shown whole and comes back unchanged after OK.
source "$(dirname "$0")/lib.sh"
e2e_setup
dat_line() { tail -c +4 "$APP/CenterLine.dat" | tr -d '\r' | sed -n "${1}p"; }

e2e_typical_input "$APP/JWC_TEMP.TXT"
e2e_start
e2e_keys Tab Tab Tab Tab Tab Tab Tab 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0
e2e_screenshot typed
e2e_keys Return
e2e_wait_exit
expect_eq "overshoot of 20 typed digits" "$(dat_line 10)" "1.23456789012346E15"

printf '\xef\xbb\xbf50\r\n50\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n-1.23456789012346E-15\r\n0\r\n0\r\n-1\r\n' \
  >"$APP/CenterLine.dat"
e2e_typical_input "$APP/JWC_TEMP.TXT"
e2e_start
e2e_screenshot long-text
e2e_keys Return
e2e_wait_exit
expect_eq "overshoot of 21 characters from the settings" "$(dat_line 10)" "-1.23456789012346E-15"
e2e_log "ok"
