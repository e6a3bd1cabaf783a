#!/usr/bin/env bash
# The choices and the window position come back in the next run after OK,
# and not after Cancel. The choices are made with the keyboard: Tab order,
# the space bar on a check box, typing over the overshoot, the arrow keys in
# the two lists and typing into the width box.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_typical_input "$APP/JWC_TEMP.TXT"
sed -i 's/^lt1\r$/lt1\r\nlw2\r/' "$APP/JWC_TEMP.TXT"  # the drawing has a line width

e2e_start
e2e_move 300 200
read -r x0 y0 < <(e2e_position)
expect_eq "position after moving" "$x0 $y0" "300 200"
# CheckBox2 off; overshoot 2.5; colour "線色3" (index 3); line type "点線1" (2); width 140.
e2e_keys Tab space Tab Tab Tab Tab Tab Tab 2 period 5 Tab Down Down Down Tab Down Down Tab 1 4 0
e2e_screenshot choices
moved=$(e2e_window)
e2e_keys alt+y
e2e_wait_exit
expect_bytes "$APP/JWC_TEMP.TXT" 'lg0\r\nly0\r\nlc3\r\nlt2\r\nlw140\r\n87.5 50 112.5 50\r\n100 62.5 100 37.5\r\n'
mapfile -t dat < <(tail -c +4 "$APP/CenterLine.dat" | tr -d '\r')
expect_eq "settings after OK (without the position)" "${dat[*]:2}" "1 0 1 1 1 1 1 2.5 3 2 140"
expect_eq "the saved position: where the window was" "${dat[0]} ${dat[1]}" "$moved"
cp "$APP/CenterLine.dat" "$E2E_WORK/saved.dat"

e2e_typical_input "$APP/JWC_TEMP.TXT"
e2e_start
read -r x1 y1 < <(e2e_position)
expect_eq "position of the next run" "$x1 $y1" "300 200"
e2e_screenshot reopened
e2e_move 600 400
e2e_keys Escape
e2e_wait_exit
expect_same "$APP/CenterLine.dat" "$E2E_WORK/saved.dat"

e2e_start
read -r x2 y2 < <(e2e_position)
expect_eq "position after a cancelled move" "$x2 $y2" "300 200"
e2e_close_box
e2e_wait_exit
expect_same "$APP/CenterLine.dat" "$E2E_WORK/saved.dat"
e2e_log "ok"
