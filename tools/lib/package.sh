# The release package's files and the Japanese locale its tests run in.
# Sourced after common.sh by tools/package, tools/package-test and
# tests/package/*.sh.
# shellcheck shell=bash

CL_DIST=${CL_DIST:-$CL_ROOT/dist}
CL_VERSION=$(tr -d ' \r\n' <"$CL_DIST/VERSION")
CL_PACKAGE_DIR=${CL_PACKAGE_DIR:-$CL_BUILD/package}
CL_ZIP=$CL_PACKAGE_DIR/CenterLine-$CL_VERSION.zip
CL_ZIP_TOP=CenterLine                       # the one folder inside the zip
CL_LAUNCHER_NAME=円中心線.BAT
CL_GUIDE_NAME=はじめにお読みください.txt

# Text for Windows users: UTF-8 template in, CP932 with CR LF out, the
# version filled in. Fails on a character that CP932 cannot hold.
to_cp932_crlf() {  # to_cp932_crlf TEMPLATE OUT
  sed -e "s/@VERSION@/$CL_VERSION/g" -e 's/$/\r/' "$1" | iconv -f UTF-8 -t CP932 >"$2.tmp" &&
    mv "$2.tmp" "$2" || { rm -f "$2.tmp"; echo "cannot convert $1 to CP932" >&2; return 1; }
}

# Writes the launcher, the guide and the licence into DIR.
make_dist_texts() {  # make_dist_texts DIR
  mkdir -p "$1" &&
    to_cp932_crlf "$CL_DIST/launcher.bat.in" "$1/$CL_LAUNCHER_NAME" &&
    to_cp932_crlf "$CL_DIST/guide-ja.txt.in" "$1/$CL_GUIDE_NAME" &&
    sed 's/$/\r/' "$CL_ROOT/LICENSE" >"$1/LICENSE"
}

# A Japanese locale of our own (no system locale needed): Wine then maps
# Japanese file names correctly and runs with ANSI code page 932.
ja_locale() {
  local dir=$CL_BUILD/locale
  if [ ! -f "$dir/ja_JP.UTF-8/LC_CTYPE" ]; then
    mkdir -p "$dir"
    localedef -i ja_JP -f UTF-8 "$dir/ja_JP.UTF-8" 2>/dev/null ||
      [ -f "$dir/ja_JP.UTF-8/LC_CTYPE" ] || { echo "localedef ja_JP.UTF-8 failed" >&2; return 1; }
  fi
  export LOCPATH=$dir
  export LC_ALL=ja_JP.UTF-8 2>/dev/null  # bash itself cannot see LOCPATH: no warning
}

# A Wine prefix of the package tests' own (so that other suites' settings
# never leak in), made once. A crashing program ends at once instead of
# waiting in Wine's crash dialog.
package_wine_prefix() {
  export WINEPREFIX=$CL_PACKAGE_DIR/wine
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    say "creating the Wine prefix $WINEPREFIX"
    DISPLAY= wine wineboot -i >/dev/null 2>&1 || true
  fi
  if [ ! -f "$WINEPREFIX/.no-crash-dialog" ]; then
    DISPLAY= wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
      >/dev/null 2>&1 && touch "$WINEPREFIX/.no-crash-dialog"
  fi
  wineserver -w 2>/dev/null || true
}
