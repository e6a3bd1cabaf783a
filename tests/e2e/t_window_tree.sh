#!/usr/bin/env bash
# The live dialog as the probe reads it from outside: every window's class,
# kind, tab stop and group flags, place and text against the control table,
# in the dialog manager's order; each label on one line, at its place, at
# least as wide as the table says and as its text in the dialog's font (also
# with a wider font, which makes a label grow); OK
# the default button; the cues as the system's setting says; the program's
# icon in the file (16, 24, 32, 48 and 256 px) and on the window.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_typical_input "$APP/JWC_TEMP.TXT"
e2e_probe cues on
e2e_start
tree=$(e2e_tree)

# class kind flags left,top,width,height text ("*": any text). Labels
# (leftnowrap) may be wider than the table: checked below.
expected=$(cat <<'TABLE'
Button	groupbox	group	8,8,121,161	対象図形(&E)
Button	autocheckbox	tabstop,group	16,24,110,17	全円
Button	autocheckbox	tabstop	16,44,110,17	円弧
Button	autocheckbox	tabstop	16,64,110,17	楕円
Button	autocheckbox	tabstop	16,84,110,17	楕円弧
Button	autocheckbox	tabstop	16,104,110,17	円ソリッド
Button	autocheckbox	tabstop	16,124,110,17	円周ソリッド
Button	autocheckbox	tabstop	16,144,110,17	円環ソリッド
Button	groupbox	group	136,8,177,161	作図指定(&S)
Static	leftnowrap	group	144,28,85,16	はみ出し長さ：
Edit	edit	tabstop,group	176,48,65,24	1
Static	leftnowrap	group	248,56,52,16	図寸mm
Static	leftnowrap	-	144,92,30,16	線色
Static	leftnowrap	-	144,116,30,16	線種
Static	leftnowrap	-	144,140,30,16	線幅
ComboBox	dropdownlist	tabstop,group	180,86,125,24	現在線色
ComboBox	dropdownlist	tabstop	180,112,125,24	現在線種
ComboBox	dropdown	tabstop	180,138,125,24	-1
Edit	memo	group	319,8,177,161	*
Static	center	group	0,172,503,16	全円：1　円弧楕円：0　円ｿﾘｯﾄﾞ：0　円周ｿﾘｯﾄﾞ：0　円環ｿﾘｯﾄﾞ：0
Button	defpush	tabstop,group	4,192,85,35	ＯＫ (&Y)
Button	push	tabstop	100,192,130,35	キャンセル (&N)
TABLE
)
mismatches=$(paste <(printf '%s\n' "$expected") <(printf '%s\n' "$tree" | tail -n +2) | awk -F'\t' '
  {
    split($4, want, ","); split($9, got, ",")
    same = $1 == $6 && $2 == $7 && $3 == $8 && ($5 == "*" || $5 == $10) && want[1] == got[1] && want[2] == got[2] && want[4] == got[4]
    if ($2 == "leftnowrap") {
      extent = $11; sub(/.*extent=/, "", extent); sub(/ .*/, "", extent)
      same = same && got[3] + 0 >= want[3] + 0 && got[3] + 0 >= extent + 0
    } else same = same && want[3] == got[3]
    if (!same) print "  expected: " $1 " " $2 " " $3 " " $4 " " $5 "\n  got:      " $6 " " $7 " " $8 " " $9 " " $10 " " $11
  }
  END { if (NR != 22) print "  " NR " windows, expected 22" }')
[ -z "$mismatches" ] || e2e_fail "the window tree differs from the control table:
$mismatches"

dialog=$(printf '%s\n' "$tree" | head -n1)
for field in client=503,229 defid=1 system-cues=on cues=accel-shown,focus-shown 'text=Tovel－円中心線を作図'; do
  printf '%s\n' "$dialog" | tr '\t' '\n' | grep -qxF "$field" || e2e_fail "dialog: no $field in: $dialog"
done
expect_eq "focus when shown" "$(printf '%s\n' "$tree" | tree_focus)" "全円"
expect_eq "default button" "$(printf '%s\n' "$tree" | tree_default)" "ＯＫ (&Y)"

expect_eq "icon group of CenterLine.exe" "$(e2e_probe icons "$(winepath -w "$APP/CenterLine.exe")")" \
  "group=1 16x16/32 24x24/32 32x32/32 48x48/32 256x256/32"
# The window's large and small icon, as Wine hands them to the window manager.
icons=$(xprop -id "$E2E_WIN" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort | tr '\n' ' ')
expect_eq "the window's icons" "$icons" "Icon (16 x 16) Icon (32 x 32) "
e2e_screenshot dialog
e2e_keys Escape
e2e_wait_exit

# With a wider Japanese font behind Tahoma (the monospaced IPA Gothic) the
# overshoot's label no longer fits its 85 pixels: it widens to its text.
wineserver -w
# Wine links Tahoma to "MS UI Gothic", which the prefix replaces.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS UI Gothic' /d IPAGothic /f >/dev/null 2>&1 ||
  e2e_fail "cannot replace the font"
wineserver -w
e2e_start
label=$(e2e_tree | awk -F'\t' '$5 == "はみ出し長さ："')
width=$(printf '%s' "$label" | cut -f4 | cut -d, -f3)
extent=$(printf '%s' "$label" | sed 's/.*extent=//')
e2e_log "overshoot label with the wider font: width $width, text $extent"
[ "$extent" -gt 85 ] || e2e_fail "the wider font's text is only $extent pixels wide"
[ "$width" -ge "$extent" ] || e2e_fail "the label is $width pixels wide, its text $extent"
e2e_screenshot wider-font
e2e_keys Escape
e2e_wait_exit
e2e_log "ok"
