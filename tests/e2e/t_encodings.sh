#!/usr/bin/env bash
# One drawing with Japanese layer names and texts, on a Japanese system (code
# page 932), saved by the host as CP932, as UTF-8 with its mark and as
# UTF-16 (both byte orders). The output is in CP932 (here plain ASCII) for
# all but the UTF-8 input, which gets UTF-8 with its mark.
source "$(dirname "$0")/lib.sh"
e2e_setup
drawing=$E2E_WORK/drawing.utf8
printf '%s\r\n' \
  'hk 0' \
  'hzs 420 297' \
  'lgn表題欄' \
  'lyn中心線・補助' \
  'lg0' 'ly0' 'lc2' 'lt1' \
  'ch 0 0 10 0 "ソース表示　円の中心' \
  'ci 100 50 10' >"$drawing"

run_case() {  # run_case NAME EXPECTED-FORMAT
  e2e_log "input $1"
  e2e_start "$APP" ja_JP.UTF-8
  e2e_screenshot "$1"
  e2e_keys Return
  e2e_wait_exit
  expect_bytes "$APP/JWC_TEMP.TXT" "$2"
  rm -f "$APP/CenterLine.dat"
}

iconv -f UTF-8 -t CP932 "$drawing" >"$APP/JWC_TEMP.TXT"
LC_ALL=C grep -qF "$(printf '\x83\\')" "$APP/JWC_TEMP.TXT" || e2e_fail "the CP932 input lacks its 0x5C trail byte"
run_case cp932 "$E2E_TYPICAL_OUT"

{ printf '\xef\xbb\xbf'; cat "$drawing"; } >"$APP/JWC_TEMP.TXT"
run_case utf8-mark "\\xef\\xbb\\xbf$E2E_TYPICAL_OUT"

{ printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE "$drawing"; } >"$APP/JWC_TEMP.TXT"
run_case utf16le "$E2E_TYPICAL_OUT"

{ printf '\xfe\xff'; iconv -f UTF-8 -t UTF-16BE "$drawing"; } >"$APP/JWC_TEMP.TXT"
run_case utf16be "$E2E_TYPICAL_OUT"
e2e_log "ok"
