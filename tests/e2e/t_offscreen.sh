#!/usr/bin/env bash
# A window position saved where no monitor shows it (a monitor removed, a
# laptop undocked) opens inside the work area of the nearest monitor (here
# the one screen of 1024 x 768), and OK saves where the window really is; a
# position that keeps any part of the window on screen opens exactly there.
# Positions at the ends of int (a hand-edited file) come back as well.
source "$(dirname "$0")/lib.sh"
e2e_setup
settings() {  # settings LEFT TOP: the default settings at that position
  printf '\xef\xbb\xbf%s\r\n%s\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n0\r\n-1\r\n' "$1" "$2" >"$APP/CenterLine.dat"
}
# saved left, top -> where the window opens (it is 509 x 254)
for case in "3000 2000 515 514" "-3000 100 0 100" "400 -900 400 0" "-200 700 -200 700" "900 -100 900 -100" \
  "2147483647 -2147483648 515 0" "-2147483648 2147483647 0 514"; do
  read -r left top x y <<<"$case"
  settings "$left" "$top"
  e2e_typical_input "$APP/JWC_TEMP.TXT"
  e2e_start
  expect_eq "window opened for the saved position $left $top" "$(e2e_window)" "$x $y"
  e2e_keys Escape
  e2e_wait_exit
done

settings 3000 2000
e2e_typical_input "$APP/JWC_TEMP.TXT"
e2e_start
e2e_keys Return
e2e_wait_exit
expect_bytes "$APP/CenterLine.dat" '\xef\xbb\xbf515\r\n514\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n0\r\n-1\r\n'
e2e_log "ok"
