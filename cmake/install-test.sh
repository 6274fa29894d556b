#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop needs of it: both executables, the
# assets, the desktop entries, the icon in every hicolor size and a metainfo file AppStream accepts;
# then starts the installed app headless, from outside the build tree, to the title screen.
# usage: install-test.sh BUILD_DIR WORK_DIR
set -u
build=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
prefix="$work/prefix"
fail() { echo "$*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "the install failed"; }

for f in bin/zimzam bin/zimzam-store share/zimzam/library share/zimzam/config/ConfigXML.xml \
    share/applications/zimzam.desktop share/applications/zimzam-store.desktop \
    share/metainfo/net.fernhollow.marrowguild.zimzam.metainfo.xml; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
for size in 16 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/zimzam.png"
  [ -s "$icon" ] || fail "no icon of ${size}x${size}"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
done
for entry in "$prefix"/share/applications/*.desktop; do
  grep -q '^Categories=.*Education;' "$entry" || fail "$entry is not in Education"
  grep -q '^Categories=.*KidsGame;' "$entry" || fail "$entry is not in KidsGame"
  exe=$(sed -n 's/^Exec=//p' "$entry")
  [ -x "$prefix/bin/$exe" ] || fail "$entry starts $exe, which is not installed"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "$entry is not a valid desktop entry"
  fi
done
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/net.fernhollow.marrowguild.zimzam.metainfo.xml" ||
    fail "AppStream refuses the metainfo"
fi

# From a directory with no assets near it, so only the installed ones can be found.
mkdir -p "$work/data" "$work/elsewhere"
cd "$work/elsewhere" || fail "no work directory"
if ! timeout 600 "$prefix/bin/zimzam" --headless --frames 30 --screenshot "$work/installed.png" \
    --data-dir "$work/data" >"$work/run.log" 2>&1; then
  cat "$work/run.log"
  fail "the installed app failed"
fi
grep -q "applaunch" "$work/run.log" || { cat "$work/run.log"; fail "the installed app did not reach the title"; }
[ -s "$work/installed.png" ] || fail "the installed app wrote no screenshot"
echo "ok: installed into $prefix and started"
